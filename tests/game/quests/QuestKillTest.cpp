/*
 * Kills enemies through their Health and reads what the quest made of it. An enemy has no goal of
 * its own, so its QuestTarget falls back on the Health as the answer to whether it is still open.
 * The last test pins down the other side: a separate goal on the same object takes precedence.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"

namespace {

using game::QuestManager;

class QuestKill : public quests::QuestTest {
protected:
    /// An enemy of this kind, named for quests as the scenes name it.
    game::Health& Enemy(const std::string& kind) {
        engine::Object& object = engine::Object::Create("Enemy" + kind);
        // Kept inactive until the names are set, so the target registers under its own kind.
        object.SetActive(false);
        object.Add<game::Characteristics>();
        auto& health = object.Add<game::Health>();
        auto& target = object.Add<game::QuestTarget>();
        target.FirstName = "Enemy";
        target.SecondName = kind;
        object.SetActive(true);
        return health;
    }
};

TEST_F(QuestKill, OnlyRealKillsOfTheQuestsEnemyCountAndTheKilledStopBeingOpenGoals) {
    quests::Author({quests::Quest(86, {"Enemy", "4", "", "Kill"}, 2), quests::Quest(87)});
    game::Health& first = Enemy("4");
    game::Health& second = Enemy("4");
    game::Health& removed = Enemy("4");
    game::Health& other = Enemy("5");
    test::Frames(2);
    const auto targets = QuestManager::GetCurrentQuestTargets();
    ASSERT_TRUE(targets.has_value());
    EXPECT_EQ(targets->size(), 3u) << "every live enemy of the kind is a target, through its health";

    other.Death();
    // Two enemies die here, yet the count stays at 0: one has the wrong id and the other leaves
    // without a kill being reported.
    removed.TechnicDeath();
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 0) << "another kind, and a unit removed without a kill";
    first.Death();
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 1);
    EXPECT_FALSE(first.CanComplete("Kill"));
    EXPECT_EQ(first.GetEventValue("Kill"), 1);
    EXPECT_TRUE(second.CanComplete("Kill"));
    // The second real kill brings the count from 1 to the required 2.
    second.Death();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(86));
}

// A defence with a health, a winch with a countdown: the object's own goal answers for it, not its body.
TEST_F(QuestKill, AHealthAnswersOnlyForAnObjectWithNoOtherGoal) {
    // Runs both component orders, since a lookup that took the first component able to answer
    // would pass with the goal first and fail with the health first.
    for (bool healthFirst : {true, false}) {
        engine::Object& object = engine::Object::Create("Tower");
        object.SetActive(false);
        object.Add<game::Characteristics>();
        if (healthFirst) object.Add<game::Health>();
        auto& goal = object.Add<quests::Goal>();
        if (!healthFirst) object.Add<game::Health>();
        auto& target = object.Add<game::QuestTarget>();
        object.SetActive(true);
        EXPECT_EQ(target.GetIQuestTarget(), &goal) << healthFirst;
    }
}

} // namespace

/*
 * Checks when a zone reports the hero's presence to its quest. Time moves in 0.1 s frames, so a
 * report every 0.7 s turns into frame counts.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/quests/events/QuestZoneTarget.h"

namespace {

using game::QuestManager;
using game::QuestZoneTarget;

class QuestZone : public quests::QuestTest {
protected:
    /// A zone at the origin for quest 87, and the hero.
    QuestZoneTarget& Zone(bool alwaysActive = false) {
        engine::Object& object = engine::Object::Create("Zone");
        // Held inactive until the flag and the target's names are set, so the zone does not wake
        // half filled in.
        object.SetActive(false);
        auto& zone = object.Add<QuestZoneTarget>();
        zone.alwaysActive = alwaysActive;
        auto& target = object.Add<game::QuestTarget>();
        target.FirstName = "QuestZoneTarget";
        target.SecondName = "87";
        object.SetActive(true);
        return zone;
    }
    engine::Object& Hero(float x) {
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::PlayerBackPack>();
        hero.GetTransform().SetPosition({x, 0, 0});
        return hero;
    }
};

TEST_F(QuestZone, TheHeroCountsOnlyStrictlyInsideAndOnlyDuringTheZonesQuest) {
    quests::Author({quests::Quest(86), quests::Quest(87, {"QuestZoneTarget", "87", "", "OnPosition"}, 2)});
    QuestZoneTarget& zone = Zone();
    engine::Object& hero = Hero(1);
    test::Frames(20, 0.1f);
    EXPECT_FALSE(zone.IsActive()) << "quest 86 is current";
    QuestManager::CompleteQuest();
    // Quest 86 is completed and its reward taken before the chain moves on to the zone's own
    // quest.
    QuestManager::OnTakeReward();
    QuestManager::MoveToNextQuest();
    EXPECT_TRUE(zone.IsActive());
    // The limit is 3 and is itself outside, so a full second here reports nothing, while 2.9 below
    // counts.
    hero.GetTransform().SetPosition({3, 0, 0});
    test::Frames(10, 0.1f);
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 0) << "at exactly the distance";
    hero.GetTransform().SetPosition({0, 0, 2.9f});
    test::Frames(8, 0.1f);
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 1) << "one report per 0.7 s";
    // 0.8 s gave one report; 1.5 s in all passes the second at 1.4 s and reaches the goal of 2.
    test::Frames(7, 0.1f);
    EXPECT_TRUE(QuestManager::IsCompleteQuest(87));
}

TEST_F(QuestZone, AnAlwaysActiveZonePollsInEveryQuestButCountsOnlyForItsOwn) {
    quests::Author({quests::Quest(86, {"Enemy", "4", "", "Kill"}, 1), quests::Quest(87)});
    // The hero stands at the centre for two seconds while quest 86 is current. The zone is active,
    // yet nothing may be added to that quest's count.
    QuestZoneTarget& zone = Zone(true);
    Hero(0);
    test::Frames(20, 0.1f);
    EXPECT_TRUE(zone.IsActive());
    EXPECT_EQ(QuestManager::GetCurrentQuestSave()->Count, 0);
}

} // namespace

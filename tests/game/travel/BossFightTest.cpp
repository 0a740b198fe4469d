// Boss fights: the doors that shut on them, the panel that follows the boss's life, and the three ways a fight
// ends (the boss falls, the hero falls, the boss gives up the chase).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../units/UnitsFixture.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/travel/bosses/BlockDoor.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/travel/bosses/BossFightPanel.h"

namespace {

using game::BattleUnitState;
using game::BossFightManager;

// Gives the tests a boss worth 300 life, doors that record what they raise, and a panel to read.
// MakeBoss leaves its result in boss and unit, and the manager's end event fills ends, so a test
// drives the fight through unit->SetState or the health and then reads ends, the doors and the
// panel.
class BossFightTest : public test::UnitsTest {
protected:
    // The analytics test searches for this id inside the record name, as "BossFight:5150:", so the
    // two must change together.
    static constexpr int kBossEntity = 5150;

    struct Door {
        game::BlockDoor* door = nullptr;
        engine::NavObstacle* obstacle = nullptr;
        // Shared, because MakeDoor returns Door by value while the door's listeners outlive that
        // call: the copy in the test and the copies in the listeners must reach one list.
        std::shared_ptr<std::vector<std::string>> looks = std::make_shared<std::vector<std::string>>();
    };

    void SetUp() override {
        UnitsTest::SetUp();
        BossFightManager::Reset();
        game::EntityData entity;
        entity.Id = kBossEntity;
        entity.Type = game::EntityType::Enemy;
        entity.Sprite = "BossGraveKing";
        entity.ItemNameShort = "GraveKing";
        auto list = std::make_unique<game::CharacteristicBoostList>();
        // The boss's maximum life is the 300 that the panel prints in "300/300" and that the
        // damage sums below start from.
        list->Boosts = {{kHealthId, 300, 0}};
        entity.Components.emplace_back(std::move(list));
        game::EntitiesDataManager::AddEntity(std::move(entity));
        // Subscribed after the reset, so that the listener joins a manager already cleared of an
        // earlier test's fight.
        BossFightManager::OnEndBossFight.Add(
            {Listeners(), [this](game::BossFightComponent&, bool killed) { ends.push_back(killed); }});
    }

    void TearDown() override {
        // Done before the base fixture comes down, so that the manager lets go of its fight while
        // the units are still there.
        BossFightManager::Reset();
        UnitsTest::TearDown();
    }

    static Door MakeDoor(const char* name, bool open) {
        Door d;
        engine::Object& object = engine::Object::Create(name);
        // The door takes its authored state on waking and raises the matching event there and
        // then. Fields and listeners therefore go in while the object is inactive; added later,
        // they would miss that first "open" or "closed".
        object.SetActive(false);
        d.obstacle = &object.Add<engine::NavObstacle>();
        d.door = &object.Add<game::BlockDoor>();
        d.door->defaultIsOpen = open;
        d.door->obstacle = d.obstacle;
        // A local copy of the pointer for the lambdas to capture by value; a reference to d would
        // dangle once the function returns.
        auto looks = d.looks;
        d.door->onOpen.Add(engine::Unowned([looks] { looks->push_back("open"); }));
        d.door->onClosed.Add(engine::Unowned([looks] { looks->push_back("closed"); }));
        object.SetActive(true);
        return d;
    }

    game::BossFightPanel& MakePanel() {
        engine::Object& root = engine::Object::Create("BossPanel");
        auto& panel = root.Add<game::BossFightPanel>();
        // The container is a child of the panel's own object, so hiding it leaves the component on
        // the root active and able to hear the next fight start.
        engine::Object& container = engine::Object::Create("Panel", &root);
        container.SetActive(false);
        panel.container = container;
        panel.bossNameText = engine::Object::Create("Name", &root).Add<engine::Text>();
        panel.healthText = engine::Object::Create("Count", &root).Add<engine::Text>();
        panel.fillHealthImage = engine::Object::Create("Fill", &root).Add<engine::Image>();
        panel.bossIconImage = engine::Object::Create("Icon", &root).Add<engine::Image>();
        return panel;
    }

    /// A boss unit with its boss component, shutting these doors; started, not yet engaged.
    game::BossFightComponent& MakeBoss(std::vector<Door*> doors) {
        // Overwrites the fixture's boss and unit. A test that needs two bosses has to copy both
        // members before it calls this again.
        boss = Make(kBossEntity, game::HealthType::Enemy, "Boss");
        unit = &boss.object->Add<test::RecordingUnit>();
        auto& fight = boss.object->Add<game::BossFightComponent>();
        for (Door* d : doors) fight.Doors.emplace_back(d->door);
        // Lets the new components start before a test changes the unit's state.
        test::Frames(2);
        return fight;
    }

    static int SentBossFights(std::string_view id) {
        int count = 0;
        // Matches by prefix, so whatever follows the id in a record's name has no effect on the
        // count.
        for (const auto& record : engine::AnalyticsPort::Sent())
            if (record.name.starts_with(id)) ++count;
        return count;
    }

    test::Fighter boss;
    // Not owned: it points at a component of boss.object and is dead once that object is
    // destroyed.
    test::RecordingUnit* unit = nullptr;
    // One entry for an ended fight, in order: true when the boss was killed, false when the fight
    // was lost or broken off.
    std::vector<bool> ends;
};

TEST_F(BossFightTest, ADoorTakesItsAuthoredStateAndOnlyAChangeRaisesAnything) {
    Door shut = MakeDoor("Shut", false);
    Door open = MakeDoor("Open", true);
    EXPECT_FALSE(shut.door->IsOpen());
    EXPECT_TRUE(shut.obstacle->Enabled());
    EXPECT_FALSE(open.obstacle->Enabled());
    EXPECT_EQ(*shut.looks, std::vector<std::string>{"closed"});
    EXPECT_EQ(*open.looks, std::vector<std::string>{"open"});

    std::vector<bool> changes;
    open.door->OnSetState.Add(engine::Unowned([&changes](bool isOpen) { changes.push_back(isOpen); }));
    open.door->SetState(true);
    EXPECT_TRUE(changes.empty()) << "the same state raises nothing";
    open.door->SetState(false);
    open.door->SetState(false);
    open.door->SetState(true);
    // Of the four calls the first and third repeat the current state, so two changes are left:
    // closed, then open.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    // The leading "open" comes from waking, before OnSetState had its listener, which is why this
    // list is one longer than changes.
    EXPECT_EQ(*open.looks, (std::vector<std::string>{"open", "closed", "open"}));
    EXPECT_FALSE(open.obstacle->Enabled());
}

TEST_F(BossFightTest, TheHealthTextRoundsHalfToEven) {
    // 125.4 simply rounds down. The ties are 2.5 to 2, 300.5 to 300 and 3.5 to 4, and both numbers
    // follow the same rule. A maximum of 0 is printed as it is.
    EXPECT_EQ(game::BossFightPanel::HealthText(125.4f, 300), "125/300");
    EXPECT_EQ(game::BossFightPanel::HealthText(2.5f, 300.5f), "2/300");
    EXPECT_EQ(game::BossFightPanel::HealthText(3.5f, 0), "4/0");
}

TEST_F(BossFightTest, AnEngagedBossShutsHisDoorsShowsThePanelAndFallingOpensThemAsAWin) {
    Door west = MakeDoor("West", true);
    Door south = MakeDoor("South", true);
    game::BossFightPanel& panel = MakePanel();
    game::BossFightComponent& fight = MakeBoss({&west, &south});
    int starts = 0;
    BossFightManager::OnStartBossFight.Add({Listeners(), [&starts](game::BossFightComponent&) { ++starts; }});

    unit->SetState(BattleUnitState::Idle);
    EXPECT_FALSE(BossFightManager::IsBossFightNow()) << "only battle starts a fight";
    unit->SetState(BattleUnitState::Battle);
    ASSERT_TRUE(BossFightManager::IsBossFightNow());
    EXPECT_EQ(BossFightManager::CurrentBossFightComponent(), &fight);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(west.door->IsOpen());
    EXPECT_FALSE(south.door->IsOpen());
    EXPECT_TRUE(west.obstacle->Enabled());
    EXPECT_TRUE(panel.container->ActiveSelf());
    EXPECT_EQ(panel.healthText->text, "300/300");
    EXPECT_EQ(panel.bossIconImage->sprite.Name(), "BossGraveKing");

    boss.health->ChangeHealth(-120, nullptr);
    EXPECT_EQ(panel.healthText->text, "180/300");
    // 300 less 120 leaves 180, and 180 / 300 fills 0.6 of the bar.
    EXPECT_FLOAT_EQ(panel.fillHealthImage->fillAmount, 0.6f);

    // Counted before the killing blow, so that records sent when the fight began cannot satisfy
    // the comparison at the end.
    const int sentBefore = SentBossFights("BossFight:5150:");
    // Far more than the 180 left: a blow that overshoots must still count as one ordinary kill.
    boss.health->ChangeHealth(-1000, nullptr);
    test::Frames(2);
    EXPECT_FALSE(BossFightManager::IsBossFightNow());
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_TRUE(west.door->IsOpen());
    EXPECT_TRUE(south.door->IsOpen());
    EXPECT_FALSE(west.obstacle->Enabled());
    EXPECT_FALSE(panel.container->ActiveSelf());
    EXPECT_TRUE(boss.health->IsDeath()) << "a fallen boss is not healed";
    EXPECT_GT(SentBossFights("BossFight:5150:"), sentBefore) << "the fight is reported with the boss's id";
}

TEST_F(BossFightTest, ABossWhoDropsOutOfBattleOrOutlivesTheHeroIsHealedAndTheFightIsLost) {
    Door gate = MakeDoor("Gate", true);
    MakeBoss({&gate});
    test::Fighter hero = Make(kHeroEntity, game::HealthType::Ally, "Hero");
    hero.object->Add<game::PlayerBackPack>();
    test::Frames(1);

    unit->SetState(BattleUnitState::Battle);
    boss.health->ChangeHealth(-100, nullptr);
    unit->SetState(BattleUnitState::Idle);
    EXPECT_TRUE(BossFightManager::IsBossFightNow()) << "the drop-out is noticed on the half-second check";
    // Long enough to take in the half-second check. The assertion just before it shows that the
    // state change alone does not end the fight.
    test::Frames(40);
    EXPECT_FALSE(BossFightManager::IsBossFightNow());
    EXPECT_FLOAT_EQ(boss.health->CurrentHealth(), boss.health->MaxHealth());
    EXPECT_TRUE(gate.door->IsOpen());

    // The same boss engages a second time, which also shows that a lost fight leaves him able to
    // start another.
    unit->SetState(BattleUnitState::Battle);
    boss.health->ChangeHealth(-100, nullptr);
    // The boss stays in Battle here, so the hero's death is what ends the fight, and two frames
    // suffice for it.
    hero.health->Death();
    ASSERT_TRUE(hero.health->IsDeath());
    test::Frames(2);
    EXPECT_FALSE(BossFightManager::IsBossFightNow());
    EXPECT_FLOAT_EQ(boss.health->CurrentHealth(), boss.health->MaxHealth());
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
}

TEST_F(BossFightTest, ASecondBossWhoEngagesMeanwhileFightsAsAnOrdinaryUnit) {
    Door first = MakeDoor("First", true);
    Door second = MakeDoor("Second", true);
    game::BossFightComponent& fight = MakeBoss({&first});
    // Copies of the handles, since the next MakeBoss replaces the members with the second boss.
    test::Fighter one = boss;
    test::RecordingUnit* oneUnit = unit;
    MakeBoss({&second});

    oneUnit->SetState(BattleUnitState::Battle);
    // The later engagement is ignored, not queued: the current fight stays the first boss's and
    // the second door is left open.
    unit->SetState(BattleUnitState::Battle);
    EXPECT_EQ(BossFightManager::CurrentBossFightComponent(), &fight);
    EXPECT_TRUE(second.door->IsOpen());
    one.health->ChangeHealth(-1000, nullptr);
    test::Frames(2);
    // A single entry shows that the second boss, though still in battle, neither ended a fight of
    // his own nor took over.
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_TRUE(first.door->IsOpen());
}

TEST_F(BossFightTest, ABossDestroyedMidFightEndsItSoThePanelAndDoorsDoNotOutliveHim) {
    Door gate = MakeDoor("Gate", true);
    game::BossFightPanel& panel = MakePanel();
    MakeBoss({&gate});
    unit->SetState(BattleUnitState::Battle);
    ASSERT_TRUE(panel.container->ActiveSelf());

    engine::Object::Destroy(*boss.object);
    // The destruction takes effect with the frame, and the fight has to end on the way out.
    test::Frames(1);
    EXPECT_FALSE(BossFightManager::IsBossFightNow());
    EXPECT_EQ(BossFightManager::CurrentBossFightComponent(), nullptr);
    EXPECT_FALSE(panel.container->ActiveSelf());
    EXPECT_TRUE(gate.door->IsOpen());
    // Being removed is not being killed, so it is reported as a loss.
    EXPECT_EQ(ends, std::vector<bool>{false});
}

} // namespace

// A master's roster of summons: places, following and teleporting back, fights, and what happens at a death
// when the master may already be gone.
#include <gtest/gtest.h>

#include <memory>

#include "../core/CoreFixture.h"
#include "../units/UnitsFixture.h"
#include "game/combat/effects/Effect.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/summons/Summons.h"
#include "game/units/summon/SummonedUnit.h"

namespace {

using game::BattleUnitState;
using game::SummonUnitState;

// The pointers belong to the summon's object and are dead once it is destroyed. Tests that look at
// a summon after its death hold an engine::Ref, which turns empty instead.
struct Summon {
    test::Fighter fighter;
    test::RecordingUnit* unit = nullptr;
    game::SummonedUnit* summoned = nullptr;
};

// Builds a master with a roster and joins summons to it. The master sits in a member, so a test
// that calls Master again must first destroy the old one.
class SummonsTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        game::PrefabsManager::Reset();
    }

    /// A master at the origin; with `hero` it carries the hero's backpack.
    game::Summons& Master(bool hero) {
        // For a plain unit this is the finished master; for a hero it is thrown away and built
        // again by hand, since the backpack has to precede the health.
        master = At(kHeroEntity, game::HealthType::Ally, {0, 0, 0}, "Master");
        if (hero) {
            // The backpack must come before the health, which asks for it when created.
            engine::Object::DestroyImmediate(*master.object);
            auto& object = engine::Object::Create("Player");
            object.Add<game::IDComponent>().ID = kHeroEntity;
            object.Add<game::Characteristics>();
            object.Add<game::PlayerBackPack>();
            // Just the object and the health are pointed at the rebuilt master. The other fields
            // still belong to the destroyed one, so tests with a hero must not use them.
            master.object = &object;
            master.health = &object.Add<game::Health>();
            master.health->SetHealthType(game::HealthType::Ally);
        }
        return master.object->Add<game::Summons>();
    }

    /// A summon standing at `at`, joined to `roster` with the source id `effectId`.
    static Summon Join(game::Summons& roster, engine::Vec3 at, const std::string& effectId = "Summon_1") {
        Summon s;
        s.fighter = At(kUnitEntity, game::HealthType::Ally, at, "Imp");
        s.unit = &s.fighter.object->Add<test::RecordingUnit>();
        s.summoned = &s.fighter.object->Add<game::SummonedUnit>();
        // The summon gets its source and roster before it joins, because joining can already
        // teleport it to the master.
        s.summoned->Initialization(game::SourceData(effectId, roster.MasterHealth()), roster);
        roster.AddUnit(*s.summoned);
        return s;
    }

    test::Fighter master;
};

TEST_F(SummonsTest, PlacesBesideTheMasterAndCloseUpForTheHeroOnly) {
    for (bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero" : "unit");
        game::Summons& roster = Master(hero);
        // Places are given in joining order. The master stands at the origin, so each offset can
        // be read directly as a world position, and each summon starts on its own place.
        Summon a = Join(roster, {-1, 0, 0});
        Summon b = Join(roster, {1, 0, 1});
        Summon c = Join(roster, {-1, 0, 1});
        EXPECT_EQ(roster.GetPositionByMasterOffset(*a.summoned), engine::Vec3(-1, 0, 0));
        EXPECT_EQ(roster.GetPositionByMasterOffset(*b.summoned), engine::Vec3(1, 0, 1));
        EXPECT_EQ(roster.GetPositionByMasterOffset(*c.summoned), engine::Vec3(-1, 0, 1));
        roster.AddUnit(*a.summoned);
        EXPECT_EQ(roster.Units().size(), 3u) << "joining twice does not duplicate";

        roster.RemoveUnit(*a.summoned);
        // With a out, b is first in the roster. The hero's summons move up, so b takes the place
        // at (-1, 0, 0); a plain unit's summons keep the places they had.
        EXPECT_EQ(roster.GetPositionByMasterOffset(*b.summoned), hero ? engine::Vec3(-1, 0, 0) : engine::Vec3(1, 0, 1));
        EXPECT_EQ(roster.GetPositionByMaster(*a.summoned), engine::Vec3(0)) << "no place: the world origin";
        // Both rounds use the same world, so the summons and their master are cleared before the
        // next master is made.
        for (Summon* s : {&a, &b, &c}) engine::Object::DestroyImmediate(*s->fighter.object);
        engine::Object::DestroyImmediate(*master.object);
        test::Frames(1);
    }
}

TEST_F(SummonsTest, StrayingSummonIsTeleportedBackAndGivesUpItsFight) {
    game::Summons& roster = Master(false);
    int teleports = 0;
    roster.OnSummonTeleportToMaster.Add(engine::Unowned([&teleports](game::SummonedUnit&) { ++teleports; }));
    // 12 units from the master is too far, so joining brings the summon straight to the first
    // place. The event is raised once for the join and once for that teleport.
    Summon s = Join(roster, {12, 0, 0});
    EXPECT_EQ(s.fighter.object->GetTransform().Position(), engine::Vec3(-1, 0, 0)) << "teleported on joining";
    EXPECT_EQ(teleports, 2) << "the join and the teleport";

    s.unit->SetState(BattleUnitState::Battle);
    // The summon stands at -1, so moving the master to 11 puts 12 units between them again. Its
    // place is now 11 - 1 = 10.
    master.object->GetTransform().SetPosition({11, 0, 0});
    test::Frames(40);
    EXPECT_EQ(s.summoned->State(), SummonUnitState::FollowMaster);
    EXPECT_EQ(s.unit->CurrentUnitState(), BattleUnitState::Idle);
    EXPECT_EQ(s.fighter.object->GetTransform().Position(), engine::Vec3(10, 0, 0));
    // One more than before: 40 frames pass, but the summon is teleported once and then stays in
    // reach.
    EXPECT_EQ(teleports, 3);
}

TEST_F(SummonsTest, DismissKillsOnlyTheUnitsOfThatSummon) {
    game::Summons& roster = Master(false);
    Summon a = Join(roster, {-1, 0, 0}, "Summon_1");
    Summon b = Join(roster, {1, 0, 1}, "Summon_2");
    // The raw pointer could not show that the unit is gone; the reference turns empty when it is.
    const engine::Ref<game::SummonedUnit> dismissed = a.summoned;
    roster.RemoveUnitsByEffectId("Summon_1");
    EXPECT_TRUE(a.fighter.health->IsDeath());
    EXPECT_FALSE(b.fighter.health->IsDeath());
    // The roster drops the dead unit at once, while the object goes a frame later. That is why the
    // health of a can still be read above.
    ASSERT_EQ(roster.Units().size(), 1u);
    EXPECT_EQ(roster.Units().front().Get(), b.summoned);
    test::Frames(1);
    EXPECT_FALSE(dismissed) << "a dead summon is handed back";
}

// The rest of a death (loot, quests, the kill event) reads the unit after it was handed back, also when its
// master went first with its station.
TEST_F(SummonsTest, DeadSummonIsHandedBackAndStillReadableWhateverItsMaster) {
    for (bool masterGone : {false, true}) {
        SCOPED_TRACE(masterGone ? "master gone" : "master alive");
        game::Summons& roster = Master(true);
        Summon s = Join(roster, {-1, 0, 0});
        engine::Ref<game::SummonedUnit> unit = s.summoned;
        EXPECT_NE(std::find(game::SearchTarget::AvailableTargets().begin(),
                            game::SearchTarget::AvailableTargets().end(), engine::Ref<game::Health>(s.fighter.health)),
                  game::SearchTarget::AvailableTargets().end())
            << "enemies may attack the hero's summons";
        // The second round destroys the master first. The summon must then lose its roster pointer
        // and fall back to idle instead of following an object that is gone.
        if (masterGone) {
            engine::Object::DestroyImmediate(*master.object);
            test::Frames(40);
            EXPECT_EQ(unit->Summons(), nullptr);
            EXPECT_EQ(s.unit->CurrentUnitState(), BattleUnitState::Idle) << "it goes on without its master";
        }
        int read = 0;
        // Holds a reference and not a pointer, so read goes up only if the unit is still alive and
        // reachable from the dead health at the moment the event is raised.
        game::Health::OnSomeDeath.Add({Listeners(), [&read, unit](game::Health& dead, int) {
                                           if (unit && dead.Get<game::SummonedUnit>() == unit.Get()) ++read;
                                       }});
        s.fighter.health->Death();
        EXPECT_EQ(read, 1);
        // The object outlives the death call by a moment: the listener has read it by now, and the
        // next frame removes it.
        test::Frames(1);
        EXPECT_FALSE(unit);
        const auto& available = game::SearchTarget::AvailableTargets();
        // Counts live references, as the list may hold empty ones. The hero is a target himself,
        // which leaves 1 while he lives and 0 when he went first.
        EXPECT_EQ(std::count_if(available.begin(), available.end(), [](const auto& ref) { return bool(ref); }),
                  masterGone ? 0 : 1)
            << "the dead summon has left the targets";
        // The event is static and the listener writes to a local of this round, so it must be gone
        // before the round ends.
        game::Health::OnSomeDeath.Clear();
        if (!masterGone) engine::Object::DestroyImmediate(*master.object);
        test::Frames(1);
    }
}

TEST_F(SummonsTest, SummonEffectCallsItsUnitsFromTheTemplate) {
    core::FreshContentFolder();
    core::WriteContent("Templates/Units/TestImp.yaml", R"(name: TestImp
components:
  PrefabComponent: {CanPool: false}
  IDComponent: {ID: 5100}
  Characteristics:
  Health: {HealthType: Ally}
  SearchTarget: {targets: [Enemy]}
  MeleUnit:
  SummonedUnit: {maxDistanceFromMaster: 10}
)");
    // The chain runs by id and path: the effect's SpawnObjectID 5102 finds this record, whose
    // prefab path Units/TestImp finds Templates/Units/TestImp.yaml. The unit built from it carries
    // its own id, 5100.
    game::EntityData imp;
    imp.Id = 5102;
    imp.Type = game::EntityType::Summon;
    auto prefab = std::make_unique<game::PrefabData>();
    prefab->PrefabComponent = "Units/TestImp";
    imp.Components.emplace_back(std::move(prefab));
    game::EntitiesDataManager::AddEntity(std::move(imp));

    game::Summons::Initialization();
    // An ordinary fighter without a Summons component, so the roster found below was added by the
    // summoning.
    master = At(kHeroEntity, game::HealthType::Ally, {0, 0, 0}, "Boss");
    game::EffectData data;
    data.Type = game::EffectType::Summon;
    // The value is the number of units, rounded up: 1.5 gives 2.
    data.Value = 1.5f;
    data.SpawnObjectID = 5102;
    auto effect = std::make_shared<game::Effect>(data, game::SourceData("Summon_9", master.health), master.receiver, 0,
                                                 game::InGameAdditionalEffectData{}, game::EffectAdditionalData{});
    // Called directly with the effect, so the test does not depend on how effects are applied to a
    // receiver.
    game::Summons::OnSummon(*effect);
    auto* roster = master.object->Get<game::Summons>();
    ASSERT_NE(roster, nullptr) << "the first summon gives the master its roster";
    ASSERT_EQ(roster->Units().size(), 2u) << "ceil(1.5) units";
    for (const auto& unit : roster->Units()) {
        EXPECT_EQ(unit->State(), SummonUnitState::FollowMaster);
        // Dismissing goes by this id, so a unit with another source id would stay behind when the
        // effect ends.
        EXPECT_EQ(unit->SourceData().SourceId, effect->EffectId()) << "dismissed with its effect";
        EXPECT_TRUE(unit->BattleUnit()->SearchTarget()->SearchOnlyBattleUnits) << "allied summons hunt fighters";
    }
    // Kills both units through their source id. The roster pointer stays valid, because the master
    // is still alive.
    game::Summons::OnDismiss(*effect);
    test::Frames(1);
    EXPECT_TRUE(roster->Units().empty());
    // Released last, since OnDismiss above still reads the effect.
    effect->Release();
}

} // namespace

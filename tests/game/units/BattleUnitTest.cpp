/*
 * Checks how a battle unit, its health and its target search steer each other. A found target puts
 * the unit into Battle, a lost one returns it to Idle, and death switches both unit and search to
 * None. MakeUnit wires the three together and records each state the unit raises, so tests can
 * compare the whole sequence as well as the current state. Other cases cover which side is hunted,
 * how a blow picks a target, and how stats scale the damage.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "game/units/battle/AutoAttackDamageComponent.h"

namespace {

using engine::Vec3;
using game::BattleUnitState;
using game::HealthType;
using game::SearchTarget;
using game::SearchTargetState;

class BattleUnitTest : public test::UnitsTest {
protected:
    struct Unit {
        test::Fighter fighter;
        test::RecordingUnit* unit = nullptr;
        SearchTarget* search = nullptr;
        // Shared with the callback, which keeps the list alive after MakeUnit has returned the
        // Unit by value.
        std::shared_ptr<std::vector<BattleUnitState>> states;
    };

    static Unit MakeUnit(int entity = kUnitEntity) {
        Unit u;
        u.fighter = At(entity, HealthType::Enemy, Vec3(0), "Unit");
        u.search = &ScanningSearch(u.fighter, 9);
        u.search->targets = {HealthType::Ally};
        u.unit = &u.fighter.object->Add<test::RecordingUnit>();
        u.states = std::make_shared<std::vector<BattleUnitState>>();
        // Captures a copy of the shared pointer, not the local Unit, whose address would be
        // useless after the return.
        u.unit->OnSetState.Add(engine::Unowned([states = u.states](BattleUnitState s) { states->push_back(s); }));
        return u;
    }
};

TEST_F(BattleUnitTest, TheSearchMovesTheUnitIntoBattleAndBackToIdle) {
    Unit u = MakeUnit();
    test::Fighter hero = At(kHeroEntity, HealthType::Ally, Vec3(2, 0, 0), "Hero");
    // The search picks from the shared list of available targets, so the hero is entered there
    // before the unit starts looking.
    SearchTarget::AddTargetToAvailable(*hero.health);

    ASSERT_FALSE(u.unit->Initialized());
    // The first SetState also initialises the unit, as the checks on either side show.
    u.unit->SetState(BattleUnitState::Idle);
    EXPECT_TRUE(u.unit->Initialized());
    EXPECT_EQ(u.search->State(), SearchTargetState::Search);
    test::Frames(12);
    EXPECT_EQ(u.unit->CurrentUnitState(), BattleUnitState::Battle);
    EXPECT_EQ(u.unit->CurrentTargetHealth(), hero.health);
    EXPECT_EQ(u.search->State(), SearchTargetState::ActiveSearch);

    // No frame follows: losing the target sends the unit back to Idle within this call.
    SearchTarget::RemoveTargetFromAvailable(*hero.health);
    EXPECT_EQ(u.unit->CurrentUnitState(), BattleUnitState::Idle);
    EXPECT_EQ(u.unit->CurrentTargetHealth(), nullptr);

    // A repeat of the state repeats its work but is not news.
    u.unit->SetState(BattleUnitState::Idle);
    EXPECT_EQ(*u.states,
              (std::vector<BattleUnitState>{BattleUnitState::Idle, BattleUnitState::Battle, BattleUnitState::Idle}));

    u.fighter.health->Death();
    EXPECT_EQ(u.unit->CurrentUnitState(), BattleUnitState::None);
    EXPECT_EQ(u.search->State(), SearchTargetState::None);
    // Death stops the unit exactly once.
    EXPECT_EQ(u.unit->stops, 1);
}

TEST_F(BattleUnitTest, AllyUnitsHuntEnemiesAndEveryOtherSideHuntsAllies) {
    const std::pair<HealthType, HealthType> cases[] = {{HealthType::Ally, HealthType::Enemy},
                                                       {HealthType::Enemy, HealthType::Ally},
                                                       {HealthType::Neutral, HealthType::Ally},
                                                       {HealthType::None, HealthType::Ally},
                                                       {HealthType::All, HealthType::Ally}};
    // One unit goes through all the sides, so each call must replace the hunted list. A side that
    // was merely added would leave two entries and fail the comparison.
    Unit u = MakeUnit();
    for (const auto& [side, hunted] : cases) {
        u.unit->SetBattleSide(side);
        EXPECT_EQ(u.fighter.health->HealthType, side);
        EXPECT_EQ(u.search->TargetsType(), std::vector<HealthType>{hunted}) << static_cast<int>(side);
    }
}

TEST_F(BattleUnitTest, ABlowTurnsAnIdleUnitOnItsAttackerButNotAFightingOne) {
    struct Case {
        const char* what;
        BattleUnitState state;
        float change;
        bool attackerBecomesMain;
    };
    const Case cases[] = {
        {"idle and hit", BattleUnitState::Idle, -5, true},
        {"inactive and hit", BattleUnitState::None, -5, true},
        {"idle and healed", BattleUnitState::Idle, 5, false},
        {"fighting and hit", BattleUnitState::Battle, -5, false},
    };
    for (const Case& c : cases) {
        Unit u = MakeUnit();
        // The attacker is not entered among the available targets here, so the blow itself has to
        // make it the main target.
        test::Fighter attacker = At(kHeroEntity, HealthType::Ally, Vec3(40, 0, 0), "Attacker");
        u.unit->SetState(c.state);
        u.fighter.health->ChangeHealth(c.change, attacker.object);
        // Checked without stepping a frame, so the unit reacts inside ChangeHealth. Healing, or a
        // blow during a fight, must leave the main target null.
        EXPECT_EQ(u.search->MainTarget(), c.attackerBecomesMain ? attacker.health : nullptr) << c.what;
        // Removed at once so that neither fighter can influence the next case.
        engine::Object::DestroyImmediate(*u.fighter.object);
        engine::Object::DestroyImmediate(*attacker.object);
        test::Frames(1);
    }
}

TEST_F(BattleUnitTest, ThePlainBlowGrowsWithPowerPercent) {
    // A separate entity keeps the power boost away from the units of the other tests.
    constexpr int kStrongEntity = 5102;
    game::EntityData entity;
    entity.Id = kStrongEntity;
    entity.Type = game::EntityType::Enemy;
    auto stats = std::make_unique<game::CharacteristicBoostList>();
    stats->Boosts = {{kHealthId, 50, 0}, {kPowerId, 50, 0}};
    auto blow = std::make_unique<game::AutoAttackDamageComponent>();
    blow->Damage = 10;
    blow->DamageType = game::DamageType::Physic;
    entity.Components.emplace_back(std::move(stats));
    entity.Components.emplace_back(std::move(blow));
    // Must come before MakeUnit, which builds the fighter from this id.
    game::EntitiesDataManager::AddEntity(std::move(entity));

    Unit u = MakeUnit(kStrongEntity);
    const auto [damage, kind] = u.unit->GetAutoAttackDamage();
    // The base blow of 10 grows by 50 percent: 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(damage, 15);
    EXPECT_EQ(kind, game::DamageType::Physic);
}

} // namespace

/*
 * Tests a guard that dies, remembers when it was killed and returns to its post after a wait that
 * goes on while the game is closed. The wall clock is held by hand and moved together with game
 * frames, so kill times can be compared exactly. A guard stays dead until Initialize is called,
 * which also takes up a saved record if there is one. Closing the game is played out by saving,
 * dropping the loaded save data and moving the clock, after which a second guard with the same
 * unit id picks up the first one's record.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "UnitsFixture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "game/base/delivery/NeedResources.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/units/enemies/TileEnemy.h"
#include "game/units/movement/TransformMove.h"

namespace {

using engine::Vec3;
using game::BattleUnitState;
using game::HealthType;
using game::TileEnemy;

constexpr double kNoon = 1'800'000'000;
constexpr int kGuardEntity = 5130;
constexpr float kGuardHealth = 40;

// A guard on no tile, so its record is keyed by its unit id alone; the wall clock moves with game time.
class TileEnemyTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        core::FreshDataFolder();
        // Reset comes after the fresh folder is in place, so nothing loaded by an earlier test is
        // carried over.
        game::SaveLoadDataManager::Reset();
        Entity(kGuardEntity, {{kHealthId, kGuardHealth, 0}});
        engine::Clock::Hold(kNoon);
    }
    void TearDown() override {
        // The held time is shared by the whole process and would otherwise stay frozen for later
        // tests.
        engine::Clock::Release();
        UnitsTest::TearDown();
    }

    struct Guard {
        test::Fighter fighter;
        test::RecordingUnit* unit = nullptr;
        TileEnemy* enemy = nullptr;
    };

    static Guard MakeGuard(float respawnTime, Vec3 at = Vec3(3, 0, 4)) {
        Guard g;
        g.fighter = At(kGuardEntity, HealthType::Enemy, at, "Guard");
        g.unit = &g.fighter.object->Add<test::RecordingUnit>();
        g.enemy = &g.fighter.object->Add<TileEnemy>();
        // The id is the same for every guard made here, which is how a second guard finds the
        // record of the first.
        g.enemy->unitId = 7;
        g.enemy->respawnTime = respawnTime;
        test::Frames(1);
        return g;
    }

    // Game time and the wall clock together, as they pass for a player.
    void Pass(float seconds) {
        constexpr float kStep = 0.25f;
        for (float done = 0; done < seconds; done += kStep) {
            elapsed += kStep;
            engine::Clock::Hold(kNoon + elapsed);
            test::Frames(1, kStep);
        }
    }
    // Moves the wall clock without running a frame, so no game time passes. The old guard's object
    // still exists afterwards and has to be destroyed by the caller.
    void CloseTheGameFor(double seconds) {
        game::ApplicationLoader::CallSaveEvent();
        game::SaveLoadDataManager::Reset();
        elapsed += seconds;
        engine::Clock::Hold(kNoon + elapsed);
    }

    // A double, like kNoon: near 1.8 billion a float moves in steps of 128 and would lose the
    // seconds.
    double elapsed = 0;
};

TEST_F(TileEnemyTest, StandsUntargetableUntilItsTileStartsIt) {
    Guard g = MakeGuard(60);
    EXPECT_TRUE(g.fighter.health->IsDeath());
    // Lying dead before the start is no kill, so there is no wait even though the respawn time is
    // 60.
    EXPECT_EQ(g.enemy->GetRespawnTimeLeft(), 0);
    g.enemy->Initialize();
    EXPECT_FALSE(g.fighter.health->IsDeath());
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth);
    EXPECT_EQ(g.unit->CurrentUnitState(), BattleUnitState::Idle);
    EXPECT_FALSE(g.enemy->IsKillOnce());
}

TEST_F(TileEnemyTest, AKilledGuardComesBackAtItsPostWithFullHealthAfterItsRespawnTime) {
    Guard g = MakeGuard(30);
    g.enemy->Initialize();
    int respawns = 0;
    g.enemy->OnRespawn.Add(engine::Unowned([&respawns] { ++respawns; }));
    // Moved away before the kill, so that finding it at (3, 0, 4) later shows it returned to its
    // post and did not rise where it fell.
    g.fighter.object->GetTransform().SetPosition(Vec3(9, 0, 9));
    g.fighter.health->ChangeHealth(-kGuardHealth, nullptr);
    ASSERT_TRUE(g.fighter.health->IsDeath());
    EXPECT_TRUE(g.enemy->Save().Killed);
    EXPECT_EQ(g.enemy->Save().KillTime, kNoon);
    EXPECT_EQ(g.unit->CurrentUnitState(), BattleUnitState::None);
    // The body stays to fall; only a later activation that finds it dead hides it.
    EXPECT_TRUE(g.fighter.object->ActiveSelf());
    Pass(29);
    EXPECT_TRUE(g.fighter.health->IsDeath());
    EXPECT_EQ(respawns, 0);
    // 29 seconds were too few for the wait of 30, and this makes 31.
    Pass(2);
    EXPECT_EQ(respawns, 1);
    EXPECT_FALSE(g.fighter.health->IsDeath());
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth);
    EXPECT_EQ(g.fighter.object->GetTransform().Position(), Vec3(3, 0, 4));
    // The record still says killed after the respawn, so this flag alone does not tell whether the
    // guard is dead now.
    EXPECT_TRUE(g.enemy->Save().Killed);
    // The first wait is over, so the second kill stamps the clock anew.
    g.fighter.health->ChangeHealth(-kGuardHealth, nullptr);
    EXPECT_EQ(g.enemy->Save().KillTime, kNoon + elapsed);
}

TEST_F(TileEnemyTest, TheRespawnWaitRunsOnWhileTheGameIsClosed) {
    struct Case {
        float respawnTime;
        double closedFor;
        bool hiddenAtLoad;
        float backAfter; // game seconds after the load; negative: never
    };
    const Case cases[] = {
        {300, 100, true, 200}, // the rest of the wait
        {300, 400, false, 0},  // the wait ran out while closed
        {0, 100, true, -1},    // killed once, dead for good
    };
    for (const Case& c : cases) {
        game::SaveLoadDataManager::ClearAll();
        elapsed = 0;
        engine::Clock::Hold(kNoon);
        {
            Guard first = MakeGuard(c.respawnTime);
            first.enemy->Initialize();
            first.fighter.health->ChangeHealth(-kGuardHealth, nullptr);
            CloseTheGameFor(c.closedFor);
            engine::Object::DestroyImmediate(*first.fighter.object);
            test::Frames(1);
        }
        Guard g = MakeGuard(c.respawnTime);
        g.enemy->Initialize();
        const std::string label =
            "respawn " + std::to_string(c.respawnTime) + ", closed " + std::to_string(c.closedFor);
        EXPECT_EQ(!g.fighter.object->ActiveSelf(), c.hiddenAtLoad) << label;
        // A guard that never returns needs no wait, so its kill time stays 0.
        EXPECT_EQ(g.enemy->Save().KillTime, c.respawnTime > 0 ? kNoon : 0) << label;
        EXPECT_EQ(g.enemy->IsKillOnce(), true) << label;
        if (c.backAfter < 0) {
            Pass(600);
            EXPECT_FALSE(g.fighter.object->ActiveSelf()) << label;
            EXPECT_TRUE(g.fighter.health->IsDeath()) << label;
        } else if (c.backAfter > 0) {
            // For the first case this is 198 seconds, which with the 100 while closed makes 298 of
            // 300. The next 3 seconds carry it past the end.
            Pass(c.backAfter - 2);
            EXPECT_FALSE(g.fighter.object->ActiveSelf()) << label;
            Pass(3);
            EXPECT_TRUE(g.fighter.object->ActiveSelf()) << label;
            EXPECT_FALSE(g.fighter.health->IsDeath()) << label;
            EXPECT_EQ(g.enemy->Save().KillTime, kNoon) << label;
        } else {
            EXPECT_FALSE(g.fighter.health->IsDeath()) << label;
        }
        engine::Object::DestroyImmediate(*g.fighter.object);
        test::Frames(1);
    }
}

TEST_F(TileEnemyTest, AnIdleGuardHealsAFifthEveryTwoSecondsButNotWhileFighting) {
    Guard g = MakeGuard(60);
    g.enemy->Initialize();
    g.fighter.health->ChangeHealth(-kGuardHealth / 2, nullptr);
    g.unit->SetState(BattleUnitState::Battle);
    // Long enough for two heals, so unchanged health shows that fighting holds them back.
    Pass(5);
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth / 2);
    g.unit->SetState(BattleUnitState::Idle);
    Pass(1.75f);
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth / 2);
    // 2.25 idle seconds allow one heal: 20 plus a fifth of 40 is 28, or 0.7 of the maximum.
    Pass(0.5f);
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth * 0.7f);
    // At 6.25 seconds two more heals are due: 28 becomes 36, and the next would give 44.
    Pass(4);
    // The third heal is clamped at the maximum.
    EXPECT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth);
}

TEST_F(TileEnemyTest, AGuardWithAPriceSleepsUntilItIsPaid) {
    constexpr int kWood = 7;
    test::Fighter f = At(kGuardEntity, HealthType::Enemy, Vec3(0), "Sleeper");
    // The object is inactive while it is put together, so its components start with the price,
    // unit id and respawn time already set.
    f.object->SetActive(false);
    f.object->Add<test::RecordingUnit>();
    auto& site = f.object->Add<game::NeedResources>();
    site.Cost = game::CostData({{kWood, 5}});
    auto& enemy = f.object->Add<TileEnemy>();
    enemy.unitId = 8;
    enemy.respawnTime = 60;
    f.object->SetActive(true);
    test::Frames(1);
    // Starting the guard is not enough while the price is unpaid, so it stays dead.
    enemy.Initialize();
    EXPECT_TRUE(f.health->IsDeath());
    site.AddResource(kWood, 3);
    EXPECT_TRUE(f.health->IsDeath());
    // 3 + 2 meets the price of 5, and the guard wakes within this call, with no frame needed.
    site.AddResource(kWood, 2);
    EXPECT_FALSE(f.health->IsDeath());
    EXPECT_EQ(f.health->CurrentHealth(), kGuardHealth);
}

} // namespace

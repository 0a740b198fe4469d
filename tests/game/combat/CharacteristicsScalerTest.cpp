/*
 * Puts a guard near tiles with known multipliers and checks which of them raise the guard's own.
 * World registers the tile entities, builds their objects and runs a frame; MakeGuard then builds
 * the guard and, on request, kills it once. Three tests call ApplyScale directly, while the last
 * drives time through a death and a respawn and expects the same rise without that call. Where a
 * test needs land, World comes first, so the tiles are in place when the guard starts.
 */
#include <gtest/gtest.h>

#include "../core/CoreFixture.h"
#include "../units/UnitsFixture.h"
#include "engine/platform/Platform.h"
#include "game/base/costs/Cost.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/combat/characteristics/CharacteristicsScaler.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/units/enemies/TileEnemy.h"

namespace {

using game::TileState;

constexpr int kGuardEntity = 5140;
constexpr float kGuardHealth = 100;
constexpr int kWood = 7;

struct TileCase {
    int id;
    float power, worth, capacity;
    bool paid;
    TileState state;
    bool givenOpen;
};

// A guard beside three kinds of land: bought and open, bought but still waiting, and given from the start.
class CharacteristicsScalerTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        // With base health 100 and power 0 the stats show the multiplier directly: at 2 the guard
        // has 200 health and a power percent of 100 * (2 - 1) = 100.
        Entity(kGuardEntity, {{kHealthId, kGuardHealth, 0}, {kPowerId, 0, 0}});
    }

    // The entity is registered before its object is made, because the object carries just the id
    // that leads to that data. State and IsDefaultOpen are written after the frame, so nothing
    // done at the components' start can overwrite them.
    void World(const std::vector<TileCase>& tiles) {
        engine::Object& root = engine::Object::Create("Station");
        std::vector<game::Tile*> made;
        for (const TileCase& tile : tiles) {
            game::EntityData entity;
            entity.Id = tile.id;
            entity.Type = game::EntityType::Tile;
            auto data = std::make_unique<game::TileDataComponent>();
            data->UnitsPowerMultiplier = tile.power;
            data->ZoneNetWorthMultiplier = tile.worth;
            data->ResourceCapacityMultiplier = tile.capacity;
            entity.Components.emplace_back(std::move(data));
            if (tile.paid) {
                auto price = std::make_unique<game::CostList>();
                price->Cost = game::CostData({{kWood, 10}});
                entity.Components.emplace_back(std::move(price));
            }
            game::EntitiesDataManager::AddEntity(std::move(entity));
            engine::Object& object = engine::Object::Create("Tile" + std::to_string(tile.id), &root);
            object.Add<game::IDComponent>().ID = tile.id;
            made.push_back(&object.Add<game::Tile>());
        }
        engine::Object::Create("Tiles", &root).Add<game::TilesManager>();
        test::Frames(1);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            made[i]->State = tiles[i].state;
            made[i]->IsDefaultOpen = tiles[i].givenOpen;
        }
    }

    struct Guard {
        test::Fighter fighter;
        game::TileEnemy* enemy = nullptr;
        game::CharacteristicsPowerMultiplier* multiplier = nullptr;
        game::CharacteristicsScaler* scaler = nullptr;
    };

    // Shared by the whole class and never set back, so no two guards get the same id, even across
    // tests.
    static inline int lastUnitId = 0;

    static Guard MakeGuard(float multiplier, bool killedBefore) {
        Guard g;
        g.fighter = At(kGuardEntity, game::HealthType::Enemy, {3, 0, 4}, "Guard");
        g.fighter.object->Add<test::RecordingUnit>();
        g.enemy = &g.fighter.object->Add<game::TileEnemy>();
        g.enemy->unitId = ++lastUnitId;
        g.enemy->respawnTime = 60;
        g.multiplier = &g.fighter.object->Add<game::CharacteristicsPowerMultiplier>();
        g.multiplier->Multiplier = multiplier;
        g.scaler = &g.fighter.object->Add<game::CharacteristicsScaler>();
        test::Frames(1);
        g.enemy->Initialize();
        // The blow of 1000 exceeds the 300 health of the strongest guard made here, multiplier 3,
        // so it kills whichever multiplier was given.
        if (killedBefore) g.fighter.health->ChangeHealth(-10 * kGuardHealth, nullptr);
        return g;
    }

    static float Stat(Guard& g, int id) {
        return g.fighter.object->Get<game::Characteristics>()->GetCharacteristic(id);
    }
};

TEST_F(CharacteristicsScalerTest, AGuardBeatenOnceRisesToTheStrongestBoughtOpenTile) {
    // The best value is taken per field, not per tile: power 2 and capacity 4 come from 9001,
    // worth 5 from 9002. If one of the last three tiles counted, its 9, 8 or 7 would show in the
    // results.
    World({
        {9001, 2, 3, 4, true, TileState::Open, false},
        {9002, 1.5f, 5, 1, true, TileState::Open, false},
        {9003, 9, 9, 9, true, TileState::WaitResources, false}, // not open yet
        {9004, 8, 8, 8, false, TileState::Open, false},         // opened for free
        {9005, 7, 7, 7, true, TileState::Open, true},           // open from the start
    });
    Guard g = MakeGuard(1, true);
    ASSERT_TRUE(g.enemy->IsKillOnce());
    g.scaler->ApplyScale();
    EXPECT_FLOAT_EQ(g.multiplier->Multiplier, 2);
    EXPECT_FLOAT_EQ(g.multiplier->ZoneNetWorthMultiplier, 5);
    EXPECT_FLOAT_EQ(g.multiplier->UnitZoneResourceCapacityMultiplier, 4);
    // The multiplier was applied again: twice the health, power percent 100.
    EXPECT_FLOAT_EQ(Stat(g, kHealthId), 2 * kGuardHealth);
    EXPECT_FLOAT_EQ(Stat(g, kPowerId), 100);
}

TEST_F(CharacteristicsScalerTest, NeverLowersAndLeavesANewGuardAlone) {
    World({{9011, 2, 1, 1, true, TileState::Open, false}});
    // The tile's power 2 is below the guard's 3 and its worth 1 is below 4, so both stay. Capacity
    // starts at 0 and still rises to 1: the fields are compared one by one.
    Guard strong = MakeGuard(3, true);
    strong.multiplier->ZoneNetWorthMultiplier = 4;
    strong.scaler->ApplyScale();
    EXPECT_FLOAT_EQ(strong.multiplier->Multiplier, 3);
    EXPECT_FLOAT_EQ(strong.multiplier->ZoneNetWorthMultiplier, 4);
    EXPECT_FLOAT_EQ(strong.multiplier->UnitZoneResourceCapacityMultiplier, 1);

    // The same tile offers power 2, but this guard was never killed, so its multipliers stay at 1
    // and 0.
    Guard fresh = MakeGuard(1, false);
    fresh.scaler->ApplyScale();
    EXPECT_FLOAT_EQ(fresh.multiplier->Multiplier, 1);
    EXPECT_FLOAT_EQ(fresh.multiplier->UnitZoneResourceCapacityMultiplier, 0);
}

TEST_F(CharacteristicsScalerTest, AWorldWithoutTilesChangesNothing) {
    Guard g = MakeGuard(1.5f, true);
    g.scaler->ApplyScale();
    EXPECT_FLOAT_EQ(g.multiplier->Multiplier, 1.5f);
}

// Nothing else asks the scaler, so the guard does it itself each time it comes back.
TEST_F(CharacteristicsScalerTest, ABeatenGuardRisesAtFullHealthAsStrongAsTheBestBoughtLand) {
    constexpr double kNoon = 1'800'000'000;
    World({{9021, 2, 3, 0, true, TileState::Open, false}});
    engine::Clock::Hold(kNoon);
    Guard g = MakeGuard(1, false);
    EXPECT_FLOAT_EQ(g.multiplier->Multiplier, 1) << "a guard never beaten keeps its own land's strength";
    EXPECT_FLOAT_EQ(g.fighter.health->CurrentHealth(), kGuardHealth);

    g.fighter.health->ChangeHealth(-10 * kGuardHealth, nullptr);
    ASSERT_TRUE(g.fighter.health->IsDeath());
    constexpr float kStep = 0.5f;
    // The held clock and the frame time advance together by half a second, so the countdown is met
    // whichever of the two it follows. With a respawn time of 60 the loop ends at 61.5 seconds, a
    // little past the return.
    for (float passed = 0; passed <= g.enemy->respawnTime + 1; passed += kStep) {
        engine::Clock::Hold(kNoon + passed + kStep);
        test::Frames(1, kStep);
    }
    // Released before the ASSERT below, since a failing one leaves the test at once and the clock
    // would stay held for later tests.
    engine::Clock::Release();
    ASSERT_FALSE(g.fighter.health->IsDeath()) << "back after its countdown";
    EXPECT_FLOAT_EQ(g.multiplier->Multiplier, 2);
    EXPECT_FLOAT_EQ(g.multiplier->ZoneNetWorthMultiplier, 3);
    EXPECT_FLOAT_EQ(g.fighter.health->MaxHealth(), 2 * kGuardHealth);
    EXPECT_FLOAT_EQ(g.fighter.health->CurrentHealth(), 2 * kGuardHealth) << "risen whole, at its new strength";
}

} // namespace

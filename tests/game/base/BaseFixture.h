// What the base tests share: a fresh save and data registry, definitions made in code, a player zone that
// records what it was told, and a level counter the test sets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/base/costs/Cost.h"
#include "game/base/delivery/IPlayerZone.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesTimerAnalytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"

namespace base {

/// A zone that remembers its state and actions; the test plays the hero by calling Enter and Exit.
class FakeZone final : public engine::Component, public game::IPlayerZone {
public:
    void Activate() override { active = true; }
    void Deactivate() override {
        if (active && inside) Exit();
        active = false;
    }
    void SetActions(engine::Callback<> enter, engine::Callback<> exit) override {
        onEnter = std::move(enter);
        onExit = std::move(exit);
    }
    void Enter() {
        inside = true;
        onEnter();
    }
    void Exit() {
        inside = false;
        onExit();
    }
    bool active = false;
    bool inside = false;
    engine::Callback<> onEnter;
    engine::Callback<> onExit;
};

class BaseTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::EntitiesDataManager::Reset(true);
        game::LevelsManager::SetLevel(0);
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        game::TilesTimerAnalytics::ResetForTests();
        // Whole-second frames, so that waits of minutes run in a few hundred frames.
        engine::Time::SetMaxDelta(1);
    }
    void TearDown() override {
        game::DelayCallManager::StopAll();
        game::Stock::ResetForTests();
        game::ApplicationLoader::SaveEvent.Clear();
        engine::Clock::Release();
        engine::Time::Reset();
        EngineTest::TearDown();
    }

    /// Registers a definition with the given records.
    template <class... Records>
    static void Define(int id, game::EntityType type, Records... records) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = type;
        entity.ItemNameShort = "Thing" + std::to_string(id);
        (entity.Components.emplace_back(std::make_unique<Records>(std::move(records))), ...);
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }
    static game::CostList Price(std::vector<game::Cost> costs) {
        game::CostList list;
        list.Cost = game::CostData(std::move(costs));
        return list;
    }
    /// An upgrade line paid in `resource` with one level above its default, costing `softCost`.
    static game::BuildingUpgrade OneLevelLine(int resource, int defaultValue, int nextValue, int softCost) {
        game::BuildingUpgrade line;
        line.MainCostResourceId = resource;
        line.DefaultValue = defaultValue;
        game::WorkerBuildingUpgradeLevelData level;
        level.SoftCost = softCost;
        level.Value = nextValue;
        line.Levels.push_back(level);
        return line;
    }
    static game::TileDataComponent TileData(int condition, float capacity = 1) {
        game::TileDataComponent data;
        data.OpenTilesCondition = condition;
        data.UnitsPowerMultiplier = 1;
        data.ZoneNetWorthMultiplier = 1;
        data.ResourceCapacityMultiplier = capacity;
        return data;
    }
    /// Every save method, then a restart of the store: what a quit and a relaunch keep.
    static void SaveAndRestart() {
        game::ApplicationLoader::SaveEvent.Raise();
        game::SaveLoadDataManager::SaveAll(true);
        game::SaveLoadDataManager::Reset();
    }
};

} // namespace base

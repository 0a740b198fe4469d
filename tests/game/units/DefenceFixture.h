// Defences built in code: a kind and a mechanic defined with a price and a stock, a building that carries them,
// and a stock of wood to pay with.
#pragma once

#include <memory>
#include <utility>

#include "../combat/casting/CastingFixture.h"
#include "../core/CoreFixture.h"
#include "game/base/costs/Cost.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/units/defence/DefensiveBuildingMain.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"
#include "game/units/defence/DefensiveBuildingsManager.h"

namespace test {

/// A mechanic that only counts what the frame tells it.
class CountingMechanic final : public game::DefensiveBuildingMechanicBase {
public:
    int starts = 0;
    int stops = 0;
    int firstBuilds = 0;
    int cooldownEnds = 0;

    void OnStartWork() override { ++starts; }
    void OnStopWork() override { ++stops; }
    void OnFirstBuild() override { ++firstBuilds; }
    void OnEndCooldown() override { ++cooldownEnds; }
};

class DefenceTest : public CastingTest {
protected:
    static constexpr int kWood = 3001;
    static constexpr int kPrice = 3;
    static constexpr int kStock = 4;
    static constexpr float kBuildTime = 2;
    /// The shot of every turret mechanic; registered by the tests that shoot.
    static constexpr int kTurretSpell = 5400;
    /// The cutting aura of every blades mechanic; registered by the tests that cut.
    static constexpr int kBladesSpell = 5401;

    void SetUp() override {
        CastingTest::SetUp();
        core::FreshDataFolder();
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        for (auto [kind, unit] : {std::pair{187, 182}, {188, 185}, {211, 212}, {261, 262}}) DefineKind(kind, unit);
        engine::Time::SetMaxDelta(1);
    }

    void TearDown() override {
        game::DelayCallManager::StopAll();
        game::Stock::ResetForTests();
        game::ApplicationLoader::SaveEvent.Clear();
        CastingTest::TearDown();
    }

    /// A kind that costs kPrice wood, and its mechanic with a stock of `stock` and health `health`.
    static void DefineKind(int kind, int unit, int stock = kStock, float health = 100) {
        const int attackSpell = kind == game::DefensiveBuildingsManager::TURRET_TYPE   ? kTurretSpell
                                : kind == game::DefensiveBuildingsManager::BLADES_TYPE ? kBladesSpell
                                                                                       : 0;
        game::EntityData type;
        type.Id = kind;
        type.Type = game::EntityType::DefensiveBuildingType;
        type.ItemNameShort = "Defence" + std::to_string(kind);
        auto price = std::make_unique<game::CostList>();
        price->Cost = game::CostData({game::Cost(kWood, kPrice)});
        type.Components.emplace_back(std::move(price));
        game::EntitiesDataManager::AddEntity(std::move(type));

        game::EntityData mechanic;
        mechanic.Id = unit;
        mechanic.Type = game::EntityType::DefensiveBuilding;
        auto data = std::make_unique<game::DefensiveBuildingDataComponent>();
        data->TypeId = kind;
        data->ResourceCount = stock;
        mechanic.Components.emplace_back(std::move(data));
        auto boosts = std::make_unique<game::CharacteristicBoostList>();
        boosts->Boosts = {{kHealth, health, 0}};
        mechanic.Components.emplace_back(std::move(boosts));
        if (attackSpell != 0) {
            auto attack = std::make_unique<game::AutoAttackSpellComponent>();
            attack->SpellId = attackSpell;
            mechanic.Components.emplace_back(std::move(attack));
        }
        game::EntitiesDataManager::AddEntity(std::move(mechanic));
    }

    /// A defence of `kind` whose mechanic child carries M; `prepare` sets the mechanic up before initialisation.
    template <class M, class Prepare>
    static game::DefensiveBuildingMain& Build(int kind, M*& mechanic, Prepare prepare) {
        engine::Object& root = engine::Object::Create("Defence");
        root.Add<game::IDComponent>().ID = kind;
        auto& main = root.Add<game::DefensiveBuildingMain>();
        main.unitId = 1;
        engine::Object& child = engine::Object::Create("Mechanic", &root);
        child.Add<game::IDComponent>().ID = game::DefensiveBuildingsManager::GetUnitIdAtLevel(kind, 1);
        prepare(child);
        mechanic = &child.Add<M>();
        mechanic->buildTime = kBuildTime;
        main.buildingMechanicUnits = {mechanic};
        main.Initialize();
        return main;
    }

    template <class M>
    static game::DefensiveBuildingMain& Build(int kind, M*& mechanic) {
        return Build(kind, mechanic, [](engine::Object&) {});
    }

    /// Pays with enough wood and waits out the build time.
    static void PayAndBuild(game::DefensiveBuildingMain& main) {
        game::Stock::Add(kWood, kPrice);
        main.OnInteraction();
        Frames(int(kBuildTime) + 1, 1);
    }

    static void SaveAndRestart() {
        game::ApplicationLoader::SaveEvent.Raise();
        game::SaveLoadDataManager::SaveAll(true);
        game::SaveLoadDataManager::Reset();
    }
};

} // namespace test

// Fighters made in code: an entity with default stats, and an object with stats, health, shield, mana and a hit
// receiver one level below, as the templates build them.
#pragma once

#include <memory>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/health/Shield.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"

namespace test {

/// One fighter's parts.
struct Fighter {
    engine::Object* object = nullptr;
    game::Characteristics* stats = nullptr;
    game::Health* health = nullptr;
    game::Shield* shield = nullptr;
    game::Mana* mana = nullptr;
    game::EffectReceiver* receiver = nullptr;
};

class CombatTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::EntitiesDataManager::Reset(true);
        game::EffectsManager::Reset();
        game::SourceIdManager::Reset();
        engine::Time::SetMaxDelta(1);
    }

    /// Registers a characteristic definition with these limits.
    static void Characteristic(int id, float minimum, float maximum,
                               game::CharacteristicDebuffPercentBehaviour debuffs =
                                   game::CharacteristicDebuffPercentBehaviour::RemainingPercent) {
        auto info = std::make_unique<game::CharacteristicInfo>();
        info->MinimumValue = minimum;
        info->MaximumValue = maximum;
        info->CharacteristicDebuffPercentBehaviour = debuffs;
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Characteristic;
        entity.Components.emplace_back(std::move(info));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    /// Registers a fighter's entity with these default boosts.
    static void Entity(int id, std::vector<game::CharacteristicBoostValue> boosts) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Enemy;
        auto list = std::make_unique<game::CharacteristicBoostList>();
        list->Boosts = std::move(boosts);
        entity.Components.emplace_back(std::move(list));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    /// A fighter of entity `id`; the entity must be registered first.
    static Fighter Make(int id, game::HealthType side = game::HealthType::Enemy, const char* name = "Fighter") {
        Fighter f;
        f.object = &engine::Object::Create(name);
        f.object->Add<game::IDComponent>().ID = id;
        f.stats = &f.object->Add<game::Characteristics>();
        f.shield = &f.object->Add<game::Shield>();
        f.mana = &f.object->Add<game::Mana>();
        f.health = &f.object->Add<game::Health>();
        f.health->shield = f.shield;
        f.health->SetHealthType(side);
        f.receiver = &engine::Object::Create("Hit", f.object).Add<game::EffectReceiver>();
        return f;
    }
};

} // namespace test

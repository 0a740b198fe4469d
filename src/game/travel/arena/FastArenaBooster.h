// Pick-ups that appear in the arena at each wave and strengthen the hero until the attempt ends.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/spells/SpellData.h"

namespace engine {
class Collider;
class Object;
class SpriteRenderer;
class Transform;
class WorldText;
} // namespace engine

namespace game {

/// Only keeps two boosters of one kind out of the same attempt.
ENGINE_ENUM(ArenaBoosterType, int, None = 0, MoveSpeed = 1, AttackSpeed = 2, Health = 3, HealthRegeneration = 4,
            Armor = 5, Mana = 6, ManaRegeneration = 7, CooldownSpeed = 8, BurrowsSpawn = 9, GolemSpawn = 10);

/// Touched by the hero it gives him its effects and goes out; the manager takes the effects back at the end.
class FastArenaBooster final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaBooster>& type);

    std::vector<EffectData> effectData;
    /// The stat change of a booster whose first effect changes a characteristic.
    CharacteristicBoostList kostylCharacteristicBoostList;
    engine::Ref<engine::WorldText> boostName;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> back;
    ArenaBoosterType BoosterType = ArenaBoosterType::None;
    /// First arena level, from 0, at which it can appear.
    int UnlockFromArenaLevel = 0;

    void Initialization(const std::string& sourceId);
    bool IsWork() const { return isWork; }
    const std::string& SourceId() const { return sourceId; }

private:
    void WhenTriggerEntered(engine::Collider& other) override;

    std::string sourceId;
    bool isWork = false;
};

/// Places at most one booster a wave, never two of one kind in an attempt nor two on one point.
class FastArenaBoosterManager final : public engine::Component {
public:
    static void Describe(engine::Type<FastArenaBoosterManager>& type);

    static constexpr const char* BOOSTER_SOURCE_ID = "BoosterSource_";

    /// The boosters to copy, kept switched off in the scene.
    std::vector<engine::Ref<FastArenaBooster>> allBoosters;

    /// Called by the arena when it first finds this manager.
    void Initialization();
    /// The boosters of this attempt with the point each stands on.
    const engine::OrderedMap<engine::Ref<FastArenaBooster>, engine::Ref<engine::Transform>>& Spawned() const {
        return spawnedBoosters;
    }

private:
    void WhenDestroyed() override;
    void OnWaveStart();
    void OnArenaEnd(bool won);

    engine::OrderedMap<engine::Ref<FastArenaBooster>, engine::Ref<engine::Transform>> spawnedBoosters;
    std::vector<ArenaBoosterType> spawnedTypes;
    bool subscribed = false;
};

} // namespace game

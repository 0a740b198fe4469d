// A free healing pickup on a land tile: touching it heals the hero, and it comes back after its cooldown.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"

namespace engine {
class Collider;
class Object;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

/// The cooldown counts game seconds while its station is loaded and its remainder is saved, so a restart neither
/// refills nor empties it. A cooldown of -1 makes it a single use, gone for good.
class HealthBooster final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<HealthBooster>& type);

    static constexpr const char* SAVE_KEY = "HealthBooster";
    static constexpr const char* FULL_HP_NOTIFICATION = "Health is already full";
    static constexpr float kUsedOnce = -1;
    /// Seconds a turn of the view.
    static constexpr float kSpinSeconds = 3;

    void Initialize() override;
    /// Heals the hero when it is charged and he is hurt.
    void Pickup();
    float CooldownLeft() const { return cooldownLeft; }
    bool IsReady() const { return cooldownLeft <= 0; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// Seconds; -1 for a single use.
    float cooldown = 120;
    int healCount = 1;
    engine::Ref<engine::WorldText> timer;
    engine::Ref<engine::Object> view;
    engine::Ref<engine::Collider> collider;
    engine::SceneEvent<> onPickup;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void UpdateState();
    void Save();

    engine::Ref<Tile> parentTile;
    float cooldownLeft = 0;
};

} // namespace game

// A lootbox on a land tile: the hero sees its rewards and sends it to the opener on the train, and a drone
// carries it away.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/lootboxes/LootboxData.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class DroneLootboxAnimation;
class LootboxWindow;

/// A taken box stays gone for good, whatever became of the opener since. The record is written at save events
/// while the box's tile is open.
class Lootbox final : public engine::Component, public ITileUnit, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<Lootbox>& type);

    void Initialize() override;
    /// The box is an event's reward: `onTakeWeapon` runs when it is taken, and the zone waits for ActivateContainer.
    void Init(engine::Callback<> onTakeWeapon);
    void ActivateContainer();
    bool IsAlreadyTake() const { return save.Take; }
    const std::vector<LootboxRewardItemData>& Rewards() const { return rewardData; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;
    engine::Ref<LootboxWindow> window;
    engine::Ref<DroneLootboxAnimation> droneAnim;
    std::string openSound;
    float volume = 1;
    bool dontActivate = false;
    /// Raised when the box is taken away.
    engine::SceneEvent<> onTake;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenDestroyed() override;
    void Save();
    void OnTakeFree(int id, int tileId);
    void OnTakeNow(int id, int tileId);
    void OnZoneEnter();
    void OnZoneExit();
    void AfterDrone();
    int LootboxId();
    bool IsMine(int id, int tileId);

    engine::Ref<Tile> parentTile;
    LootboxSave save;
    std::vector<LootboxRewardItemData> rewardData;
    engine::Callback<> onTakeWeaponAction;
};

} // namespace game

// The exchange: while the hero stands in its zone it turns one resource into another at the rate of its
// definition, in batches that grow ten times a second.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/data/FrameworkRecords.h"

namespace engine {
class Animator;
class Object;
class SpriteRenderer;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class ChangeResourceBuildingWindow;
class DropResourcesAnimation;
class TriggerWithSave;

/// Works only once its unlocking trigger has fired, and wakes its zone then. A start without
/// one exchange unit in stock does nothing, so the machine never runs idle and reports no start.
class ChangeResourceBuilding final : public engine::Component, public ITileUnit, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<ChangeResourceBuilding>& type);

    /// Seconds of game time between batches.
    static constexpr float kStepSeconds = 0.1f;
    /// Each batch is this much larger than the last, up to the limit.
    static constexpr float kGrowth = 1.05f;
    static constexpr float kBatchLimit = 1000;
    /// Pieces that fly from the hero, and back.
    static constexpr int kMaxPaidPieces = 5;
    static constexpr int kMaxGivenPieces = 10;

    /// Reads the rate and wires the zone; a second call changes nothing.
    void Initialize() override;
    void StartChangeResource();
    void StopChangeResources();
    /// The stock holds one exchange unit.
    bool CanChange() const;
    bool IsChangeWorkNow() const { return isChangeWorkNow; }
    const ChangeResourceBuildingDataComponent& Rate() const { return dataComponent; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    engine::Ref<TriggerWithSave> triggerWithSave;
    engine::Ref<ActiveZonePlayerTrigger> activeZone;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> needResourceSprite;
    engine::Ref<engine::SpriteRenderer> getResourceSprite;
    engine::Ref<engine::WorldText> needCountText;
    engine::Ref<engine::WorldText> getCountText;
    engine::Ref<engine::Object> needDropPlace;
    /// May be absent; when set it shows the rate, and the four parts above may be left empty.
    engine::Ref<ChangeResourceBuildingWindow> window;
    /// Raised when exchanging starts; also what the quest progress listens to.
    engine::SceneEvent<> onStartChangeResource;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Building;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void ActivateZone();
    engine::Routine ChangeResourcesRoutine();
    bool Unlocked() const;
    void SetWork(bool work);

    engine::Ref<Tile> parentTile;
    engine::Ref<DropResourcesAnimation> dropResourcesAnimation;
    ChangeResourceBuildingDataComponent dataComponent;
    engine::RoutineId routine;
    bool initialized = false;
    bool isChangeWorkNow = false;
};

} // namespace game

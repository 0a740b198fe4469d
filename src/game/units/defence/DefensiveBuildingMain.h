// A defence on a tile: stand in its zone to pay and build it, it works until its stock is spent, then it cools
// down before it can be built again.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class NavObstacle;
}

namespace game {

class BossFightComponent;
class DefensiveBuildingMechanicBase;
class DefensiveBuildingPanel;
class PlayerActionWithProgressBarController;
class StagesView;

/// The saved state of one defence; a missing record is a new defence, ready to build.
struct DefensiveBuildingSave {
    static void Describe(engine::Type<DefensiveBuildingSave>& type);

    float ResourceLeft = 0;
    /// A mechanic id that replaces the kind's own when not 0.
    int LastUnitId = 0;
    /// 0 not built, 1 built.
    int Level = 0;
    /// Game seconds; counted only while the world is loaded.
    float CooldownLeft = 0;
};

/// Ready (level 0), building (level 1, not working), working, then cooling down (level 0, cooldown above 0).
/// The kind is the object's IDComponent; the mechanic is the child whose id the kind names. A ready defence shows
/// its ring and its price; while a boss is fought the price stands over the fight, so it shows only to a hero at
/// the ring, where he can still build it.
class DefensiveBuildingMain final : public engine::Component, public ITileUnit, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<DefensiveBuildingMain>& type);

    static constexpr const char* SAVE_KEY = "DefensiveBuildingSave";
    static constexpr std::string_view SCALE_SOURCE = "TileScaleBoost";
    static constexpr std::string_view BUILDING_LEVEL_EVENT = "BuildingLevel";
    static constexpr int HEALTH_ID = 1;
    static constexpr int POWER_PERCENT_ID = 3;

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Building;
    std::vector<engine::Ref<DefensiveBuildingMechanicBase>> buildingMechanicUnits;
    /// The stage shown before the tile loader initialises the defence; -1 leaves the view alone.
    int defaultViewStage = -1;
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    engine::Ref<DefensiveBuildingPanel> panel;
    bool hidePanelOnWork = false;
    engine::Ref<engine::NavObstacle> obstacle;
    /// Found on the object or below when not set.
    engine::Ref<StagesView> stagesView;
    /// The first build; progress trackers listen here.
    engine::SceneEvent<> onBuild;
    /// One frame after work starts.
    engine::Event<> OnAfterStartWorkAction;

    /// Once, from the tile loader; loads the record and resumes a defence saved while built.
    void Initialize() override;
    void StartWork();
    /// Ends work: the stock is emptied and the cooldown starts.
    void OnStopWork();
    /// The hold-to-build bar completed: pays and builds, unless anything forbids it.
    void OnInteraction();
    bool CanInteraction() const;
    bool EnoughResources() const;
    /// Shakes the HUD counter of the first price entry when the stock is short.
    void CheckEnoughResource();

    /// Units of ammunition left; 0 without a record.
    float GetResourceCount() const { return saveData.ResourceLeft; }
    /// Spends the stock; at 0 work stops.
    void TakeResource(float count);
    /// No upper limit.
    void AddResource(float count);
    /// With `checkResourceCount`, 0 or less stops work.
    void SetResource(float count, bool checkResourceCount);

    bool IsWork() const { return isWork; }
    const DefensiveBuildingSave& SaveData() const { return saveData; }
    /// The scene's unit power scale; 0 until a scaler was found.
    float PowerMultiplier() const { return powerMultiplier; }
    int TypeId() const { return typeId; }
    DefensiveBuildingMechanicBase* MechanicUnit() const { return mechanicUnit.Get(); }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void ChooseMechanic(bool fromInitialize);
    void ApplyPowerScale();
    void CanAct(bool& can);
    void OnRingEnter();
    void OnRingExit();
    void OnBossFightStart(BossFightComponent& boss);
    void OnBossFightEnd(BossFightComponent& boss, bool killed);
    void FirstBuild();
    void BeforeStartWork();
    void RaiseAfterStartWork() { OnAfterStartWorkAction.Raise(); }
    void OnSecondTick();
    void ShowStage(int stage);
    void ShowMechanic(bool show);
    void UpdatePanel();
    void ShowStock();
    void ShowCooldown();
    void Save();

    engine::Ref<Tile> parentTile;
    engine::Ref<DefensiveBuildingMechanicBase> mechanicUnit;
    engine::OrderedMap<int, engine::Ref<DefensiveBuildingMechanicBase>> cachedUnitsByID;
    DefensiveBuildingSave saveData;
    int typeId = 0;
    float powerMultiplier = 0;
    bool isWork = false;
    bool initialized = false;
    bool heroAtRing = false;
    DelayCallData onAfterStartWorkDelay;
    DelayCallData onBuildDelay;
};

} // namespace game

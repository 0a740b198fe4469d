// The common life of a base building on a land tile: built by a delivery site, then at work, with upgrade lines
// bought from the upgrade window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/costs/Cost.h"
#include "game/base/tiles/Tile.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/IQuestTarget.h"

namespace game {

class ActiveZonePlayerTrigger;
class NeedResources;
struct EntityData;

/// A building's record: built or not, and the levels bought on each upgrade line.
struct BuildingSave {
    static constexpr const char* SAVE_KEY = "BuildingSave";

    /// 0 until built, then 1; no other value is written.
    int Level = 0;
    /// Absent until the first upgrade; a line without an entry is at level 0.
    std::optional<engine::OrderedMap<int, int>> Upgrades;

    static void Describe(engine::Type<BuildingSave>& type);
};

/// The saved level of a line and what that level gives.
struct UpgradeLevelAndValue {
    int level = 0;
    int value = 0;
    int additionalValue = 0;
};

/// Started by the world loader with the other buildings of its tile. Inert before Initialize; a building without
/// a delivery site is at work from its first Initialize. Derived buildings call the base first in every override.
class BuildingBase : public engine::Component, public ITileUnit, public IQuestTarget {
public:
    static void Describe(engine::Type<BuildingBase>& type);

    /// A level's two values: what the line gives (workers, capacity, seconds) and its second figure. Kept inside
    /// the building, apart from the hero's upgrade rules of the same name.
    struct UpgradeValues {
        int value = 0;
        int additionalValue = 0;
    };

    /// Raised on the frame after the building went to work.
    engine::Event<> OnAfterStartWork;

    // ITileUnit
    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }
    void Initialize() override;

    /// Takes `other`'s level and upgrade levels; only while at work and when both have records.
    virtual void CopyFromAnother(BuildingBase& other);

    /// False for an index outside the lines or a line without levels.
    bool IsAvailableUpgrade(int upgradeIndex) const;
    /// The saved level, never below 0 nor above the number of level records; zeros for a missing line.
    UpgradeLevelAndValue GetUpgradeLevelAndValue(int upgradeIndex) const;
    /// Level 0 is the line's default; the level is clamped to the records.
    UpgradeValues GetUpgradeValuesByLevel(int upgradeIndex, int upgradeLevel) const;
    /// The price of the next level, main resource first; nothing for a missing line or at the last level.
    std::optional<CostData> GetUpgradeCost(int upgradeIndex) const;
    bool CanUpgrade(int upgradeIndex) const;
    /// Whether the next level after `currentLevel` exists and the stock covers its price.
    bool CanUpgrade(int upgradeIndex, int currentLevel) const;
    /// Pays once and raises the level by one when it returns true; never pays when it returns false.
    bool TryUpgrade(int upgradeIndex);
    /// The upgrade window's button; refreshes the shared window after a successful upgrade.
    void OnUpgradeButtonClick(int upgradeIndex);

    /// While unbuilt, starts feeding the site from the backpack instead.
    virtual void ShowUpgradeWindow();
    virtual void HideUpgradeWindow();
    /// Fills the shared upgrade window with this building again.
    void UpdateWindow();

    /// "Upgrade0".."Upgrade2", "UpgradeAny" (the highest of the three) and "BuildingLevel"; 0 for other names.
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view) override { return true; }

    /// The line list of the definition; null when it has none.
    const std::vector<BuildingUpgrade>* Upgrades() const;
    /// The distinct resources of the upgrade prices in order of first appearance, without 0.
    const std::vector<int>& ResourcesIdsForUpgrade() const { return resourcesIdsForUpgrade; }
    /// The definition found at Initialize; null before or when the object names none.
    const EntityData* Definition() const { return entityData; }
    int Level() const { return BuildingSaveData.Level; }
    bool IsWork() const { return isWork; }
    const BuildingSave& Record() const { return BuildingSaveData; }
    /// The key pair that this building and its warehouse and queue save under.
    SaveKeyPair BuildingKey() const;
    NeedResources* Site() const { return needResources.Get(); }

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Building;
    /// The stage shown when the component is created; -1 leaves the view alone.
    int defaultViewStage = -1;
    /// The building shows its upgrades in a window of its own, so the shared one is never touched for it.
    bool useCustomUpgradeWindow = false;
    /// The zone the hero stands in to use the building; may be none.
    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;
    /// Carved out of the ground while the building stands; may be none.
    engine::Ref<engine::Object> obstacle;
    engine::SceneEvent<> onBuild;

protected:
    virtual void OnFirstBuild();
    /// Overrides call the base first.
    virtual void StartWork();
    virtual void OnPlayerExitTrigger();
    virtual void OnPlayerTrigger();
    /// After the level of `upgradeIndex` has been paid and raised.
    virtual void OnUpgraded(int /*upgradeIndex*/) {}
    virtual void LoadSave();
    virtual void Save();

    void WhenCreated() override;
    void WhenDestroyed() override;

    BuildingSave BuildingSaveData;
    const EntityData* entityData = nullptr;

private:
    void OnSiteInitialized(NeedResources* site);
    void OnEnoughResources();
    void RaiseAfterStartWork() { OnAfterStartWork.RaiseGuarded(); }
    void SetObstacle(bool on);
    void SetStage(int stage);
    void ReportQuest(const std::string& eventName, int count);

    engine::Ref<Tile> parentTile;
    engine::Ref<NeedResources> needResources;
    const BuildingUpgradeComponent* upgradeData = nullptr;
    std::vector<int> resourcesIdsForUpgrade;
    DelayCallData onAfterStartWorkDelay;
    bool isWork = false;
    bool windowSubscribed = false;
};

} // namespace game

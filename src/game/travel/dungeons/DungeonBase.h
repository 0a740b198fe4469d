// A dungeon's entrance: a unit on a land tile of the station whose zone opens the dungeon window, which loads
// the dungeon's scene when first needed, starts a level, places the two ways out and watches the cooldown.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/base/tiles/Tile.h"

namespace engine {
class Object;
class SceneOperation;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class CheckPoint;
class DungeonArea;
class DungeonCooldownPanel;
class DungeonExit;
class DungeonLoader;
class DungeonTeleport;
class Health;
class PlayerActionWithProgressBarController;
class QuestTarget;

/// Its run state (the level started here, the last result) lasts as long as the station; the saved run is the
/// manager's. The inner zones and the arrival point are its own children, moved into the dungeon when the
/// dungeon's scene links its loader.
class DungeonBase : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<DungeonBase>& type);

    /// The marker's id is this followed by the dungeon id.
    static constexpr const char* kMarkerPrefix = "Dungeon";

    /// From the world loader, with the rest of the tile's units.
    void Initialize() override;
    /// The dungeon window's enter action.
    virtual void StartDungeon(int level);
    virtual void FinishDungeon(bool result);
    /// The dungeon's boss has fallen; the plain entrance does nothing with it.
    virtual void CompleteDungeon(Health& boss);
    void UpdateLoader(DungeonLoader* loader, DungeonArea* area);
    bool IsCompleteSelectedLevel() const;

    /// The dungeon id: the id of the entrance object's IDComponent.
    int Id() const;
    engine::Object* Enter() const { return enter.Get(); }
    engine::Object* Exit() const { return exit.Get(); }
    engine::Object* NearTheDungeon() const { return nearTheDungeon.Get(); }
    DungeonLoader* GetDungeonLoader() const { return dungeonLoader.Get(); }
    DungeonArea* GetDungeonArea() const { return dungeonArea.Get(); }
    const std::string& SceneName() const { return sceneName; }
    int CurrLevel() const { return currLevel; }
    bool Result() const { return result; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Dungeon;
    engine::Ref<DungeonCooldownPanel> cooldownPanel;
    /// Where the hero arrives inside; kept out of the inner entry zone, which would send him straight back.
    engine::Ref<engine::Object> enter;
    /// Shown once the run's level is beaten.
    engine::Ref<engine::Object> exit;
    /// Beside the entrance in the station, where the hero comes back out.
    engine::Ref<engine::Object> nearTheDungeon;
    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;
    engine::Ref<DungeonExit> dungeonEnter;
    engine::Ref<DungeonExit> dungeonExit;
    engine::Ref<DungeonLoader> dungeonLoader;
    engine::Ref<DungeonArea> dungeonArea;
    /// The station's side of the gate that units pass by; paired with the dungeon area's way out.
    engine::Ref<DungeonTeleport> worldGate;
    std::string sceneName;
    engine::Ref<QuestTarget> questTarget;
    std::vector<engine::Ref<CheckPoint>> dungeonCheckPoints;

protected:
    void WhenDestroyed() override;

private:
    void OnZoneEnter();
    void OnZoneExit();
    void OnSceneLoaded(engine::SceneOperation& operation);
    void OnStartDungeon(int level);
    void OnExitDungeon();
    void CheckDungeonCooldown();
    void CreateTargetLocation();
    void DestroyTargetLocation();
    void PlaceInnerZones();
    std::string MarkerId() const;

    engine::Ref<Tile> parentTile;
    int currLevel = 0;
    bool result = false;
    int pendingLevel = -1;
};

/// The entrance used in the game: the boss's fall finishes the level, once a run.
class DungeonDefault final : public DungeonBase {
public:
    static void Describe(engine::Type<DungeonDefault>& type);

    void CompleteDungeon(Health& boss) override;
};

/// A way out inside the dungeon: stepping into it takes the hero out at once, without waiting for the ring.
class DungeonExit final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonExit>& type);

    void Init(engine::Callback<> action);

    /// The controller on this object when not set.
    engine::Ref<PlayerActionWithProgressBarController> actionController;
};

} // namespace game

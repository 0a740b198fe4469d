// The beaver cage: the hero frees the beaver by standing at the cage while the ring fills, and it is gone for good.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/base/tiles/Tile.h"
#include "game/quests/IQuestTarget.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;

/// Whether the beaver was freed.
struct BoberCageSave {
    static constexpr const char* SaveKey = "BoberCage";
    bool Take = false;
    static void Describe(engine::Type<BoberCageSave>& type);
};

/// The record is written only while the cage's tile is open; a freed cage makes itself inactive on every load.
class BoberCage final : public engine::Component, public ITileUnit, public IQuestTarget {
public:
    static void Describe(engine::Type<BoberCage>& type);

    static constexpr const char* EVENT_NAME = "Action1";
    static constexpr const char* kFreeSound = "Poof2";
    /// Seconds the cage takes to shrink away.
    static constexpr float kVanishSeconds = 0.5f;
    /// Each freeing sounds a little different.
    static constexpr float kPitchLow = 0.9f;
    static constexpr float kPitchHigh = 1.1f;

    void Initialize() override;
    /// The ring's completion.
    void CageFree();
    bool IsAlreadyTake() const { return save.Take; }
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    engine::Ref<engine::Object> cage;
    engine::Ref<engine::Object> fx;
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Animal;

private:
    void WhenDestroyed() override;
    void LoadSave();
    void Save();
    void CanFree(bool& can) { can = can && !save.Take; }

    engine::Ref<Tile> parentTile;
    BoberCageSave save;
};

} // namespace game

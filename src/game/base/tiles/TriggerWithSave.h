// A tile unit that remembers for good that something happened, and replays its consequences every time the world
// is built again.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"

namespace game {

/// The scene calls OnTrigger when the event takes place. The consequences run at most once per life of the
/// object; the firing is saved at the next save event.
class TriggerWithSave final : public engine::Component, public ITileUnit, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<TriggerWithSave>& type);

    static constexpr const char* SAVE_KEY = "TriggerWithSave";

    /// Loads the firing and replays it. A firing that came before this call (the tile opened a moment ago) is
    /// kept: the loaded value can only add to it.
    void Initialize() override;
    /// Fires: reports the first firing ever, then runs the consequences unless they already ran.
    void OnTrigger();
    bool IsTriggered() const { return isTriggeredSave; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// Code listeners of the consequences.
    engine::Event<> OnTriggerAction;
    engine::SceneEvent<> onTrigger;
    /// Raised at every start, before any replay.
    engine::SceneEvent<> onInitialization;
    /// The analytics parameter name; empty sends nothing.
    std::string analyticKeyName;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenDestroyed() override;
    void Save();

    engine::Ref<Tile> parentTile;
    bool isTriggeredSave = false;
    bool isTriggeredActionCall = false;
};

} // namespace game

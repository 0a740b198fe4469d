// A chest on a land tile: opened once at a level, it drops its loot and stays taken there across restarts.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/core/analytics/ProgressTrackerEvent.h"

namespace game {

class DropContainerAnimator;

/// On a chest object, next to the IDComponent of its DropContainer definition, whose DropLootSlotDataComponent
/// lists what it drops, and its Characteristics (unit net worth 72, zone net worth 73, resource coefficient 85).
/// A tile unit: its record lives under the tile's key, which holds the level, so the same chest is closed again
/// when its station comes round at a later level. The record is written at save events only, so a chest opened
/// and quit before any save can be opened again.
class DropContainer final : public engine::Component, public ITileUnit, public IProgressTrackerObject {
public:
    /// Seconds from the loot falling to the lid closing, and again to the chest vanishing.
    static constexpr float kCloseDelay = 2.0f;
    /// How far the lid swings back when the chest opens, in degrees.
    static constexpr float kLidOpenAngle = -110.0f;

    /// Whether the chest was opened.
    struct DropContainerSave {
        static constexpr const char* SaveKey = "DropContainerSave";
        bool Take = false;

        static void Describe(engine::Type<DropContainerSave>& type);
    };

    /// The chest's id on its tile; content settings.
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;
    /// Played at the chest as the lid starts to open; none when empty.
    std::string openSound;
    float volume = 1;
    /// Switched on when the lid stands open; may be absent.
    engine::Ref<engine::Object> fx;
    /// The chest model, whose children hold the lid's animator; the chest's own object when absent.
    engine::Ref<engine::Object> view;

    /// The tile initialises its units: the tile's multipliers join the chest's characteristics, and the record
    /// is read. A taken chest hides at once.
    void Initialize() override;

    /// True once the record says opened.
    bool IsAlreadyTake() const { return save.Take; }
    /// True once the record is read and says not taken: the progress bar offers the opening while this holds, so
    /// a chest of an earlier run cannot spill again in the moment before its tile has started it.
    bool CanOpen() const { return loaded && !save.Take; }

    /// The bar has filled: the lid starts to open, and its open moment drops the loot. A chest without an
    /// animated lid opens at once.
    void OpenContainer();

    /// The open moment: drops every listed loot at the chest, marks it taken, and closes and hides it later.
    /// Does nothing on a taken chest.
    void OnOpenContainer();

    /// Raised once, when the chest has dropped its loot.
    engine::SceneEvent<> onOpen;

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    void ProgressTrackerSubscribeOnCompleteEvent(engine::Callback<> callback) override;
    void ProgressTrackerUnsubscribeOnCompleteEvent(const engine::Callback<>& callback) override;

    static void Describe(engine::Type<DropContainer>& type);

protected:
    /// Hands the opening to the hero's countdown when the object carries one.
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    engine::Routine CloseAndHide();
    void SetLid(float degrees);
    void Save();
    void SendAnalytics(int definition);

    engine::Ref<Tile> parentTile;
    DropContainerSave save;
    bool loaded = false;
    engine::Ref<DropContainerAnimator> animator;
};

} // namespace game

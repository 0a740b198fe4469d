// The magic bridge: stones gathered from the land fly into its span one by one until the gap can be crossed.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"

namespace game {

class MagickBridgePiece;

/// A tile unit. The save counts a stone from its pickup, the look from its landing. OnComplete comes whenever the
/// span is whole: after the last landing and at every build of a finished bridge, so the scene can open the way.
class MagickBridge final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<MagickBridge>& type);

    /// The save record: which world stones were picked up, in pickup order.
    struct MagickBridgeSave {
        static constexpr const char* SAVE_KEY = "MagickBridge";
        std::vector<int> CollectedPieces;
        static void Describe(engine::Type<MagickBridgeSave>& type);
    };

    /// Its children are the stones to gather.
    engine::Ref<engine::Object> piecesInWorldContainer;
    /// Its children are the slots, in the order they fill.
    engine::Ref<engine::Object> piecesInBridgeContainer;
    engine::SceneEvent<> OnComplete;

    void Initialize() override;
    const MagickBridgeSave& Save() const { return save; }
    /// Slots shown solid.
    int LandedCount() const { return landed; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

private:
    void WhenDestroyed() override;
    void WriteSave();
    void OnPiecePickedUp(MagickBridgePiece& piece);
    void OnPieceLanded();
    void UpdateView(int solid);
    static std::vector<engine::Ref<MagickBridgePiece>> PiecesOf(engine::Object* container);

    engine::Ref<Tile> parentTile;
    MagickBridgeSave save;
    std::vector<engine::Ref<MagickBridgePiece>> piecesInWorld;
    std::vector<engine::Ref<MagickBridgePiece>> piecesInBridge;
    int landed = 0;
    bool initialized = false;
};

} // namespace game

/*
 * Restores a bridge from its save record, sends each picked-up stone to the next slot and raises
 * OnComplete when the span is whole. Initialize loads and checks the record, gives the world
 * stones a pickup callback and draws the slots. A pickup then comes back through OnPiecePickedUp,
 * which records it and starts the flight, and the landing through OnPieceLanded, which makes one
 * more slot solid. The record runs ahead of the landed count while stones are in the air; after a
 * reload the recorded ones show as landed.
 */
#include "game/base/teleports/MagickBridge.h"

#include <algorithm>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/teleports/MagickBridgePiece.h"
#include "game/base/tiles/TileUnitSaveKey.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(MagickBridge);
ENGINE_REGISTER(MagickBridge::MagickBridgeSave);

void MagickBridge::MagickBridgeSave::Describe(engine::Type<MagickBridgeSave>& type) {
    type.Field("CollectedPieces", &MagickBridgeSave::CollectedPieces);
}

void MagickBridge::Describe(engine::Type<MagickBridge>& type) {
    type.Field("piecesInWorldContainer", &MagickBridge::piecesInWorldContainer).Required();
    type.Field("piecesInBridgeContainer", &MagickBridge::piecesInBridgeContainer).Required();
    type.Field("OnComplete", &MagickBridge::OnComplete);
    type.Field("UnitId", &MagickBridge::unitId);
    type.Field("IsUniqueIdByWorld", &MagickBridge::isUniqueIdByWorld);
    type.Field("TileUnitType", &MagickBridge::tileUnitType);
}

// Children without the component are skipped, so an index counts pieces, not children. The record
// stores these indices for the world stones, so reordering that container changes which stones an
// existing save means.
std::vector<engine::Ref<MagickBridgePiece>> MagickBridge::PiecesOf(engine::Object* container) {
    std::vector<engine::Ref<MagickBridgePiece>> pieces;
    if (!container) return pieces;
    for (engine::Object* child : container->Children())
        if (MagickBridgePiece* piece = child->Get<MagickBridgePiece>()) pieces.emplace_back(piece);
    return pieces;
}

void MagickBridge::Initialize() {
    if (initialized) return;
    initialized = true;
    save = SaveLoadDataManager::LoadValue<MagickBridgeSave>(
        TileUnitSaveKey::GetSaveKey(*this, MagickBridgeSave::SAVE_KEY));
    ApplicationLoader::SaveEvent.Remove({this, &MagickBridge::WriteSave});
    ApplicationLoader::SaveEvent.Add({this, &MagickBridge::WriteSave});
    piecesInWorld = PiecesOf(piecesInWorldContainer.Get());
    piecesInBridge = PiecesOf(piecesInBridgeContainer.Get());
    // A damaged record may name a stone twice or one that is not there; each counts once, and only real ones.
    std::vector<int> kept;
    // With four world stones, a record of 2, 2, 9, 0 becomes 2, 0: the repeat and the index out of
    // range go, the pickup order stays.
    for (int index : save.CollectedPieces)
        if (index >= 0 && index < static_cast<int>(piecesInWorld.size()) &&
            std::find(kept.begin(), kept.end(), index) == kept.end())
            kept.push_back(index);
    save.CollectedPieces = std::move(kept);
    for (std::size_t i = 0; i < piecesInWorld.size(); ++i) {
        const bool collected = std::find(save.CollectedPieces.begin(), save.CollectedPieces.end(),
                                         static_cast<int>(i)) != save.CollectedPieces.end();
        if (piecesInWorld[i]) piecesInWorld[i]->Initialization({this, &MagickBridge::OnPiecePickedUp}, collected);
    }
    UpdateView(static_cast<int>(save.CollectedPieces.size()));
}

// Ends the subscription made in Initialize, so that a later save does not call a bridge that is
// gone.
void MagickBridge::WhenDestroyed() { ApplicationLoader::SaveEvent.Remove({this, &MagickBridge::WriteSave}); }

void MagickBridge::WriteSave() {
    // The key is built afresh here and must equal the one Initialize loaded with, or the progress
    // goes to another record.
    SaveLoadDataManager::SaveValue(TileUnitSaveKey::GetSaveKey(*this, MagickBridgeSave::SAVE_KEY), save);
}

// A stone with no free slot left stays where it is: there is nowhere for it to fly.
void MagickBridge::OnPiecePickedUp(MagickBridgePiece& piece) {
    // Read before the push: the number of stones picked so far is the index of the next free slot.
    // With two recorded, the third flies to slot 2.
    const std::size_t slotIndex = save.CollectedPieces.size();
    if (slotIndex >= piecesInBridge.size() || !piecesInBridge[slotIndex]) return;
    const auto found = std::find_if(piecesInWorld.begin(), piecesInWorld.end(),
                                    [&piece](const engine::Ref<MagickBridgePiece>& p) { return p.Get() == &piece; });
    if (found == piecesInWorld.end()) return;
    const int index = static_cast<int>(found - piecesInWorld.begin());
    // Recorded before the flight, so a stone picked up while this one is in the air gets the
    // following slot.
    save.CollectedPieces.push_back(index);
    const engine::Transform& slot = piecesInBridge[slotIndex]->GetTransform();
    piece.CollectWithAnimation(slot.Position(), engine::EulerAngles(slot.Rotation()),
                               {this, &MagickBridge::OnPieceLanded});

    const SaveKeyPair key = TileUnitSaveKey::GetSaveKey(*this, MagickBridgeSave::SAVE_KEY);
    Analytics::CustomEvent("MagicBridgePiece" + key.first + key.second, {{"id", index}});
    // Pickups beyond the last slot are refused above, so only the pickup that fills the span meets
    // this equality.
    if (save.CollectedPieces.size() == piecesInBridge.size())
        Analytics::CustomEvent("MagicBridgeComplete(" + key.first + ", " + key.second + ")");
}

// Counts landings, not stones: if a later stone has the shorter flight and lands first, the lowest
// ghost slot still turns solid first.
void MagickBridge::OnPieceLanded() { UpdateView(landed + 1); }

void MagickBridge::UpdateView(int solid) {
    // Capped because a record may name more stones than there are slots: 7 recorded with 5 slots
    // gives 5.
    landed = std::min(solid, static_cast<int>(piecesInBridge.size()));
    for (std::size_t j = 0; j < piecesInBridge.size(); ++j)
        if (piecesInBridge[j]) piecesInBridge[j]->SetView(static_cast<int>(j) < landed);
    if (landed == static_cast<int>(piecesInBridge.size())) OnComplete.Raise();
}

} // namespace game

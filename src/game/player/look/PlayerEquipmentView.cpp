/*
 * Matches the meshes on the hero's body parts to the equipment manager's map of worn items. The
 * view listens for equipment updates and for the tiles' initialization, and both lead to
 * `CheckViews`, which also runs once at the start. That method turns worn unique ids into item
 * ids, compares them with what `equipedView` remembers and hands mesh names to the slot views. The
 * outlines are redone after a pass that changed something.
 */
#include "game/player/look/PlayerEquipmentView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/inventory/InventoryManager.h"

namespace game {

ENGINE_REGISTER(PlayerEquipmentSlotView);
ENGINE_REGISTER(PlayerEquipmentView);

void PlayerEquipmentSlotView::Describe(engine::Type<PlayerEquipmentSlotView>& type) {
    type.Field("slotType", &PlayerEquipmentSlotView::slotType);
    type.Field("renderer", &PlayerEquipmentSlotView::renderer);
}

void PlayerEquipmentSlotView::WhenCreated() {
    if (!renderer) renderer = GetObject().Get<engine::MeshRenderer>();
    // Must be read before `SetView` first swaps the model, or a worn item's mesh would be
    // remembered as the part's own.
    if (renderer) defaultMesh = renderer->ModelName();
}

void PlayerEquipmentSlotView::SetView(const std::string& mesh) {
    if (engine::MeshRenderer* own = renderer.Get()) own->SetModel(mesh.empty() ? defaultMesh : mesh);
}

void PlayerEquipmentView::Describe(engine::Type<PlayerEquipmentView>& type) {
    type.Field("views", &PlayerEquipmentView::views);
    type.Field("playerOutline", &PlayerEquipmentView::playerOutline);
}

void PlayerEquipmentView::WhenStarted() {
    InventoryEquipmentManager::OnEquipUpdate.Add({this, &PlayerEquipmentView::CheckViews});
    if (TilesManager* tiles = TilesManager::Instance())
        tiles->OnInitialize.Add({this, &PlayerEquipmentView::CheckViews});
    CheckViews();
}

void PlayerEquipmentView::WhenDestroyed() {
    // The event is static and outlives this component, so a handler left in it would be called on
    // a destroyed object.
    InventoryEquipmentManager::OnEquipUpdate.Remove({this, &PlayerEquipmentView::CheckViews});
    if (TilesManager* tiles = TilesManager::Instance())
        tiles->OnInitialize.Remove({this, &PlayerEquipmentView::CheckViews});
}

void PlayerEquipmentView::CheckViews() {
    const engine::OrderedMap<InventoryEquipmentSlotType, int>& worn =
        InventoryEquipmentManager::GetInventoryEquipedItemsDva();
    bool changed = false;
    for (const engine::Ref<PlayerEquipmentSlotView>& ref : views) {
        PlayerEquipmentSlotView* view = ref.Get();
        if (!view) continue;
        const int* uniqueId = worn.Find(view->slotType);
        // The map holds the unique id of one owned item, while the mesh belongs to the kind of
        // item, hence the lookup. A missing entry and a stored 0 both mean that nothing is worn.
        const int itemId = uniqueId && *uniqueId != 0 ? InventoryManager::GetInventoryItemId(*uniqueId) : 0;
        if (itemId != 0) {
            // If the head slot last showed item 5 and the worn piece again resolves to 5, the mesh
            // is left as it is, even when the unique id differs.
            if (const int* shown = equipedView.Find(view->slotType); shown && *shown == itemId) continue;
            equipedView.InsertOrAssign(view->slotType, itemId);
            changed = true;
            view->SetView(EntitiesDataManager::GetComponent<EquipmentViewMeshData>(itemId).Mesh);
        } else {
            equipedView.InsertOrAssign(view->slotType, 0);
            changed = true;
            view->SetView({});
        }
    }
    if (changed) RebuildOutline();
}

void PlayerEquipmentView::RebuildOutline() {
    const engine::Color black{0, 0, 0, 1};
    const float width = playerOutline ? playerOutline->outlineWidth : kOutlineWidth;
    for (const engine::Ref<PlayerEquipmentSlotView>& ref : views)
        if (PlayerEquipmentSlotView* view = ref.Get(); view && view->renderer) {
            view->renderer->outlineColor = black;
            view->renderer->outlineWidth = width;
        }
}

} // namespace game

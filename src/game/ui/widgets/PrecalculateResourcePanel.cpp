/*
 * Fills a fixed set of item slots from a map of ids to counts, then keeps the row at its target.
 * UpdateView stores target and offset and shows the slots; AfterFrame reads the two to move the
 * panel, and leaves it where it is once the target is gone.
 */
#include "game/ui/widgets/PrecalculateResourcePanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/widgets/PrecalculateResourceItem.h"

namespace game {

ENGINE_REGISTER(PrecalculateResourcePanel);

void PrecalculateResourcePanel::Describe(engine::Type<PrecalculateResourcePanel>& type) {
    type.Field("items", &PrecalculateResourcePanel::items);
    type.Field("itemsContainer", &PrecalculateResourcePanel::itemsContainer);
}

void PrecalculateResourcePanel::UpdateView(const engine::OrderedMap<int, int>& resources, engine::Vec3 newOffset,
                                           engine::Transform* newTarget) {
    target = newTarget;
    offset = newOffset;
    // All slots are hidden first, so those used by a longer earlier list do not linger.
    for (const engine::Ref<PrecalculateResourceItem>& item : items)
        if (item) item->GetObject().SetActive(false);
    std::size_t filled = 0;
    for (const auto& [id, count] : resources) {
        if (filled >= items.size()) break;
        PrecalculateResourceItem* item = items[filled].Get();
        // Counted before the null check, so an unset slot skips its resource and still takes part
        // in the centring.
        ++filled;
        if (!item) continue;
        const EntityData* entity = EntitiesDataManager::GetEntity(id);
        item->UpdateView(entity ? entity->Sprite : std::string(), count);
        item->GetObject().SetActive(true);
    }
    if (engine::Object* row = itemsContainer.Get()) {
        engine::Transform& transform = row->GetTransform();
        engine::Vec3 place = transform.LocalPosition();
        // Shifts the row left by half its span: three items give (3 - 1) * -0.5 / 2 = -0.5.
        place.x = (static_cast<float>(filled) - 1) * -ITEM_SPACING / 2;
        transform.SetLocalPosition(place);
    }
}

void PrecalculateResourcePanel::AfterFrame() {
    if (engine::Transform* followed = target.Get()) GetTransform().SetPosition(followed->Position() + offset);
}

void PrecalculateResourcePanel::Destroy() { PrefabsManager::Destroy(&GetObject()); }

} // namespace game

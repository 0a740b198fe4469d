/*
 * Draws a multi-resource price by reusing rows that already exist under the grid object. The first
 * UpdateView gathers those rows; every call then resizes the background, switches rows on or off
 * and fills the visible ones through UpdateValues.
 */
#include "game/base/delivery/NeedFewResourcesView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/delivery/NeedOneResourcesView.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(NeedFewResourceItem);
ENGINE_REGISTER(NeedFewResourcesView);

void NeedFewResourceItem::Describe(engine::Type<NeedFewResourceItem>& type) {
    type.Field("count", &NeedFewResourceItem::count);
    type.Field("icon", &NeedFewResourceItem::icon);
}

// The needed count comes first in the arguments but last in the text: UpdateValues(10, 3, ...)
// writes "3/10". The icon's size is set again after each sprite change, so icons stay the same
// square.
void NeedFewResourceItem::UpdateValues(int needCount, int currentCount, const std::string& iconSprite) {
    if (engine::WorldText* text = count.Get())
        text->text = NeedOneResourcesView::CountText(currentCount) + "/" + NeedOneResourcesView::CountText(needCount);
    if (engine::SpriteRenderer* sprite = icon.Get()) {
        sprite->sprite = iconSprite;
        sprite->size = engine::Vec2(kIconSize);
    }
}

void NeedFewResourcesView::Describe(engine::Type<NeedFewResourcesView>& type) {
    type.Field("backSprite", &NeedFewResourcesView::backSprite);
    type.Field("grid", &NeedFewResourcesView::grid);
}

// Runs its search once, so rows added to the grid later are not picked up. Without a grid the list
// stays empty and only the background is updated.
void NeedFewResourcesView::Initialization() {
    if (initialized) return;
    initialized = true;
    if (engine::Object* rows = grid.Get())
        for (NeedFewResourceItem* item : rows->GetAllInChildren<NeedFewResourceItem>(true)) items.emplace_back(item);
}

void NeedFewResourcesView::UpdateView(const CostData& needed, const CostData& delivered, int) {
    Initialization();
    // Three price entries make the background 2 wide and 2.25 high.
    if (engine::SpriteRenderer* back = backSprite.Get())
        back->size = engine::Vec2(kBackWidth, static_cast<float>(needed.Cost.size()) * kRowHeight);
    for (std::size_t i = 0; i < items.size(); ++i) {
        NeedFewResourceItem* item = items[i].Get();
        if (!item) continue;
        const bool shown = i < needed.Cost.size();
        item->GetObject().SetActive(shown);
        if (!shown) continue;
        const game::Cost& entry = needed.Cost[i];
        // Deliveries are matched by resource type, not by position, so the two lists may differ in
        // order. A resource with nothing delivered yet counts as 0.
        const game::Cost* have = delivered.GetCost(entry.ResourceType);
        const EntityData* resource = EntitiesDataManager::GetEntity(entry.ResourceType);
        item->UpdateValues(entry.Count, have ? have->Count : 0, resource ? resource->Sprite : std::string());
    }
}

} // namespace game

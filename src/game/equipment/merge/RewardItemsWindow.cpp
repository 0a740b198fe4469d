/*
 * Fills and sizes a window that shows newly received equipment. The static OpenWindowData calls
 * store the refund first, then the pieces, then fit the panel, and only after that ask
 * WindowManager to open the window. The order matters because the fitting reads both the number of
 * shown views and whether there is a refund. A lone piece goes to the large view if one is set;
 * otherwise the grid shows. Opening starts the glow's endless turn and shows or hides the refund
 * strip, and closing undoes both.
 */
#include "game/equipment/merge/RewardItemsWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/ResourceItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(RewardItemsContent);
ENGINE_REGISTER(RewardRefaundItems);
ENGINE_REGISTER(RewardFeaturedItem);
ENGINE_REGISTER(RewardItemsWindow);

void RewardItemsContent::Describe(engine::Type<RewardItemsContent>& type) {
    type.Field("contentTransform", &RewardItemsContent::contentTransform).Required();
    type.Field("itemTemplate", &RewardItemsContent::itemTemplate).Required();
    type.Field("scrollRect", &RewardItemsContent::scrollRect);
}

// Hiding every view first returns them all to the pool, so AddNewItem refills them from the front
// and the grid keeps the order of the ids. Views left over from a longer list stay hidden.
void RewardItemsContent::UpdateItems(const std::vector<int>& uniqueIds) {
    contentInventoryItems = uniqueIds;
    for (const auto& view : items)
        if (view) view->GetObject().SetActive(false);
    for (int uniqueId : uniqueIds) AddNewItem(uniqueId);
    UpdateContentSize();
}

// A hidden view counts as free. With two views in the pool and three ids, the first two are reused
// and one more is made.
void RewardItemsContent::AddNewItem(int uniqueId) {
    EquipmentItem* view = nullptr;
    for (const auto& ref : items)
        if (ref && !ref->GetObject().ActiveSelf()) {
            view = ref.Get();
            break;
        }
    if (!view) {
        engine::Object& made = itemTemplate.Instantiate(contentTransform ? &contentTransform->GetObject() : nullptr);
        // The height is read once, from the first view made; until then RowHeight is just the gap.
        if (templateHeight == 0)
            if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
        view = &made.GetOrAdd<EquipmentItem>();
        items.emplace_back(*view);
    }
    view->UpdateOwned(uniqueId);
    view->GetObject().SetActive(true);
}

int RewardItemsContent::ShownCount() const {
    int shown = 0;
    for (const auto& view : items)
        if (view && view->GetObject().ActiveSelf()) ++shown;
    return shown;
}

// Rounds up: 5 shown give (5 + 3) / 4 = 2 rows, and 4 give 1. None gives 0, which is raised to 1
// so that the grid keeps the height of a row.
int RewardItemsContent::Rows() const { return std::max(1, (ShownCount() + kColumns - 1) / kColumns); }

// The grid is as tall as its rows, so that a short list leaves nothing empty to scroll into; past three rows the
// view stops growing and the list scrolls.
void RewardItemsContent::UpdateContentSize() {
    if (contentTransform) contentTransform->sizeDelta.y = RowHeight() * static_cast<float>(Rows());
    // Twelve views still fit the three visible rows; the thirteenth starts a fourth and turns this
    // on.
    if (scrollRect) scrollRect->elastic = ShownCount() > kColumns * kRowsWithoutScroll;
}

void RewardFeaturedItem::Describe(engine::Type<RewardFeaturedItem>& type) {
    type.Field("item", &RewardFeaturedItem::item).Required();
    type.Field("nameText", &RewardFeaturedItem::nameText);
    type.Field("rarityBadge", &RewardFeaturedItem::rarityBadge);
    type.Field("rarityText", &RewardFeaturedItem::rarityText);
}

// Name and rarity belong to the definition, so the owned piece's unique id is first turned into
// its definition id. The picture takes the unique id itself.
void RewardFeaturedItem::UpdateItem(int uniqueId) {
    item->UpdateOwned(uniqueId);
    const int definition = InventoryManager::GetInventoryItemId(uniqueId);
    const RarityType rarity = RarityOf(definition);
    if (nameText) nameText->SetText(NameOf(definition));
    if (rarityText) rarityText->SetText(LocalesManager::Locale(RarityName(rarity)));
    if (rarityBadge) rarityBadge->color = EquipmentItem::BorderColor(rarity);
}

void RewardRefaundItems::Describe(engine::Type<RewardRefaundItems>& type) {
    type.Field("showable", &RewardRefaundItems::showable);
}

// Collects the cells already laid out as direct children. UpdateItems creates none, so this has to
// run before a refund can be shown; clearing first keeps a second call from listing a cell twice.
void RewardRefaundItems::Init() {
    items.clear();
    for (engine::Object* child : GetObject().Children())
        if (auto* cell = child->Get<ResourceItem>()) items.emplace_back(*cell);
}

// Entry i goes to cell i and cells past the last entry are hidden. Entries beyond the number of
// cells stay in costData but get no cell.
void RewardRefaundItems::UpdateItems(const CostData& refund) {
    costData = refund;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ResourceItem* cell = items[i].Get();
        if (!cell) continue;
        const bool has = i < refund.Cost.size();
        cell->GetObject().SetActive(has);
        if (has)
            cell->UpdateItem(refund.Cost[i].ResourceType, refund.Cost[i].Count, SpriteOf(refund.Cost[i].ResourceType));
    }
}

void RewardRefaundItems::Show() {
    if (!CanShow()) return;
    GetObject().SetActive(true);
    if (showable) showable->Show();
}

void RewardRefaundItems::Hide() {
    if (showable) showable->HideImmediately();
    GetObject().SetActive(false);
}

// Only content and refaund are used below without a null check; every other reference may be left
// unset, and its part is then skipped.
void RewardItemsWindow::Describe(engine::Type<RewardItemsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &RewardItemsWindow::backTapCloseButton);
    type.Field("content", &RewardItemsWindow::content).Required();
    type.Field("refaund", &RewardItemsWindow::refaund).Required();
    type.Field("animImage", &RewardItemsWindow::animImage);
    type.Field("panel", &RewardItemsWindow::panel);
    type.Field("list", &RewardItemsWindow::list);
    type.Field("featured", &RewardItemsWindow::featured);
}

RewardItemsWindow* RewardItemsWindow::Instance() {
    return WindowManager::GetWindow<RewardItemsWindow>(WindowType::RewardItemsWindow);
}

// Counts are added by position, not by resource type, and the type comes from the first refund to
// reach that position. Refunds of {100} and {50, 2} give {150, 2}. Empty refunds change nothing.
CostData RewardItemsWindow::CombinedRefund(const std::vector<MergedData>& merged) {
    CostData total;
    for (const MergedData& result : merged) {
        if (total.Cost.empty()) {
            total = result.RefaundCostData;
            continue;
        }
        for (std::size_t i = 0; i < result.RefaundCostData.Cost.size(); ++i) {
            if (i < total.Cost.size())
                total.Cost[i].Count += result.RefaundCostData.Cost[i].Count;
            else
                total.Cost.push_back(result.RefaundCostData.Cost[i]);
        }
    }
    return total;
}

void RewardItemsWindow::OpenWindowData(const MergedData& merged) { OpenWindowData(std::vector<MergedData>{merged}); }

void RewardItemsWindow::OpenWindowData(const std::vector<MergedData>& merged) {
    RewardItemsWindow* window = Instance();
    if (!window) return;
    std::vector<int> ids;
    for (const MergedData& result : merged) ids.push_back(result.NewUniqueId);
    // Must come before Fill, whose fitting asks the refund strip whether it needs room.
    window->refaund->UpdateItems(CombinedRefund(merged));
    window->Fill(ids);
    WindowManager::OpenWindow(WindowType::RewardItemsWindow);
}

void RewardItemsWindow::OpenWindowData(const std::vector<int>& uniqueIds) {
    RewardItemsWindow* window = Instance();
    if (!window) return;
    // Drops the refund of an earlier opening, so that neither the fitting nor OpenWindow counts
    // the strip in.
    window->refaund->Clear();
    window->Fill(uniqueIds);
    WindowManager::OpenWindow(WindowType::RewardItemsWindow);
}

void RewardItemsWindow::Fill(const std::vector<int>& uniqueIds) {
    content->UpdateItems(uniqueIds);
    if (featured && uniqueIds.size() == 1) featured->UpdateItem(uniqueIds.front());
    FitToContent();
}

// Heights run down from the panel's top. With the list at y -100, two rows of 105 and no refund,
// the panel is 100 + 210 + 60 = 370 tall and the glow sits at -(100 + 105) = -205.
void RewardItemsWindow::FitToContent() {
    const bool single = featured && content->ShownCount() == 1;
    if (featured) featured->GetObject().SetActive(single);
    if (list) list->GetObject().SetActive(!single);
    if (!panel || !list) return;
    // The lone piece and the grid both hang from the same line under the title.
    const float top = -list->anchoredPosition.y;
    float body = 0;
    if (single) {
        body = featured->GetObject().Get<engine::RectTransform>()->sizeDelta.y;
    } else {
        // The view stops at three rows, while the content inside it keeps its full height.
        const int rows = std::min(content->Rows(), RewardItemsContent::kRowsWithoutScroll);
        body = content->RowHeight() * static_cast<float>(rows);
        list->sizeDelta.y = body;
    }
    float foot = kFootSpace;
    if (refaund->CanShow()) {
        const auto* strip = refaund->GetObject().Get<engine::RectTransform>();
        // The strip's y counts as its distance above the panel's bottom: at y 40 and 80 tall, it
        // makes a foot of 40 + 80 + 10 = 130.
        foot = strip->anchoredPosition.y + strip->sizeDelta.y + kStripGap;
    }
    panel->sizeDelta.y = top + body + foot;
    // The glow turns behind the lone piece's picture, or behind the middle of the grid.
    float centre = top + body / 2;
    if (single && featured->item)
        if (const auto* picture = featured->item->GetObject().Get<engine::RectTransform>())
            centre = top - picture->anchoredPosition.y + picture->sizeDelta.y / 2;
    if (animImage) animImage->anchoredPosition.y = -centre;
}

void RewardItemsWindow::Initialization(WindowType type) {
    // A second pass would add the tap handler again.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &RewardItemsWindow::OnBackTap});
    refaund->Init();
}

void RewardItemsWindow::OpenWindow() {
    // Ends a turn still running from an earlier opening, so that two never act on the same
    // transform.
    StopAnim();
    PlayAnim();
    Show();
    if (refaund->CanShow())
        refaund->Show();
    else
        refaund->Hide();
}

void RewardItemsWindow::CloseWindow() {
    Hide();
    refaund->Hide();
    StopAnim();
}

void RewardItemsWindow::PlayAnim() {
    if (!animImage) return;
    // Linear easing keeps the speed even across the join between turns, at 90 degrees a second. A
    // loop count of -1 never finishes, so only StopAnim ends it.
    engine::tween::Rotate(animImage->GetObject().GetTransform(), {0, 0, 360}, kTurnSeconds,
                          engine::tween::RotateMode::Relative, engine::tween::Space::Local)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Incremental)
        .SetRealTime();
}

void RewardItemsWindow::StopAnim() {
    if (animImage) engine::tween::Kill(animImage->GetObject().GetTransform());
}

void RewardItemsWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

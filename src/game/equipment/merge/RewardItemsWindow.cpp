#include "game/equipment/merge/RewardItemsWindow.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/ResourceItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(RewardItemsContent);
ENGINE_REGISTER(RewardRefaundItems);
ENGINE_REGISTER(RewardItemsWindow);

void RewardItemsContent::Describe(engine::Type<RewardItemsContent>& type) {
    type.Field("contentTransform", &RewardItemsContent::contentTransform).Required();
    type.Field("itemTemplate", &RewardItemsContent::itemTemplate).Required();
    type.Field("scrollRect", &RewardItemsContent::scrollRect);
}

void RewardItemsContent::UpdateItems(const std::vector<int>& uniqueIds) {
    contentInventoryItems = uniqueIds;
    for (const auto& view : items)
        if (view) view->GetObject().SetActive(false);
    for (int uniqueId : uniqueIds) AddNewItem(uniqueId);
    UpdateContentSize();
}

void RewardItemsContent::AddNewItem(int uniqueId) {
    EquipmentItem* view = nullptr;
    for (const auto& ref : items)
        if (ref && !ref->GetObject().ActiveSelf()) {
            view = ref.Get();
            break;
        }
    if (!view) {
        engine::Object& made = itemTemplate.Instantiate(contentTransform ? &contentTransform->GetObject() : nullptr);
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

void RewardItemsContent::UpdateContentSize() {
    const int shown = ShownCount();
    const float rows = shown < kColumns * kRowsWithoutScroll ? static_cast<float>(kRowsWithoutScroll)
                                                             : std::ceil(static_cast<float>(shown) / kColumns);
    if (contentTransform) contentTransform->sizeDelta.y = (templateHeight + kRowGap) * rows;
    if (scrollRect) scrollRect->elastic = shown > kColumns * kRowsWithoutScroll;
}

void RewardRefaundItems::Describe(engine::Type<RewardRefaundItems>& type) {
    type.Field("showable", &RewardRefaundItems::showable);
}

void RewardRefaundItems::Init() {
    items.clear();
    for (engine::Object* child : GetObject().Children())
        if (auto* cell = child->Get<ResourceItem>()) items.emplace_back(*cell);
}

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

void RewardItemsWindow::Describe(engine::Type<RewardItemsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &RewardItemsWindow::backTapCloseButton);
    type.Field("content", &RewardItemsWindow::content).Required();
    type.Field("refaund", &RewardItemsWindow::refaund).Required();
    type.Field("animImage", &RewardItemsWindow::animImage);
}

RewardItemsWindow* RewardItemsWindow::Instance() {
    return WindowManager::GetWindow<RewardItemsWindow>(WindowType::RewardItemsWindow);
}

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
    window->content->UpdateItems(ids);
    window->refaund->UpdateItems(CombinedRefund(merged));
    WindowManager::OpenWindow(WindowType::RewardItemsWindow);
}

void RewardItemsWindow::OpenWindowData(const std::vector<int>& uniqueIds) {
    RewardItemsWindow* window = Instance();
    if (!window) return;
    window->content->UpdateItems(uniqueIds);
    window->refaund->Clear();
    WindowManager::OpenWindow(WindowType::RewardItemsWindow);
}

void RewardItemsWindow::Initialization(WindowType type) {
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &RewardItemsWindow::OnBackTap});
    refaund->Init();
}

void RewardItemsWindow::OpenWindow() {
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

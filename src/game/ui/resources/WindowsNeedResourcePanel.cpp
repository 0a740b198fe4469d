/*
 * Keeps a strip of resource counters in step with the window on top and with the player's stock.
 * Window events pick a list of ids, from the fixed table or from the last ShowPanel call, and
 * UpdatePanel lays it out in the counters found under the grid. While Follow is on, stock events
 * refresh those counters in place. The layout rests on currResIds and items running in parallel:
 * the id at an index belongs to the counter at the same index.
 */
#include "game/ui/resources/WindowsNeedResourcePanel.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowBase.h"

namespace game {
namespace {

struct State {
    engine::Ref<WindowsNeedResourcePanel> instance;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Windows that pass their own ids to ShowPanel. Their types must stay in this list, or
// OnOpenWindow would look them up in the fixed table, find nothing and hide the strip they had
// just shown.
constexpr WindowType kDynamicWindows[] = {WindowType::CollectableInfoWindow, WindowType::BuildingUpgradeWindow};

} // namespace

ENGINE_REGISTER(WindowsNeedResourcePanel);

void WindowsNeedResourcePanel::Describe(engine::Type<WindowsNeedResourcePanel>& type) {
    type.Field("showable", &WindowsNeedResourcePanel::showable).Required();
    type.Field("back", &WindowsNeedResourcePanel::back).Required();
    type.Field("grid", &WindowsNeedResourcePanel::grid).Required();
    type.Field("backOffset", &WindowsNeedResourcePanel::backOffset);
}

WindowsNeedResourcePanel* WindowsNeedResourcePanel::Instance() {
    State& s = S();
    // The search runs while no panel is remembered, and its result is kept for later calls.
    if (!s.instance)
        if (auto* found = engine::FindAny<WindowsNeedResourcePanel>(true)) s.instance = *found;
    return s.instance.Get();
}

bool WindowsNeedResourcePanel::IsDynamic(WindowType type) {
    return std::find(std::begin(kDynamicWindows), std::end(kDynamicWindows), type) != std::end(kDynamicWindows);
}

void WindowsNeedResourcePanel::WhenCreated() {
    S().instance = *this;
    items.clear();
    for (engine::Object* child : grid->GetObject().Children())
        if (auto* item = child->Get<NeedResourceItem>()) items.emplace_back(*item);
    // The first counter's width stands for all of them when UpdatePanel sizes the background;
    // without counters it stays 0.
    if (!items.empty()) itemWidth = items.front()->GetObject().Get<engine::RectTransform>()->sizeDelta.x;
    // The lab's own list joins when the lab does. The wizard's hall is not listed: its panel holds counters of
    // its own, of the resources it is paid in.
    windowsResourcePanel = {
        {WindowType::InventoryItemInfoWindow, {StaticIds::Gold}},
        {WindowType::WeaponsWindow, {StaticIds::Gold, StaticIds::WeaponBlueprint}},
        {WindowType::FortuneWheelWindow, {StaticIds::Wood, StaticIds::Crystal, StaticIds::Ticket}},
        {WindowType::PlayerClassUpgradeWindow,
         {StaticIds::CommonUpgradeToken, StaticIds::RareUpgradeToken, StaticIds::MythicUpgradeToken,
          StaticIds::LegendaryUpgradeToken}},
        {WindowType::PlayerSpellCraftWindow, {StaticIds::CraftScroll}},
        {WindowType::ShopWindow, {StaticIds::Gem, StaticIds::Gold}},
    };
    WindowManager::OnOpenWindow.Add({this, &WindowsNeedResourcePanel::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &WindowsNeedResourcePanel::OnCloseWindow});
}

void WindowsNeedResourcePanel::WhenDestroyed() {
    WindowManager::OnOpenWindow.Remove({this, &WindowsNeedResourcePanel::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &WindowsNeedResourcePanel::OnCloseWindow});
    // The stock listeners come and go with the windows, so they are dropped separately from the
    // two window listeners above.
    Follow(false);
}

// One pair of stock listeners at most, however many windows were stacked.
void WindowsNeedResourcePanel::Follow(bool follow) {
    // Asking for the state already in force does nothing, so repeated openings add no second
    // listener and a repeated stop removes nothing twice.
    if (follow == following) return;
    following = follow;
    if (follow) {
        Stock::OnAddResource.Add({this, &WindowsNeedResourcePanel::OnStockChange});
        Stock::OnTakeResource.Add({this, &WindowsNeedResourcePanel::OnStockChange});
    } else {
        Stock::OnAddResource.Remove({this, &WindowsNeedResourcePanel::OnStockChange});
        Stock::OnTakeResource.Remove({this, &WindowsNeedResourcePanel::OnStockChange});
    }
}

void WindowsNeedResourcePanel::ShowPanel(const std::vector<int>& ids) {
    // The list is kept so that OnCloseWindow can bring it back. On that path ids refers to
    // dynamicResIds itself, and assigning a vector to itself leaves it unchanged.
    dynamicResIds = ids;
    Follow(true);
    UpdatePanel(ids);
    showable->Show();
}

void WindowsNeedResourcePanel::HidePanel() { showable->Hide(0.0f); }

bool WindowsNeedResourcePanel::IsShown() const { return showable && showable->IsShow(); }

void WindowsNeedResourcePanel::OnOpenWindow(WindowType type) {
    // A self-setting window may have shown its strip already, before this event.
    if (IsDynamic(type)) return;
    const std::vector<int>* ids = windowsResourcePanel.Find(type);
    if (!ids) {
        HidePanel();
        return;
    }
    Follow(true);
    UpdatePanel(*ids);
    showable->Show();
}

void WindowsNeedResourcePanel::OnCloseWindow(WindowType) {
    Follow(false);
    HidePanel();
    // The strip is first cleared, then rebuilt for whichever window is on top now; the type of the
    // closed one plays no part. With no window left, the strip stays hidden and the stock is no
    // longer followed.
    WindowBase* top = WindowManager::GetCurrentWindow();
    if (!top) return;
    if (IsDynamic(top->GetWindowType()))
        ShowPanel(dynamicResIds);
    else
        OnOpenWindow(top->GetWindowType());
}

void WindowsNeedResourcePanel::UpdatePanel(const std::vector<int>& ids) {
    // The list is cut to the counters that exist and to MaxCount: five ids with three counters
    // give three, with six counters four.
    const std::size_t shown = std::min(ids.size(), std::min(items.size(), std::size_t(MaxCount)));
    grid->spacing.x = ids.size() == std::size_t(MaxCount) ? MaxCountSpacing : DefaultSpacing;
    currResIds.assign(ids.begin(), ids.begin() + std::ptrdiff_t(shown));
    // All counters are switched off first, so those left over from a longer list do not stay
    // visible.
    for (auto& item : items)
        if (item) item->ActiveItem(false);
    for (std::size_t i = 0; i < shown; ++i) {
        items[i]->UpdateItem(ids[i], Stock::GetCount(ids[i]));
        items[i]->ActiveItem(true);
    }
    // The background grows with the counters shown: with an offset of 120 and counters 100 wide,
    // two of them give 120 + (100 + 10) * 2 = 340.
    back->sizeDelta.x = backOffset + (itemWidth + kItemGap) * float(shown);
}

NeedResourceItem* WindowsNeedResourcePanel::GetItem(int id) {
    // The position of the id in currResIds is also the position of its counter; an id cut off by
    // UpdatePanel is not found and gives null.
    const auto at = std::find(currResIds.begin(), currResIds.end(), id);
    if (at == currResIds.end()) return nullptr;
    const auto index = std::size_t(at - currResIds.begin());
    return index < items.size() ? items[index].Get() : nullptr;
}

void WindowsNeedResourcePanel::OnStockChange(int resourceId, int) {
    for (std::size_t i = 0; i < currResIds.size() && i < items.size(); ++i) {
        // Counts are read afresh from the stock, not worked out from the amount in the event. All
        // shown counters are refreshed, but the pump plays just on the one whose resource changed.
        items[i]->UpdateItem(currResIds[i], Stock::GetCount(currResIds[i]));
        items[i]->ActiveItem(true);
        if (currResIds[i] == resourceId) items[i]->PlayPumpAnim();
    }
}

} // namespace game

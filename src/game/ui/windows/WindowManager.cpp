/*
 * Maps window types to live windows, keeps a stack of the open ones and a list of windows waiting
 * for a free screen. OpenWindow runs the window's own opening, raises the event and then puts it
 * on top of the stack; CloseWindow takes it off first, restores what lay beneath, closes it,
 * raises the event and lets a waiting window in. Zone calls go through the waiting list before
 * they reach these two. All of it shares one lazily made State, and Initialization must run before
 * types can be looked up, unless Register fills them in.
 */
#include "game/ui/windows/WindowManager.h"

#include <algorithm>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/windows/WindowBase.h"

namespace game {
namespace {

// className is compared with the window's TypeName(), not with the enum name, and the two can
// differ: PersonageUpgradeWindow is found as "PlayerUpgradeWindow".
struct WindowClass {
    WindowType type;
    std::string_view className;
};

// Registration order, which is also the order of language updates. A class that no scene holds yet is simply
// not registered.
constexpr WindowClass kWindowClasses[] = {
    {WindowType::InventoryWindow, "InventoryWindow"},
    {WindowType::WeaponsWindow, "WeaponsWindow"},
    {WindowType::InventoryItemInfoWindow, "InventoryItemInfoWindow"},
    {WindowType::ItemLevelDownWindow, "ItemLevelDownWindow"},
    {WindowType::PersonageStatDetailsWindow, "PersonageCharacteristicsWindow"},
    {WindowType::MergeWindow, "MergeWindow"},
    {WindowType::RewardItemsWindow, "RewardItemsWindow"},
    {WindowType::SettingsWindow, "SettingsWindow"},
    {WindowType::LoadingWindow, "LoadingWindow"},
    {WindowType::WeaponItemInfoWindow, "WeaponItemInfoWindow"},
    {WindowType::KitchenWindow, "KitchenWindow"},
    {WindowType::LabWindow, "LabWindow"},
    {WindowType::LabUpgradeWindow, "LabUpgradeWindow"},
    {WindowType::PersonageUpgradeWindow, "PlayerUpgradeWindow"},
    {WindowType::BuildingUpgradeWindow, "BuildingUpgradeWindow"},
    {WindowType::FortuneWheelWindow, "FortuneWheelWindow"},
    {WindowType::ComingSoonWindow, "ComingSoonWindow"},
    {WindowType::DungeonWindow, "DungeonWindow"},
    {WindowType::MapWindow, "MapWindow"},
    {WindowType::CollectableInfoWindow, "CollectableInfoWindow"},
    {WindowType::PlayerClassWindow, "PlayerClassWindow"},
    {WindowType::PlayerClassUpgradeWindow, "PlayerClassUpgradeWindow"},
    {WindowType::PlayerSpellWindow, "PlayerSpellWindow"},
    {WindowType::PlayerSpellCraftWindow, "PlayerSpellCraftWindow"},
    {WindowType::PlayerSpellDescriptionWindow, "PlayerSpellDescriptionWindow"},
    {WindowType::ShopWindow, "ShopWindow"},
    {WindowType::ShopOfferWindow, "ShopOfferWindow"},
    {WindowType::TravelMapWindow, "TravelMapWindow"},
};

constexpr WindowType kFullSizeWindows[] = {WindowType::MapWindow, WindowType::PlayerClassWindow,
                                           WindowType::PlayerClassUpgradeWindow, WindowType::ShopWindow};

// The open list runs from bottom to top and holds a window once; the waiting list runs from oldest
// to newest and holds a type once. References can go empty when a window is destroyed, so readers
// check them.
struct State {
    engine::OrderedMap<WindowType, engine::Ref<WindowBase>> windows;
    std::vector<engine::Ref<WindowBase>> open;
    struct Waiting {
        WindowType type;
        engine::Callback<> open;
    };
    std::vector<Waiting> waiting;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Null both for an unknown type and for a window that has been destroyed. Unlike GetWindow, it
// does not initialise the window.
WindowBase* Registered(WindowType type) {
    const engine::Ref<WindowBase>* window = S().windows.Find(type);
    return window && *window ? window->Get() : nullptr;
}

void Forget(WindowType type) {
    std::erase_if(S().waiting, [type](const State::Waiting& waiting) { return waiting.type == type; });
}

// The screen is free: the zone the hero entered last gets its window.
void OpenWaiting() {
    State& s = S();
    if (s.waiting.empty() || WindowManager::IsSomeWindowOpen()) return;
    // Taken off the list before it runs, because opening can lead back here and change the list.
    // With Kitchen then Lab waiting, Lab opens and Kitchen stays until a later close frees the
    // screen.
    State::Waiting next = std::move(s.waiting.back());
    s.waiting.pop_back();
    // An opener that is gone from the world opens nothing.
    next.open();
}

void DropFromStack(WindowBase& window) {
    auto& open = S().open;
    const auto at = std::find(open.begin(), open.end(), engine::Ref<WindowBase>(window));
    if (at != open.end()) open.erase(at);
}

} // namespace

void WindowManager::Initialization() {
    State& s = S();
    s.windows.Clear();
    s.open.clear();
    s.waiting.clear();
    // The boot runs before the rest of its scene is awake, so inactive objects count.
    const std::vector<WindowBase*> present = engine::FindAll<WindowBase>(true);
    for (const WindowClass& entry : kWindowClasses) {
        // If two present windows share a class name, the first one found is registered.
        const auto found = std::find_if(present.begin(), present.end(),
                                        [&](WindowBase* window) { return window->TypeName() == entry.className; });
        if (found != present.end()) s.windows.InsertOrAssign(entry.type, engine::Ref<WindowBase>(*found));
    }
    for (auto& [type, window] : s.windows)
        if (window) window->Initialization(type);
    if (!FixGameRun::IsFIxGameRun()) OpenWindow(WindowType::LoadingWindow);
    // Removing before adding leaves a single subscription when Initialization runs again.
    LocalesManager::OnChangeLanguage.Remove(&WindowManager::OnChangeLanguage);
    LocalesManager::OnChangeLanguage.Add(&WindowManager::OnChangeLanguage);
}

WindowBase* WindowManager::GetWindow(WindowType type) {
    WindowBase* window = Registered(type);
    // Covers windows added through Register, which does not initialise them.
    if (window && !window->IsInitialized()) window->Initialization(type);
    return window;
}

bool WindowManager::IsFullSize(WindowType type) {
    return std::find(std::begin(kFullSizeWindows), std::end(kFullSizeWindows), type) != std::end(kFullSizeWindows);
}

void WindowManager::OpenWindow(WindowType type) {
    WindowBase* window = GetWindow(type);
    if (!window) return;
    window->OpenWindow();
    // Loops over a copy of the stack, since Hide raises onHide and a listener may open or close
    // windows. The shop itself is skipped because, when reopened, it is already on the stack.
    if (IsFullSize(type)) HUDComponent::Hide();
    // The shop covers everything; what lies under it stays open and comes back when it closes.
    if (type == WindowType::ShopWindow)
        for (const engine::Ref<WindowBase>& below : std::vector(S().open))
            if (below && below.Get() != window) below->Hide();
    OnOpenWindow.Raise(type);
    // Reopening an open window (a zone entered again) must not list it twice, or one close leaves it "open".
    DropFromStack(*window);
    S().open.emplace_back(*window);
}

void WindowManager::CloseWindow(WindowType type) {
    WindowBase* window = GetWindow(type);
    if (!window) {
        OnCloseWindow.Raise(type);
        return;
    }
    // Must come before the checks below, so that GetCurrentWindow returns the window that will be
    // on top and a closing shop is not shown again.
    DropFromStack(*window);
    if (IsFullSize(type)) {
        WindowBase* top = GetCurrentWindow();
        // With the map open and the class window above it, closing the class window leaves the HUD
        // hidden because the map is full size too; closing the map then brings it back.
        if (!top || !IsFullSize(top->GetWindowType())) HUDComponent::Show();
    }
    if (type == WindowType::ShopWindow)
        for (const engine::Ref<WindowBase>& below : std::vector(S().open))
            if (below) below->Show();
    window->CloseWindow();
    OnCloseWindow.Raise(type);
    // Runs last, after listeners have been told: if one of them opened another window, the screen
    // is not free and the waiting ones stay waiting.
    OpenWaiting();
}

void WindowManager::CloseWindow(WindowBase& window) { CloseWindow(window.GetWindowType()); }

void WindowManager::CloseAllWindows() {
    // Each close erases from the stack, so the loop needs its own copy.
    for (const engine::Ref<WindowBase>& window : std::vector(S().open))
        if (window) CloseWindow(*window);
}

void WindowManager::OpenFromZone(WindowType type, engine::Callback<> open) {
    // Checked first, so a custom opener never runs or waits for a type that has no window.
    if (!Registered(type)) return;
    // Entering a zone again drops the older request, so a new one goes to the back, where
    // OpenWaiting takes from.
    Forget(type);
    if (!open.IsCallable()) open = engine::Unowned([type] { OpenWindow(type); });
    WindowBase* top = GetCurrentWindow();
    // Only a different window on top makes this one wait; if the same type is on top, its opening
    // runs again at once.
    if (top && top->GetWindowType() != type) {
        S().waiting.push_back({type, std::move(open)});
        return;
    }
    open();
}

void WindowManager::CloseFromZone(WindowType type) {
    if (IsWaiting(type)) {
        Forget(type);
        return;
    }
    if (IsOpen(type)) CloseWindow(type);
}

bool WindowManager::IsWaiting(WindowType type) {
    return std::ranges::any_of(S().waiting, [type](const State::Waiting& waiting) { return waiting.type == type; });
}

WindowBase* WindowManager::GetCurrentWindow() {
    auto& open = S().open;
    // Asking for the top also clears out destroyed windows, so this call can change the stack; do
    // not call it while iterating over the live list.
    std::erase_if(open, [](const engine::Ref<WindowBase>& window) { return !window; });
    return open.empty() ? nullptr : open.back().Get();
}

bool WindowManager::IsSomeWindowOpen() { return GetCurrentWindow() != nullptr; }

bool WindowManager::IsWindowOpen(WindowType type) {
    WindowBase* window = Registered(type);
    return window && window->IsShow();
}

bool WindowManager::IsOpen(WindowType type) {
    WindowBase* window = Registered(type);
    if (!window) return false;
    const auto& open = S().open;
    return std::find(open.begin(), open.end(), engine::Ref<WindowBase>(*window)) != open.end();
}

std::vector<WindowType> WindowManager::OpenTypes() {
    std::vector<WindowType> types;
    for (const engine::Ref<WindowBase>& window : S().open)
        if (window) types.push_back(window->GetWindowType());
    return types;
}

void WindowManager::OnChangeLanguage() {
    for (auto& [type, window] : S().windows)
        if (window) window->InitializationLocales();
}

void WindowManager::Register(WindowType type, WindowBase& window) {
    // Replaces an earlier window of the same type; GetWindow initialises the new one on first use.
    S().windows.InsertOrAssign(type, engine::Ref<WindowBase>(window));
}

void WindowManager::Reset() {
    // The next call to S() makes a fresh, empty State. Subscribers of the static events are
    // untouched.
    delete state;
    state = nullptr;
}

} // namespace game

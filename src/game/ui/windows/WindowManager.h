// Opens and closes the game's windows by type, keeps the stack of open ones and tells the rest of the game.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/reflect/Type.h"

namespace game {

ENGINE_ENUM(WindowType, int, None = 0, InventoryWindow = 1, LoadingWindow = 2, InventoryItemInfoWindow = 3,
            ItemLevelDownWindow = 4, PersonageStatDetailsWindow = 5, MergeWindow = 6, RewardItemsWindow = 7,
            PersonageUpgradeWindow = 8, BuildingUpgradeWindow = 9, FortuneWheelWindow = 10, SettingsWindow = 11,
            ComingSoonWindow = 12, DungeonWindow = 13, UnlockBeltSlotWindow = 14, MapWindow = 15,
            CollectableInfoWindow = 16, PlayerClassWindow = 17, PlayerClassUpgradeWindow = 18, PlayerSpellWindow = 19,
            PlayerSpellCraftWindow = 20, PlayerSpellDescriptionWindow = 21, ShopWindow = 22, ShopOfferWindow = 23,
            WeaponsWindow = 24, WeaponItemInfoWindow = 25, KitchenWindow = 26, LabWindow = 27, LabUpgradeWindow = 28,
            TravelMapWindow = 930);

class WindowBase;

/// Static; the registry is built once by Initialization from the windows that the loaded scenes hold then, and
/// never looked up again, so every window must live in the boot scene's lasting object. A type with no window
/// is never open: opening it does nothing, and closing it only raises OnCloseWindow, as closing any closed
/// window does, so whoever waits for it to go is not left waiting.
class WindowManager {
public:
    /// After the window's own OpenWindow, before it is on the stack.
    static inline engine::Event<WindowType> OnOpenWindow;
    /// After the window's own CloseWindow, once it has left the stack.
    static inline engine::Event<WindowType> OnCloseWindow;

    /// From the boot: registers the windows (inactive ones too), initialises them and, unless a level was
    /// started on its own, opens the loading window.
    static void Initialization();
    /// Null when the type has no window; initialises the window on first use.
    static WindowBase* GetWindow(WindowType type);
    /// Null when there is no window of the type or it is of another class.
    template <class T>
    static T* GetWindow(WindowType type) {
        return dynamic_cast<T*>(GetWindow(type));
    }
    /// Opening an open window runs its opening again and brings it to the top; it is listed once.
    static void OpenWindow(WindowType type);
    static void CloseWindow(WindowType type);
    /// Closes the type that `window` is registered under.
    static void CloseWindow(WindowBase& window);
    /// Oldest first.
    static void CloseAllWindows();
    /// A window that the hero's walk opens (a building's zone, a stand, a pickup's price). One window at a time:
    /// while another is open it waits and opens once the last open window has closed; the latest zone entered
    /// wins. `open` does the whole opening (filling the window and OpenWindow); empty means OpenWindow alone.
    static void OpenFromZone(WindowType type, engine::Callback<> open = {});
    /// The hero walked out: a waiting window is forgotten, an open one closes.
    static void CloseFromZone(WindowType type);
    /// Whether a walk-opened window is waiting for the screen to be free.
    static bool IsWaiting(WindowType type);
    /// The top of the stack, or null.
    static WindowBase* GetCurrentWindow();
    static bool IsSomeWindowOpen();
    /// Whether the window shows: one kept on the stack under the shop does not.
    static bool IsWindowOpen(WindowType type);
    /// Whether the window is on the stack, shown or not.
    static bool IsOpen(WindowType type);
    /// The stack, bottom first; for the developer tools and tests.
    static std::vector<WindowType> OpenTypes();
    /// The windows that cover the whole screen and so hide the HUD.
    static bool IsFullSize(WindowType type);
    static void OnChangeLanguage();
    /// Registers `window` under `type` as Initialization does for the windows it finds; for tests and tools.
    static void Register(WindowType type, WindowBase& window);
    /// Forgets the registry and the stack; for tests.
    static void Reset();
};

} // namespace game

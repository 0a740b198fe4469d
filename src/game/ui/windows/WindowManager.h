// Opens and closes the game's windows by type and tells the rest of the game.
#pragma once

#include "engine/base/Event.h"

namespace game {

enum class WindowType {
    None = 0,
    InventoryWindow = 1,
    LoadingWindow = 2,
};

class WindowManager {
public:
    static inline engine::Event<WindowType> OnOpenWindow;
    static inline engine::Event<WindowType> OnCloseWindow;

    /// From the boot: finds the windows and, unless a level was started on its own, opens the loading window.
    static void Initialization();
    static void OpenWindow(WindowType type);
    /// Nothing when the window is not open.
    static void CloseWindow(WindowType type);
    static bool IsOpen(WindowType type);
};

} // namespace game

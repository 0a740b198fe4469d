#include "game/ui/windows/LoadingWindow.h"

#include "game/ui/windows/WindowManager.h"

namespace game {

void LoadingWindow::OpenWindowData(engine::SceneOperation&, int) {
    WindowManager::OpenWindow(WindowType::LoadingWindow);
}

} // namespace game

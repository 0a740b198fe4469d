#include "game/ui/windows/WindowManager.h"

#include <vector>

#include "game/core/boot/ApplicationLoader.h"

namespace game {
namespace {

struct State {
    std::vector<WindowType> open;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void WindowManager::Initialization() {
    if (!FixGameRun::IsFIxGameRun()) OpenWindow(WindowType::LoadingWindow);
}

void WindowManager::OpenWindow(WindowType type) {
    if (IsOpen(type)) return;
    S().open.push_back(type);
    OnOpenWindow.Raise(type);
}

void WindowManager::CloseWindow(WindowType type) {
    if (!IsOpen(type)) return;
    std::erase(S().open, type);
    OnCloseWindow.Raise(type);
}

bool WindowManager::IsOpen(WindowType type) {
    const auto& open = S().open;
    return std::find(open.begin(), open.end(), type) != open.end();
}

} // namespace game

/*
 * Opens a window when the player enters a stand's trigger zone and closes it when they leave.
 * Stands list themselves in one shared vector while enabled, and AnyOpens searches it. WhenStarted
 * gives the zone its enter and exit callbacks before activating it.
 */
#include "game/equipment/widgets/WindowStand.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(WindowStand);

namespace {

std::vector<WindowStand*>& InPlay() {
    // Local to the function, so the vector exists before its first use, whichever caller comes
    // first.
    static std::vector<WindowStand*> stands;
    return stands;
}

} // namespace

void WindowStand::Describe(engine::Type<WindowStand>& type) {
    type.Field("playerTrigger", &WindowStand::playerTrigger).Required();
    type.Field("windowToOpen", &WindowStand::windowToOpen);
}

bool WindowStand::AnyOpens(WindowType type) {
    return std::ranges::any_of(InPlay(), [type](const WindowStand* stand) { return stand->windowToOpen == type; });
}

void WindowStand::WhenEnabled() { InPlay().push_back(this); }

void WindowStand::WhenDisabled() { std::erase(InPlay(), this); }

void WindowStand::WhenStarted() {
    if (!playerTrigger) return;
    playerTrigger->Initialization({this, &WindowStand::OnEnter}, {this, &WindowStand::OnExit});
    playerTrigger->Activate();
}

void WindowStand::OnEnter() {
    // The sound and the opening sit in the callback, so neither happens until the window manager
    // runs it.
    WindowManager::OpenFromZone(windowToOpen, {this, [this] {
                                                   WindowManager::OpenWindow(windowToOpen);
                                                   SoundManager::PlaySound("WindowOpen", false, false, 1, false, 0.8f);
                                               }});
}

void WindowStand::OnExit() { WindowManager::CloseFromZone(windowToOpen); }

} // namespace game

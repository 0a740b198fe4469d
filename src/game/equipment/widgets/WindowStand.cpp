#include "game/equipment/widgets/WindowStand.h"

#include "engine/reflect/Type.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(WindowStand);

void WindowStand::Describe(engine::Type<WindowStand>& type) {
    type.Field("playerTrigger", &WindowStand::playerTrigger).Required();
    type.Field("windowToOpen", &WindowStand::windowToOpen);
}

void WindowStand::WhenStarted() {
    playerTrigger->Initialization({this, &WindowStand::OnEnter}, {this, &WindowStand::OnExit});
    playerTrigger->Activate();
}

void WindowStand::OnEnter() {
    WindowManager::OpenWindow(windowToOpen);
    SoundManager::PlaySound("WindowOpen", false, false, 1, false, 0.8f);
}

void WindowStand::OnExit() { WindowManager::CloseWindow(windowToOpen); }

} // namespace game

/*
 * Ties a trigger zone to the wheel's window: WhenStarted hands the trigger both callbacks, and
 * from then on entering the zone opens the window with a sound and leaving it closes the window.
 */
#include "game/equipment/wheel/FortuneWheelStand.h"

#include "engine/reflect/Type.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(FortuneWheelStand);

void FortuneWheelStand::Describe(engine::Type<FortuneWheelStand>& type) {
    type.Field("playerTrigger", &FortuneWheelStand::playerTrigger).Required();
}

void FortuneWheelStand::WhenStarted() {
    playerTrigger->Initialization({this, &FortuneWheelStand::OnEnter}, {this, &FortuneWheelStand::OnExit});
    // Activated last, with both callbacks already in place.
    playerTrigger->Activate();
}

void FortuneWheelStand::OnEnter() {
    WindowManager::OpenWindow(WindowType::FortuneWheelWindow);
    SoundManager::PlaySound("WindowOpen", false, false, 1, false, 0.8f);
}

void FortuneWheelStand::OnExit() { WindowManager::CloseWindow(WindowType::FortuneWheelWindow); }

} // namespace game

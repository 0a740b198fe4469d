/*
 * Opens the coming-soon window when the object named "Player" enters the trigger and closes it
 * when that object leaves; other colliders are ignored.
 */
#include "game/base/buildings/ComingSoon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(ComingSoon);

void ComingSoon::Describe(engine::Type<ComingSoon>& type) { type.Action("HideWindow", &ComingSoon::HideWindow); }

void ComingSoon::WhenTriggerEntered(engine::Collider& other) {
    if (other.GetObject().Name() == "Player") WindowManager::OpenFromZone(WindowType::ComingSoonWindow);
}

void ComingSoon::WhenTriggerExited(engine::Collider& other) {
    if (other.GetObject().Name() == "Player") WindowManager::CloseFromZone(WindowType::ComingSoonWindow);
}

// Closes the window the same way as walking out, but without needing a collider.
void ComingSoon::HideWindow() { WindowManager::CloseFromZone(WindowType::ComingSoonWindow); }

} // namespace game

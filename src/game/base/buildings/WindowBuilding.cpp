/*
 * Ties a window and a set of world elements to the hero's stay in the building's zone: entering
 * requests the window and shows the elements, leaving takes both back. The base class handles both
 * triggers first, and at level 0 nothing more follows.
 */
#include "game/base/buildings/WindowBuilding.h"

#include "game/ui/presentation/ShowWorldElements.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(WindowBuilding);

void WindowBuilding::Describe(engine::Type<WindowBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("windowToOpen", &WindowBuilding::windowToOpen);
    type.Field("showable", &WindowBuilding::showable);
}

void WindowBuilding::OnPlayerTrigger() {
    BuildingBase::OnPlayerTrigger();
    if (Level() == 0) return;
    if (windowToOpen != WindowType::None)
        WindowManager::OpenFromZone(windowToOpen, {this, [this] {
                                                       // Opening and sound sit together in the callback, so
                                                       // the sound goes with the opening and not with the
                                                       // request made on entry.
                                                       WindowManager::OpenWindow(windowToOpen);
                                                       SoundManager::PlaySound(kOpenSound, false, false, 1, false,
                                                                               kOpenVolume);
                                                   }});
    if (ShowWorldElements* elements = showable.Get()) elements->Show();
}

void WindowBuilding::OnPlayerExitTrigger() {
    BuildingBase::OnPlayerExitTrigger();
    if (Level() == 0) return;
    if (windowToOpen != WindowType::None) WindowManager::CloseFromZone(windowToOpen);
    if (ShowWorldElements* elements = showable.Get()) elements->Hide();
}

} // namespace game

/*
 * Turns taps into calls to PetsManager and takes its colour back from it: a tap changes the
 * current pet, the manager raises OnSetPet, and UpdateColor repaints the icon, so the button keeps
 * no pet state of its own. A tap made before the chicken is owned goes to the tip bubble instead.
 */
#include "game/player/pets/PetButton.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/pets/PetsManager.h"
#include "game/ui/notifications/WindowTip.h"

namespace game {

ENGINE_REGISTER(PetButton);

void PetButton::Describe(engine::Type<PetButton>& type) {
    type.Field("button", &PetButton::button);
    type.Field("iconImage", &PetButton::iconImage);
    type.Field("activeColor", &PetButton::activeColor);
    type.Field("noActiveColor", &PetButton::noActiveColor);
    type.Field("windowTip", &PetButton::windowTip);
    type.Action("Click", &PetButton::Click);
}

void PetButton::WhenStarted() {
    PetsManager::OnSetPet.Add({this, &PetButton::UpdateColor});
    if (!button) button = Get<engine::Button>();
    if (button) button->OnClick.Add({this, &PetButton::Click});
    // OnSetPet reports later changes only, so the colour for the pet already current has to be set
    // once here.
    UpdateColor();
}

void PetButton::WhenDestroyed() {
    PetsManager::OnSetPet.Remove({this, &PetButton::UpdateColor});
    if (button) button->OnClick.Remove({this, &PetButton::Click});
}

void PetButton::UpdateColor() {
    if (iconImage) iconImage->color = PetsManager::GetCurrentPet() == PetType::Chicken ? activeColor : noActiveColor;
}

void PetButton::Click() {
    if (PetsManager::IsAvailablePet(PetType::Chicken)) {
        // No repaint is needed here, since SetCurrentPet raises OnSetPet for an owned pet and for
        // None.
        PetsManager::SetCurrentPet(PetsManager::GetCurrentPet() == PetType::Chicken ? PetType::None : PetType::Chicken);
        return;
    }
    if (!windowTip) windowTip = WindowTip::Instance();
    if (!windowTip) return;
    const engine::RectTransform* rect = Get<engine::RectTransform>();
    const engine::Vec2 at = rect ? rect->CanvasRect().Center() : engine::Vec2(0);
    windowTip->ShowTip(LocalesManager::Locale(kNoPetsKey), at, kTipSeconds);
}

} // namespace game

#include "game/ui/interaction/ButtonInteractionComponent.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"

namespace game {

ENGINE_REGISTER(ButtonInteractionComponent);

void ButtonInteractionComponent::Describe(engine::Type<ButtonInteractionComponent>& type) {
    type.Action("Show", &ButtonInteractionComponent::Show);
    type.Action("Hide", &ButtonInteractionComponent::Hide);
}

void ButtonInteractionComponent::Show() {
    isIteraction = true;
    ButtonInteractionManager::Show(datas);
}

void ButtonInteractionComponent::Hide() {
    isIteraction = false;
    ButtonInteractionManager::Hide();
}

void ButtonInteractionComponent::UpdateConditions(const std::vector<ButtonInteractionData>& list) {
    datas = list;
    if (isIteraction) ButtonInteractionManager::UpdateConditions(list);
}

bool ButtonInteractionComponent::IsHero(const engine::Collider& other) {
    return !other.IsTrigger() && other.GetObject().Get<PlayerBackPack>();
}

void ButtonInteractionComponent::WhenTriggerEntered(engine::Collider& other) {
    if (IsHero(other)) Show();
}

void ButtonInteractionComponent::WhenTriggerExited(engine::Collider& other) {
    if (IsHero(other)) Hide();
}

// A place switched off under the hero would otherwise leave its buttons live.
void ButtonInteractionComponent::WhenDisabled() {
    if (isIteraction) Hide();
}

} // namespace game

/*
 * Fills the boss's icon, name and health into the HUD widgets that are set, skipping those that
 * aren't. Show and Hide switch the container and do the opposite to the HUD's resource panel, so
 * they belong in pairs.
 */
#include "game/travel/bosses/BossFightPanel.h"

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/hud/ResourcesPanel.h"

namespace game {

ENGINE_REGISTER(BossFightPanel);

void BossFightPanel::Describe(engine::Type<BossFightPanel>& type) {
    type.Base<engine::Component>();
    type.Field("container", &BossFightPanel::container).Required();
    type.Field("bossIconImage", &BossFightPanel::bossIconImage);
    type.Field("bossNameText", &BossFightPanel::bossNameText);
    type.Field("healthText", &BossFightPanel::healthText);
    type.Field("fillHealthImage", &BossFightPanel::fillHealthImage);
}

void BossFightPanel::SetBossIcon(std::string sprite) {
    if (engine::Image* icon = bossIconImage.Get()) icon->SetSprite(std::move(sprite));
}

void BossFightPanel::SetBossName(std::string name) {
    if (engine::Text* text = bossNameText.Get()) text->text = std::move(name);
}

// For example, 124.6 of 300 gives "125/300".
std::string BossFightPanel::HealthText(float currentHealth, float maxHealth) {
    return std::to_string(engine::RoundToInt(currentHealth)) + "/" + std::to_string(engine::RoundToInt(maxHealth));
}

void BossFightPanel::UpdateHealthView(float currentHealth, float maxHealth) {
    if (engine::Text* text = healthText.Get()) text->text = HealthText(currentHealth, maxHealth);
    // 150 of 300 fills 0.5, and 330 of 300 is clamped to 1. Testing the maximum first avoids a
    // division by zero.
    if (engine::Image* fill = fillHealthImage.Get())
        fill->fillAmount = maxHealth > 0 ? engine::Clamp01(currentHealth / maxHealth) : 0.0f;
}

// The resource panel gives way even when no container is set; without a HUD instance only the
// container changes.
void BossFightPanel::Show() {
    if (container) container->SetActive(true);
    if (HUDComponent* hud = HUDComponent::Instance())
        if (ResourcesPanel* resources = hud->resourcesPanel.Get()) resources->Hide();
}

void BossFightPanel::Hide() {
    if (container) container->SetActive(false);
    if (HUDComponent* hud = HUDComponent::Instance())
        if (ResourcesPanel* resources = hud->resourcesPanel.Get()) resources->Show();
}

} // namespace game

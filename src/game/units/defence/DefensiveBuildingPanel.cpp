/*
 * Draws what its caller passes in and keeps no stock, price or timer of its own. Two groups are
 * switched independently: the price through ShowNeedResource and HideNeedResource, the stock or
 * cooldown through ShowBuildingPanel and HideBuildingPanel. UpdateValue fills the second group but
 * does not switch it on, so showing a value takes both calls.
 */
#include "game/units/defence/DefensiveBuildingPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(DefensiveBuildingPanel);

void DefensiveBuildingPanel::Describe(engine::Type<DefensiveBuildingPanel>& type) {
    using P = DefensiveBuildingPanel;
    type.Field("needResourceParent", &P::needResourceParent);
    type.Field("buildingPanel", &P::buildingPanel);
    type.Field("needCountText", &P::needCountText);
    type.Field("countText", &P::countText);
    type.Field("needResourceIcon", &P::needResourceIcon);
    type.Field("mainIcon", &P::mainIcon);
    type.Field("coolDownIcon", &P::coolDownIcon);
    type.Field("barIcon", &P::barIcon);
}

void DefensiveBuildingPanel::ShowBuildingPanel() {
    if (buildingPanel) buildingPanel->SetActive(true);
}

void DefensiveBuildingPanel::HideBuildingPanel() {
    if (buildingPanel) buildingPanel->SetActive(false);
}

void DefensiveBuildingPanel::ShowNeedResource(const Cost& cost) { ShowNeedResource(cost.ResourceType, cost.Count); }

void DefensiveBuildingPanel::ShowNeedResource(int resourceId, int count) {
    // An empty slot hides the group, so the icon and count of an earlier price do not stay on
    // show.
    if (resourceId == 0) return HideNeedResource();
    if (needResourceIcon) {
        const EntityData* entity = EntitiesDataManager::GetEntity(resourceId);
        // An id without a definition clears the sprite, so the previous resource's icon is not
        // left beside the new count.
        needResourceIcon->sprite = entity ? entity->Sprite : std::string();
    }
    if (needCountText) needCountText->text = TextFormater::CountTextToThousand(count);
    if (needResourceParent) needResourceParent->SetActive(true);
}

void DefensiveBuildingPanel::HideNeedResource() {
    if (needResourceParent) needResourceParent->SetActive(false);
}

void DefensiveBuildingPanel::SetMainIconSprite(const std::string& sprite) {
    if (mainIcon) mainIcon->sprite = sprite;
}

void DefensiveBuildingPanel::UpdateValue(DefensiveBuildingPanelType type, float current, float maximum) {
    const bool resource = type == DefensiveBuildingPanelType::Resource;
    // One icon goes on as the other goes off, so changing from stock to cooldown needs no separate
    // hide.
    if (mainIcon) mainIcon->GetObject().SetActive(resource);
    if (coolDownIcon) coolDownIcon->GetObject().SetActive(!resource);
    // The arc is a fraction: 15 left of 60 gives 0.25. The test also avoids a division by zero.
    if (barIcon) barIcon->arc = maximum > 0 ? current / maximum : 0.0f;
    if (countText) countText->text = TextFormater::CountTextToThousand(current);
}

bool DefensiveBuildingPanel::IsBuildingPanelShown() const { return buildingPanel && buildingPanel->ActiveSelf(); }

bool DefensiveBuildingPanel::IsNeedResourceShown() const {
    return needResourceParent && needResourceParent->ActiveSelf();
}

} // namespace game

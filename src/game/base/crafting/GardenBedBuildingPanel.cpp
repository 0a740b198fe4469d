/*
 * Draws a building's craft state into the child parts that are wired up. It keeps no state and
 * runs no clock, so the picture moves only when the owner calls again.
 */
#include "game/base/crafting/GardenBedBuildingPanel.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(GardenBedBuildingPanel);

void GardenBedBuildingPanel::Describe(engine::Type<GardenBedBuildingPanel>& type) {
    type.Field("resourceIcon", &GardenBedBuildingPanel::resourceIcon);
    type.Field("timerText", &GardenBedBuildingPanel::timerText);
    type.Field("fillImage", &GardenBedBuildingPanel::fillImage);
    type.Field("mark", &GardenBedBuildingPanel::mark);
}

void GardenBedBuildingPanel::SetResourceIcon(const std::string& sprite) {
    if (engine::SpriteRenderer* icon = resourceIcon.Get()) icon->sprite = sprite;
}

// With 10 seconds of craft and 4 passed, the text is given 6 and the arc is 0.4. The check on
// craftSeconds avoids dividing by zero, and the clamps hold the text at 0 and the arc at 1 once
// the time has run out.
void GardenBedBuildingPanel::UpdateTimer(float craftSeconds, float passedSeconds) {
    if (engine::WorldText* text = timerText.Get()) {
        text->GetObject().SetActive(passedSeconds != 0);
        text->text = TextFormater::SecondsFormaterSmart(std::max(craftSeconds - passedSeconds, 0.0f));
    }
    if (engine::SpriteRenderer* fill = fillImage.Get())
        fill->arc = craftSeconds > 0 ? std::clamp(passedSeconds / craftSeconds, 0.0f, 1.0f) : 0.0f;
}

void GardenBedBuildingPanel::UpdateMark(bool active) {
    if (engine::Object* shown = mark.Get()) shown->SetActive(active);
}

} // namespace game

/*
 * Fills in the sign of an exchange by running one helper for the paid side and again for the given
 * side, so both treat absent parts alike. It keeps no copy of the rate; a changed rate appears
 * only after another UpdateWindow call.
 */
#include "game/base/exchange/ChangeResourceBuildingWindow.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(ChangeResourceBuildingWindow);

void ChangeResourceBuildingWindow::Describe(engine::Type<ChangeResourceBuildingWindow>& type) {
    type.Base<engine::Component>();
    type.Field("needResourceSprite", &ChangeResourceBuildingWindow::needResourceSprite);
    type.Field("needResourceCount", &ChangeResourceBuildingWindow::needResourceCount);
    type.Field("getResourceSprite", &ChangeResourceBuildingWindow::getResourceSprite);
    type.Field("getResourceCount", &ChangeResourceBuildingWindow::getResourceCount);
}

namespace {

// Icon and count are handled separately, and either pointer may be null. An id without a
// definition therefore still gets its new amount, next to the old icon.
void Show(engine::SpriteRenderer* icon, engine::WorldText* count, int id, int amount) {
    if (const EntityData* entity = EntitiesDataManager::GetEntity(id); icon && entity) icon->sprite = entity->Sprite;
    if (count) count->text = std::to_string(amount);
}

} // namespace

void ChangeResourceBuildingWindow::UpdateWindow(int needId, int needCount, int getId, int getCount) {
    Show(needResourceSprite.Get(), needResourceCount.Get(), needId, needCount);
    Show(getResourceSprite.Get(), getResourceCount.Get(), getId, getCount);
}

} // namespace game

/*
 * Writes a recycler's queue state and store count into world text, a fill arc and an icon, and
 * makes the two counters swell when asked. Values are pushed in by the caller; nothing here asks
 * the building for them. The resting scales are read once at creation and every bump starts from
 * them, so creation has to come before the first bump.
 */
#include "game/base/recycle/RecycleBuildingPanel.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/base/recycle/RecycleBuilding.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(RecycleBuildingPanel);

void RecycleBuildingPanel::Describe(engine::Type<RecycleBuildingPanel>& type) {
    type.Field("warehouseCountText", &RecycleBuildingPanel::warehouseCountText);
    type.Field("queueCountText", &RecycleBuildingPanel::queueCountText);
    type.Field("queueFillImage", &RecycleBuildingPanel::queueFillImage);
    type.Field("warehouseResourceIcon", &RecycleBuildingPanel::warehouseResourceIcon);
}

// Read before a tween touches the transforms; a scale taken in mid-bump would become the new
// resting one.
void RecycleBuildingPanel::WhenCreated() {
    if (const engine::Transform* counter = WarehouseCounter()) warehouseDefaultScale = counter->LocalScale();
    if (const engine::WorldText* text = queueCountText.Get()) queueDefaultScale = text->GetTransform().LocalScale();
}

// Prefers the text's parent, so that whatever else hangs under it swells with the number; a text
// without a parent is bumped itself.
engine::Transform* RecycleBuildingPanel::WarehouseCounter() const {
    engine::WorldText* text = warehouseCountText.Get();
    if (!text) return nullptr;
    engine::Transform* parent = text->GetTransform().Parent();
    return parent ? parent : &text->GetTransform();
}

void RecycleBuildingPanel::Initialization(const RecycleBuildingDataComponent& data) {
    if (isInitialized) return;
    isInitialized = true;
    const EntityData* produced = EntitiesDataManager::GetEntity(data.ProducedResourceType);
    if (engine::SpriteRenderer* icon = warehouseResourceIcon.Get())
        icon->sprite = produced ? produced->Sprite : std::string();
}

// A share of 1.2 draws as a full arc, and 2 queued of at most 5 reads "2/5".
void RecycleBuildingPanel::UpdateQueue(float fillAmount, int countInQueue, int maxCountInQueue) {
    if (engine::SpriteRenderer* fill = queueFillImage.Get()) fill->arc = std::clamp(fillAmount, 0.0f, 1.0f);
    if (engine::WorldText* text = queueCountText.Get())
        text->text = std::to_string(countInQueue) + "/" + std::to_string(maxCountInQueue);
}

void RecycleBuildingPanel::PlayQueueAnimation() {
    if (engine::WorldText* text = queueCountText.Get()) BumpTransform(text->GetTransform(), queueDefaultScale);
}

void RecycleBuildingPanel::UpdateWarehouseCount(int count) {
    if (engine::WorldText* text = warehouseCountText.Get()) text->text = std::to_string(count);
    PlayWarehouseAnim();
}

void RecycleBuildingPanel::PlayWarehouseAnim() {
    if (engine::Transform* counter = WarehouseCounter()) BumpTransform(*counter, warehouseDefaultScale);
}

// The kill comes first, or the running punch could go on writing the scale after the reset. A
// resting scale of 0.8 is punched by 0.2 (0.8 * 0.25).
void RecycleBuildingPanel::BumpTransform(engine::Transform& tr, engine::Vec3 defaultScale) {
    engine::tween::Kill(tr);
    tr.SetLocalScale(defaultScale);
    engine::tween::Punch(tr, engine::tween::Wobble::Scale, defaultScale * kBumpShare, kBumpSeconds, 1, 1.0f)
        .SetRealTime();
}

} // namespace game

/*
 * Fills a counter's icon and text on request and pops its box in and out with two-step scale
 * tweens. Creation measures the box's full size and then hides it at zero scale, so Show and Hide
 * both work from that remembered size. Each stops the tween still running on the box before
 * starting its own. The shown flag flips at once, not when the animation ends.
 */
#include "game/base/workers/WorkerBuildingWarehouseView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/presentation/PopTween.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(WorkerBuildingWarehouseView);

void WorkerBuildingWarehouseView::Describe(engine::Type<WorkerBuildingWarehouseView>& type) {
    type.Field("container", &WorkerBuildingWarehouseView::container);
    type.Field("resourceSprite", &WorkerBuildingWarehouseView::resourceSprite);
    type.Field("resourceCount", &WorkerBuildingWarehouseView::resourceCount);
}

void WorkerBuildingWarehouseView::WhenCreated() {
    if (engine::Object* box = container.Get()) {
        // Must be read before the scale is zeroed below. Only x is kept, so the box comes back
        // evenly scaled: a box of 0.5 swells to 0.6 and settles at 0.5.
        defaultSize = box->GetTransform().LocalScale().x;
        box->SetActive(false);
        box->GetTransform().SetLocalScale(engine::Vec3(0));
    }
    isShowNow = false;
}

void WorkerBuildingWarehouseView::Initialization(int resourceType) {
    resourceId = resourceType;
    const EntityData* entity = EntitiesDataManager::GetEntity(resourceType);
    if (engine::SpriteRenderer* icon = resourceSprite.Get()) icon->sprite = entity ? entity->Sprite : std::string();
}

void WorkerBuildingWarehouseView::UpdateView(int count, int maxCount) {
    if (engine::WorldText* text = resourceCount.Get())
        text->text = TextFormater::CountTextToThousand(count) + "/" + TextFormater::CountTextToThousand(maxCount);
}

void WorkerBuildingWarehouseView::KillPop() {
    if (engine::Object* box = container.Get()) engine::tween::Kill(box->GetTransform());
}

void WorkerBuildingWarehouseView::Show() {
    isShowNow = true;
    engine::Object* box = container.Get();
    if (!box) return;
    box->SetActive(true);
    // A hide still in progress ends by deactivating the box, so it has to be stopped before the
    // new pop begins.
    KillPop();
    PopScale(box->GetTransform(), engine::Vec3(kPopPeak * defaultSize), engine::Vec3(defaultSize), kShowSwellSeconds,
             kShowSettleSeconds);
}

void WorkerBuildingWarehouseView::Hide() {
    isShowNow = false;
    engine::Object* box = container.Get();
    if (!box) return;
    KillPop();
    PopScale(box->GetTransform(), engine::Vec3(kPopPeak * defaultSize), engine::Vec3(0), kHideSwellSeconds,
             kHideShrinkSeconds)
        .AppendCallback({this, [this] {
                             // Runs after the shrink, so the container is looked up again in case
                             // it has gone by then.
                             if (engine::Object* shown = container.Get()) shown->SetActive(false);
                         }});
}

} // namespace game

/*
 * Plays the pick-up of a lootbox by a drone. PlayAnim creates the drone, hangs the box on it and
 * starts a delayed climb, whose end runs Finish to hide the box and call back. ResetAnim undoes
 * the attachment and removes the drone.
 */
#include "game/base/lootboxes/DroneLootboxAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(DroneLootboxAnimation);

void DroneLootboxAnimation::Describe(engine::Type<DroneLootboxAnimation>& type) {
    type.Field("dronePlace", &DroneLootboxAnimation::dronePlace);
    type.Field("fx", &DroneLootboxAnimation::fx);
    type.Field("lootBox", &DroneLootboxAnimation::lootBox);
}

void DroneLootboxAnimation::PlayAnim(engine::Callback<> complete) {
    onComplete = std::move(complete);
    if (fx) fx->SetActive(true);
    engine::Object* place = dronePlace ? dronePlace.Get() : &GetObject();
    PrefabComponent* made = PrefabsManager::Instantiate(kDroneKey, place);
    drone = made ? &made->GetObject() : nullptr;
    if (!drone) {
        // Without a drone the caller still gets its callback, here before PlayAnim returns.
        Finish();
        return;
    }
    drone->GetTransform().SetLocalPosition(engine::Vec3(0));
    // The child counts are tested first, so a drone built differently still flies, just without
    // the box attached.
    engine::Object* body = drone->ChildCount() > 1 ? drone->Child(1) : nullptr;
    engine::Object* hook = body && body->ChildCount() > 0 ? body->Child(0) : nullptr;
    if (lootBox && hook) {
        lootBox->SetParent(hook, true);
        lootBox->GetTransform().SetLocalPosition(engine::Vec3(0));
    }
    if (auto* animator = drone->GetInChildren<engine::Animator>()) animator->SetTrigger("TakeLootbox");
    // The delay runs before the climb, so Finish comes 3 + 8 = 11 seconds after this call.
    engine::tween::MoveY(drone->GetTransform(), kLiftHeight, kLiftSeconds)
        .Delay(kLiftDelay)
        .Ease(engine::Easing::OutQuad)
        .OnComplete({this, &DroneLootboxAnimation::Finish});
}

void DroneLootboxAnimation::Finish() {
    if (lootBox) lootBox->SetActive(false);
    // Moved to a local first, so a callback that calls PlayAnim again can store a new one without
    // overwriting the one running.
    engine::Callback<> complete = std::move(onComplete);
    if (complete) complete();
}

void DroneLootboxAnimation::ResetAnim() {
    if (fx) fx->SetActive(false);
    if (lootBox) {
        // The box has to leave the drone before the drone is destroyed, or it would go with its
        // parent.
        lootBox->SetParent(&GetObject(), false);
        lootBox->GetTransform().SetLocalPosition(engine::Vec3(0));
        lootBox->GetTransform().SetLocalEulerAngles(engine::Vec3(0));
    }
    if (drone) {
        // Stops a climb still under way, so it neither moves a destroyed drone nor reaches Finish.
        engine::tween::Kill(drone->GetTransform());
        PrefabsManager::Destroy(drone.Get());
        drone = {};
    }
}

} // namespace game

/*
 * Keeps its object inactive, with a sign standing in for it, until the train level reaches
 * needLevel. Creation, enabling and each raise of OnUpgradeLevel lead to CheckUnlock, which
 * decides between the two outcomes. Once unlocked, it drops the sign and the subscription and
 * ignores further checks.
 */
#include "game/travel/train/TrainLevelLock.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/travel/train/Carriage.h"
#include "game/travel/train/TrainBaseManager.h"

namespace game {

ENGINE_REGISTER(TrainLevelLock);

void TrainLevelLock::Describe(engine::Type<TrainLevelLock>& type) {
    type.Field("needLevel", &TrainLevelLock::needLevel);
    type.Field("offset", &TrainLevelLock::offset);
    type.Field("scale", &TrainLevelLock::scale);
}

// The component lives on the object it hides, so it is created while the object is still active.
void TrainLevelLock::WhenCreated() {
    initialized = true;
    TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainLevelLock::CheckUnlock});
    TrainBaseManager::OnUpgradeLevel.Add({this, &TrainLevelLock::CheckUnlock});
    CheckUnlock();
}

void TrainLevelLock::WhenEnabled() {
    // Something else may switch the object on while the level is still too low; the check hides it
    // again.
    if (initialized && !unlocked) CheckUnlock();
}

void TrainLevelLock::WhenDestroyed() {
    TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainLevelLock::CheckUnlock});
    if (lockViewInstance) PrefabsManager::Destroy(&lockViewInstance->GetObject());
}

void TrainLevelLock::CheckUnlock() {
    if (unlocked) return;
    if (TrainBaseManager::CurrentLevel() >= needLevel) {
        // Set before SetActive, which can run WhenEnabled: that must find the lock already open.
        unlocked = true;
        TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainLevelLock::CheckUnlock});
        if (lockViewInstance) PrefabsManager::Destroy(&lockViewInstance->GetObject());
        lockViewInstance = {};
        GetObject().SetActive(true);
        return;
    }
    GetObject().SetActive(false);
    if (lockViewInstance) return;
    // Under the object's parent, because a child of the hidden object would be hidden with it.
    PrefabComponent* sign = PrefabsManager::Instantiate(TrainLevelLockView::TemplateKey, GetObject().Parent());
    auto* view = sign ? sign->GetObject().Get<TrainLevelLockView>() : nullptr;
    if (!view) return;
    lockViewInstance = engine::Ref<TrainLevelLockView>(view);
    // Levels count from 0 but read from 1: a needLevel of 2 shows 3.
    view->SetLevel(needLevel + 1);
    const engine::Transform& at = GetTransform();
    view->GetTransform().SetPositionAndRotation(at.Position() + offset + engine::axis::Up * kLockAbove, at.Rotation());
    view->GetTransform().SetLocalScale(scale);
    view->GetObject().SetActive(true);
}

} // namespace game

/*
 * Shows or hides its object, and an optional spawned prefab, as a condition turns true or false.
 * Initialization hides the object, starts tracking and applies the first value at once; later
 * reports come through OnReport, where a change to true may wait for activationDelay. isActiveNow
 * holds the last accepted value, so it can already be true while the object still waits to appear.
 */
#include "game/quests/conditions/InGameEventObject.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(InGameEventObject);

void InGameEventObject::Describe(engine::Type<InGameEventObject>& type) {
    type.Field("QuestCondition", &InGameEventObject::QuestCondition);
    type.Field("description", &InGameEventObject::description);
    type.Field("prefab", &InGameEventObject::prefab);
    type.Field("onActivate", &InGameEventObject::onActivate);
    type.Field("onActivateInPlay", &InGameEventObject::onActivateInPlay);
    type.Field("onDeactivate", &InGameEventObject::onDeactivate);
    type.Field("activationDelay", &InGameEventObject::activationDelay);
}

void InGameEventObject::WhenCreated() { setUp.Arm({this, &InGameEventObject::Initialization}); }

void InGameEventObject::Initialization() {
    if (initialized) return;
    setUp.Disarm();
    initialized = true;
    if (!QuestCondition) return;
    // Hidden here because a first value equal to isActiveNow returns early in OnConditionStatus
    // and would leave the object as it was.
    Deactivate(true);
    QuestCondition->StartTrack({this, &InGameEventObject::OnReport});
    OnConditionStatus(QuestCondition->ConditionIsTrue(), true);
}

void InGameEventObject::OnReport(bool value) { OnConditionStatus(value, false); }

void InGameEventObject::OnConditionStatus(bool value, bool fromInitialization) {
    if (value == isActiveNow) return;
    isActiveNow = value;
    // Drops a pending activation: with a delay of 2, true at 0 and false at 1 does not show the
    // object. A repeated true returns above and does not restart the wait.
    activationDelayData.Cancel();
    if (!value) {
        Deactivate(false);
        return;
    }
    if (fromInitialization) {
        Activate();
        return;
    }
    if (activationDelay <= 0) {
        ActivateInPlay();
        return;
    }
    activationDelayData = DelayCallManager::DelayCall({this, &InGameEventObject::ActivateInPlay}, activationDelay);
}

void InGameEventObject::ActivateInPlay() {
    Activate();
    onActivateInPlay.Raise();
}

void InGameEventObject::Activate() {
    GetObject().SetActive(true);
    if (!prefab.name.empty()) {
        if (PrefabComponent* made = PrefabsManager::Instantiate(prefab.name, nullptr)) {
            spawnedObject = made->GetObject();
            made->GetTransform().SetPosition(GetTransform().Position());
        }
    }
    onActivate.Raise();
}

void InGameEventObject::Deactivate(bool fromInitialization) {
    GetObject().SetActive(false);
    if (engine::Object* spawned = spawnedObject.Get()) PrefabsManager::Destroy(spawned);
    // Cleared so that later clean-up does not destroy the same prefab again.
    spawnedObject = {};
    if (!fromInitialization) onDeactivate.Raise();
}

void InGameEventObject::WhenDestroyed() {
    setUp.Disarm();
    // The subscription and the pending delay must both end here, since either would call into a
    // destroyed component.
    if (QuestCondition) QuestCondition->OnDestroy();
    activationDelayData.Cancel();
    if (engine::Object* spawned = spawnedObject.Get()) PrefabsManager::Destroy(spawned);
}

} // namespace game

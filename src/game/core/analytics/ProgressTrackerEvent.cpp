#include "game/core/analytics/ProgressTrackerEvent.h"

#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(ProgressTrackerEvent);

namespace {

constexpr int kLevelIndexStep = 100;

struct State {
    engine::OrderedMap<ProgressTrackerType, engine::Event<>*> actionsByType;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

IProgressTrackerObject* Watchable(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<IProgressTrackerObject*>(component.Get());
}

} // namespace

void ProgressTrackerEvent::Describe(engine::Type<ProgressTrackerEvent>& type) {
    type.Field("type", &ProgressTrackerEvent::type);
    type.Field("EventName", &ProgressTrackerEvent::EventName);
    type.Field("trackedObjectComponent", &ProgressTrackerEvent::trackedObjectComponent);
    type.Field("waitForComplete", &ProgressTrackerEvent::waitForComplete);
    type.Field("uniqueId", &ProgressTrackerEvent::uniqueId);
    type.Field("sceneGUID", &ProgressTrackerEvent::sceneGUID);
}

void ProgressTrackerEvent::BindKind(ProgressTrackerType kind, engine::Event<>& event) {
    S().actionsByType[kind] = &event;
}

void ProgressTrackerEvent::UnbindAll() { S().actionsByType.Clear(); }

std::string ProgressTrackerEvent::UniqueId() const {
    return uniqueId + "_" + std::to_string(LevelsManager::GetLevelId());
}

std::string ProgressTrackerEvent::SaveGroup() const {
    return std::string(SAVE_KEY) + "_" + std::to_string(LevelsManager::GetLevelId());
}

bool ProgressTrackerEvent::IsComplete() const { return SaveLoadDataManager::LoadValue<bool>(SaveGroup(), UniqueId()); }

void ProgressTrackerEvent::WhenCreated() {
    if (IsComplete()) return;
    if (type != ProgressTrackerType::TrackedObject) {
        if (engine::Event<>** event = S().actionsByType.Find(type))
            (*event)->Add({this, &ProgressTrackerEvent::SendAnalytics});
        return;
    }
    IProgressTrackerObject* tracked = Watchable(trackedObjectComponent);
    if (!tracked) return;
    TrackedObject = trackedObjectComponent;
    tracked->ProgressTrackerSubscribeOnCompleteEvent({this, &ProgressTrackerEvent::SendAnalytics});
}

void ProgressTrackerEvent::SendAnalytics() {
    if (IsComplete()) return;
    if (const ProgressTrackerEvent* before = waitForComplete.Get(); before && !before->IsComplete()) return;
    ProgressTracker::SendAnalytics(*this, IsPreviousLevelEvent());
    SaveLoadDataManager::SaveValue(SaveGroup(), UniqueId(), true);
    Unsubscribe();
}

void ProgressTrackerEvent::Unsubscribe() {
    // The tracked object may be gone already at a scene unload; then there is nothing to detach from.
    if (IProgressTrackerObject* tracked = Watchable(TrackedObject))
        tracked->ProgressTrackerUnsubscribeOnCompleteEvent({this, &ProgressTrackerEvent::SendAnalytics});
    TrackedObject.Reset();
    if (type == ProgressTrackerType::TrackedObject) return;
    if (engine::Event<>** event = S().actionsByType.Find(type))
        (*event)->Remove({this, &ProgressTrackerEvent::SendAnalytics});
}

void ProgressTrackerEvent::WhenDestroyed() { Unsubscribe(); }

void ProgressTracker::SendAnalytics(const ProgressTrackerEvent& marker, bool previousLevel) {
    const int level = LevelsManager::GetLevelId();
    const int index = (previousLevel ? level - 1 : level) * kLevelIndexStep + marker.GetObject().SiblingIndex();
    Analytics::CustomEvent("Progress", {{"Level", level}, {"Event", marker.EventName}, {"Index", index}});
}

} // namespace game

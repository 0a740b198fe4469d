/*
 * Connects each level marker to its trigger and reports progress when that trigger fires. On
 * creation an unreported marker subscribes SendAnalytics either to its tracked object or to a
 * static event looked up by kind. A firing passes the completion checks, goes out through
 * ProgressTracker, is saved as done and ends the subscription. Destruction also unsubscribes, so
 * no event keeps a callback to a dead marker.
 */
#include "game/core/analytics/ProgressTrackerEvent.h"

#include "engine/base/OrderedMap.h"
#include "engine/scene/Object.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/EventHandlersCreator.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(ProgressTrackerEvent);

namespace {

// Spaces the index ranges of levels: sibling positions 0 to 99 stay within one level's range,
// while 100 would equal the next level's first index.
constexpr int kLevelIndexStep = 100;

struct State {
    engine::OrderedMap<ProgressTrackerType, EventHandlers> actionsByType;
};

State* state = nullptr;

// Fills the table on first use. TrackedObject has no entry because its markers subscribe to an
// object instead.
State& S() {
    if (!state) {
        state = new State();
        auto& kinds = state->actionsByType;
        kinds[ProgressTrackerType::TrainUpgrade] =
            EventHandlersCreator::CreateHandlers("TrainBaseManager", "OnUpgradeLevel");
        kinds[ProgressTrackerType::TrainQuestComplete] =
            EventHandlersCreator::CreateHandlers("TrainQuestManager", "OnCompleteQuest");
        kinds[ProgressTrackerType::TrainStartMove] =
            EventHandlersCreator::CreateHandlers("TrainMoveManager", "OnStartMove");
        kinds[ProgressTrackerType::TrainSleep] = EventHandlersCreator::CreateHandlers("TrainBed", "OnUseBed");
        kinds[ProgressTrackerType::EventStart] = EventHandlersCreator::CreateHandlers("ActiveEvents", "OnStartEvent");
        kinds[ProgressTrackerType::EventComplete] =
            EventHandlersCreator::CreateHandlers("ActiveEvents", "OnFinishEvent");
    }
    return *state;
}

// Gives null both for a kind without an entry and for one whose event name was not found, so
// callers need one check.
const EventHandlers* Handlers(ProgressTrackerType kind) {
    const EventHandlers* handlers = S().actionsByType.Find(kind);
    return handlers && *handlers ? handlers : nullptr;
}

IProgressTrackerObject* Watchable(const engine::Ref<IProgressTrackerObject>& tracked) { return tracked.Get(); }

} // namespace

void ProgressTrackerEvent::Describe(engine::Type<ProgressTrackerEvent>& type) {
    type.Field("type", &ProgressTrackerEvent::type);
    type.Field("EventName", &ProgressTrackerEvent::EventName);
    type.Field("trackedObjectComponent", &ProgressTrackerEvent::trackedObjectComponent);
    type.Field("waitForComplete", &ProgressTrackerEvent::waitForComplete);
    type.Field("uniqueId", &ProgressTrackerEvent::uniqueId);
    type.Field("sceneGUID", &ProgressTrackerEvent::sceneGUID);
}

// With uniqueId "bed" on level 4 this gives "bed_4". The level is read at each call, so the key
// follows the current level.
std::string ProgressTrackerEvent::UniqueId() const {
    return uniqueId + "_" + std::to_string(LevelsManager::GetLevelId());
}

std::string ProgressTrackerEvent::SaveGroup() const {
    return std::string(SAVE_KEY) + "_" + std::to_string(LevelsManager::GetLevelId());
}

bool ProgressTrackerEvent::IsComplete() const { return SaveLoadDataManager::LoadValue<bool>(SaveGroup(), UniqueId()); }

void ProgressTrackerEvent::WhenCreated() {
    // A marker that has already reported on this level never subscribes.
    if (IsComplete()) return;
    if (type != ProgressTrackerType::TrackedObject) {
        if (const EventHandlers* handlers = Handlers(type))
            handlers->subscribe({this, &ProgressTrackerEvent::SendAnalytics});
        return;
    }
    IProgressTrackerObject* tracked = Watchable(trackedObjectComponent);
    if (!tracked) return;
    // Remembered so that Unsubscribe detaches from the object actually subscribed to; it stays
    // empty for the other kinds.
    TrackedObject = trackedObjectComponent;
    tracked->ProgressTrackerSubscribeOnCompleteEvent({this, &ProgressTrackerEvent::SendAnalytics});
}

void ProgressTrackerEvent::SendAnalytics() {
    // Checked again at firing, because the flag is keyed by uniqueId and another marker sharing it
    // may have reported since.
    if (IsComplete()) return;
    // An ignored firing is not remembered: the marker stays subscribed and needs another firing
    // after the awaited one has reported.
    if (const ProgressTrackerEvent* before = waitForComplete.Get(); before && !before->IsComplete()) return;
    ProgressTracker::SendAnalytics(*this, IsPreviousLevelEvent());
    SaveLoadDataManager::SaveValue(SaveGroup(), UniqueId(), true);
    Unsubscribe();
}

// Can run twice for one marker, after its report and again on destruction. It must build the same
// object and method pair as WhenCreated, or the callback would not be found.
void ProgressTrackerEvent::Unsubscribe() {
    // The tracked object may be gone already at a scene unload; then there is nothing to detach from.
    if (IProgressTrackerObject* tracked = Watchable(TrackedObject))
        tracked->ProgressTrackerUnsubscribeOnCompleteEvent({this, &ProgressTrackerEvent::SendAnalytics});
    TrackedObject.Reset();
    if (type == ProgressTrackerType::TrackedObject) return;
    if (const EventHandlers* handlers = Handlers(type))
        handlers->unsubscribe({this, &ProgressTrackerEvent::SendAnalytics});
}

void ProgressTrackerEvent::WhenDestroyed() { Unsubscribe(); }

void ProgressTracker::SendAnalytics(const ProgressTrackerEvent& marker, bool previousLevel) {
    const int level = LevelsManager::GetLevelId();
    // On level 3 at sibling position 7 the index is 307, or 207 for a previous-level event.
    // "Level" still carries 3 in both cases.
    const int index = (previousLevel ? level - 1 : level) * kLevelIndexStep + marker.GetObject().SiblingIndex();
    Analytics::CustomEvent("Progress", {{"Level", level}, {"Event", marker.EventName}, {"Index", index}});
}

} // namespace game

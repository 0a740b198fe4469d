// Markers that designers place in level scenes: each reports one moment of the player's progress as the analytics
// event "Progress", once per level, also across restarts.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// What a marker waits for: a tracked object's completion, or one of the train's and timed events' moments.
ENGINE_ENUM(ProgressTrackerType, int, TrackedObject = 0, TrainUpgrade = 1, TrainQuestComplete = 2, TrainStartMove = 3,
            TrainSleep = 4, EventStart = 5, EventComplete = 6);

/// Something a TrackedObject marker can watch: it calls the callback at its own moment of completion.
class IProgressTrackerObject {
public:
    virtual ~IProgressTrackerObject() = default;
    /// `callback` is called at the completion moment until unsubscribed.
    virtual void ProgressTrackerSubscribeOnCompleteEvent(engine::Callback<> callback) = 0;
    /// Removes an equal callback; nothing when there is none.
    virtual void ProgressTrackerUnsubscribeOnCompleteEvent(const engine::Callback<>& callback) = 0;
};

/// The usual way to be watchable: the owner calls `ProgressTrackerComplete` at its moment of completion.
class ProgressTrackerObject : public IProgressTrackerObject {
public:
    void ProgressTrackerSubscribeOnCompleteEvent(engine::Callback<> callback) override {
        progressTrackerComplete.Add(std::move(callback));
    }
    void ProgressTrackerUnsubscribeOnCompleteEvent(const engine::Callback<>& callback) override {
        progressTrackerComplete.Remove(callback);
    }

protected:
    /// Each marker watching hears it on its own; a failing one does not stop the rest.
    void ProgressTrackerComplete() { progressTrackerComplete.RaiseGuarded(); }

private:
    engine::Event<> progressTrackerComplete;
};

/// A scene component. Reports once per level: the flag is saved under ("ProgressTrackerEvent_" + level id,
/// UniqueId). A marker with `waitForComplete` ignores firings until that marker has reported.
class ProgressTrackerEvent final : public engine::Component {
public:
    static void Describe(engine::Type<ProgressTrackerEvent>& type);

    static constexpr std::string_view SAVE_KEY = "ProgressTrackerEvent";

    ProgressTrackerType type = ProgressTrackerType::TrackedObject;
    std::string EventName;
    /// For TrackedObject: the first component on that object that can be watched.
    engine::Ref<IProgressTrackerObject> trackedObjectComponent;
    engine::Ref<ProgressTrackerEvent> waitForComplete;
    std::string uniqueId;
    /// Authoring note; nothing reads it.
    std::string sceneGUID;

    /// uniqueId + "_" + the current level id.
    std::string UniqueId() const;
    /// Reported on the current level.
    bool IsComplete() const;
    /// The completion handler.
    void SendAnalytics();
    /// Detaches from the tracked object (when still there) and from the kind's event.
    void Unsubscribe();
    /// True for the kinds that report the level just left.
    bool IsPreviousLevelEvent() const { return type == ProgressTrackerType::TrainSleep; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    std::string SaveGroup() const;

    engine::Ref<IProgressTrackerObject> TrackedObject;
};

/// Builds and sends the "Progress" event.
class ProgressTracker {
public:
    /// "Level", "Event" and "Index" = (level, or level - 1 for the previous level) x 100 + the marker's position
    /// among its siblings.
    static void SendAnalytics(const ProgressTrackerEvent& marker, bool previousLevel);
};

} // namespace game

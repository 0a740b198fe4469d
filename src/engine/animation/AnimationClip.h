// Key frames on named child transforms, and the timed events that attacks, mining and chests wait for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace engine {

/// A value at a moment of the clip, in seconds from its start.
template <class T>
struct Key {
    float time = 0;
    T value{};
};

/// Everything a clip does to one transform below the animated object.
struct ClipTrack {
    /// From the animated object: "Body/ArmL"; empty for the object itself.
    std::string path;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
};

/// A moment of the clip that game code hears: by name through the animator's event, and by calling an action
/// on the animated object's components.
struct ClipEvent {
    /// Seconds from the clip's start, 0 to its length.
    float time = 0;
    std::string name;
    /// The type and action to call, "AnimationEventsHandler.SendAnimationEvent"; empty for none.
    std::string callType;
    std::string callAction;
    /// The action's argument; null for none.
    Value argument;
};

/// Shared and never changed once read; animators hold it through shared pointers.
class AnimationClip {
public:
    /// Reads `{length, loop, tracks: {path: {position|rotation|scale: [[time, x, y, z], ...]}}, events: [...]}`;
    /// rotations are Euler degrees. Throws ContentError naming the line of the first mistake.
    static std::shared_ptr<AnimationClip> Read(std::string name, const Value& value);

    std::string name;
    /// Seconds; the last key's time unless given.
    float length = 0;
    bool loop = true;
    std::vector<ClipTrack> tracks;
    /// Sorted by time, authored order kept among equal times.
    std::vector<ClipEvent> events;

    /// Adds an event, keeping the order by time.
    void AddEvent(ClipEvent event);
    /// Sets `length` to the last key's time when it was not given.
    void FitLength();
};

/// The value of the keys at `time`, linear between keys and held beyond the ends; keys must be sorted by time.
Vec3 SampleKeys(const std::vector<Key<Vec3>>& keys, float time);
Quat SampleKeys(const std::vector<Key<Quat>>& keys, float time);

} // namespace engine

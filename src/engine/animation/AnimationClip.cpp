/*
 * Reads clips from parsed content and samples their keys. AnimationClip::Read walks the clip's map
 * and hands each track to ReadTrack and each event to ReadEvent; malformed input ends the read
 * through Fail. It then settles the length and checks the events against it. The sampling
 * functions search by time and rely on the order that ReadKeys enforces, so keys built in code
 * must be sorted too.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

bool IsBefore(float time, const auto& key) { return time < key.time; }

// Finds the first key later than `time` and blends from the one before it: with keys at 1 and 3,
// time 1.5 gives a share of 0.5 / 2 = 0.25. Where two keys share a time, that exact time takes the
// later one.
template <class T, class Blend>
T Sample(const std::vector<Key<T>>& keys, float time, Blend blend) {
    if (keys.empty()) return T{};
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return IsBefore(t, k); });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key<T>& before = *(after - 1);
    const float span = after->time - before.time;
    return blend(before.value, after->value, span > 0 ? (time - before.time) / span : 1.0f);
}

template <class T>
void ReadKeys(const Value& list, std::vector<Key<T>>& out) {
    if (!list.IsList()) list.Fail("a list of keys [time, x, y, z]");
    for (const Value& key : list.AsList()) {
        if (!key.IsList() || key.Size() != 4) key.Fail("a key [time, x, y, z]");
        const Value::List& numbers = key.AsList();
        const Vec3 v{numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()};
        Key<T> read;
        read.time = numbers[0].AsFloat();
        // Equal times pass, so a value can jump; a step back in time would break the binary search
        // in Sample.
        if (!out.empty() && read.time < out.back().time) key.Fail("keys in order of time");
        if constexpr (std::is_same_v<T, Quat>)
            read.value = Euler(v);
        else
            read.value = v;
        out.push_back(read);
    }
}

ClipTrack ReadTrack(const std::string& path, const Value& value) {
    ClipTrack track;
    track.path = path;
    if (!value.IsMap()) value.Fail("a map of position, rotation and scale keys");
    for (const Value::Entry& channel : value.AsMap()) {
        if (channel.key == "position")
            ReadKeys(channel.value, track.position);
        else if (channel.key == "rotation")
            ReadKeys(channel.value, track.rotation);
        else if (channel.key == "scale")
            ReadKeys(channel.value, track.scale);
        else
            channel.value.Fail("position, rotation or scale (not " + channel.key + ")");
    }
    return track;
}

ClipEvent ReadEvent(const Value& value) {
    ClipEvent event;
    const Value* time = value.Find("time");
    if (!value.IsMap() || !time) value.Fail("an event {time, name} or {time, call: Type.Action, with}");
    event.time = time->AsFloat();
    if (const Value* name = value.Find("name")) event.name = name->AsText();
    if (const Value* call = value.Find("call")) {
        const std::string text = call->AsText();
        // Splits at the first dot, with text needed on both sides: "Door.Open" gives Door and
        // Open, "A.B.C" gives A and B.C, while ".Open" and "Door." fail.
        const std::size_t dot = text.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) call->Fail("Type.Action");
        event.callType = text.substr(0, dot);
        event.callAction = text.substr(dot + 1);
    }
    if (const Value* with = value.Find("with")) event.argument = *with;
    // A name and a call may stand together; an event with neither would have nothing to raise or
    // call.
    if (event.name.empty() && event.callType.empty()) value.Fail("an event with a name or a call");
    return event;
}

} // namespace

Vec3 SampleKeys(const std::vector<Key<Vec3>>& keys, float time) {
    return Sample(keys, time, [](Vec3 a, Vec3 b, float t) { return a + (b - a) * t; });
}

Quat SampleKeys(const std::vector<Key<Quat>>& keys, float time) {
    // Rotations without keys give no turn; T{} in Sample is not relied on to be the identity.
    if (keys.empty()) return Quat(1, 0, 0, 0);
    return Sample(keys, time, [](Quat a, Quat b, float t) { return Slerp(a, b, t); });
}

void AnimationClip::AddEvent(ClipEvent event) {
    // Searching for the first later event, not the first equal one, is what puts a newcomer behind
    // those of its own time.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void AnimationClip::FitLength() {
    // A length of 0 counts as not given. The back of each channel is its latest key because keys
    // are sorted. Events count too: keys ending at 2 and an event at 2.5 give 2.5.
    if (length > 0) return;
    for (const ClipTrack& track : tracks) {
        if (!track.position.empty()) length = std::max(length, track.position.back().time);
        if (!track.rotation.empty()) length = std::max(length, track.rotation.back().time);
        if (!track.scale.empty()) length = std::max(length, track.scale.back().time);
    }
    for (const ClipEvent& event : events) length = std::max(length, event.time);
}

std::shared_ptr<AnimationClip> AnimationClip::Read(std::string name, const Value& value) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    if (!value.IsMap()) value.Fail("a clip {length, loop, tracks, events}");
    for (const Value::Entry& entry : value.AsMap()) {
        if (entry.key == "length")
            clip->length = entry.value.AsFloat();
        else if (entry.key == "loop")
            clip->loop = entry.value.AsBool();
        else if (entry.key == "tracks") {
            if (!entry.value.IsMap()) entry.value.Fail("a map of child paths to keys");
            for (const Value::Entry& track : entry.value.AsMap())
                clip->tracks.push_back(ReadTrack(track.key == "." ? std::string() : track.key, track.value));
        } else if (entry.key == "events") {
            if (!entry.value.IsList()) entry.value.Fail("a list of events");
            for (const Value& event : entry.value.AsList()) clip->AddEvent(ReadEvent(event));
        } else
            entry.value.Fail("length, loop, tracks or events (not " + entry.key + ")");
    }
    // Waits until the loop is done, since the map may list the length after the tracks or events.
    // With length 2 given, an event at 2.5 fails below; with none given, the length has grown to
    // cover it.
    clip->FitLength();
    if (clip->length < 0) value.Fail("a clip whose length is not negative");
    for (const ClipEvent& event : clip->events)
        if (event.time < 0 || event.time > clip->length) value.Fail("events within the clip's length");
    return clip;
}

} // namespace engine

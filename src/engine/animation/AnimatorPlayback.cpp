// How an animator's states move on: time, events, transitions and cross-fades.
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Closer than this to a blend child's position, that child plays alone.
constexpr float kOnTheSpot = 1e-5f;

} // namespace

// Works in three steps: move the states of each layer and collect due events, build one pose from
// the layers, then apply it and fire the events. Zero seconds still tests transitions and sets the
// pose.
void Animator::Advance(float seconds) {
    if (!controller_ || seconds < 0) return;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayerRun& run = layers_[static_cast<std::size_t>(layer)];
        AdvanceState(layer, run.current, seconds);
        // During a fade both states move on and no transition is tested. The one faded to keeps
        // its phase when it becomes current, so it plays on without a jump.
        if (run.next.state >= 0) {
            AdvanceState(layer, run.next, seconds);
            run.fadeElapsed += seconds;
            if (run.fadeElapsed >= run.fadeSeconds) {
                run.current = run.next;
                run.next = {};
            }
        } else {
            TakeTransition(layer);
        }
    }
    Pose& pose = Scratched().frame;
    // Starts from rest rather than from the last frame, so a joint that no clip moves now goes
    // back to rest and blends do not pile up over time.
    pose = RestPose();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
        const float weight = LayerWeight(layer);
        // The layer's time, events and transitions have already run above; without weight just its
        // pose is left out.
        if (weight <= 0) continue;
        Pose& own = Scratched().layer;
        // Begins with the result of the layers below, so joints that this layer's clips leave
        // alone keep it.
        own = pose;
        SampleState(layer, run.current, own);
        if (run.next.state >= 0) {
            Pose& next = Scratched().next;
            next = pose;
            SampleState(layer, run.next, next);
            // 0.1 s into a 0.4 s fade mixes in 0.25 of the next state.
            Blend(own, next, run.fadeSeconds > 0 ? Clamp01(run.fadeElapsed / run.fadeSeconds) : 1.0f, nullptr);
        }
        // LayerMoves is asked after the sampling, which can bind new joints that its list has to
        // cover.
        Blend(pose, own, weight, LayerMoves(layer));
    }
    Apply(pose);

    // Events go out once the pose is set, so that a listener sees the frame it belongs to; a listener may switch
    // states or this animator off.
    const std::vector<PendingEvent> due = std::exchange(pending_, {});
    for (const PendingEvent& event : due) {
        // Asked before each event, as the listener of the last one may have turned the animator
        // off; the rest of the due events are then dropped.
        if (!IsActiveAndEnabled()) return;
        Fire(event.clip->events[event.index]);
    }
}

const AnimationClip* Animator::ClipFor(const std::shared_ptr<const AnimationClip>& clip) const {
    return SharedClipFor(clip).get();
}

// An override is found by the name of the clip it replaces. The result refers to the argument or
// to the stored override, so it must not outlive them.
const std::shared_ptr<const AnimationClip>&
Animator::SharedClipFor(const std::shared_ptr<const AnimationClip>& clip) const {
    if (clip && !overrideClips_.Empty())
        if (const auto* replacement = overrideClips_.Find(clip->name)) return *replacement;
    return clip;
}

void Animator::BlendWeights(const StateInfo& state, std::vector<float>& weights) const {
    weights.assign(state.blend.size(), 0.0f);
    if (state.blend.empty()) return;
    const Vec2 at{values_.at(static_cast<std::size_t>(state.blendX)),
                  state.blendY >= 0 ? values_.at(static_cast<std::size_t>(state.blendY)) : 0.0f};
    if (state.blendY < 0) {
        // Between the two neighbours on the line, held at the ends.
        int below = -1, above = -1;
        for (std::size_t i = 0; i < state.blend.size(); ++i) {
            const float x = state.blend[i].position.x;
            const int index = static_cast<int>(i);
            if (x <= at.x && (below < 0 || x > state.blend[static_cast<std::size_t>(below)].position.x)) below = index;
            if (x >= at.x && (above < 0 || x < state.blend[static_cast<std::size_t>(above)].position.x)) above = index;
        }
        // The same index on both sides means the value is exactly on a child; a missing side means
        // it lies beyond an end. After this, low is less than high and the division below is never
        // by zero.
        if (below < 0 || above < 0 || below == above) {
            weights[static_cast<std::size_t>(below < 0 ? above : below)] = 1;
            return;
        }
        const float low = state.blend[static_cast<std::size_t>(below)].position.x;
        const float high = state.blend[static_cast<std::size_t>(above)].position.x;
        // With children at 0, 2 and 6 and a value of 3, t is (3 - 2) / (6 - 2) = 0.25 and the
        // weights are 0, 0.75 and 0.25.
        const float t = (at.x - low) / (high - low);
        weights[static_cast<std::size_t>(below)] = 1 - t;
        weights[static_cast<std::size_t>(above)] = t;
        return;
    }
    // Inverse square distance on the plane: smooth, and exact on each child's own spot.
    float total = 0;
    for (std::size_t i = 0; i < state.blend.size(); ++i) {
        const Vec2 offset = state.blend[i].position - at;
        // Already squared, so its inverse is the weight. For children at (0, 0) and (1, 0) and a
        // point at (0.25, 0), 0.0625 and 0.5625 give 16 and about 1.78, which the total turns into
        // 0.9 and 0.1.
        const float distance = glm::dot(offset, offset);
        if (distance < kOnTheSpot) {
            // Clears what was written for earlier children; returning here also avoids dividing by
            // a distance near zero.
            std::fill(weights.begin(), weights.end(), 0.0f);
            weights[i] = 1;
            return;
        }
        weights[i] = 1 / distance;
        total += weights[i];
    }
    for (float& weight : weights) weight /= total;
    return;
}

// Seconds of one pass at rate 1, or 0 without a clip. A blend takes the weighted mean: clips of 1
// s and 2 s at 0.75 and 0.25 last 1.25 s. Overwrites the scratch weights.
float Animator::StateLength(const StateInfo& state) const {
    if (state.blend.empty()) {
        const AnimationClip* clip = ClipFor(state.clip);
        return clip ? clip->length : 0.0f;
    }
    std::vector<float>& weights = Scratched().weights;
    BlendWeights(state, weights);
    float length = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (const AnimationClip* clip = ClipFor(state.blend[i].clip)) length += weights[i] * clip->length;
    return length;
}

void Animator::AdvanceState(int layer, StateRun& run, float seconds) {
    const StateInfo& state = StateOf(layer, run);
    const float length = StateLength(state);
    float rate = state.speed * speed;
    if (state.speedParameter >= 0) rate *= values_.at(static_cast<std::size_t>(state.speedParameter));
    // At a rate of 0 or less the state stands still and sends no events; a zero length must not
    // reach the division below.
    if (length <= 0 || rate <= 0) return;

    const std::shared_ptr<const AnimationClip>* heardClip = &SharedClipFor(state.clip);
    if (!state.blend.empty()) {
        // Of a blend, only the clip that counts most is heard, so an event comes once however many clips mix.
        std::vector<float>& weights = Scratched().weights;
        BlendWeights(state, weights);
        const auto loudest = std::max_element(weights.begin(), weights.end()) - weights.begin();
        heardClip = &SharedClipFor(state.blend[static_cast<std::size_t>(loudest)].clip);
    }
    const std::shared_ptr<const AnimationClip>& heard = *heardClip;
    // The heard clip decides for the whole blend whether it loops.
    const bool loops = heard && heard->loop;
    const float from = run.phase;
    const float to = from + seconds * rate / length;
    if (!loops) {
        // Already at its end, so the events there are not sent again.
        if (from >= 1) return;
        if (heard) CollectEvents(heard, from, to);
        run.phase = std::min(to, 1.0f);
        return;
    }
    if (heard) CollectEvents(heard, from, to);
    // Moving from 0.9 to 2.3 adds two passes and leaves a phase of 0.3.
    const float whole = std::floor(to);
    run.passes += static_cast<int>(whole);
    run.phase = to - whole;
}

// Every event in [from, to) of the state's passes, `from` inside the first; the end of a clip that does not loop
// is included, as it is never passed.
void Animator::CollectEvents(const std::shared_ptr<const AnimationClip>& clip, float from, float to) {
    if (clip->length <= 0 || clip->events.empty()) return;
    const int lastPass = clip->loop ? static_cast<int>(std::floor(to)) : 0;
    for (int pass = 0; pass <= lastPass; ++pass)
        for (std::size_t i = 0; i < clip->events.size(); ++i) {
            // In units of passes, like from and to. From 0.9 to 2.3, an event a quarter into a
            // looping clip lies at 0.25, 1.25 and 2.25 and is collected twice.
            const float at = static_cast<float>(pass) + clip->events[i].time / clip->length;
            const bool inside = from <= at && at < to;
            const bool atTheEnd = !clip->loop && at >= 1 && from < 1 && to >= 1;
            if (inside || atTheEnd) pending_.push_back({clip, i});
        }
}

bool Animator::Holds(const Condition& condition) const {
    const float value = values_.at(static_cast<std::size_t>(condition.parameter));
    switch (condition.test) {
    case ConditionTest::True:
        return value != 0;
    case ConditionTest::False:
        return value == 0;
    case ConditionTest::Greater:
        return value > condition.threshold;
    case ConditionTest::Less:
        return value < condition.threshold;
    case ConditionTest::Equal:
        return value == condition.threshold;
    case ConditionTest::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

void Animator::TakeTransition(int layer) {
    const LayerInfo& info = controller_->layers[static_cast<std::size_t>(layer)];
    const StateRun& current = layers_[static_cast<std::size_t>(layer)].current;
    for (const TransitionInfo& transition : info.transitions) {
        // An any-state transition is skipped while its target is current, or it would restart that
        // state as long as its conditions hold. A transition from a state to itself is allowed.
        if (transition.from >= 0 ? transition.from != current.state : transition.to == current.state) continue;
        // Two passes and a quarter count as 2.25. For an any-state transition this is the time of
        // whichever state is current.
        if (transition.exitTime && static_cast<float>(current.passes) + current.phase < *transition.exitTime) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](const Condition& c) { return Holds(c); }))
            continue;
        // Cleared only once every condition holds, so a failed transition leaves its triggers set.
        // Layers share values_, so a trigger used up here is gone for the layers after this one.
        for (const Condition& condition : transition.conditions)
            if (controller_->parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger)
                values_[static_cast<std::size_t>(condition.parameter)] = 0;
        Switch(layer, transition.to, transition.duration);
        return;
    }
}

// Starts the state at phase 0. A timed switch during a fade replaces the state being faded to and
// begins the fade again from current.
void Animator::Switch(int layer, int state, float seconds) {
    LayerRun& run = layers_.at(static_cast<std::size_t>(layer));
    if (seconds <= 0) {
        run.current = {state, 0, 0};
        run.next = {};
        return;
    }
    run.next = {state, 0, 0};
    run.fadeSeconds = seconds;
    run.fadeElapsed = 0;
}

void Animator::Fire(const ClipEvent& event) {
    if (!event.name.empty()) clipEvents_.RaiseGuarded(event.name);
    if (event.callType.empty()) return;
    const TypeInfo* type = Types::Find(event.callType);
    if (!type) {
        Log::Error("{}: a clip event calls {}.{}, but there is no such type", DebugName(), event.callType,
                   event.callAction);
        return;
    }
    bool called = false;
    Object& object = GetObject();
    // Goes by index and asks for the size each time, because an action may add or remove
    // components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        const TypeInfo* own = component->GetTypeInfo();
        if (!own || !own->IsA(*type) || !component->IsActiveAndEnabled()) continue;
        // The start of the whole object, which can differ from the address of its Component base.
        // FindAction gets a pointer to it and so can adjust what invoke receives.
        void* owner = dynamic_cast<void*>(component);
        const ActionInfo* action = own->FindAction(event.callAction, &owner);
        if (!action) {
            Log::Error("{}: a clip event calls {}.{}, which is not a described action", DebugName(), event.callType,
                       event.callAction);
            return;
        }
        called = true;
        Guarded("clip event", component,
                [&] { action->invoke(owner, event.argument.IsNull() ? nullptr : &event.argument); });
    }
    if (!called)
        Log::Warning("{}: no enabled {} hears the clip event {}", DebugName(), event.callType, event.callAction);
}

} // namespace engine

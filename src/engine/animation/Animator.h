// Plays a controller's states on the transforms below its object, and raises the clips' events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// Advanced once a frame by scaled time, drawn or not. Disabling it keeps the pose where it is; enabling it again
/// returns every parameter to its default and every layer to its default state.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Null until a controller is set or named in content.
    const AnimatorController* Controller() const { return controller_.get(); }
    /// Starts the controller afresh: defaults, default states; the joints found so far stay bound.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// By name through Animations; throws ContentError when there is none.
    void SetControllerByName(const std::string& name);
    /// Plays `replacement` wherever the controller plays the clip named `original`; null undoes it.
    void OverrideClip(std::string_view original, std::shared_ptr<const AnimationClip> replacement);

    /// Setting an unknown parameter warns and does nothing; reading one gives 0.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    /// The controller's parameters with their defaults; empty without a controller.
    const std::vector<ParameterInfo>& Parameters() const;

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    /// The layer with this name, or -1.
    int LayerIndex(std::string_view name) const;
    /// 0..1; the base layer always counts fully.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Jumps to the state at `normalizedTime` (1.5 is halfway through its second pass); an unknown state is an error.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Blends into the state over `seconds` from its start.
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// The state being left counts as current until a cross-fade ends.
    bool IsInState(std::string_view state, int layer = 0) const;
    /// Empty without a controller or for a layer that does not exist.
    std::string CurrentStateName(int layer = 0) const;
    /// Passes of the current state so far, with the fraction of the one under way.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Multiplies every state's speed; 0 freezes the animator, negative values count as 0.
    float Speed() const { return speed; }
    void SetSpeed(float multiplier) { speed = std::max(multiplier, 0.0f); }

    /// Raised with the name of every named clip event as it passes, after the pose of that frame is set.
    Event<const std::string&>& ClipEvents() { return clipEvents_; }

    /// Another model shown in place of this one, with an animator of its own: while it stands in, parameters set
    /// here are set there as well, plays and state questions are its, and its clip events are raised here too, so
    /// whatever drives this animator drives the model that is shown. Null ends it.
    void SetStandIn(Animator* standIn);
    Animator* StandIn() const { return standIn_.Get(); }

    /// Moves time on by `seconds` now: states, transitions, the pose and then the events. The frame loop calls
    /// it once a frame; tests and tools may call it directly.
    void Advance(float seconds);

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    struct StateRun {
        int state = -1;
        /// The fraction of the current pass, 0..1.
        float phase = 0;
        int passes = 0;
    };
    struct LayerRun {
        StateRun current;
        StateRun next;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        float weight = 1;
    };
    struct Binding {
        std::string path;
        Ref<Transform> transform;
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
        Vec3 restScale{1};
        bool movesPosition = false;
        bool movesRotation = false;
        bool movesScale = false;
    };
    struct Pose {
        std::vector<Vec3> position;
        std::vector<Quat> rotation;
        std::vector<Vec3> scale;
    };
    struct PendingEvent {
        std::shared_ptr<const AnimationClip> clip;
        std::size_t index;
    };

    static void AdvanceAll();
    void ResetToDefaults();
    int Parameter(std::string_view name, bool warn) const;
    /// The state's index on the layer, or -1 after logging what was wrong.
    int StateIndex(std::string_view stateName, int layer) const;
    const AnimationClip* ClipFor(const std::shared_ptr<const AnimationClip>& clip) const;
    const std::shared_ptr<const AnimationClip>& SharedClipFor(const std::shared_ptr<const AnimationClip>& clip) const;
    /// The blend children's weights, into `weights`.
    void BlendWeights(const StateInfo& state, std::vector<float>& weights) const;
    float StateLength(const StateInfo& state) const;
    const StateInfo& StateOf(int layer, const StateRun& run) const;

    void AdvanceState(int layer, StateRun& run, float seconds);
    void CollectEvents(const std::shared_ptr<const AnimationClip>& clip, float from, float to);
    void TakeTransition(int layer);
    bool Holds(const Condition& condition) const;
    void Switch(int layer, int state, float seconds);

    const std::vector<int>& TracksOf(const AnimationClip& clip);
    int Bind(const std::string& path);
    /// The rest pose of every joint bound so far.
    const Pose& RestPose();
    /// Which bindings each masked layer moves, kept as long as no joint is bound anew.
    const std::vector<char>* LayerMoves(int layer);
    void SampleClip(const AnimationClip& clip, float time, Pose& pose);
    void SampleState(int layer, const StateRun& run, Pose& pose);
    /// `moves`, when given, holds the bindings that take part.
    void Blend(Pose& into, const Pose& toward, float weight, const std::vector<char>* moves) const;
    void Apply(const Pose& pose);
    void Fire(const ClipEvent& event);
    void RelayStandInEvent(const std::string& name) { clipEvents_.RaiseGuarded(name); }

    std::string controller;
    float speed = 1;
    OrderedMap<std::string, std::string> overrides;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    OrderedMap<std::string, int> bindingOf_;
    std::unordered_map<const AnimationClip*, std::vector<int>> tracksOf_;
    OrderedMap<std::string, std::shared_ptr<const AnimationClip>> overrideClips_;
    std::vector<PendingEvent> pending_;
    // Shared by every animator, one at a time, so that a frame's poses and weights reuse their storage; each
    // animator keeps only its own rest pose.
    struct Scratch {
        Pose frame, layer, next, under, child;
        std::vector<float> weights;
    };
    static Scratch& Scratched();
    Pose rest_;
    std::vector<std::vector<char>> layerMoves_;
    Event<const std::string&> clipEvents_;
    Ref<Animator> standIn_;
};

} // namespace engine

// A state machine for an animator, authored in content: parameters, layers, states, transitions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Value.h"
#include "engine/reflect/Type.h"

namespace engine {

ENGINE_ENUM(ParameterType, int, Float = 0, Int = 1, Bool = 2, Trigger = 3);

/// A parameter and the value it starts with (and returns to when its animator is enabled again).
struct ParameterInfo {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;
};

/// A clip in a blend tree and where it sits on the blend parameters.
struct BlendChild {
    std::shared_ptr<const AnimationClip> clip;
    Vec2 position{0};
};

struct StateInfo {
    std::string name;
    /// The clip, or the first one of a blend tree; null for a state that holds the pose.
    std::shared_ptr<const AnimationClip> clip;
    /// A blend by one float (positions on x) or two; empty for a plain clip.
    std::vector<BlendChild> blend;
    /// Parameter indices for the blend's axes; -1 for none.
    int blendX = -1;
    int blendY = -1;
    float speed = 1;
    /// A float parameter that multiplies the speed; -1 for none.
    int speedParameter = -1;
};

enum class ConditionTest { True, False, Greater, Less, Equal, NotEqual };

struct Condition {
    int parameter = 0;
    ConditionTest test = ConditionTest::True;
    float threshold = 0;
};

struct TransitionInfo {
    /// The state index it leaves, or -1 for any state.
    int from = -1;
    int to = 0;
    /// All must hold; triggers among them are used up when the transition is taken.
    std::vector<Condition> conditions;
    /// The normalized time of `from` after which it may be taken, counting passes (1.5 is halfway through the
    /// second); none when it may leave at any time.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float duration = 0;
};

struct LayerInfo {
    std::string name;
    float weight = 1;
    /// Paths below the animated object that this layer moves, each with everything under it; empty for all.
    std::vector<std::string> mask;
    int defaultState = 0;
    std::vector<StateInfo> states;
    /// Any-state transitions first, then in authored order.
    std::vector<TransitionInfo> transitions;

    /// The state with this name, or -1.
    int FindState(std::string_view stateName) const;
    bool Moves(std::string_view path) const;
};

/// Shared and never changed once read.
class AnimatorController {
public:
    /// Reads `{parameters: {Speed: float, Dead: {type: bool, default: true}}, layers: [...]}`; clips are found by
    /// name through Animations. Throws ContentError at the first mistake.
    static std::shared_ptr<AnimatorController> Read(std::string name, const Value& value);

    std::string name;
    std::vector<ParameterInfo> parameters;
    std::vector<LayerInfo> layers;

    /// The parameter with this name, or -1.
    int FindParameter(std::string_view parameterName) const;
};

} // namespace engine

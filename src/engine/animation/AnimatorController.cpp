/*
 * Turns authored content into a controller whose parts refer to each other by index. Parameters
 * are read before layers, and within a layer the states come before the default and the
 * transitions, because names are looked up in the vectors filled so far. Those indices stay right
 * only while the vectors keep their order. A mistake ends the reading through Fail, which does not
 * return, so code after such a check relies on what was checked. Clips are found by name through
 * Animations, so they must be known there first.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animations.h"

namespace engine {
namespace {

// Reserved as the `from` of a transition: there it means any state, even if a state of the layer
// has this name.
const char* const kAnyState = "Any";

ParameterType ReadParameterType(const Value& value) {
    const std::string text = value.AsText();
    if (text == "float") return ParameterType::Float;
    if (text == "int") return ParameterType::Int;
    if (text == "bool") return ParameterType::Bool;
    if (text == "trigger") return ParameterType::Trigger;
    value.Fail("float, int, bool or trigger");
}

// Takes either a bare type name, which starts at 0, or a map with a type and an optional default.
ParameterInfo ReadParameter(const std::string& name, const Value& value) {
    ParameterInfo parameter{name, ParameterType::Float, 0};
    if (!value.IsMap()) {
        parameter.type = ReadParameterType(value);
        return parameter;
    }
    const Value* type = value.Find("type");
    if (!type) value.Fail("{type: float|int|bool|trigger, default: ...}");
    parameter.type = ReadParameterType(*type);
    if (const Value* initial = value.Find("default")) {
        // Values of every type are held as one float, so true becomes 1 and false 0. A trigger
        // starts at 0 whatever default the content gives.
        parameter.defaultValue = parameter.type == ParameterType::Bool      ? (initial->AsBool() ? 1.0f : 0.0f)
                                 : parameter.type == ParameterType::Trigger ? 0.0f
                                                                            : initial->AsFloat();
    }
    return parameter;
}

std::shared_ptr<const AnimationClip> ClipOf(const Value& value) {
    const std::string name = value.AsText();
    // Checked before the lookup, so that a misspelt name is reported at the value that holds it.
    if (!Animations::HasClip(name)) value.Fail("the name of a clip under Animations");
    return Animations::Clip(name);
}

int ParameterOf(const AnimatorController& controller, const Value& value) {
    const int index = controller.FindParameter(value.AsText());
    if (index < 0) value.Fail("the name of one of the controller's parameters");
    return index;
}

// "Attack", "!Dead", "Speed > 0.1", "Combo == 2".
Condition ReadCondition(const AnimatorController& controller, const Value& value) {
    const std::string text = value.AsText();
    Condition condition;
    // A space decides the form. Without one the text is a parameter name, perhaps after a '!', so
    // "Speed>0.1" is looked up whole as a name.
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) {
        const bool negated = text.starts_with('!');
        condition.parameter = ParameterOf(controller, Value(negated ? text.substr(1) : text));
        condition.test = negated ? ConditionTest::False : ConditionTest::True;
        // Int, bool and trigger parameters can be tested by name alone, where a nonzero value
        // counts as true; a float must say what it is compared with.
        if (controller.parameters[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Float)
            value.Fail("a comparison for a float parameter, like \"Speed > 0.1\"");
        return condition;
    }
    const std::size_t second = text.find(' ', space + 1);
    if (second == std::string::npos) value.Fail("\"Name\", \"!Name\" or \"Name > number\"");
    condition.parameter = controller.FindParameter(text.substr(0, space));
    if (condition.parameter < 0) value.Fail("a condition on one of the controller's parameters");
    // In "Speed > 0.1" the spaces are at 5 and 7, so the operator is the one character at 6 and
    // the number is the text from 8 on.
    const std::string op = text.substr(space + 1, second - space - 1);
    if (op == ">")
        condition.test = ConditionTest::Greater;
    else if (op == "<")
        condition.test = ConditionTest::Less;
    else if (op == "==")
        condition.test = ConditionTest::Equal;
    else if (op == "!=")
        condition.test = ConditionTest::NotEqual;
    else
        value.Fail("a comparison with >, <, == or !=");
    condition.threshold = Value(text.substr(second + 1)).AsFloat();
    return condition;
}

// Clip and blend are both optional; a state with neither keeps a null clip and an empty blend.
StateInfo ReadState(const AnimatorController& controller, const std::string& name, const Value& value) {
    StateInfo state;
    state.name = name;
    if (!value.IsMap()) value.Fail("a state {clip} or {blend, clips}");
    if (const Value* clip = value.Find("clip")) state.clip = ClipOf(*clip);
    if (const Value* speed = value.Find("speed")) state.speed = speed->AsFloat();
    if (const Value* speed = value.Find("speedParameter")) state.speedParameter = ParameterOf(controller, *speed);
    if (const Value* blend = value.Find("blend")) {
        // A list names two parameters and spans a plane; a single name gives a line.
        const bool twoAxes = blend->IsList();
        if (twoAxes && blend->Size() != 2) blend->Fail("one parameter or a list of two");
        state.blendX = ParameterOf(controller, twoAxes ? blend->AsList()[0] : *blend);
        if (twoAxes) state.blendY = ParameterOf(controller, blend->AsList()[1]);
        const Value* clips = value.Find("clips");
        // An empty list is refused, so a state with a blendX has at least one child to weigh.
        if (!clips || !clips->IsList() || clips->Size() == 0) value.Fail("clips: [[clip, x], ...] for the blend");
        for (const Value& child : clips->AsList()) {
            const std::size_t expected = twoAxes ? 3 : 2;
            if (!child.IsList() || child.Size() != expected) child.Fail(twoAxes ? "[clip, x, y]" : "[clip, x]");
            const Value::List& parts = child.AsList();
            state.blend.push_back({ClipOf(parts[0]), {parts[1].AsFloat(), twoAxes ? parts[2].AsFloat() : 0.0f}});
        }
        // Replaces a clip given beside the blend.
        state.clip = state.blend.front().clip;
    }
    return state;
}

// Needs the layer's states complete, since from and to become indices into them. With neither
// conditions nor exitTime nothing holds the transition back.
TransitionInfo ReadTransition(const AnimatorController& controller, const LayerInfo& layer, const Value& value) {
    TransitionInfo transition;
    const Value* from = value.Find("from");
    const Value* to = value.Find("to");
    if (!value.IsMap() || !from || !to) value.Fail("a transition {from, to, when, exitTime, duration}");
    auto stateOf = [&](const Value& name) {
        const int index = layer.FindState(name.AsText());
        if (index < 0) name.Fail("the name of a state of layer " + layer.name);
        return index;
    };
    transition.from = from->AsText() == kAnyState ? -1 : stateOf(*from);
    transition.to = stateOf(*to);
    if (const Value* when = value.Find("when")) {
        if (!when->IsList()) when->Fail("a list of conditions");
        for (const Value& condition : when->AsList())
            transition.conditions.push_back(ReadCondition(controller, condition));
    }
    if (const Value* exitTime = value.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
    // A negative duration becomes 0, which Animator::Switch treats as a cut without a fade.
    if (const Value* duration = value.Find("duration")) transition.duration = std::max(duration->AsFloat(), 0.0f);
    return transition;
}

LayerInfo ReadLayer(const AnimatorController& controller, const Value& value) {
    LayerInfo layer;
    const Value* states = value.Find("states");
    if (!value.IsMap() || !states || !states->IsMap() || states->Size() == 0)
        value.Fail("a layer {name, weight, mask, default, states, transitions}");
    if (const Value* name = value.Find("name")) layer.name = name->AsText();
    if (const Value* weight = value.Find("weight")) layer.weight = Clamp01(weight->AsFloat());
    if (const Value* mask = value.Find("mask")) {
        if (!mask->IsList()) mask->Fail("a list of child paths");
        for (const Value& path : mask->AsList()) layer.mask.push_back(path.AsText());
    }
    // State indices follow the order of this map. Without a default the layer starts in the first
    // state, index 0.
    for (const Value::Entry& state : states->AsMap())
        layer.states.push_back(ReadState(controller, state.key, state.value));
    if (const Value* initial = value.Find("default")) {
        layer.defaultState = layer.FindState(initial->AsText());
        if (layer.defaultState < 0) initial->Fail("the name of one of the layer's states");
    }
    if (const Value* transitions = value.Find("transitions")) {
        if (!transitions->IsList()) transitions->Fail("a list of transitions");
        for (const Value& transition : transitions->AsList())
            layer.transitions.push_back(ReadTransition(controller, layer, transition));
        // Animator::TakeTransition takes the first transition that fits, so this order is the
        // priority. Idle to Run, Any to Dead, Run to Idle, Any to Hit becomes Any to Dead, Any to
        // Hit, Idle to Run, Run to Idle. It must be stable to keep the authored order inside both
        // groups.
        std::stable_partition(layer.transitions.begin(), layer.transitions.end(),
                              [](const TransitionInfo& t) { return t.from < 0; });
    }
    return layer;
}

} // namespace

int LayerInfo::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The root "Spine" matches "Spine" and "Spine/Arm" but not "Spine2", because the character after
// the root must be a slash. The size test keeps that index inside the path.
bool LayerInfo::Moves(std::string_view path) const {
    if (mask.empty()) return true;
    for (const std::string& root : mask)
        if (path == root || (path.starts_with(root) && path.size() > root.size() && path[root.size()] == '/'))
            return true;
    return false;
}

// The index also addresses the animator's values_, so parameters must keep their places while an
// animator uses the controller.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Read(std::string name, const Value& value) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    const Value* layers = value.Find("layers");
    if (!value.IsMap() || !layers || !layers->IsList() || layers->Size() == 0)
        value.Fail("a controller {parameters, layers: [...]}");
    // Must come before the layers, whose states and conditions look parameters up in the
    // half-built controller.
    if (const Value* parameters = value.Find("parameters")) {
        if (!parameters->IsMap()) parameters->Fail("a map of parameter names to types");
        for (const Value::Entry& entry : parameters->AsMap())
            controller->parameters.push_back(ReadParameter(entry.key, entry.value));
    }
    for (const Value& layer : layers->AsList()) controller->layers.push_back(ReadLayer(*controller, layer));
    return controller;
}

} // namespace engine

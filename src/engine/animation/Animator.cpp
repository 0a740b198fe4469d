#include "engine/animation/Animator.h"

#include "engine/animation/Animations.h"
#include "engine/base/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Animators run among the frame systems before constraints, which aim the pose they leave.
constexpr int kAnimatorOrder = 100;

struct State {
    std::vector<Animator*> running;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

const std::vector<ParameterInfo> kNoParameters;

} // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    type.Field("overrides", &Animator::overrides);
    type.Action("SetTrigger", &Animator::SetTrigger);
    type.Action("ResetTrigger", &Animator::ResetTrigger);
    type.Action("SetSpeed", &Animator::SetSpeed);
}

void Animator::AdvanceAll() {
    // A copy: an event may switch animators on or off.
    const std::vector<Animator*> running = S().running;
    // The check skips an animator that an earlier one's event switched off in this same frame.
    for (Animator* animator : running)
        if (animator->IsActiveAndEnabled()) Guarded("Animator", animator, [&] { animator->Advance(Time::Delta()); });
}

void Animator::WhenCreated() {
    // A controller already set in code wins over the named one.
    if (!controller.empty() && !controller_) SetController(Animations::Controller(controller));
    // Replacements are loaded here, so a missing one throws now rather than when its clip is first
    // played.
    for (const auto& [original, replacement] : overrides) OverrideClip(original, Animations::Clip(replacement));
}

void Animator::WhenEnabled() {
    Loop::AddSystem(Phase::Frame, kAnimatorOrder, &Animator::AdvanceAll);
    S().running.push_back(this);
    ResetToDefaults();
}

void Animator::WhenDisabled() { std::erase(S().running, this); }

void Animator::WhenDestroyed() { SetStandIn(nullptr); }

void Animator::SetStandIn(Animator* next) {
    // Standing in for itself would make a forwarded call such as Play call itself without end.
    if (next == this) next = nullptr;
    if (Animator* old = standIn_.Get()) old->ClipEvents().Remove({this, &Animator::RelayStandInEvent});
    standIn_ = next;
    if (next) next->ClipEvents().Add({this, &Animator::RelayStandInEvent});
}

// Null is allowed and leaves no parameters or layers. Clip overrides are kept, since they go by
// clip name rather than by controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> next) {
    controller_ = std::move(next);
    tracksOf_.clear();
    // The new controller's layers mask joints of their own.
    layerMoves_.clear();
    ResetToDefaults();
}

void Animator::SetControllerByName(const std::string& name) { SetController(Animations::Controller(name)); }

void Animator::OverrideClip(std::string_view original, std::shared_ptr<const AnimationClip> replacement) {
    // A clip let go may be followed by another at the same address; joints are found again by path.
    tracksOf_.clear();
    if (replacement)
        overrideClips_.InsertOrAssign(std::string(original), std::move(replacement));
    else
        overrideClips_.Erase(std::string(original));
}

// Rebuilds values_ and layers_ in the controller's order, which is what lets an index found in the
// controller be used on them directly. Without a controller both stay empty, so a valid layer
// index below LayerCount() also proves that controller_ is set.
void Animator::ResetToDefaults() {
    values_.clear();
    layers_.clear();
    pending_.clear();
    if (!controller_) return;
    for (const ParameterInfo& parameter : controller_->parameters) values_.push_back(parameter.defaultValue);
    for (const LayerInfo& layer : controller_->layers) {
        LayerRun run;
        run.current.state = layer.defaultState;
        run.weight = layer.weight;
        layers_.push_back(run);
    }
}

int Animator::Parameter(std::string_view name, bool warn) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0 && warn) Log::Warning("{} has no animation parameter {}", DebugName(), name);
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    Animator* other = standIn_.Get();
    if (other && other->HasParameter(name)) other->SetFloat(name, value);
    if (const int index = Parameter(name, !other); index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

// Held as a float, which is exact for whole numbers up to 16,777,216.
void Animator::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

void Animator::SetTrigger(const std::string& name) { SetFloat(name, 1.0f); }

void Animator::ResetTrigger(const std::string& name) { SetFloat(name, 0.0f); }

float Animator::GetFloat(std::string_view name) const {
    if (const Animator* other = standIn_.Get(); other && other->HasParameter(name)) return other->GetFloat(name);
    const int index = Parameter(name, false);
    return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.0f;
}

int Animator::GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

bool Animator::HasParameter(std::string_view name) const {
    const Animator* other = standIn_.Get();
    return Parameter(name, false) >= 0 || (other && other->HasParameter(name));
}

const std::vector<ParameterInfo>& Animator::Parameters() const {
    return controller_ ? controller_->parameters : kNoParameters;
}

int Animator::LayerIndex(std::string_view name) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::LayerWeight(int layer) const {
    // The base layer ignores its authored weight, and SetLayerWeight passes over it.
    if (layer == 0) return 1.0f;
    return layer > 0 && layer < LayerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[static_cast<std::size_t>(layer)].weight = Clamp01(weight);
}

int Animator::StateIndex(std::string_view stateName, int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("{} has no animation layer {}", DebugName(), layer);
        return -1;
    }
    const int found = controller_->layers[static_cast<std::size_t>(layer)].FindState(stateName);
    if (found < 0) Log::Error("{} has no animation state {} on layer {}", DebugName(), stateName, layer);
    return found;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (Animator* other = standIn_.Get()) return other->Play(stateName, layer, normalizedTime);
    const int found = StateIndex(stateName, layer);
    if (found < 0) return;
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Splits whole passes from the fraction: 2.25 gives passes 2 and phase 0.25, which
    // NormalizedTime adds up again; -1 starts at 0.
    const float start = std::max(normalizedTime, 0.0f);
    run.current = {found, start - std::floor(start), static_cast<int>(std::floor(start))};
    // Drops a cross-fade under way, since a next state of -1 means none.
    run.next = {};
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer) {
    if (Animator* other = standIn_.Get()) return other->CrossFade(stateName, seconds, layer);
    const int found = StateIndex(stateName, layer);
    if (found >= 0) Switch(layer, found, seconds);
}

bool Animator::IsInState(std::string_view stateName, int layer) const { return CurrentStateName(layer) == stateName; }

std::string Animator::CurrentStateName(int layer) const {
    if (const Animator* other = standIn_.Get()) return other->CurrentStateName(layer);
    if (layer < 0 || layer >= LayerCount()) return {};
    return StateOf(layer, layers_[static_cast<std::size_t>(layer)].current).name;
}

float Animator::NormalizedTime(int layer) const {
    if (const Animator* other = standIn_.Get()) return other->NormalizedTime(layer);
    if (layer < 0 || layer >= LayerCount()) return 0;
    const StateRun& run = layers_[static_cast<std::size_t>(layer)].current;
    return static_cast<float>(run.passes) + run.phase;
}

bool Animator::IsInTransition(int layer) const {
    if (const Animator* other = standIn_.Get()) return other->IsInTransition(layer);
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

const StateInfo& Animator::StateOf(int layer, const StateRun& run) const {
    // Needs a controller. A run without a state holds -1, which becomes a huge index here, so at()
    // throws std::out_of_range instead of reading past the end.
    return controller_->layers.at(static_cast<std::size_t>(layer)).states.at(static_cast<std::size_t>(run.state));
}

} // namespace engine

#include "engine/animation/Animations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/OrderedMap.h"

namespace engine {
namespace {

struct State {
    OrderedMap<std::string, std::shared_ptr<const AnimationClip>> clips;
    OrderedMap<std::string, std::shared_ptr<const AnimatorController>> controllers;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

[[noreturn]] void Missing(std::string_view what, std::string_view name) {
    throw ContentError(SourceSpot{}, fmt::format("no {} named {} under Animations", what, name));
}

} // namespace

std::shared_ptr<const AnimationClip> Animations::Clip(std::string_view name) {
    if (const auto* clip = S().clips.Find(std::string(name))) return *clip;
    Missing("clip", name);
}

std::shared_ptr<const AnimatorController> Animations::Controller(std::string_view name) {
    if (const auto* controller = S().controllers.Find(std::string(name))) return *controller;
    Missing("controller", name);
}

std::shared_ptr<const AnimationClip> Animations::AddClip(std::string name, const Value& value) {
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Read(std::move(name), value);
    AddClip(clip);
    return clip;
}

void Animations::AddClip(std::shared_ptr<const AnimationClip> clip) { S().clips.InsertOrAssign(clip->name, clip); }

std::shared_ptr<const AnimatorController> Animations::AddController(std::string name, const Value& value) {
    std::shared_ptr<const AnimatorController> controller = AnimatorController::Read(std::move(name), value);
    AddController(controller);
    return controller;
}

void Animations::AddController(std::shared_ptr<const AnimatorController> controller) {
    S().controllers.InsertOrAssign(controller->name, controller);
}

void Animations::Forget() {
    S().clips.Clear();
    S().controllers.Clear();
}

} // namespace engine

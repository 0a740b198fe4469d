/*
 * Forwards parameter writes to an animator that is looked up on demand, and keeps two things that
 * outlast it: the saved floats and the last controller. The public setters go through
 * HasParameter, which calls Animator() and so fills the `animator` reference. The relay's
 * OnEnableEvent leads to OnHandlerEnable, which writes the saved floats again. UpdateAnimator
 * swaps both references and hands the remembered controller to the new animator. State waits run
 * apart from this: WaitForState queues them and the CheckWaitStates routine polls until the queue
 * is empty.
 */
#include "game/units/visuals/AnimatorHolder.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/units/visuals/AnimationEventsHandler.h"

namespace game {

ENGINE_REGISTER(AnimatorHolder);

namespace {

// Size of the state snapshot in CheckWaitStates, so a wait can match on layers 0 and 1; one on
// layer 2 stays queued until the list is cleared.
constexpr int kWatchedLayers = 2;

} // namespace

void AnimatorHolder::Describe(engine::Type<AnimatorHolder>& type) {
    type.Field("animator", &AnimatorHolder::animator);
    type.Field("animationEventHandler", &AnimatorHolder::animationEventHandler);
    type.Field("additionalAnimations", &AnimatorHolder::additionalAnimations);
}

// Covers a relay named by content. One that has to be searched for is subscribed later, by the
// AnimationEventHandler call that finds it.
void AnimatorHolder::WhenCreated() {
    if (animationEventHandler) Subscribe(*animationEventHandler);
}

void AnimatorHolder::WhenDestroyed() {
    if (animationEventHandler) animationEventHandler->OnEnableEvent.Remove({this, &AnimatorHolder::OnHandlerEnable});
}

// A failed search is not remembered, so the next call searches again.
engine::Animator* AnimatorHolder::Animator() {
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>(true);
    return animator.Get();
}

AnimationEventsHandler* AnimatorHolder::AnimationEventHandler() {
    if (!animationEventHandler) {
        engine::Animator* found = Animator();
        if (found) animationEventHandler = found->Get<AnimationEventsHandler>();
    }
    // The flag spares repeated calls a fresh subscription and the rewrite of the saved floats that
    // comes with it.
    if (animationEventHandler && !handlerSubscribed) Subscribe(*animationEventHandler);
    return animationEventHandler.Get();
}

// Remove before Add keeps a single registration if the relay was already subscribed. The direct
// call at the end serves a relay that was enabled before this point, whose event has already
// passed.
void AnimatorHolder::Subscribe(AnimationEventsHandler& handler) {
    handler.OnEnableEvent.Remove({this, &AnimatorHolder::OnHandlerEnable});
    handler.OnEnableEvent.Add({this, &AnimatorHolder::OnHandlerEnable});
    handlerSubscribed = true;
    OnHandlerEnable();
}

// An animator that is enabled again starts from its defaults, so the speeds we set are written once more.
void AnimatorHolder::OnHandlerEnable() {
    engine::Animator* found = Animator();
    if (!found) return;
    for (const auto& [name, value] : lastSavedParameters)
        if (found->HasParameter(name)) found->SetFloat(name, value);
}

// Saves before writing, so the value is kept even when the animator or the parameter is missing;
// OnHandlerEnable can apply it later.
void AnimatorHolder::SetSavedFloat(std::string_view name, float value) {
    lastSavedParameters[std::string(name)] = value;
    SetFloat(name, value);
}

// `animator` can be dereferenced because HasParameter has just filled it through Animator(), and
// answers false when nothing was found. SetFloat and SetTrigger rely on the same order.
void AnimatorHolder::SetBool(std::string_view name, bool value) {
    if (HasParameter(name)) animator->SetBool(name, value);
}

void AnimatorHolder::SetFloat(std::string_view name, float value) {
    if (HasParameter(name)) animator->SetFloat(name, value);
}

void AnimatorHolder::SetTrigger(const std::string& name) {
    if (HasParameter(name)) animator->SetTrigger(name);
}

void AnimatorHolder::SetTriggerWithReplaceMechanic(const std::string& parameterName,
                                                   const std::string& defaultParameterName) {
    SetTrigger(HasParameter(parameterName) ? parameterName : defaultParameterName);
}

void AnimatorHolder::SetTriggerWithReplaceMechanic(const std::string& parameterName,
                                                   const std::string& defaultParameterName,
                                                   const std::string& replaceToParameterName,
                                                   const std::string& replaceFromAnimationName,
                                                   const std::string& replaceToAnimationName) {
    if (HasParameter(parameterName)) return SetTrigger(parameterName);
    // ReplaceAnimation changes the clip as well as reporting success, so it is tried only once the
    // wanted parameter is known to be missing.
    if (AdditionalAnimations().ReplaceAnimation(replaceFromAnimationName, replaceToAnimationName))
        return SetTrigger(replaceToParameterName);
    SetTrigger(defaultParameterName);
}

game::AdditionalAnimations& AnimatorHolder::AdditionalAnimations() {
    // Without an animator the object is returned unbound, and the next call tries again.
    if (!additionalAnimations.Initialized())
        if (engine::Animator* found = Animator()) additionalAnimations.Initialization(found);
    return additionalAnimations;
}

void AnimatorHolder::UpdateAnimator(engine::Animator* newAnimator, AnimationEventsHandler* newHandler) {
    // Must come before the references are overwritten below, or the old relay would go on calling
    // this holder.
    if (AnimationEventsHandler* old = animationEventHandler.Get()) {
        old->OnEnableEvent.Remove({this, &AnimatorHolder::OnHandlerEnable});
        old->ClearInvocationList();
    }
    animator = newAnimator;
    animationEventHandler = newHandler;
    // Left false when `newHandler` is null, so a relay that AnimationEventHandler finds later
    // still gets subscribed.
    handlerSubscribed = false;
    if (newHandler) {
        newHandler->OnEnableEvent.Remove({this, &AnimatorHolder::OnHandlerEnable});
        newHandler->OnEnableEvent.Add({this, &AnimatorHolder::OnHandlerEnable});
        handlerSubscribed = true;
    }
    if (lastAnimatorController && newAnimator) newAnimator->SetController(lastAnimatorController);
    // Raised last, so a listener that calls AnimationEventHandler() from here already gets the new
    // relay.
    OnEventHandlerReset.Raise();
}

void AnimatorHolder::SetAnimatorControllerController(std::shared_ptr<const engine::AnimatorController> controller) {
    engine::Animator* found = Animator();
    if (!found || !controller) return;
    // Copied before the move on the next line, which leaves `controller` empty. A call without an
    // animator has returned by now and remembers nothing.
    lastAnimatorController = controller;
    found->SetController(std::move(controller));
    OnHandlerEnable();
}

void AnimatorHolder::CopyAnimatorParameters(const engine::Animator& previous, engine::Animator& next) {
    for (const engine::ParameterInfo& parameter : previous.Parameters()) {
        if (!next.HasParameter(parameter.name)) continue;
        switch (parameter.type) {
        case engine::ParameterType::Float:
            next.SetFloat(parameter.name, previous.GetFloat(parameter.name));
            break;
        case engine::ParameterType::Int:
            next.SetInt(parameter.name, previous.GetInt(parameter.name));
            break;
        case engine::ParameterType::Bool:
            next.SetBool(parameter.name, previous.GetBool(parameter.name));
            break;
        default:
            break;
        }
    }
}

bool AnimatorHolder::HasParameter(std::string_view name) {
    engine::Animator* found = Animator();
    return found && found->HasParameter(name);
}

void AnimatorHolder::ResetAnimatorParameters() {
    engine::Animator* found = Animator();
    if (!found) return;
    for (const engine::ParameterInfo& parameter : found->Parameters())
        if (parameter.type == engine::ParameterType::Bool) found->SetBool(parameter.name, false);
}

// The polling routine starts when the list goes from empty to one entry; further waits are picked
// up by the loop already running.
void AnimatorHolder::WaitForState(std::string stateName, int layer, engine::Callback<> onReady) {
    waitForStateList.push_back({std::move(stateName), layer, std::move(onReady)});
    if (waitForStateList.size() == 1) StartRoutine(CheckWaitStates());
}

engine::Routine AnimatorHolder::CheckWaitStates() {
    while (!waitForStateList.empty()) {
        // Sleeping before the look means a state that is already current is reported after 0.2
        // seconds, not from inside WaitForState. It also keeps the `continue` below from spinning
        // while there is no animator.
        co_await engine::Seconds(WAIT_CHECK_PERIOD);
        engine::Animator* found = Animator();
        if (!found) continue;
        std::string current[kWatchedLayers];
        for (int layer = 0; layer < kWatchedLayers; ++layer) current[layer] = found->CurrentStateName(layer);
        std::vector<StateWait> ready;
        // The range test must precede the read of current[wait.layer]. Matches are moved out and
        // called after the erase, because a callback may itself call WaitForState or
        // ClearWaitForStatesList and change the vector.
        std::erase_if(waitForStateList, [&](StateWait& wait) {
            if (wait.layer < 0 || wait.layer >= kWatchedLayers || current[wait.layer] != wait.stateName) return false;
            ready.push_back(std::move(wait));
            return true;
        });
        for (StateWait& wait : ready) wait.onStateAction();
    }
}

} // namespace game

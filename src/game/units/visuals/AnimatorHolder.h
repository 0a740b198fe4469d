// A fighter's way to its model's animator: speeds that survive a reset, triggers with a fallback, state waits.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/units/visuals/AdditionalAnimations.h"

namespace engine {
class Animator;
class AnimatorController;
} // namespace engine

namespace game {

class AnimationEventsHandler;

/// On the fighter's root object. The animator and its event relay are found among the children on first use
/// unless content names them; without an animator every call does nothing and every question answers no.
class AnimatorHolder : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorHolder>& type);

    static constexpr std::string_view ATTACK_SPEED_NAME = "AttackSpeed";
    static constexpr std::string_view MOVE_SPEED_NAME = "MoveSpeed";
    /// Seconds between two looks at the current states while waits are pending.
    static constexpr float WAIT_CHECK_PERIOD = 0.2f;

    /// The relay was replaced: listeners subscribe to the new one.
    engine::Event<> OnEventHandlerReset;

    engine::Animator* Animator();
    AnimationEventsHandler* AnimationEventHandler();

    /// Remembered, and written again whenever the animator comes back with its defaults.
    void SetAttackSpeed(float value) { SetSavedFloat(ATTACK_SPEED_NAME, value); }
    void SetMoveSpeed(float value) { SetSavedFloat(MOVE_SPEED_NAME, value); }
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(const std::string& name);
    /// Fires `parameterName` when the controller has it, else `defaultParameterName`.
    void SetTriggerWithReplaceMechanic(const std::string& parameterName, const std::string& defaultParameterName);
    /// Fires `parameterName` when the controller has it; else, when the extra clip `replaceToAnimationName` can be
    /// put in place of `replaceFromAnimationName`, fires `replaceToParameterName`; else `defaultParameterName`.
    void SetTriggerWithReplaceMechanic(const std::string& parameterName, const std::string& defaultParameterName,
                                       const std::string& replaceToParameterName,
                                       const std::string& replaceFromAnimationName,
                                       const std::string& replaceToAnimationName);
    /// The extra clips, bound to the animator on first use.
    game::AdditionalAnimations& AdditionalAnimations();
    /// Switches to another model's animator and relay; the old relay loses every listener, and listeners hear
    /// OnEventHandlerReset to subscribe to the new one.
    void UpdateAnimator(engine::Animator* newAnimator, AnimationEventsHandler* newHandler);
    /// Applies a controller and remembers it, so a model switched to later gets it too; the saved speeds stay.
    void SetAnimatorControllerController(std::shared_ptr<const engine::AnimatorController> controller);
    /// Floats, ints and bools by name; triggers are not carried over.
    static void CopyAnimatorParameters(const engine::Animator& previous, engine::Animator& next);
    void ResetEventHandler() { OnEventHandlerReset.Raise(); }
    bool HasParameter(std::string_view name);
    /// Calls `onReady` once layer `layer` (0 or 1) is in the named state; it waits until cleared otherwise.
    void WaitForState(std::string stateName, int layer, engine::Callback<> onReady);
    void ClearWaitForStatesList() { waitForStateList.clear(); }
    /// Every bool of the controller back to false.
    void ResetAnimatorParameters();

    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventsHandler> animationEventHandler;
    game::AdditionalAnimations additionalAnimations;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    struct StateWait {
        std::string stateName;
        int layer = 0;
        engine::Callback<> onStateAction;
    };

    void SetSavedFloat(std::string_view name, float value);
    void OnHandlerEnable();
    void Subscribe(AnimationEventsHandler& handler);
    engine::Routine CheckWaitStates();

    engine::OrderedMap<std::string, float> lastSavedParameters;
    std::vector<StateWait> waitForStateList;
    std::shared_ptr<const engine::AnimatorController> lastAnimatorController;
    bool handlerSubscribed = false;
};

} // namespace game

// A fighter's way to its model's animator: speeds that survive a reset, triggers with a fallback, state waits.
#pragma once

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

namespace engine {
class Animator;
}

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
    bool HasParameter(std::string_view name);
    /// Calls `onReady` once layer `layer` (0 or 1) is in the named state; it waits until cleared otherwise.
    void WaitForState(std::string stateName, int layer, engine::Callback<> onReady);
    void ClearWaitForStatesList() { waitForStateList.clear(); }
    /// Every bool of the controller back to false.
    void ResetAnimatorParameters();

    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventsHandler> animationEventHandler;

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
    bool handlerSubscribed = false;
};

} // namespace game

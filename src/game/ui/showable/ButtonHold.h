// A button that tells a tap from a press held for a while.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

/// A release within 0.25 s over the button is a tap; holding for `holdTime` fires the hold once and its release
/// is no tap; anything between is neither. A hold-only button reminds the player every fifth tap.
class ButtonHold final : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerEnterHandler {
public:
    static void Describe(engine::Type<ButtonHold>& type);

    static constexpr int NotificationClickCount = 5;
    static constexpr float StartHoldTime = 0.25f;
    static constexpr float kHintSeconds = 4;

    /// The owner's actions.
    engine::Callback<> onHoldAction;
    engine::Callback<> onClickAction;
    engine::Callback<> onPressDownAction;
    engine::Callback<> onPressUpAction;

    void UpdateStatus(bool holdOnly) { isHoldButton = holdOnly; }
    /// Forgets the actions (and, unless hold-only, the tap count).
    void ResetAllListeners();
    int ClickCount() const { return clickCount; }

    void WhenPointerDown(const engine::PointerEvent& event) override;
    void WhenPointerUp(const engine::PointerEvent& event) override;
    void WhenPointerEnter(const engine::PointerEvent& event) override;
    void WhenPointerExit(const engine::PointerEvent& event) override;

private:
    engine::Routine Hold();

    /// Seconds of game time.
    float holdTime = 2;
    float holdTimer = 0;
    bool isHolding = false;
    bool holdAction = false;
    bool isPointer = false;
    bool isHoldButton = false;
    bool startHolding = false;
    int clickCount = 0;
    engine::RoutineId holding;
};

} // namespace game

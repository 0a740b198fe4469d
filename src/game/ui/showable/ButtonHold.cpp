/*
 * Sorts a press into a tap, a hold or neither. Pointer down starts the Hold routine, which counts
 * time frame by frame and fires the hold; pointer up stops it and decides from the flags it left
 * whether the release was a tap.
 */
#include "game/ui/showable/ButtonHold.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

ENGINE_REGISTER(ButtonHold);

void ButtonHold::Describe(engine::Type<ButtonHold>& type) {
    type.Field("holdTime", &ButtonHold::holdTime);
    type.Field("isHoldButton", &ButtonHold::isHoldButton);
}

void ButtonHold::WhenPointerDown(const engine::PointerEvent&) {
    isHolding = true;
    isPointer = true;
    StopRoutine(holding);
    holding = StartRoutine(Hold());
    onPressDownAction();
}

// Waits a frame first, so the frame of the press itself is not counted. The pointer leaving the
// button does not stop the count.
engine::Routine ButtonHold::Hold() {
    co_await engine::NextFrame();
    while (isHolding) {
        holdTimer += engine::Time::Delta();
        if (holdTimer >= StartHoldTime) startHolding = true;
        if (holdTimer >= holdTime) {
            clickCount = 0;
            holdTimer = 0;
            isHolding = false;
            holdAction = true;
            onHoldAction();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void ButtonHold::WhenPointerUp(const engine::PointerEvent&) {
    StopRoutine(holding);
    isHolding = false;
    holdTimer = 0;
    // The hold flag is tested as well because a holdTime below 0.25, say 0.2, fires before
    // startHolding is set.
    if (!holdAction && !startHolding && isPointer) {
        ++clickCount;
        onClickAction();
        // Taps 5, 10 and so on show the hint; a completed hold sets the count back to 0.
        if (isHoldButton && clickCount % NotificationClickCount == 0) {
            const auto* rect = Get<engine::RectTransform>();
            if (rect) GameNotifications::Show(rect->CanvasRect().Center(), "Press & Hold", kHintSeconds);
        }
    }
    onPressUpAction();
    holdAction = false;
    startHolding = false;
}

void ButtonHold::WhenPointerEnter(const engine::PointerEvent&) { isPointer = true; }

void ButtonHold::WhenPointerExit(const engine::PointerEvent&) { isPointer = false; }

void ButtonHold::ResetAllListeners() {
    if (!isHoldButton) clickCount = 0;
    onHoldAction = {};
    onClickAction = {};
    onPressDownAction = {};
    onPressUpAction = {};
}

} // namespace game

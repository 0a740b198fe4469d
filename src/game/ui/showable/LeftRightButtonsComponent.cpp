/*
 * Steps a number between two inclusive limits with a pair of arrow buttons. Init stores the
 * owner's callbacks and hooks up the buttons; a tap moves the number, redraws the arrows and then
 * reports the new value.
 */
#include "game/ui/showable/LeftRightButtonsComponent.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "game/ui/showable/ButtonActive.h"

namespace game {

ENGINE_REGISTER(LeftRightButtonsComponent);

void LeftRightButtonsComponent::Describe(engine::Type<LeftRightButtonsComponent>& type) {
    type.Field("leftButton", &LeftRightButtonsComponent::leftButton).Required();
    type.Field("leftButtonActive", &LeftRightButtonsComponent::leftButtonActive);
    type.Field("rightButton", &LeftRightButtonsComponent::rightButton).Required();
    type.Field("rightButtonActive", &LeftRightButtonsComponent::rightButtonActive);
    type.Field("lastCount", &LeftRightButtonsComponent::lastCount);
    type.Field("firstNum", &LeftRightButtonsComponent::firstNum);
}

void LeftRightButtonsComponent::Init(engine::Callback<int> onLeftButtonClick,
                                     engine::Callback<int> onRightButtonClick) {
    onLeft = std::move(onLeftButtonClick);
    onRight = std::move(onRightButtonClick);
    if (leftButton) leftButton->OnClick.Add({this, &LeftRightButtonsComponent::OnLeft});
    if (rightButton) rightButton->OnClick.Add({this, &LeftRightButtonsComponent::OnRight});
    UpdateArrows();
}

void LeftRightButtonsComponent::WhenDestroyed() {
    if (leftButton) leftButton->OnClick.Remove({this, &LeftRightButtonsComponent::OnLeft});
    if (rightButton) rightButton->OnClick.Remove({this, &LeftRightButtonsComponent::OnRight});
}

// Sets the number without calling the owner back, and without clamping it to the limits.
void LeftRightButtonsComponent::UpdateCurrNum(int number) {
    currNum = number;
    UpdateArrows();
}

void LeftRightButtonsComponent::OnLeft() {
    if (firstNum >= currNum) return;
    --currNum;
    UpdateArrows();
    onLeft(currNum);
}

// lastCount is the highest number allowed, not a count. With limits 0 and 2, a tap at 1 moves to
// 2, dims the right arrow and reports 2; another tap does nothing.
void LeftRightButtonsComponent::OnRight() {
    if (currNum >= lastCount) return;
    ++currNum;
    UpdateArrows();
    onRight(currNum);
}

void LeftRightButtonsComponent::UpdateArrows() {
    // Both looks are needed: with one unset, neither arrow is redrawn, though the taps still work.
    if (!leftButtonActive || !rightButtonActive) return;
    leftButtonActive->ActiveButton(firstNum < currNum);
    rightButtonActive->ActiveButton(currNum < lastCount);
}

} // namespace game

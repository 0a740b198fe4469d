// A stepper: a number between two arrows, each arrow dimmed at its end of the range.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;

/// Counts from `firstNum` to `lastCount`, both included; an arrow at its end does nothing.
class LeftRightButtonsComponent final : public engine::Component {
public:
    static void Describe(engine::Type<LeftRightButtonsComponent>& type);

    /// Each arrow calls back with the new number after it has moved.
    void Init(engine::Callback<int> onLeftButtonClick, engine::Callback<int> onRightButtonClick);
    /// Sets the number without calling back.
    void UpdateCurrNum(int number);
    int CurrentNumber() const { return currNum; }

protected:
    void WhenDestroyed() override;

private:
    void OnLeft();
    void OnRight();
    void UpdateArrows();

    engine::Ref<engine::Button> leftButton;
    engine::Ref<ButtonActive> leftButtonActive;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<ButtonActive> rightButtonActive;
    int lastCount = 2;
    int firstNum = 0;
    int currNum = 0;
    engine::Callback<int> onLeft;
    engine::Callback<int> onRight;
};

} // namespace game

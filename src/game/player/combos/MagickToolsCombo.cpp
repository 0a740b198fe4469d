/*
 * Runs a tapping game on a HUD bar and feeds its result to the hero's tools. EveryFrame reduces
 * the touches to a press and a release and hands them to Step, which ages the count, shows or
 * hides the panel, moves the bar and judges the tap. Hits and misses change the counter first, and
 * ApplyToTools then passes on the new speed and colour. Step does nothing until Initialize has
 * looked up the hero, once the world is ready.
 */
#include "game/player/combos/MagickToolsCombo.h"

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/tools/MagickTools.h"

namespace game {

ENGINE_REGISTER(MagickToolsCombo);

void MagickToolsCombo::Describe(engine::Type<MagickToolsCombo>& type) {
    type.Field("slider", &MagickToolsCombo::slider).Required();
    type.Field("targetSlider", &MagickToolsCombo::targetSlider).Required();
    type.Field("container", &MagickToolsCombo::container).Required();
    type.Field("comboCountText", &MagickToolsCombo::comboCountText);
    type.Field("comboTextContainer", &MagickToolsCombo::comboTextContainer);
    type.Field("comboDurationImage", &MagickToolsCombo::comboDurationImage);
    type.Field("sliderBack", &MagickToolsCombo::sliderBack);
    type.Field("backDefaultColor", &MagickToolsCombo::backDefaultColor);
    type.Field("backSuccessColor", &MagickToolsCombo::backSuccessColor);
    type.Field("backFailColor", &MagickToolsCombo::backFailColor);
}

void MagickToolsCombo::WhenCreated() {
    WorldManager::OnAfterAllInitialization.Add({this, &MagickToolsCombo::Initialize});
    if (container) container->SetActive(false);
    if (comboTextContainer) comboTextContainer->SetActive(false);
}

void MagickToolsCombo::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &MagickToolsCombo::Initialize});
}

void MagickToolsCombo::Initialize() {
    WorldManager::OnAfterAllInitialization.Remove({this, &MagickToolsCombo::Initialize});
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    magickTools = hero ? hero->GetObject().Get<MagickTools>() : nullptr;
    playerController = hero ? hero->GetObject().Get<PlayerController>() : nullptr;
    defaultColor = MagickTools::kDefaultColor;
    isInitialized = true;
}

// The first finger is the one that counts; a second finger (the stick) never taps.
void MagickToolsCombo::EveryFrame() {
    bool pressed = false;
    bool released = false;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        pressed |= touch.phase == engine::TouchPhase::Began;
        released |= touch.phase == engine::TouchPhase::Ended;
        break;
    }
    Step(engine::Time::Delta(), pressed, released);
}

void MagickToolsCombo::Step(float seconds, bool pressed, bool released) {
    if (!isInitialized) return;
    // Read before Tick, so the frame that takes the last point still refreshes the image and
    // leaves the text shown; the next frame hides it.
    const bool counting = counter.Count() > 0;
    if (counter.Tick(seconds)) ApplyToTools(counter.SpeedAfterRemove());
    if (counting && comboDurationImage) comboDurationImage->fillAmount = counter.Fill();
    if (comboTextContainer) comboTextContainer->SetActive(counting);

    const bool mining = magickTools && magickTools->IsMiningNow() && magickTools->HasTakenOver();
    if (mining && !isUiNow && !counter.IsMaxComboMode()) ShowPanel();
    if (isUiNow && (!mining || counter.IsMaxComboMode())) HidePanel();
    if (!isUiNow) return;

    MoveBar(seconds);
    // A press on the mark scores at once and clears isClickNow, so lifting that finger doesn't
    // score again. A press off the mark stays open until release and is judged there: a hit if the
    // bar has reached the mark by then, a miss if not.
    if (pressed) {
        isClickNow = true;
        if (OnTarget()) {
            isClickNow = false;
            OnSuccess();
        }
    }
    // Moving the hero drops the open tap, so letting go of the stick costs no point.
    if (playerController && playerController->IsMove()) isClickNow = false;
    if (released && isClickNow) {
        isClickNow = false;
        if (OnTarget())
            OnSuccess();
        else
            OnFail();
    }
}

void MagickToolsCombo::ShowPanel() {
    isUiNow = true;
    PlaceTarget();
    if (container) container->SetActive(true);
}

void MagickToolsCombo::HidePanel() {
    isUiNow = false;
    isClickNow = false;
    if (container) container->SetActive(false);
}

void MagickToolsCombo::MoveBar(float seconds) {
    if (!slider) return;
    // With 5 points the bar runs at 0.5 + 0.1 * 5 = 1.0 a second, twice its starting speed.
    const float speed = kBarSpeed + kBarSpeedByCombo * static_cast<float>(counter.Count());
    float value = slider->Value() + seconds * speed * side;
    // A long frame can overshoot the end, so the value is put back on it. Testing the direction
    // too keeps a bar resting on an end from turning again on a frame of zero length.
    if (side > 0 && value >= slider->maxValue) {
        side = -1;
        value = slider->maxValue;
    } else if (side < 0 && value <= slider->minValue) {
        side = 1;
        value = slider->minValue;
    }
    slider->SetValue(value, false);
}

bool MagickToolsCombo::OnTarget() const {
    if (!slider || !targetSlider) return false;
    // The ends are excluded: a mark at 0.5 is hit between 0.4 and 0.6.
    return std::abs(slider->Value() - targetSlider->Value()) < kWindow;
}

void MagickToolsCombo::OnSuccess() {
    Flash(backSuccessColor);
    PlaceTarget();
    AddComboPoint();
}

void MagickToolsCombo::OnFail() {
    Flash(backFailColor);
    RemoveComboPoint();
}

void MagickToolsCombo::Flash(engine::Color color) {
    if (!sliderBack) return;
    // An earlier flash still running would keep writing the same colour, so it is stopped before
    // the new one starts.
    engine::tween::Kill(*sliderBack);
    sliderBack->color = color;
    sliderBack->color.a = kFlashAlpha;
    engine::tween::SequenceTween& flash = engine::tween::Sequence();
    flash.Append(
        engine::tween::Alpha(*sliderBack, &engine::Image::color, 1.0f, kFlashSeconds).Ease(engine::Easing::InOutBack));
    flash.Append(engine::tween::Field(*sliderBack, &engine::Image::color, backDefaultColor, kFlashBackSeconds));
}

void MagickToolsCombo::PlaceTarget() {
    // With the 0.1 window the hit zone stays between 0.05 and 0.95, clear of the ends of a bar
    // that runs from 0 to 1.
    if (targetSlider) targetSlider->SetValue(engine::Random::Global().Range(kTargetMin, kTargetMax), false);
}

// The counter changes while the argument is worked out, so ApplyToTools already reads the new
// count for its text and colour.
void MagickToolsCombo::AddComboPoint() { ApplyToTools(counter.Add()); }

void MagickToolsCombo::RemoveComboPoint() { ApplyToTools(counter.Remove()); }

void MagickToolsCombo::ApplyToTools(float speed) {
    if (comboCountText) comboCountText->SetText("x" + std::to_string(counter.Count()));
    if (!magickTools) return;
    magickTools->SetAttackSpeed(speed);
    magickTools->SetToolsColor(GetColor());
}

engine::Color MagickToolsCombo::GetColor() const { return counter.ToolsColor(defaultColor); }

} // namespace game

/*
 * Answers a click, or a toggle switching on, with a short punch tween and a sound. WhenCreated
 * records the rest pose and hooks up whichever control shares the object; Clicked restarts the
 * punch from that pose, and a running number lets OnCompleteAnimation tell the latest click from
 * earlier ones.
 */
#include "game/ui/showable/ButtonPunch.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(ButtonPunch);

void ButtonPunch::Describe(engine::Type<ButtonPunch>& type) {
    type.Field("PunchPower", &ButtonPunch::PunchPower);
    type.Field("PunchType", &ButtonPunch::punchType);
    type.Action("Clicked", &ButtonPunch::Clicked);
}

void ButtonPunch::WhenCreated() {
    startPosition = GetTransform().LocalPosition();
    startScale = GetTransform().LocalScale();
    if (engine::Button* own = Get<engine::Button>()) {
        button = *own;
        button->OnClick.Add({this, &ButtonPunch::Clicked});
    }
    if (engine::Toggle* own = Get<engine::Toggle>()) {
        toggle = *own;
        toggle->OnValueChanged.Add({this, &ButtonPunch::OnToggle});
    }
}

void ButtonPunch::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &ButtonPunch::Clicked});
    if (toggle) toggle->OnValueChanged.Remove({this, &ButtonPunch::OnToggle});
}

void ButtonPunch::OnToggle(bool on) {
    if (on) Clicked();
}

void ButtonPunch::Clicked() {
    const int index = ++animationIndex;
    isPlayed = true;
    engine::Transform& transform = GetTransform();
    // A punch cut short would leave the button off its rest pose. Stopping it and then restoring
    // that pose keeps quick clicks from adding up.
    engine::tween::Kill(transform);
    engine::tween::Tween* punch = nullptr;
    if (punchType == PunchType::Position) {
        transform.SetLocalPosition(startPosition);
        const engine::Vec3 at = transform.LocalPosition();
        punch = &engine::tween::Punch(transform, engine::tween::Wobble::Position, {at.x, at.y, at.z - PunchPower},
                                      kPunchSeconds, 1, 1);
    } else {
        transform.SetLocalScale(startScale);
        // The strength follows the button's own size: at scale 2 and power 0.12 the punch is 0.24.
        punch = &engine::tween::Punch(transform, engine::tween::Wobble::Scale, transform.LocalScale() * PunchPower,
                                      kPunchSeconds, 1, 1);
    }
    punch->SetRealTime().OnComplete({this, [this, index] { OnCompleteAnimation(index); }});
    SoundManager::PlaySound("PressButton", false, false, 1, false, kClickVolume);
}

void ButtonPunch::OnCompleteAnimation(int index) {
    // After two quick clicks the counter is 2, so an ending with index 1 is ignored and the one
    // with index 2 raises OnComplete.
    if (index < animationIndex) return;
    isPlayed = false;
    OnComplete.Raise();
}

} // namespace game

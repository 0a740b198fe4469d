/*
 * Runs an endless routine that waits a random whole number of seconds, puts the sign back to its
 * rest pose and gives it a random punch in scale and tilt. One flag decides whether it runs:
 * starting sets the flag, shows the sprite and launches the routine, and stopping undoes all
 * three.
 */
#include "game/ui/presentation/ExclamationAnimation.h"

#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(ExclamationAnimation);

namespace {
constexpr int kShortestWait = 1;
constexpr int kLongestWait = 2;
constexpr float kJolt = 0.15f;
constexpr int kLeastTilt = -7;
constexpr int kMostTilt = 6;
constexpr float kPunchSeconds = 0.5f;
constexpr int kVibrato = 10;
constexpr float kElasticity = 0.8f;
} // namespace

void ExclamationAnimation::Describe(engine::Type<ExclamationAnimation>& type) {
    type.Field("spriteRenderer", &ExclamationAnimation::spriteRenderer);
    type.Field("fromStart", &ExclamationAnimation::fromStart);
    type.Action("StartAnimation", &ExclamationAnimation::StartAnimation);
    type.Action("StopAnimation", &ExclamationAnimation::StopAnimation);
}

void ExclamationAnimation::WhenStarted() {
    if (fromStart) StartAnimation();
}

// The guard lets a scene event and `fromStart` both ask for the bounce: the second request finds
// the flag set and does not launch another routine.
void ExclamationAnimation::StartAnimation() {
    if (isAnimationNow) return;
    isAnimationNow = true;
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    StopRoutine(bounce);
    bounce = StartRoutine(Bounce());
}

// A sign that was not started returns at the guard, so it keeps the visibility its scene gave it.
void ExclamationAnimation::StopAnimation() {
    if (!isAnimationNow) return;
    isAnimationNow = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    StopRoutine(bounce);
    bounce = {};
}

engine::Routine ExclamationAnimation::Bounce() {
    engine::Random& random = engine::Random::Global();
    for (;;) {
        // The integer range leaves out its upper end, hence the + 1: the wait is 1 or 2 seconds.
        co_await engine::Seconds(static_cast<float>(random.Range(kShortestWait, kLongestWait + 1)));
        engine::Transform& transform = GetTransform();
        // Scale and rotation go back to rest before each punch, so that no leftover from an
        // earlier one adds up over time. A punch lasts 0.5 s, less than the shortest wait.
        transform.SetLocalScale(engine::Vec3(1));
        transform.SetLocalRotation(engine::Quat(1, 0, 0, 0));
        const engine::Vec3 jolt{random.Range(-kJolt, kJolt), random.Range(-kJolt, kJolt), random.Range(-kJolt, kJolt)};
        engine::tween::Punch(transform, engine::tween::Wobble::Scale, jolt, kPunchSeconds, kVibrato, kElasticity);
        // A whole number of degrees from -7 to 6, both included.
        const float tilt = static_cast<float>(random.Range(kLeastTilt, kMostTilt + 1));
        engine::tween::Punch(transform, engine::tween::Wobble::Rotation, {tilt, 0, 0}, kPunchSeconds, kVibrato,
                             kElasticity);
    }
}

} // namespace game

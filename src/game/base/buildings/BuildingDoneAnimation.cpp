/*
 * Plays the flight that swaps a building's stage. StartAnimation stores the view's transform,
 * starts the particle and launches Play, a routine that queues tweens and then waits out each
 * phase. The stage changes while the view is scaled to nothing, and the completion runs about 2.5
 * seconds after the start (0.5 + 0.6 + 0.6 + 0.3 + 0.5).
 */
#include "game/base/buildings/BuildingDoneAnimation.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/presentation/StagesView.h"

namespace game {

ENGINE_REGISTER(BuildingDoneAnimation);

namespace tw = engine::tween;

namespace {
/// The tilt the building lands with before it settles upright.
const engine::Vec3 kTilt{30, 0, -15};
} // namespace

void BuildingDoneAnimation::Describe(engine::Type<BuildingDoneAnimation>& type) {
    type.Field("startParticle", &BuildingDoneAnimation::startParticle);
    type.Field("poofParticle", &BuildingDoneAnimation::poofParticle);
    type.Action("TestPlay", &BuildingDoneAnimation::TestPlay);
}

void BuildingDoneAnimation::StartAnimation(engine::Callback<> onComplete, StagesView& stagesView, int nextStage) {
    // Must be set before the routine starts, because Play takes its transform from this field.
    view = &stagesView.GetViewTransform();
    if (engine::ParticleSystem* particle = startParticle.Get()) particle->Play();
    StartRoutine(Play(std::move(onComplete), &stagesView, nextStage));
}

void BuildingDoneAnimation::TestPlay() {
    StagesView* stages = GetObject().Get<StagesView>();
    if (!stages) return;
    stages->SetStage(0);
    StartAnimation({}, *stages, 1);
}

engine::Routine BuildingDoneAnimation::Play(engine::Callback<> onComplete, engine::Ref<StagesView> stagesView,
                                            int nextStage) {
    engine::Transform& t = *view;
    co_await engine::Seconds(kStartDelay);
    tw::Scale(t, 0.0f, kVanishSeconds);
    tw::Rotate(t, {0, 360, 0}, kVanishSeconds, tw::RotateMode::Relative);
    tw::MoveY(t, kRiseHeight, kRiseSeconds, tw::Space::Local);
    // The wait follows the rise, not the shorter vanish: the scale reaches 0 at 0.5 s and the
    // stage changes at 0.6 s, so the swap is unseen.
    co_await engine::Seconds(kRiseSeconds);

    // Checked again here because the view may have gone during the waits.
    if (stagesView) stagesView->SetStage(nextStage);
    tw::Scale(t, 1.0f, kAppearSeconds);
    t.SetLocalEulerAngles(kTilt);
    tw::Rotate(t, {0, 360, 0}, kSpinSeconds, tw::RotateMode::Relative, tw::Space::World);
    co_await engine::Seconds(kSpinSeconds);

    tw::Rotate(t, kTilt, kTiltSeconds, tw::RotateMode::Shortest, tw::Space::Local);
    tw::Shake(t, tw::Wobble::Scale, kShakeStrength, kShakeSeconds, kShakeVibrato);
    co_await engine::Seconds(kShakeSeconds);

    tw::Rotate(t, {0, 0, 0}, kLandSeconds, tw::RotateMode::Shortest, tw::Space::Local);
    tw::MoveY(t, 0, kLandSeconds, tw::Space::Local).Ease(engine::Easing::InCubic);
    co_await engine::Seconds(kLandSeconds);

    // Sets the exact resting pose, so the last shake starts from upright and full size whatever
    // the tweens left.
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale(engine::Vec3(1));
    tw::Shake(t, tw::Wobble::Scale, kShakeStrength, kShakeSeconds, kShakeVibrato);
    onComplete();
    if (engine::ParticleSystem* particle = poofParticle.Get()) particle->Play();
}

} // namespace game

/*
 * Moves the axe in two separate ways: SetTarget starts one timed flight by tween, while EveryFrame
 * only turns the axe, and only while `target` is set. `target` ties the calls together: whether it
 * was already set decides where the next flight begins, and Hide clears it. EveryFrame does not
 * drift the axe back to the hero; that takes calls to UpdateRotasition. Show and Hide switch
 * `view` and `IsBusy` and play the puff without moving anything.
 */
#include "game/ui/feedback/MagickAxe.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace game {

ENGINE_REGISTER(MagickAxe);

namespace {
// Closer than this there is no direction to face.
constexpr float kLeastSeparation = 0.00001f;
} // namespace

void MagickAxe::Describe(engine::Type<MagickAxe>& type) {
    type.Field("playerTransform", &MagickAxe::playerTransform);
    type.Field("target", &MagickAxe::target);
    type.Field("view", &MagickAxe::view);
    type.Field("poofParticle", &MagickAxe::poofParticle);
    type.Action("Show", &MagickAxe::Show);
    type.Action("Hide", &MagickAxe::Hide);
}

void MagickAxe::WhenStarted() {
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) playerTransform = &hero->GetTransform();
}

void MagickAxe::SetTarget(engine::Transform* newTarget) {
    engine::Transform& transform = GetTransform();
    // Must run before `target` is overwritten, as it tests the old one. A change from one target
    // to another skips the jump and flies on from where the axe is.
    if (!target && playerTransform) transform.SetPosition(playerTransform->Position() + engine::axis::Up * kLift);
    target = newTarget;
    engine::tween::Kill(transform);
    if (!newTarget) return;
    const engine::Vec3 to = newTarget->Position() - transform.Position();
    const float distance = glm::length(to);
    // A target 5 m away gives a flight of 4 m. From 0.5 m away the axe backs off to the full 1 m.
    // At practically no distance it stays put, which also avoids dividing by zero.
    const engine::Vec3 stop =
        distance < kLeastSeparation ? transform.Position() : newTarget->Position() - to / distance * kStandOff;
    engine::tween::Move(transform, stop, kFlightSeconds);
}

void MagickAxe::EveryFrame() {
    if (!target) return;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 to = target->Position() - transform.Position();
    if (glm::length(to) < kLeastSeparation) return;
    const engine::Quat turned =
        engine::Slerp(transform.Rotation(), engine::LookRotation(to), engine::Time::Delta() * kTurnRate);
    // Only the heading: an axe that pitched down at a short target would look like it was falling.
    transform.SetRotation(engine::Euler({0, engine::EulerAngles(turned).y, 0}));
}

void MagickAxe::UpdateRotasition() {
    if (!playerTransform) return;
    engine::Transform& transform = GetTransform();
    // One call covers only a share of the way, 0.1 for a 0.02 s frame, so the drift needs a call
    // each frame.
    const float t = engine::Time::Delta() * kFollowRate;
    const engine::Vec3 place = playerTransform->Position() + playerTransform->Forward() + engine::axis::Up * kLift;
    transform.SetPosition(glm::mix(transform.Position(), place, t));
    transform.SetRotation(engine::Slerp(transform.Rotation(), playerTransform->Rotation(), t));
}

void MagickAxe::Show() {
    IsBusy = true;
    Poof();
    if (view) view->SetActive(true);
}

void MagickAxe::Hide() {
    IsBusy = false;
    Poof();
    if (view) view->SetActive(false);
    // Stops the turning, and makes the next SetTarget start from above the hero again.
    target.Reset();
}

void MagickAxe::Poof() {
    if (poofParticle) poofParticle->Play();
}

} // namespace game

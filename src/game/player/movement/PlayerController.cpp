/*
 * Turns the stick's deflection into steps on the navigation mesh. While IsWork holds, EveryFrame
 * calls StartMove or StopMove; StartMove moves the transform, turns the hero when aiming and
 * casting allow it, and gives the animator the direction as seen from the hero. The speed is
 * refreshed from the characteristic whenever its event names it, and speedMulty scales it only at
 * the moment of the step. PlayerBlockControl switches the whole controller off and on from
 * outside.
 */
#include "game/player/movement/PlayerController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001 and needs no square root.
constexpr float kTinySquared = 1e-10f;
// Half a deflection already walks at full speed: thumbs rarely reach the rim.
constexpr float kStickGain = 2;
constexpr std::string_view kStepEvent = "Step";
constexpr float kStepVolume = 0.8f;
constexpr float kStepPitchLow = 0.9f;
constexpr float kStepPitchHigh = 1.1f;

} // namespace

ENGINE_REGISTER(PlayerController);
ENGINE_REGISTER(PlayerBlockControl);

void PlayerController::Describe(engine::Type<PlayerController>& type) {
    type.Field("speed", &PlayerController::speed);
    type.Field("rotateTime", &PlayerController::rotateTime);
    type.Field("animator", &PlayerController::animator);
    type.Field("stepSound", &PlayerController::stepSound);
    type.Action("SetSpeedMulty", &PlayerController::SetSpeedMulty);
    type.Action("ResetSpeedMulty", &PlayerController::ResetSpeedMulty);
}

void PlayerController::WhenCreated() {
    IsWork = false;
    joystick = engine::FindAny<Joystick>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &PlayerController::OnAnimationEvent});
    shooting = GetObject().Get<PlayerShooting>();
    caster = GetObject().GetInChildren<SpellCaster>(true);
    if (Characteristics* stats = GetObject().Get<Characteristics>()) {
        stats->OnUpdate.Add({this, &PlayerController::OnCharacteristics});
        // The event tells only of later updates, so the starting value is read here.
        UpdateSpeed();
    }
}

void PlayerController::OnCharacteristics(const std::vector<int>& ids) {
    // The event carries a list of ids; the speed is read again only when 2002 is among them.
    if (std::find(ids.begin(), ids.end(), CHARACTERISTIC_ID) != ids.end()) UpdateSpeed();
}

void PlayerController::UpdateSpeed() {
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        speed = stats->GetCharacteristic(CHARACTERISTIC_ID);
    if (animator && animator->HasParameter("MoveSpeed")) animator->SetFloat("MoveSpeed", speed);
}

void PlayerController::WhenStarted() { IsWork = true; }

void PlayerController::WhenDestroyed() {
    if (animator) animator->ClipEvents().Remove({this, &PlayerController::OnAnimationEvent});
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Remove({this, &PlayerController::OnCharacteristics});
}

engine::Vec2 PlayerController::StickInput() const {
    if (!joystick) joystick = engine::FindAny<Joystick>();
    return joystick ? joystick->Direction() : engine::Vec2(0);
}

bool PlayerController::IsMove() const {
    const engine::Vec2 input = StickInput();
    return input.x != 0 || input.y != 0;
}

engine::Vec3 PlayerController::GetMoveDirection() const {
    const engine::Vec2 input = StickInput();
    const engine::Vec3 direction(input.x, 0, input.y);
    // Normalizing a zero vector would divide by zero and give NaN, so a resting stick returns zero
    // before that.
    return glm::length(direction) <= 0.00001f ? engine::Vec3(0) : glm::normalize(direction);
}

void PlayerController::EveryFrame() {
    if (!IsWork) return;
    if (IsMove())
        StartMove(engine::Vec3(0));
    else
        StopMove();
}

void PlayerController::StartMove(engine::Vec3 direction) {
    if (glm::dot(direction, direction) < kTinySquared) {
        const engine::Vec2 input = StickInput();
        direction = engine::Vec3(kStickGain * input.x, 0, kStickGain * input.y);
    }
    // Only longer vectors are cut to 1, so a gentle push still walks slowly: a deflection of 0.3
    // becomes 0.6 of full speed, while 0.8 becomes 1.6 and is cut to 1.
    if (glm::dot(direction, direction) > 1) direction = glm::normalize(direction);

    engine::Transform& transform = GetTransform();
    // At speed 4, a multiplier of 1.5 and a frame of 1/60 second, a full deflection gives a step
    // of 0.1 metres.
    const engine::Vec3 step = direction * engine::Time::Delta() * speed * speedMulty;
    const engine::Vec3 from = transform.Position();
    transform.SetPosition(engine::Navigation::MoveAlong(from, from + step));

    // This tests the step asked for, not the distance covered, so a hero pushing against a wall
    // keeps the walking animation. A frame with no elapsed time or a zero speed counts as
    // standing.
    if (glm::dot(step, step) < kTinySquared) {
        SetMoving(false);
        return;
    }
    SetMoving(true);
    if (CanTurnToWalk()) {
        const engine::Quat goal = engine::LookRotation(engine::Vec3(direction.x, 0, direction.z));
        // The share turned is rotateTime times the frame time: 10 at 1/60 second closes about a
        // sixth of the remaining angle. From 0.1 seconds up the clamp ends the turn exactly
        // instead of overshooting.
        transform.SetRotation(
            engine::Slerp(transform.Rotation(), goal, engine::Clamp01(rotateTime * engine::Time::Delta())));
    }
    if (animator) {
        // Taken after the turn, so it matches the new facing. A hero facing +z who backs toward -z
        // gets Vertical -1 and Horizontal 0, which lets the animator tell walking backwards from
        // walking ahead.
        const engine::Vec3 local = transform.InverseTransformDirection(direction);
        animator->SetFloat("Horizontal", local.x);
        animator->SetFloat("Vertical", local.z);
    }
}

void PlayerController::StopMove() { SetMoving(false); }

// Backing away from a zombie keeps the wizard facing it, so he walks backwards and goes on shooting.
bool PlayerController::CanTurnToWalk() {
    const PlayerShooting* shots = shooting.Get();
    // With shooting absent or switched off the walk turns him, and the cast is not looked at.
    if (!shots || !shots->Enabled()) return true;
    const SpellCaster* cast = caster.Get();
    return !shots->CurrentTarget() && !(cast && cast->CurrentSpellCast());
}

void PlayerController::OnAnimationEvent(const std::string& eventName) {
    if (eventName != kStepEvent || stepSound.empty()) return;
    engine::AudioSource& source = SoundManager::PlaySound(stepSound, false, false, 1, false, kStepVolume);
    // A slightly different pitch for each step keeps one repeated clip from sounding mechanical.
    source.pitch = engine::Random::Global().Range(kStepPitchLow, kStepPitchHigh);
}

void PlayerController::SetMoving(bool moving) {
    if (animator && animator->HasParameter("Move")) animator->SetBool("Move", moving);
}

void PlayerBlockControl::Describe(engine::Type<PlayerBlockControl>& type) {
    type.Field("controller", &PlayerBlockControl::controller);
    type.Field("animator", &PlayerBlockControl::animator);
    type.Action("Block", &PlayerBlockControl::Block);
    type.Action("UnBlock", &PlayerBlockControl::UnBlock);
}

void PlayerBlockControl::Block() {
    if (!controller) return;
    // This must come before the controller is disabled: with EveryFrame no longer running, nothing
    // else here would clear "Move", and the legs would go on walking.
    controller->StopMove();
    controller->SetEnabled(false);
}

void PlayerBlockControl::UnBlock() {
    // A scripted tween still moving this transform would fight the stick once control is back.
    engine::tween::Kill(GetTransform());
    if (controller) controller->SetEnabled(true);
    if (animator) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        animator->Play("Idle");
    }
}

} // namespace game

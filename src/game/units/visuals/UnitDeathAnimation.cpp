/*
 * Presents a unit's death and takes it back on respawn. OnHealthChange keeps the latest source of
 * damage, from which PlayBody derives the throw. PlayBody then sets up two things that run side by
 * side: the hop, moved by EveryFrame while `isWork` is set, and the SinkAndHide routine, which
 * lowers the unit and switches its view off. OnRespawn stops both before it restores the look.
 * RigidBodyAnimation is a separate, physics-driven fall that acts on the view object alone.
 */
#include "game/units/visuals/UnitDeathAnimation.h"

#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/combat/health/Health.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/movement/NavMeshMove.h"

namespace game {

ENGINE_REGISTER(UnitDeathAnimation);

namespace {

constexpr float kDeathJumpDuration = 1.0f;
constexpr float kPuffHeight = 1.0f;
// Shorter offsets are treated as no direction, because normalizing a zero vector divides by zero.
constexpr float kMinThrowLength = 1e-5f;
constexpr float kDeathVolume = 1.0f;
constexpr std::string_view kFallenState = "Dead";
constexpr std::string_view kStandingState = "Idle";
constexpr float kPitchLow = 0.9f;
constexpr float kPitchHigh = 1.1f;
// The tumbling fall: newtons away from the hero, upward, and the backward spin.
constexpr float kTumblePush = 100;
constexpr float kTumbleLift = 1000;
constexpr float kTumbleSpin = 100;

} // namespace

void UnitDeathAnimation::Describe(engine::Type<UnitDeathAnimation>& type) {
    type.Field("needParticle", &UnitDeathAnimation::needParticle);
    type.Field("needDeathAnimation", &UnitDeathAnimation::needDeathAnimation);
    type.Field("viewGO", &UnitDeathAnimation::viewGO);
    type.Field("material", &UnitDeathAnimation::material);
    type.Field("renderers", &UnitDeathAnimation::renderers);
    type.Field("jumpHeight", &UnitDeathAnimation::jumpHeight);
    type.Field("outline", &UnitDeathAnimation::outline);
    // Content wires events to these actions, so the names here have to match what it refers to.
    type.Action("StartAnimation", &UnitDeathAnimation::StartAnimation);
    type.Action("OnRespawn", &UnitDeathAnimation::OnRespawn);
    type.Action("RigidBodyAnimation", &UnitDeathAnimation::RigidBodyAnimation);
}

void UnitDeathAnimation::WhenCreated() {
    health = Get<game::Health>();
    if (health) health->OnChangeHealth.Add({this, &UnitDeathAnimation::OnHealthChange});
    // Runs parallel to `renderers`: an empty slot still adds an empty name, so that index i means
    // the same renderer in both lists when OnRespawn puts the materials back.
    for (const engine::Ref<engine::MeshRenderer>& renderer : renderers)
        defaultMaterialInRenderer.push_back(renderer ? renderer->MaterialName() : std::string());
}

void UnitDeathAnimation::WhenDestroyed() {
    if (health) health->OnChangeHealth.Remove({this, &UnitDeathAnimation::OnHealthChange});
}

void UnitDeathAnimation::OnHealthChange(float change, engine::Object& own, engine::Object* source) {
    (void)own;
    // Healing leaves the recorded source alone. Damage without a source clears it, and the body
    // then hops in place.
    if (change < 0) lastDamageSource = source;
}

// Every death is heard, whether or not the body is thrown.
void UnitDeathAnimation::StartAnimation() {
    PlayBody();
    if (needParticle) SpawnPuff();
    engine::AudioSource& sound =
        SoundManager::PlaySound(DEATH_SOUND, false, false, 1, false, kDeathVolume, 0, 0, GetTransform().Position());
    sound.pitch = engine::Random::Global().Range(kPitchLow, kPitchHigh);
}

void UnitDeathAnimation::RigidBodyAnimation() {
    if (!viewGO) return;
    engine::Object& view = *viewGO;
    if (!view.Get<engine::CapsuleCollider>()) view.Add<engine::CapsuleCollider>();
    engine::Rigidbody& body = view.GetOrAdd<engine::Rigidbody>();
    // Stays zero when there is no hero or the hero stands on the same spot; the body then gets
    // just the lift and the spin.
    engine::Vec3 away(0);
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
        const engine::Vec3 from = hero->GetTransform().Position();
        const engine::Vec3 to = GetTransform().Position() - from;
        if (glm::length(to) > kMinThrowLength) away = glm::normalize(to);
    }
    body.AddForce(away * kTumblePush + engine::axis::Up * kTumbleLift);
    body.AddTorque(-GetTransform().Forward() * kTumbleSpin);
}

void UnitDeathAnimation::SpawnPuff() {
    PrefabComponent* puff = PrefabsManager::Instantiate(PARTICLE_PREFAB);
    if (!puff) return;
    puff->GetTransform().SetPosition(GetTransform().Position() + engine::Vec3(0, kPuffHeight, 0));
    if (auto* particles = puff->GetObject().GetInChildren<engine::ParticleSystem>()) particles->Play();
}

void UnitDeathAnimation::PlayBody() {
    if (!needDeathAnimation) return;
    const engine::Vec3 position = GetTransform().Position();
    // Only the horizontal offset counts, so a killer on higher ground doesn't press the body down.
    // Without a usable source the direction stays zero.
    engine::Vec3 direction(0);
    if (lastDamageSource) {
        const engine::Vec3 from = lastDamageSource->GetTransform().Position();
        const engine::Vec3 away(position.x - from.x, 0, position.z - from.z);
        if (glm::length(away) > kMinThrowLength) direction = glm::normalize(away);
    }
    jumpDuration = kDeathJumpDuration;
    // Agent and mover are halted first, because from here on EveryFrame writes the position
    // itself.
    if (auto* agent = Get<engine::NavAgent>()) agent->SetEnabled(false);
    if (auto* move = Get<NavMeshMove>()) move->Stop();
    initialPosition = position;
    // With the killer at (0, 0, 0) and the unit at (4, 2, 3), the direction is (0.8, 0, 0.6) and
    // the target (6.4, 1.25, 4.8).
    targetPosition = position + direction * THROW_DISTANCE - engine::Vec3(0, THROW_DROP, 0);
    jumpTimer = 0;
    isWork = true;
    // Drops a sink left over from an earlier call, which would otherwise hide the view on its own
    // schedule.
    StopAllRoutines();
    StartRoutine(SinkAndHide());
    if (!material.empty())
        for (const engine::Ref<engine::MeshRenderer>& renderer : renderers)
            if (renderer) renderer->SetMaterial(material);
    if (engine::MeshRenderer* rim = outline.Get()) {
        // Saved only while positive, so a second death before a respawn doesn't replace the
        // remembered width with the 0 written below.
        if (rim->outlineWidth > 0) outlineWidth = rim->outlineWidth;
        rim->outlineWidth = 0;
    }
}

// The 2 second delay outlasts the 1 second hop, so the height is read after the hop has stopped
// writing positions. The view goes dark about 3 seconds after the death, inside the 4 that
// UNIT_DEATH_ANIMATION_TIME allows.
engine::Routine UnitDeathAnimation::SinkAndHide() {
    co_await engine::Seconds(SINK_DELAY);
    engine::Transform& own = GetTransform();
    engine::tween::MoveY(own, own.Position().y - SINK_DEPTH, SINK_TIME);
    co_await engine::Seconds(SINK_TIME);
    if (viewGO) viewGO->SetActive(false);
}

void UnitDeathAnimation::EveryFrame() {
    if (!isWork) return;
    jumpTimer += engine::Time::Delta();
    if (jumpTimer >= jumpDuration) {
        isWork = false;
        jumpTimer = 0;
        return;
    }
    const float t = jumpTimer / jumpDuration;
    const engine::Vec3 along = glm::mix(initialPosition, targetPosition, engine::Clamp01(t));
    // A half sine on top of the straight path makes the arc: nothing at the start, `jumpHeight`
    // halfway. With the default height the midpoint is 0.375 above the start, as half of the 0.75
    // drop is already spent.
    GetTransform().SetPosition(along + engine::Vec3(0, std::sin(t * std::numbers::pi_v<float>) * jumpHeight, 0));
}

void UnitDeathAnimation::OnRespawn() {
    isWork = false;
    jumpTimer = 0;
    // The routine is stopped before the tween is killed; left running, it could start a new sink
    // or hide the view of a living unit.
    StopAllRoutines();
    engine::tween::Kill(GetTransform());
    if (viewGO) {
        // RigidBodyAnimation lets physics move the view away from its parent, so its local
        // position and rotation go back to zero and identity.
        viewGO->GetTransform().SetLocalPosition(engine::Vec3(0));
        viewGO->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
        viewGO->SetActive(true);
    }
    for (std::size_t i = 0; i < renderers.size() && i < defaultMaterialInRenderer.size(); ++i)
        if (renderers[i]) renderers[i]->SetMaterial(defaultMaterialInRenderer[i]);
    // A remembered width of 0 means no rim was put out, so the renderer keeps what it has.
    if (engine::MeshRenderer* rim = outline.Get())
        if (outlineWidth > 0) rim->outlineWidth = outlineWidth;
    // A body that comes back stands up from its fall at once instead of lying until its next move.
    if (auto* animator = GetObject().GetInChildren<engine::Animator>(true))
        if (animator->IsInState(kFallenState)) animator->Play(kStandingState);
}

} // namespace game

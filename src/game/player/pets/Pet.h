// A pet that trots after the hero: idles, wanders near it, follows when left behind, and jumps back when lost.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/player/pets/PetsManager.h"

namespace engine {
class Animator;
class NavAgent;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class MoveBase;

ENGINE_ENUM(PetState, int, Idle = 0, ChangeIdlePosition = 1, FollowTarget = 2);

/// Walks on the navigation mesh through its own mover; thinks every checkDelayTime seconds. Without a mover or an
/// animator it still teleports and chooses states, it only stands still.
class Pet final : public engine::Component {
public:
    static void Describe(engine::Type<Pet>& type);

    /// Metres behind the hero at which the pet jumps to it.
    static constexpr float TELEPORT_DISTANCE = 20;
    /// Radius of a wander around the hero, metres.
    static constexpr float WALK_DISTANCE = 3;
    /// A follow ends this near the hero.
    static constexpr float CLOSES_DISTANCE = 1.5f;
    /// Nearer than this, the pet steps out of the hero's way.
    static constexpr float kTooClose = 1;
    /// Farther than this, a wandering or idle pet starts following.
    static constexpr float kFollowDistance = 3.75f;
    /// A wander ends this near its point.
    static constexpr float kArrived = 0.5f;
    /// Seconds a wander may last.
    static constexpr float kWanderSeconds = 2;
    /// Metres around the hero where a teleport lands.
    static constexpr float kTeleportRadius = 0.5f;
    /// Metres searched around a random point for the navigation mesh.
    static constexpr float kSampleRadius = 1;

    PetType petType = PetType::Chicken;
    /// Idle animations the model has, chosen by the animator's "IdleIndex".
    int idleAnimationsCount = 1;
    float checkDelayTime = 0.5f;
    engine::Ref<engine::ParticleSystem> teleportParticle;
    engine::Ref<engine::Animator> animator;

    /// Raised after every jump back to the target.
    engine::Event<> OnTeleportToMaster;

    /// Starts thinking about `target`; called when the pet starts, with the hero.
    void Initialization(engine::Transform& target);
    PetState CurrentState() const { return currentState; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    engine::Routine CheckRoutine();
    void TeleportCheck();
    void PositionCheck();
    void ChooseNextState();
    void SetState(PetState next);
    void Wander();
    void Follow();
    void OnClipEvent(const std::string& name);
    engine::Vec3 RandomPointAround(float radius) const;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<MoveBase> move;
    engine::Ref<engine::NavAgent> agent;
    engine::Vec3 nextPosition{0};
    PetState currentState = PetState::Idle;
    float currentIdlePositionTime = 0;
    bool started = false;
};

} // namespace game

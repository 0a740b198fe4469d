// The hero walks on the navigation mesh where the stick points, turning toward the walk.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

class Joystick;
class PlayerShooting;
class SpellCaster;

/// Steps the hero every frame from the stick read that same frame, so a drag answers at once. Walls are slid
/// along, never stuck to; closed land has no mesh, so the hero stops at its edge.
class PlayerController final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerController>& type);

    /// Characteristic that gives the speed, when the hero has characteristics.
    static constexpr int CHARACTERISTIC_ID = 2002;

    /// Metres per second at full deflection; the hero's characteristic replaces it when there is one.
    float speed = 4;
    /// Turn rate: the share of the remaining turn made per second.
    float rotateTime = 10;
    /// A mount writes it while the hero rides.
    float speedMulty = 1;
    /// The hero's model; found on the object or below it when not set.
    engine::Ref<engine::Animator> animator;
    /// The footstep clip, played on every "Step" of the walk; empty for silent feet.
    std::string stepSound;

    /// Movement runs only while true: false until the component starts, and while the hero is dead.
    bool IsWork = false;

    float Speed() const { return speed; }
    void SetSpeedMulty(float multiplier) { speedMulty = multiplier; }
    void ResetSpeedMulty() { speedMulty = 1; }

    /// True while the stick is deflected at all, even too little to move.
    bool IsMove() const;
    /// The stick's direction on the ground, length 1; zero while the stick rests.
    engine::Vec3 GetMoveDirection() const;
    /// One step of this frame; a zero direction means the stick's.
    void StartMove(engine::Vec3 direction);
    void StopMove();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void OnCharacteristics(const std::vector<int>& ids);
    void UpdateSpeed();
    engine::Vec2 StickInput() const;
    void SetMoving(bool moving);
    /// False while the hero aims at a target or casts: then the shooting and the cast turn him, not the walk.
    bool CanTurnToWalk();
    void OnAnimationEvent(const std::string& eventName);

    /// Found again when the interface scene comes after the hero.
    mutable engine::Ref<Joystick> joystick;
    engine::Ref<PlayerShooting> shooting;
    engine::Ref<SpellCaster> caster;
};

/// Takes control from the player for scripted scenes and flights, and gives it back.
class PlayerBlockControl final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerBlockControl>& type);

    engine::Ref<PlayerController> controller;
    engine::Ref<engine::Animator> animator;

    /// The hero stops where it stands and no longer hears the stick.
    void Block();
    /// Control comes back with the hero idle.
    void UnBlock();
};

} // namespace game

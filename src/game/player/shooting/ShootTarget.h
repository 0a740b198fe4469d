// What the hero's automatic attack needs of an enemy, and of the caster that throws its spell.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace game {

class ShootTarget;

/// Implemented by whatever the hero may shoot: an enemy's health. Held as Ref; a target may go at any time.
class ShootTarget {
public:
    virtual ~ShootTarget() = default;

    virtual bool IsDeath() const = 0;
    /// The foot of the target, world metres.
    virtual engine::Vec3 TargetPosition() const = 0;
    /// True while its unit fights; fighting units are shot first, and from farther away.
    virtual bool IsFighting() const = 0;
    /// Raised once, when it dies.
    virtual engine::Event<ShootTarget&>& OnDeath() = 0;
};

/// Throws the hero's attack spell; implemented by the hero's spell caster.
class AttackCaster {
public:
    virtual ~AttackCaster() = default;

    /// False when the caster refuses: dead, or the spell is unknown.
    virtual bool CastAttack(int spellId, ShootTarget& target) = 0;
    /// True while a spell with its own animation is being cast.
    virtual bool IsCasting() const = 0;
};

} // namespace game

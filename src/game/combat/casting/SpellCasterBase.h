// The delivery strategies: one stateless object for each attack type that has one.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/targets/SpellTarget.h"

namespace game {

class Health;
class SpellCaster;
class SpellZone;
struct SpellData;

/// Delivers one cast once the caster has passed its checks; true when delivered.
class SpellCasterBase {
public:
    constexpr SpellCasterBase() = default;
    virtual ~SpellCasterBase() = default;

    virtual bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                           SpellCaster& caster) const = 0;

    /// The strategy of an attack type, or null for TargetSplash and Splash, which have none.
    static const SpellCasterBase* For(SpellAttackType type);

protected:
    /// Spawns a projectile template at the caster's start point; null for a missing template.
    static class Projectile* SpawnProjectile(const std::string& templateName, SpellCaster& caster);
    static const struct ProjectilesData* Templates();
};

/// The spell's effects on its own author.
class SpellCasterNone final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;
};

/// One projectile at the first target.
class SpellCasterSingle final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;
};

/// A projectile that bounces from target to target.
class SpellCasterBounce final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;
};

/// Homing projectiles at several targets, or a straight fan at the first.
class SpellCasterMultiTarget final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;
};

/// An aura tick: the effects on every target at once.
class SpellCasterAura final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;
};

/// A zone, placed now, thrown, or left for a cast action to start.
class SpellCasterZone final : public SpellCasterBase {
public:
    bool CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                   SpellCaster& caster) const override;

    /// The zone of this cast, built and placed; the one built when the caster's animation started, when live.
    static SpellZone* GetSpellZone(int spellId, const SourceData& sourceData, const SpellTarget* target,
                                   SpellCaster& caster);
    /// Where a moving hero will be in half a second, as an offset; zero for everything else.
    static engine::Vec3 AddMoveOffset(const Health* targetHealth);
    /// Only the hero is led: while he walks, his ground direction (unit length) times his speed; else zero.
    static engine::Vec3 HeroVelocity(const Health& targetHealth);
};

} // namespace game

// How a spell is delivered and what its effects do: value records, copied by every reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/combat/health/HealthType.h"
#include "game/core/data/EntityData.h"

namespace game {

/// Picks the cast strategy; TargetSplash and Splash have none.
ENGINE_ENUM(SpellAttackType, int, None = 0, Single = 1, MultiTarget = 2, Bounce = 3, TargetSplash = 4, Splash = 5,
            Aura = 6, Zone = 7);
/// Authored only.
ENGINE_ENUM(AuraCancelType, int, Passive = 0, Active = 1);
ENGINE_ENUM(SpellZoneType, int, Circle = 0, Cone = 1, Line = 2);
ENGINE_ENUM(SpellZonePosition, int, TargetPosition = 0, RandomPosition = 1, CasterPosition = 2);
ENGINE_ENUM(ZoneActivationType, int, Animation = 0, Throw = 1, ActionLogic = 2);
/// Which handler runs an effect. CastSpell has no handler.
ENGINE_ENUM(EffectType, int, Damage = 0, Heal = 1, ManaRestore = 2, CharacteristicChange = 3, Summon = 4, Vampirism = 5,
            Shield = 6, CastSpell = 7);
/// What a repeated application by the same source does to the effect it meets.
ENGINE_ENUM(StackingType, int, UpdateAllEffect = 0, AddValue = 1, UpdateValue = 2, AddDuration = 3, UpdateDuration = 4,
            AddAllValues = 5);

/// The area of a zone spell.
struct SpellZoneData {
    SpellZoneType ZoneType = SpellZoneType::Circle;
    float RadiusOrRange = 0;
    float Width = 0;
    /// The cone's opening, in degrees.
    float Angle = 0;
    bool OneHitPerTarget = false;
    SpellZonePosition ZonePosition = SpellZonePosition::TargetPosition;
    bool ParentToCaster = false;
    bool BlockRotate = false;
    ZoneActivationType ActivationType = ZoneActivationType::Animation;
    /// Seconds.
    float ActivationDelay = 0;

    /// A cone always sits at its caster.
    SpellZonePosition GetSpellZonePosition() const;
    /// Only a cone can refuse to turn.
    bool BlockRotateProperty() const;

    static void Describe(engine::Type<SpellZoneData>& type);
};

/// A spell's looks: template names, empty for none.
struct SpellViewData {
    /// World units a second.
    float ProjectileSpeed = 0;
    /// Empty: cast at once, without an animation.
    std::string AnimationName;
    bool IgnoreLookAtTarget = false;
    /// A fraction: the cast runs at 1 + this.
    float AnimationSpeedUpPercent = 0;
    std::string StartAnimationCastPointSpellEffect;
    std::string StartCastPointSpellEffect;
    std::string StartSpellEffect;
    std::string StartAnimationEffect;
    std::string SpellEffect;
    std::string HitEffect;
    bool NeedParentHitEffect = false;
    std::string AuraEffect;
    std::string ZoneEffect;
    std::string DirectedProjectile;

    static void Describe(engine::Type<SpellViewData>& type);
};

/// Clip names; empty is silent.
struct SpellSoundData {
    std::string OnAnimationStart;
    std::string OnCast;
    std::string OnHit;
    std::string OnZoneCreate;

    static void Describe(engine::Type<SpellSoundData>& type);
};

/// One effect of a spell; its position in the spell's list is its effect index.
struct EffectData {
    static constexpr std::string_view ENTITIES_PATH = "Data/Entities/Summon";

    EffectType Type = EffectType::Damage;
    DamageType DamageType = DamageType::None;
    /// Seconds; 0 acts once and is not kept, negative is kept until its source removes it.
    float Duration = 0;
    bool SkipTickOnAply = false;
    /// The template shown on the receiver while the effect runs; empty for none.
    std::string ParticleEffect;
    bool IgnorePower = false;
    float Value = 0;
    float AdditionalValue = 0;
    bool IsPercent = false;
    StackingType StackingType = StackingType::UpdateAllEffect;
    int MaxStackCount = 0;
    /// The summoned entity of a Summon effect.
    int SpawnObjectID = 0;
    /// Modifiers find the effect by it.
    std::string UniqueEffectId;
    std::vector<engine::Poly<IEntityComponent>> AdditionalComponents;

    /// The first extra record of exactly type T, or null.
    template <class T>
    const T* GetComponent() const {
        for (const auto& component : AdditionalComponents)
            if (const T* found = component.template As<T>()) return found;
        return nullptr;
    }

    static void Describe(engine::Type<EffectData>& type);
};

/// One spell entity's delivery and effects. Every reader has its own copy.
struct SpellData final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 7;

    SpellAttackType AttackType = SpellAttackType::None;
    bool CastOnlyIfHasTarget = false;
    bool AutoTarget = false;
    int PierceCount = 0;
    bool OneHitPerTarget = false;
    bool PositionPrediction = false;
    /// Degrees between the projectiles of a fan.
    int Angle = 0;
    /// Seconds; 0 or less is no limit.
    float ProjectileLifeTime = 0;
    float AdditionalProjectileSizeMultiplier = 0;
    float ProjectileRotationSpeed = 0;
    bool ProjectileStartRandomRotation = false;
    SpellZoneData SpellZoneData;
    HealthType Target = HealthType::None;
    /// Seconds; 0 is none.
    float Cooldown = 0;
    float RadiusToTarget = 0;
    float MinRadiusToTarget = 0;
    float ManaCostUse = 0;
    float ManaCostPerTick = 0;
    /// Seconds an aura or a zone lasts.
    float Duration = 0;
    /// Seconds between aura ticks and zone applications.
    float EffectPeriod = 0;
    /// Effects outlive what put them and run out on their own; open-ended effects are then never applied.
    bool DontRemoveEffectOnEnd = false;
    AuraCancelType AuraCancelType = AuraCancelType::Passive;
    float SecondRadius = 0;
    int TargetsCount = 0;
    float AdditionalTargetsEffectPower = 0;
    std::vector<EffectData> Effects;
    bool NeedStopToUse = false;
    SpellViewData SpellViewData;
    SpellSoundData SpellSoundData;

    static void Describe(engine::Type<SpellData>& type);
};

/// The manager-wide templates of the flying and lasting parts of spells.
struct ProjectilesData final : IEManagerData {
    std::string SingleProjectile;
    std::string BounceProjectile;
    std::string ZoneProjectile;
    std::string Zone;

    static void Describe(engine::Type<ProjectilesData>& type);
};

/// Authored only.
struct ViewEffectData final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 8;
    std::string go;
    float Speed = 0;

    static void Describe(engine::Type<ViewEffectData>& type);
};

} // namespace game

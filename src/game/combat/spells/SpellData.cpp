/*
 * Lists the fields of the spell, effect, projectile and view records for the reflection layer, and
 * settles two zone settings that depend on the zone's shape. Smaller records such as the zone,
 * view and sound data are described on their own and then appear as single fields of SpellData.
 * The registered strings repeat the member names, so a renamed member needs its string looked at
 * as well.
 */
#include "game/combat/spells/SpellData.h"

namespace game {

ENGINE_REGISTER(SpellZoneData);
ENGINE_REGISTER(SpellViewData);
ENGINE_REGISTER(SpellSoundData);
ENGINE_REGISTER(EffectData);
ENGINE_REGISTER(SpellData);
ENGINE_REGISTER(ProjectilesData);
ENGINE_REGISTER(ViewEffectData);

// A cone starts at the caster whatever ZonePosition holds; other shapes use the stored value. Read
// the position through this method, as the field alone can be wrong for a cone.
SpellZonePosition SpellZoneData::GetSpellZonePosition() const {
    return ZoneType == SpellZoneType::Cone ? SpellZonePosition::CasterPosition : ZonePosition;
}

// The flag counts for cones only: a zone of another shape with BlockRotate set still answers
// false.
bool SpellZoneData::BlockRotateProperty() const { return ZoneType == SpellZoneType::Cone && BlockRotate; }

// Registers the stored values, not the answers of the two methods above. A cone thus keeps
// whatever ZonePosition it was given, and that value takes effect again if its ZoneType changes.
void SpellZoneData::Describe(engine::Type<SpellZoneData>& type) {
    using Z = SpellZoneData;
    type.Field("ZoneType", &Z::ZoneType);
    type.Field("RadiusOrRange", &Z::RadiusOrRange);
    type.Field("Width", &Z::Width);
    type.Field("Angle", &Z::Angle);
    type.Field("OneHitPerTarget", &Z::OneHitPerTarget);
    type.Field("ZonePosition", &Z::ZonePosition);
    type.Field("ParentToCaster", &Z::ParentToCaster);
    type.Field("BlockRotate", &Z::BlockRotate);
    type.Field("ActivationType", &Z::ActivationType);
    type.Field("ActivationDelay", &Z::ActivationDelay);
}

void SpellViewData::Describe(engine::Type<SpellViewData>& type) {
    using V = SpellViewData;
    type.Field("ProjectileSpeed", &V::ProjectileSpeed);
    type.Field("AnimationName", &V::AnimationName);
    type.Field("IgnoreLookAtTarget", &V::IgnoreLookAtTarget);
    type.Field("AnimationSpeedUpPercent", &V::AnimationSpeedUpPercent);
    type.Field("StartAnimationCastPointSpellEffect", &V::StartAnimationCastPointSpellEffect);
    type.Field("StartCastPointSpellEffect", &V::StartCastPointSpellEffect);
    type.Field("StartSpellEffect", &V::StartSpellEffect);
    type.Field("StartAnimationEffect", &V::StartAnimationEffect);
    type.Field("SpellEffect", &V::SpellEffect);
    type.Field("HitEffect", &V::HitEffect);
    type.Field("NeedParentHitEffect", &V::NeedParentHitEffect);
    type.Field("AuraEffect", &V::AuraEffect);
    type.Field("ZoneEffect", &V::ZoneEffect);
    type.Field("DirectedProjectile", &V::DirectedProjectile);
}

void SpellSoundData::Describe(engine::Type<SpellSoundData>& type) {
    type.Field("OnAnimationStart", &SpellSoundData::OnAnimationStart);
    type.Field("OnCast", &SpellSoundData::OnCast);
    type.Field("OnHit", &SpellSoundData::OnHit);
    type.Field("OnZoneCreate", &SpellSoundData::OnZoneCreate);
}

// No base is registered: an effect is not an entity component itself but lives in lists, such as
// SpellData's Effects or those of a FullEffect modifier.
void EffectData::Describe(engine::Type<EffectData>& type) {
    using E = EffectData;
    type.Field("Type", &E::Type);
    type.Field("DamageType", &E::DamageType);
    type.Field("Duration", &E::Duration);
    // The string has the same spelling as the member; correcting one alone would make the
    // registered name and the code differ.
    type.Field("SkipTickOnAply", &E::SkipTickOnAply);
    type.Field("ParticleEffect", &E::ParticleEffect);
    type.Field("IgnorePower", &E::IgnorePower);
    // Value and Duration are the two effect fields that numeric modifiers can change; altering any
    // other field takes a FullEffect entry that replaces the whole effect.
    type.Field("Value", &E::Value);
    type.Field("AdditionalValue", &E::AdditionalValue);
    type.Field("IsPercent", &E::IsPercent);
    type.Field("StackingType", &E::StackingType);
    type.Field("MaxStackCount", &E::MaxStackCount);
    type.Field("SpawnObjectID", &E::SpawnObjectID);
    // Modifiers find an effect by this id. Keep it unique within a spell, because only the first
    // effect with a given id receives a changed value.
    type.Field("UniqueEffectId", &E::UniqueEffectId);
    type.Field("AdditionalComponents", &E::AdditionalComponents);
}

void SpellData::Describe(engine::Type<SpellData>& type) {
    using S = SpellData;
    // The base marks the record as an entity component; Modificators fetches it by spell id and
    // changes copies, so the definition stays as authored.
    type.Base<IEntityComponent>();
    // Modifiers can replace this but not add to it, and a number outside the accepted range leaves
    // it alone.
    type.Field("AttackType", &S::AttackType);
    type.Field("CastOnlyIfHasTarget", &S::CastOnlyIfHasTarget);
    type.Field("AutoTarget", &S::AutoTarget);
    type.Field("PierceCount", &S::PierceCount);
    // Separate from the field of the same name in SpellZoneData; setting one does not set the
    // other.
    type.Field("OneHitPerTarget", &S::OneHitPerTarget);
    type.Field("PositionPrediction", &S::PositionPrediction);
    type.Field("Angle", &S::Angle);
    type.Field("ProjectileLifeTime", &S::ProjectileLifeTime);
    type.Field("AdditionalProjectileSizeMultiplier", &S::AdditionalProjectileSizeMultiplier);
    type.Field("ProjectileRotationSpeed", &S::ProjectileRotationSpeed);
    type.Field("ProjectileStartRandomRotation", &S::ProjectileStartRandomRotation);
    type.Field("SpellZoneData", &S::SpellZoneData);
    type.Field("Target", &S::Target);
    type.Field("Cooldown", &S::Cooldown);
    type.Field("RadiusToTarget", &S::RadiusToTarget);
    type.Field("MinRadiusToTarget", &S::MinRadiusToTarget);
    type.Field("ManaCostUse", &S::ManaCostUse);
    type.Field("ManaCostPerTick", &S::ManaCostPerTick);
    type.Field("Duration", &S::Duration);
    type.Field("EffectPeriod", &S::EffectPeriod);
    type.Field("DontRemoveEffectOnEnd", &S::DontRemoveEffectOnEnd);
    type.Field("AuraCancelType", &S::AuraCancelType);
    type.Field("SecondRadius", &S::SecondRadius);
    // A whole number, though modifiers calculate it as a float: 3 targets with a 0.5 percentage
    // give 4.5, stored as 4.
    type.Field("TargetsCount", &S::TargetsCount);
    type.Field("AdditionalTargetsEffectPower", &S::AdditionalTargetsEffectPower);
    // The order matters to modifiers: a replacing effect takes the old one's place, and a new one
    // goes to the end.
    type.Field("Effects", &S::Effects);
    type.Field("NeedStopToUse", &S::NeedStopToUse);
    type.Field("SpellViewData", &S::SpellViewData);
    type.Field("SpellSoundData", &S::SpellSoundData);
}

void ProjectilesData::Describe(engine::Type<ProjectilesData>& type) {
    // Registered under the manager data base, unlike SpellData and ViewEffectData, which are
    // entity components.
    type.Base<IEManagerData>();
    type.Field("SingleProjectile", &ProjectilesData::SingleProjectile);
    type.Field("BounceProjectile", &ProjectilesData::BounceProjectile);
    type.Field("ZoneProjectile", &ProjectilesData::ZoneProjectile);
    type.Field("Zone", &ProjectilesData::Zone);
}

void ViewEffectData::Describe(engine::Type<ViewEffectData>& type) {
    type.Base<IEntityComponent>();
    type.Field("go", &ViewEffectData::go);
    type.Field("Speed", &ViewEffectData::Speed);
}

} // namespace game

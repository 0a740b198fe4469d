/*
 * Delivers a spell once SpellCaster has checked it: For picks the strategy for the attack type,
 * and its CastSpell applies effects directly, launches projectiles or puts up a zone. The
 * strategies keep nothing between casts; each reads the spell anew by its id and takes start
 * point, registered object and current cast from the caster. Returning false tells the caster that
 * nothing was delivered, so it charges neither cooldown nor mana. A zone built while the animation
 * ran is found again through the caster's current cast.
 */
#include "game/combat/casting/SpellCasterBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCast.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/delivery/Projectile.h"
#include "game/combat/delivery/ProjectileBounce.h"
#include "game/combat/delivery/ProjectileZone.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/movement/PlayerController.h"

namespace game {

namespace {

// Stateless, constant-initialised: nothing runs before main.
constinit const SpellCasterNone noneCaster;
constinit const SpellCasterSingle singleCaster;
constinit const SpellCasterBounce bounceCaster;
constinit const SpellCasterMultiTarget multiTargetCaster;
constinit const SpellCasterAura auraCaster;
constinit const SpellCasterZone zoneCaster;

// The hero is led by where it will be this many seconds ahead.
constexpr float kLeadSeconds = 0.5f;
// Fan projectiles tilt this much about x and z, so the fan never lies exactly flat.
constexpr float kFanTilt = 1;

// Applies the source's modificators, so counts, radii and effects are the changed values.
SpellData ReadSpell(int spellId, const SourceData& source) {
    return SpellDataExtensions::GetModifiedSpellData(spellId, source.GetModificators());
}

// The collider comes first because it may stand away from the health's origin. If both references
// are gone, the result is the world origin.
engine::Vec3 ColliderPosition(const TargetCandidate& pair) {
    if (engine::Component* collider = pair.collider.Get()) return collider->GetTransform().Position();
    if (Health* health = pair.health.Get()) return health->GetTransform().Position();
    return engine::Vec3(0);
}

} // namespace

// The strategies live as long as the program, so callers don't own the result. A type not listed
// here, such as Splash, gives null, and SpellCaster::CastSpell then refuses the cast.
const SpellCasterBase* SpellCasterBase::For(SpellAttackType type) {
    switch (type) {
    case SpellAttackType::None:
        return &noneCaster;
    case SpellAttackType::Single:
        return &singleCaster;
    case SpellAttackType::Bounce:
        return &bounceCaster;
    case SpellAttackType::MultiTarget:
        return &multiTargetCaster;
    case SpellAttackType::Aura:
        return &auraCaster;
    case SpellAttackType::Zone:
        return &zoneCaster;
    default:
        return nullptr;
    }
}

// May be null, so each strategy that uses it checks first.
const ProjectilesData* SpellCasterBase::Templates() { return EntitiesDataManager::GetManagerData<ProjectilesData>(); }

// Null when nothing was spawned or the spawned object has no Projectile. The strategies then skip
// that shot but still report the cast as delivered.
Projectile* SpellCasterBase::SpawnProjectile(const std::string& templateName, SpellCaster& caster) {
    PrefabComponent* instance = SpellView::Spawn(templateName, caster.SpellStartTransform().Position());
    return instance ? instance->GetObject().Get<Projectile>() : nullptr;
}

// Applies the spell's effects to the source itself, so the target is ignored. A source that is
// gone or has no receiver still counts as a delivered cast, and the caster goes on to charge for
// it.
bool SpellCasterNone::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr&,
                                SpellCaster& caster) const {
    const SpellData spell = ReadSpell(spellId, sourceData);
    Health* source = sourceData.SourceHealth.Get();
    EffectReceiver* receiver = source ? TriggerHolder::ReceiverOf({nullptr, source}) : nullptr;
    if (!receiver) return true;
    EffectAdditionalData extra;
    // The list stays empty unless an object is registered for this spell.
    if (engine::Object* object = caster.GetAdditionalData(spellId)) extra.emplace_back(object);
    receiver->AddEffects(spell.Effects, sourceData, spell.DontRemoveEffectOnEnd, {}, extra);
    return true;
}

// Only the first target gets a projectile, even if the target holds several.
bool SpellCasterSingle::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                                  SpellCaster& caster) const {
    if (!target || !target->IsAvailableTarget()) return false;
    const SpellData spell = ReadSpell(spellId, sourceData);
    const ProjectilesData* templates = Templates();
    if (!templates) return false;
    if (Projectile* projectile = SpawnProjectile(templates->SingleProjectile, caster))
        projectile->Initialization(spellId, sourceData, target->GetFirstTarget(), spell, caster.SpellStartTransform(),
                                   {}, engine::Vec3(0), spell.ProjectileLifeTime, spell.AutoTarget, 0, nullptr);
    return true;
}

// Only the first target is handed over. No spell data is read here; the bouncing projectile gets
// the id and the source.
bool SpellCasterBounce::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                                  SpellCaster& caster) const {
    if (!target || !target->IsAvailableTarget()) return false;
    const ProjectilesData* templates = Templates();
    if (!templates) return false;
    PrefabComponent* instance = SpellView::Spawn(templates->BounceProjectile, caster.SpellStartTransform().Position());
    if (auto* bouncer = instance ? instance->GetObject().Get<ProjectileBounce>() : nullptr)
        bouncer->Initialization(spellId, sourceData, target->GetFirstTarget(), caster.SpellStartTransform());
    return true;
}

// Works in two ways. With AutoTarget, each served target gets its own projectile; without it,
// TargetsCount projectiles spread in a fan around the first target.
bool SpellCasterMultiTarget::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                                       SpellCaster& caster) const {
    if (!target || !target->IsAvailableTarget()) return false;
    const SpellData spell = ReadSpell(spellId, sourceData);
    const ProjectilesData* templates = Templates();
    if (!templates) return false;
    engine::Transform& start = caster.SpellStartTransform();
    if (spell.AutoTarget) {
        const Health* source = sourceData.SourceHealth.Get();
        // Reach is measured from the source's body while it exists, not from the point where
        // projectiles start.
        const engine::Vec3 from = source ? source->GetTransform().Position() : start.Position();
        // A snapshot: a projectile's launch may kill a target and take it off the live list.
        const std::vector<TargetCandidate> targets = target->Targets();
        for (int i = 0; i < static_cast<int>(targets.size());) {
            const TargetCandidate& pair = targets[static_cast<std::size_t>(i)];
            // The first target is served at any distance; the others must be within SecondRadius.
            const bool served = i == 0 || glm::distance(ColliderPosition(pair), from) <= spell.SecondRadius;
            if (served && pair.health)
                if (Projectile* projectile = SpawnProjectile(templates->SingleProjectile, caster))
                    projectile->Initialization(spellId, sourceData, pair, spell, start, {}, engine::Vec3(0),
                                               spell.ProjectileLifeTime, true, i, nullptr);
            ++i;
            // Counts targets looked at, not projectiles launched. With TargetsCount 3 and the
            // second target out of reach, the first and third are shot at and the loop ends. As
            // the check comes last, the first target is tried even with a count of 0.
            if (i >= spell.TargetsCount) break;
        }
        return true;
    }
    // One list is shared by the whole fan, so a collider noted by one projectile is known to the
    // others. Null when a target may be hit more than once.
    auto shared = spell.OneHitPerTarget ? std::make_shared<std::vector<engine::Ref<engine::Collider>>>() : nullptr;
    const TargetCandidate first = target->GetFirstTarget();
    const engine::Vec3 aim = ColliderPosition(first);
    const engine::Vec3 offset = aim - start.Position();
    for (int i = 0; i < spell.TargetsCount; ++i) {
        engine::Vec3 point = aim;
        if (i > 0) {
            // Steps widen in pairs, odd ones to the negative side. With Angle 10 and five
            // projectiles the yaws are 0, -10, 10, -20 and 20: for i = 3 the factor is 1 + 1 = 2,
            // negated.
            float yaw = static_cast<float>(spell.Angle) * static_cast<float>((i % 2) + (i / 2));
            if (i % 2 == 1) yaw = -yaw;
            // Turning the offset about the start point keeps every aim point as far away as the
            // target. The middle projectile skips this and aims exactly at it.
            point = start.Position() + engine::Euler({kFanTilt, yaw, kFanTilt}) * offset;
        }
        if (Projectile* projectile = SpawnProjectile(templates->SingleProjectile, caster))
            projectile->Initialization(spellId, sourceData, first, spell, start, {}, point, spell.ProjectileLifeTime,
                                       false, 0, shared);
    }
    return true;
}

// SpellCaster comes here only for aura ticks, since it hands the first cast of an aura to the
// AuraHolder itself.
bool SpellCasterAura::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                                SpellCaster&) const {
    if (!target || !target->IsAvailableTarget()) return false;
    const SpellData spell = ReadSpell(spellId, sourceData);
    // A copy, because effects added in the loop may kill a target and change the live list.
    const std::vector<TargetCandidate> targets = target->Targets();
    for (const TargetCandidate& pair : targets) {
        EffectReceiver* receiver = TriggerHolder::ReceiverOf(pair);
        if (!receiver) continue;
        receiver->AddEffects(spell.Effects, sourceData, spell.DontRemoveEffectOnEnd);
        // Read again after the effects were added, as they may have ended this target.
        if (Health* alive = pair.health.Get())
            SpellView::SpawnHitEffect(spell.SpellViewData.HitEffect, *alive, spell.SpellViewData.NeedParentHitEffect);
        SpellView::PlaySound(spell.SpellSoundData.OnHit, ColliderPosition(pair), SpellView::HIT_SOUND_COOLDOWN);
    }
    return true;
}

bool SpellCasterZone::CastSpell(int spellId, const SourceData& sourceData, const SpellTargetPtr& target,
                                SpellCaster& caster) const {
    const SpellData spell = ReadSpell(spellId, sourceData);
    const SpellZoneData& zoneData = spell.SpellZoneData;
    // Only a zone placed at the target needs one; a cone starts at the caster whatever its
    // ZonePosition says.
    if (zoneData.ZoneType != SpellZoneType::Cone && zoneData.ZonePosition == SpellZonePosition::TargetPosition &&
        !(target && target->IsAvailableTarget()))
        return false;
    // Gives back the zone already standing for this cast, if there is one, or else builds it now.
    SpellZone* zone = GetSpellZone(spellId, sourceData, target.get(), caster);
    if (!zone) return false;
    switch (zoneData.ActivationType) {
    case ZoneActivationType::Throw: {
        const ProjectilesData* templates = Templates();
        PrefabComponent* thrown =
            templates ? SpellView::Spawn(templates->ZoneProjectile, caster.SpellStartTransform().Position()) : nullptr;
        auto* flight = thrown ? thrown->GetObject().Get<ProjectileZone>() : nullptr;
        if (!flight) {
            // With no projectile to carry it, the zone goes off where it stands instead of waiting
            // for a landing that can't happen.
            zone->ActivateZone(false);
            break;
        }
        SpellView::Spawn(spell.SpellViewData.SpellEffect, engine::Vec3(0), &thrown->GetObject());
        flight->FlyToTarget(*zone, spell.SpellViewData.ProjectileSpeed);
        break;
    }
    // This zone was put up when the animation started and is set off now, at the hit. On an
    // instant cast it is built and set off in one go.
    case ZoneActivationType::Animation:
        zone->ActivateZone(false);
        break;
    // The zone is left standing without being activated here.
    case ZoneActivationType::ActionLogic:
        break;
    }
    return true;
}

SpellZone* SpellCasterZone::GetSpellZone(int spellId, const SourceData& sourceData, const SpellTarget* target,
                                         SpellCaster& caster) {
    // Reusing the zone keeps one cast from putting up two. The spell id must match, because the
    // caster can deliver another spell, such as an aura tick, while this cast is under way.
    if (const SpellCast* cast = caster.CurrentSpellCast(); cast && cast->SpellId == spellId)
        if (SpellZone* built = cast->SpellZone.Get(); built && !built->IsDestroyed()) return built;
    const ProjectilesData* templates = Templates();
    PrefabComponent* instance = templates ? PrefabsManager::Instantiate(templates->Zone) : nullptr;
    SpellZone* zone = instance ? instance->GetObject().Get<SpellZone>() : nullptr;
    if (!zone) return nullptr;
    instance->GetObject().SetActive(true);
    const SpellData spell = ReadSpell(spellId, sourceData);
    const SpellZoneData& zoneData = spell.SpellZoneData;
    engine::Vec3 position(0);
    if (zoneData.ZoneType == SpellZoneType::Cone || zoneData.ZonePosition == SpellZonePosition::CasterPosition) {
        if (engine::Object* source = sourceData.SourceObject()) {
            position = source->GetTransform().Position();
            if (zoneData.ParentToCaster) instance->GetObject().SetParent(source, true);
        }
    } else if (zoneData.ZonePosition == SpellZonePosition::TargetPosition) {
        const TargetCandidate first = target ? target->GetFirstTarget() : TargetCandidate{};
        if (first.health) {
            position = ColliderPosition(first);
            // Shifts the zone ahead of a moving hero; for other targets the shift is zero.
            if (spell.PositionPrediction) position += AddMoveOffset(first.health.Get());
        }
    } else if (const Health* source = sourceData.SourceHealth.Get()) {
        // A random place is taken as the author's own place; the zone then hits around it.
        position = source->GetTransform().Position();
    }
    zone->GetTransform().SetPosition(position);
    zone->SetParameters(spellId, sourceData, spell);
    return zone;
}

// With a unit-long move direction, a speed of 4 and a speedMulty of 1.5, the shift is 4 * 1.5 *
// 0.5 = 3 units along the way the hero moves.
engine::Vec3 SpellCasterZone::AddMoveOffset(const Health* targetHealth) {
    if (!targetHealth) return engine::Vec3(0);
    return HeroVelocity(*targetHealth) * kLeadSeconds;
}

// Zero for a health without a PlayerController on its own object, and for a hero that stands still
// or whose controller isn't at work.
engine::Vec3 SpellCasterZone::HeroVelocity(const Health& targetHealth) {
    const auto* controller = targetHealth.GetObject().Get<PlayerController>();
    if (!controller || !controller->IsWork || !controller->IsMove()) return engine::Vec3(0);
    return controller->GetMoveDirection() * controller->Speed() * controller->speedMulty;
}

} // namespace game

/*
 * Takes one spell from request to payment: CastSpell checks the caster, the cooldown, the mana and
 * the target, hands delivery to the SpellCasterBase strategy for the attack type, and then shows
 * visuals, starts the cooldown and spends mana. Cooldowns are held in two lists paired by index,
 * which EveryFrame counts down and Load and Save carry across sessions. An animated cast is held
 * in currentSpellCast; while it is set, EveryFrame turns the body to the target and ends a cast
 * that lasts too long. WhenCreated hooks up the events of health, animator and unit that drive or
 * end a cast, and WhenDestroyed unhooks them.
 */
#include "game/combat/casting/SpellCaster.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/ActionsManager.h"
#include "game/combat/casting/SpellCast.h"
#include "game/combat/casting/SpellCasterBase.h"
#include "game/combat/casting/SpellRegistryObjects.h"
#include "game/combat/casting/SpellView.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/delivery/AuraHolder.h"
#include "game/combat/delivery/SpellZone.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(SpellCaster);

namespace {

// The caster turns toward its target by this share of the way each second.
constexpr float kTurnRate = 10;
// CastVisuals aims this far above the target's origin, along the up axis.
constexpr float kDirectedProjectileLift = 0.5f;

// The source's modificators are applied on every read, so cost, cooldown and radius are the
// changed values, not the plain ones of the spell.
SpellData ReadSpell(int spellId, const SourceData& source) {
    return SpellDataExtensions::GetModifiedSpellData(spellId, source.GetModificators());
}

} // namespace

// The text is the registered name and need not match the member, as SpellRegistryObjects shows;
// renaming a member leaves the text as it is.
void SpellCaster::Describe(engine::Type<SpellCaster>& type) {
    type.Field("spellStartTransform", &SpellCaster::spellStartTransform);
    type.Field("auraHolder", &SpellCaster::auraHolder);
    type.Field("SpellRegistryObjects", &SpellCaster::spellRegistryObjects);
    type.Field("saveKey", &SpellCaster::saveKey);
    type.Action("StopCasting", &SpellCaster::StopCasting);
}

// Everything that can start, time or end an animated cast is reached through the health found
// here. Without one, no such event is heard and CastSpell refuses each cast.
void SpellCaster::WhenCreated() {
    casterHealth = GetObject().GetInParent<Health>(true);
    if (Health* health = casterHealth.Get()) {
        health->OnDeath.Add({this, &SpellCaster::OnCasterDeath});
        animator = health->GetObject().GetInChildren<engine::Animator>(true);
        if (engine::Animator* found = animator.Get()) found->ClipEvents().Add({this, &SpellCaster::OnAnimationEvent});
        animatorHolder = health->GetObject().Get<AnimatorHolder>();
        if (AnimatorHolder* holder = animatorHolder.Get())
            holder->OnEventHandlerReset.Add({this, &SpellCaster::OnEventHandlerReset});
        battleUnitBase = health->GetObject().Get<BattleUnitBase>();
        if (BattleUnitBase* unit = battleUnitBase.Get())
            unit->OnSetState.Add({this, &SpellCaster::OnBattleUnitSetState});
    }
    triggerHolder = GetObject().Get<TriggerHolder>();
    if (!auraHolder)
        if (engine::Object* parent = GetObject().Parent()) auraHolder = parent->GetInChildren<AuraHolder>(true);
    // Saved cooldowns replace both lists before the save handler is added, so a save can't write
    // the empty lists over them.
    if (!saveKey.empty()) {
        Load();
        ApplicationLoader::SaveEvent.Add({this, &SpellCaster::Save});
    }
}

void SpellCaster::WhenDestroyed() {
    // A caster removed in the middle of a cast (its station unloaded under it) takes down the zone that the cast
    // had put up and not yet let loose; nothing else would ever end it.
    if (const std::shared_ptr<SpellCast> cast = std::move(currentSpellCast)) cast->StopCasting();
    // Runs whether or not a saveKey led to the handler being added.
    ApplicationLoader::SaveEvent.Remove({this, &SpellCaster::Save});
    if (Health* health = casterHealth.Get()) health->OnDeath.Remove({this, &SpellCaster::OnCasterDeath});
    if (engine::Animator* found = animator.Get()) found->ClipEvents().Remove({this, &SpellCaster::OnAnimationEvent});
    if (BattleUnitBase* unit = battleUnitBase.Get())
        unit->OnSetState.Remove({this, &SpellCaster::OnBattleUnitSetState});
    if (AnimatorHolder* holder = animatorHolder.Get())
        holder->OnEventHandlerReset.Remove({this, &SpellCaster::OnEventHandlerReset});
}

// The unit took on another model: its clips' events now come from that model's animator, heard exactly once.
void SpellCaster::OnEventHandlerReset() {
    // Must come before animator is overwritten, since afterwards the old one can't be reached to
    // unhook it.
    if (engine::Animator* old = animator.Get()) old->ClipEvents().Remove({this, &SpellCaster::OnAnimationEvent});
    AnimatorHolder* holder = animatorHolder.Get();
    animator = holder ? holder->Animator() : nullptr;
    if (engine::Animator* found = animator.Get()) {
        // Taking the handler off first keeps it single even if this animator already had it.
        found->ClipEvents().Remove({this, &SpellCaster::OnAnimationEvent});
        found->ClipEvents().Add({this, &SpellCaster::OnAnimationEvent});
    }
}

engine::Transform& SpellCaster::SpellStartTransform() const {
    if (engine::Transform* start = spellStartTransform.Get()) return *start;
    return GetTransform();
}

engine::Object* SpellCaster::GetAdditionalData(int spellId) const {
    const SpellRegistryObjects* registry = spellRegistryObjects.Get();
    return registry ? registry->GetAdditionalDataForSpell(spellId) : nullptr;
}

int SpellCaster::WholeCost(const SpellData& spellData, bool isAuraTick) {
    return static_cast<int>(isAuraTick ? spellData.ManaCostPerTick : spellData.ManaCostUse);
}

// A payer without a Mana component casts for free. An exact match is enough: a cost of 30 passes
// with 30 mana left.
bool SpellCaster::IsEnoughMana(int cost, const Mana* mana) {
    return cost == 0 || !mana || static_cast<float>(cost) <= mana->CurrentMana();
}

// Checks the amount again because delivery runs between the first check and the payment. If a cost
// of 30 meets mana that has since fallen to 20, nothing is taken, rather than driving it below
// zero.
void SpellCaster::TrySpendMana(int cost, Mana* mana) {
    if (!mana || cost == 0 || static_cast<float>(cost) > mana->CurrentMana()) return;
    mana->ChangeValue(-static_cast<float>(cost));
}

// CastOnlyIfHasTarget overrides the attack type. Otherwise None, Splash and Aura pass with no
// target at all, and so does a zone that is a cone or isn't placed at the target; the rest need an
// available one.
bool SpellCaster::CanUseThisTarget(const SpellTarget* target, const SpellData& spellData) {
    const bool available = target && target->IsAvailableTarget();
    if (spellData.CastOnlyIfHasTarget) return available;
    switch (spellData.AttackType) {
    case SpellAttackType::None:
    case SpellAttackType::Splash:
    case SpellAttackType::Aura:
        return true;
    case SpellAttackType::Zone:
        if (spellData.SpellZoneData.ZoneType == SpellZoneType::Cone ||
            spellData.SpellZoneData.ZonePosition != SpellZonePosition::TargetPosition)
            return true;
        return available;
    default:
        return available;
    }
}

// Null means the cast is refused. A spell that needs no target can get a non-null result that
// holds nobody, so callers must not take non-null to mean that there is someone to hit.
SpellTargetPtr SpellCaster::FindTargets(const SpellData& spellData, const SourceData& sourceData) {
    TriggerHolder* holder = triggerHolder.Get();
    std::vector<TargetCandidate> candidates;
    if (holder) {
        TargetQuery query;
        query.orderByDistance = true;
        query.customRadius = spellData.RadiusToTarget;
        query.startFromRadius = spellData.MinRadiusToTarget;
        candidates = holder->GetTriggersHealths(query);
    }
    const Health* source = sourceData.SourceHealth.Get();
    // The living source decides the side; the type stored in the source data stands in once that
    // health is gone.
    const HealthType side = source ? source->HealthType : sourceData.HealthType;
    auto target = std::make_shared<SpellTarget>(EffectsManager::GetTarget(spellData, side, candidates));
    if (!CanUseThisTarget(target.get(), spellData)) return nullptr;
    return target;
}

float SpellCaster::GetLeftCoolDownTime(int spellId) const {
    for (std::size_t i = 0; i < coolDownIds.size(); ++i)
        if (coolDownIds[i] == spellId) return coolDowns[i];
    return 0;
}

void SpellCaster::RemoveAllCooldowns() {
    coolDownIds.clear();
    coolDowns.clear();
}

// Adds at most one entry per spell: a spell without cooldown gets none, and one already cooling
// down keeps its running time.
void SpellCaster::AddCoolDown(int spellId, const SpellData& spellData) {
    if (spellData.Cooldown == 0 || GetLeftCoolDownTime(spellId) != 0) return;
    Health* health = casterHealth.Get();
    Characteristics* stats = health ? health->GetObject().Get<Characteristics>() : nullptr;
    const float reduction = stats ? stats->GetCharacteristic(COOLDOWN_REDUCTION_ID) : 0;
    coolDownIds.push_back(spellId);
    // A reduction of 25 turns 10 seconds into 10 / 1.25 = 8, and a reduction of 100 halves the
    // time.
    coolDowns.push_back(spellData.Cooldown / (1 + reduction / 100));
}

void SpellCaster::PlaySpellSound(std::string_view clip) const {
    SpellView::PlaySound(clip, GetTransform().Position(), SpellView::CAST_SOUND_COOLDOWN);
}

bool SpellCaster::CastSpell(int spellId, const SourceData& sourceData, SpellTargetPtr target, bool ignoreCooldown,
                            bool ignoreMana, bool isAuraTick) {
    Health* health = casterHealth.Get();
    if (!health || health->IsDeath()) return false;
    if (!ignoreCooldown && GetLeftCoolDownTime(spellId) != 0) return false;
    const SpellData spellData = ReadSpell(spellId, sourceData);
    // The payer is the source of the spell, which need not be the health this caster belongs to.
    Health* payer = sourceData.SourceHealth.Get();
    Mana* mana = payer ? payer->GetObject().Get<Mana>() : nullptr;
    const int cost = WholeCost(spellData, isAuraTick);
    if (!ignoreMana && !IsEnoughMana(cost, mana)) return false;
    // The first cast of an aura only creates it in the holder and needs no target. Its ticks come
    // with isAuraTick set and take the other branch, where a target is found and the aura strategy
    // applies the effects.
    if (spellData.AttackType == SpellAttackType::Aura && !isAuraTick) {
        AuraHolder* holder = auraHolder.Get();
        if (!holder) return false;
        holder->CreateAura(spellId, sourceData);
        SpellView::Spawn(spellData.SpellViewData.SpellEffect, engine::Vec3(0), &health->GetObject());
    } else {
        if (!target) target = FindTargets(spellData, sourceData);
        if (!target) return false;
        // An attack type that has no strategy gives null here, which refuses the cast.
        const SpellCasterBase* strategy = SpellCasterBase::For(spellData.AttackType);
        if (!strategy || !strategy->CastSpell(spellId, sourceData, target, *this)) return false;
        CastVisuals(spellData, target.get());
    }
    // The strategy may have killed the caster through a reflected effect; what was delivered stays delivered.
    if (Health* alive = casterHealth.Get()) {
        SpellView::Spawn(spellData.SpellViewData.StartCastPointSpellEffect, SpellStartTransform().Position());
        SpellView::Spawn(spellData.SpellViewData.StartSpellEffect, engine::Vec3(0), &alive->GetObject());
    }
    PlaySpellSound(spellData.SpellSoundData.OnCast);
    if (!ignoreCooldown) AddCoolDown(spellId, spellData);
    if (!ignoreMana) TrySpendMana(cost, mana);
    if (!isAuraTick) OnCastSpell.Raise(spellId);
    return true;
}

// Targets whose health is gone are skipped. With a lost target followed by A and B, an aura tick
// sends one view at A and one at B, while other attack types send a single view at A.
void SpellCaster::CastVisuals(const SpellData& spellData, const SpellTarget* target) {
    const std::string& directed = spellData.SpellViewData.DirectedProjectile;
    if (directed.empty() || !target || target->Targets().empty()) return;
    const engine::Vec3 start = SpellStartTransform().Position();
    for (const TargetCandidate& pair : target->Targets()) {
        Health* health = pair.health.Get();
        if (!health) continue;
        if (PrefabComponent* view = SpellView::Spawn(directed, start))
            view->GetTransform().LookAt(health->GetTransform().Position() + engine::axis::Up * kDirectedProjectileLift);
        if (spellData.AttackType != SpellAttackType::Aura) break;
    }
}

void SpellCaster::EveryFrame() {
    const float dt = engine::Time::Delta();
    // The index moves on only when nothing was erased, because erasing shifts the next entry into
    // the same place.
    for (std::size_t i = 0; i < coolDownIds.size();) {
        const float left = coolDowns[i] - dt;
        if (left <= 0) {
            const int spellId = coolDownIds[i];
            coolDownIds.erase(coolDownIds.begin() + static_cast<std::ptrdiff_t>(i));
            coolDowns.erase(coolDowns.begin() + static_cast<std::ptrdiff_t>(i));
            // Raised after the entry is gone, so a listener already sees the spell as ready and
            // may cast it again at once. The loop reads the size anew each round, so the lists may
            // change meanwhile.
            OnEndCooldown.Raise(spellId);
            continue;
        }
        coolDowns[i] = left;
        ++i;
    }
    if (!currentSpellCast) return;
    currentSpellCast->CurrentCastDuration += dt;
    TurnToTarget(dt);
    if (currentSpellCast && currentSpellCast->CurrentCastDuration > MAX_CAST_DURATION) AfterCastAction();
}

// Needs a current cast, which EveryFrame checks before the call.
void SpellCaster::TurnToTarget(float dt) {
    const SpellCast& cast = *currentSpellCast;
    if (cast.IgnoreLookAtTarget || !cast.Target || !cast.Target->IsAvailableTarget()) return;
    Health* health = casterHealth.Get();
    Health* target = cast.Target->GetFirstTarget().health.Get();
    if (!health || !target) return;
    engine::Transform& body = health->GetTransform();
    engine::Vec3 to = target->GetTransform().Position() - body.Position();
    // Height is left out so that a target on higher or lower ground doesn't tilt the body.
    to.y = 0;
    // Caster and target on the same spot give no direction to look in.
    if (glm::dot(to, to) <= 1e-10f) return;
    // A frame of 0.02 seconds gives a share of 0.02 * 10 = 0.2 of the remaining turn, so the turn
    // slows as it nears the target.
    const engine::Quat turned = engine::Slerp(GetTransform().Rotation(), engine::LookRotation(to), dt * kTurnRate);
    body.SetEulerAngles({0, engine::EulerAngles(turned).y, 0});
}

// A unit sent back to searching has lost its fight; whatever it was casting at it is dropped unpaid.
void SpellCaster::OnBattleUnitSetState(BattleUnitState state) {
    if (state == BattleUnitState::Idle && currentSpellCast) AfterCastAction();
}

// The cast is ended first, so none is under way when the effects manager handles the death.
void SpellCaster::OnCasterDeath(Health& health) {
    AfterCastAction();
    EffectsManager::OnDeathCaster(health);
}

void SpellCaster::RemoveEffectOrAuraBySourceId(const std::string& sourceId) {
    if (Health* health = casterHealth.Get())
        if (EffectReceiver* receiver = health->GetEffectReceiver()) receiver->RemoveEffects(sourceId, true);
    if (AuraHolder* holder = auraHolder.Get()) holder->RemoveAurasBySourceId(sourceId);
}

void SpellCaster::Load() {
    auto ids = SaveLoadDataManager::LoadValue<std::vector<int>>(saveKey + "coolDownIds");
    auto times = SaveLoadDataManager::LoadValue<std::vector<float>>(saveKey + "coolDowns");
    // The lists are paired by index, so lengths that differ make the pairs meaningless and both
    // are dropped.
    if (ids.size() != times.size()) ids.clear(), times.clear();
    coolDownIds = std::move(ids);
    coolDowns = std::move(times);
}

// Stores the seconds left, not an end time, so time spent out of the game doesn't shorten a
// cooldown.
void SpellCaster::Save() {
    SaveLoadDataManager::SaveValue(saveKey + "coolDownIds", coolDownIds);
    SaveLoadDataManager::SaveValue(saveKey + "coolDowns", coolDowns);
}

} // namespace game

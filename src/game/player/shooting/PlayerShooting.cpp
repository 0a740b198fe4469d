/*
 * Decides when the hero may attack, whom he attacks and with which spell. Busy states, casting
 * animations and death switch shooting on or off, while equipment, class forms and modifiers
 * change the attack spell. While shooting is on, Reselect and target deaths lead to SelectTarget,
 * which filters the candidates and fills currentTarget and secondTarget. The listened list keeps
 * one death subscription per target, even when both hands share it.
 * needSelectNewTargetAfterTargetDeath tells Drop whether losing a target starts a new selection,
 * and DropQuietly holds it off during a change of target.
 */
#include "game/player/shooting/PlayerShooting.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/Modificators.h"
#include "game/combat/spells/SpellDataExtensions.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/actions/PlayerActions.h"
#include "game/player/weapons/TwoHandShooting.h"
#include "game/player/weapons/WeaponRoot.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

namespace {

// The viewport test is a hair wider than the screen, so a target at the very edge is still shot.
constexpr float kScreenMargin = 0.005f;
constexpr std::string_view kSourceId = "PlayerSkill1";

// A target without a BattleUnitBase counts as not fighting, so attackRange applies to it.
bool IsFighting(const Health& health) {
    const auto* unit = health.GetObject().Get<BattleUnitBase>();
    return unit && unit->CurrentUnitState() == BattleUnitState::Battle;
}

} // namespace

ENGINE_REGISTER(PlayerShooting);

void PlayerShooting::Describe(engine::Type<PlayerShooting>& type) {
    type.Field("attackRange", &PlayerShooting::attackRange);
    type.Field("activeAttackRange", &PlayerShooting::activeAttackRange);
    type.Field("trigger", &PlayerShooting::trigger);
    type.Field("caster", &PlayerShooting::caster);
    type.Field("targetVisualizator", &PlayerShooting::targetVisualizator);
    type.Field("animator", &PlayerShooting::animator);
    type.Field("onHit", &PlayerShooting::onHit);
    type.Field("weaponRoot", &PlayerShooting::weaponRoot);
    type.Field("twoHandShooting", &PlayerShooting::twoHandShooting);
    type.Field("startSpellParticle", &PlayerShooting::startSpellParticle);
    type.Field("rightArmAim", &PlayerShooting::rightArmAim);
    type.Field("leftArmAim", &PlayerShooting::leftArmAim);
    type.Action("EnableShooting", &PlayerShooting::EnableShooting);
    type.Action("DisableShooting", &PlayerShooting::DisableShooting);
    type.Action("SetWeaponView", &PlayerShooting::SetWeaponView);
}

void PlayerShooting::WhenStarted() {
    // The lookups come first because the steps below use their results: OnEquip mounts through
    // weaponRoot, and ReloadSpellData reads the modifiers through playerHealth. References set in
    // content are kept.
    playerHealth = GetObject().Get<Health>();
    if (!weaponRoot) weaponRoot = GetObject().Get<WeaponRoot>();
    if (!twoHandShooting) twoHandShooting = GetObject().Get<TwoHandShooting>();
    if (!caster) caster = GetObject().GetInChildren<SpellCaster>(true);
    // Needs the caster, so it has to follow the caster's own lookup.
    if (!trigger && caster) trigger = caster->GetTriggerHolder();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &PlayerShooting::OnClipEvent});
    if (targetVisualizator) markerRest = targetVisualizator->LocalPosition();
    if (Health* health = playerHealth.Get())
        if (Modificators* modificators = health->GetModificators())
            modificators->OnUpdate.Add({this, &PlayerShooting::ReloadSpellData});
    if (PlayerActions* actions = GetObject().Get<PlayerActions>())
        actions->OnChangeBusyStatus.Add({this, &PlayerShooting::OnBusy});
    if (TriggerHolder* search = trigger.Get()) search->SetDistance(activeAttackRange);
    if (caster) {
        caster->OnStartAnimation.Add({this, &PlayerShooting::DisableShooting});
        caster->OnEndAnimation.Add({this, &PlayerShooting::EnableShooting});
    }
    // A weapon already worn raises no event for this new component, so it is taken over by a
    // direct call.
    if (const int worn = InventoryEquipmentManager::GetEquipedItem(InventoryEquipmentSlotType::Weapon); worn != 0)
        OnEquip(worn, InventoryManager::GetInventoryItemId(worn));
    // With nothing worn, or an item without an attack of its own, spellId is still 0 and the
    // default steps in. This must precede EnableShooting, whose immediate SelectTarget chooses
    // targets with attackSpellData.
    if (spellId == 0) SetAttackSpell(DEFAULT_ATTCK_SPELL_ID);
    EnableShooting();
    UpdateCharacteristics();
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Add({this, &PlayerShooting::OnCharacteristics});
    InventoryEquipmentManager::OnEquipedItem.Add({this, &PlayerShooting::OnEquip});
    InventoryEquipmentManager::OnDequipedItem.Add({this, &PlayerShooting::OnDequip});
}

void PlayerShooting::WhenDestroyed() {
    // The equipment events are static and outlive the hero, so his handlers must not stay in them.
    InventoryEquipmentManager::OnEquipedItem.Remove({this, &PlayerShooting::OnEquip});
    InventoryEquipmentManager::OnDequipedItem.Remove({this, &PlayerShooting::OnDequip});
    if (PlayerActions* actions = GetObject().Get<PlayerActions>())
        actions->OnChangeBusyStatus.Remove({this, &PlayerShooting::OnBusy});
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Remove({this, &PlayerShooting::OnCharacteristics});
    if (Health* health = playerHealth.Get())
        if (Modificators* modificators = health->GetModificators())
            modificators->OnUpdate.Remove({this, &PlayerShooting::ReloadSpellData});
    if (caster) {
        caster->OnStartAnimation.Remove({this, &PlayerShooting::DisableShooting});
        caster->OnEndAnimation.Remove({this, &PlayerShooting::EnableShooting});
    }
    if (animator) animator->ClipEvents().Remove({this, &PlayerShooting::OnClipEvent});
    // A target may have been destroyed while still listed; its reference is then empty and there
    // is nothing to unsubscribe from.
    for (const engine::Ref<Health>& target : listened)
        if (target) target->OnDeath.Remove({this, &PlayerShooting::OnTargetDeath});
    listened.clear();
}

// isShootingEnabled stays as it was; SelectTarget itself refuses to run while the component is
// disabled.
void PlayerShooting::WhenDisabled() { StopAttack(); }

// Only one of the contact actions and the automatic attack owns the hero at a time.
void PlayerShooting::OnBusy(bool busy) {
    if (busy)
        DisableShooting();
    else
        EnableShooting();
}

void PlayerShooting::OnCharacteristics(const std::vector<int>&) { UpdateCharacteristics(); }

// The shot's power and critical values are taken now, so a boost counts from the next shot on.
void PlayerShooting::UpdateCharacteristics() {
    Characteristics* stats = GetObject().Get<Characteristics>();
    // Without Characteristics the hero attacks at speed 1.
    const float attackSpeed = stats ? stats->GetCharacteristic(ATTACK_SPEED_ID) : 1;
    if (animator && animator->HasParameter("AttackSpeed")) animator->SetFloat("AttackSpeed", attackSpeed);
    mySourceData = SourceData(std::string(kSourceId), playerHealth.Get(), true, 0);
    // Speed 1 gives 0.633 * 0.8 = 0.506 seconds between shots, and speed 2 gives 0.253. A speed of
    // 0 or less gives infinity rather than a division by zero, so the spacing never elapses.
    shootTime =
        attackSpeed > 0 ? ANIMATION_SHOOT_TIME / attackSpeed * kShotSpacing : std::numeric_limits<float>::infinity();
}

void PlayerShooting::ReloadSpellData() {
    const Health* health = playerHealth.Get();
    // Built afresh from spellId each time, so modifiers that have ended leave no trace in the
    // data. Without a Health the spell is requested with no modifiers.
    attackSpellData = SpellDataExtensions::GetModifiedSpellData(spellId, health ? health->GetModificators() : nullptr);
}

bool PlayerShooting::MayMine() const { return !isAttackTargetNow && !(caster && caster->CurrentSpellCast()); }

// A weapon worn during a class form only waits for the form to hand the attack back; the form's own attack stays
// in force meanwhile, also when the modifiers reload it.
void PlayerShooting::SetAttackSpell(int id, bool isClassFormAttack) {
    // Example: a weapon with attack 200 is equipped while a form attacks with 300.
    // equipmentSpellId becomes 200 and spellId stays 300. An id of 0 becomes 173 for a form as
    // well.
    const int spell = id == 0 ? DEFAULT_ATTCK_SPELL_ID : id;
    if (!isClassFormAttack) equipmentSpellId = spell;
    if (!isClassFormAttack && PlayerClassesManager::IsFormNow()) return;
    spellId = spell;
    ReloadSpellData();
}

// Any worn item may come through here; only one with an attack of its own is a weapon to the shooter.
void PlayerShooting::OnEquip(int, int itemId) {
    // Runs before the filter, so putting on any item interrupts the attack, even one that is no
    // weapon.
    StopAttack();
    const auto* attack = EntitiesDataManager::FindComponent<AutoAttackSpellComponent>(itemId);
    if (!attack || attack->SpellId == 0) return;
    // Stored before the view is set, because SetWeaponView falls back to previousWeapon when it is
    // later given an empty template.
    previousWeapon = EntitiesDataManager::GetComponent<PrefabData>(itemId).PrefabComponent;
    SetWeaponView(previousWeapon);
    SetAttackSpell(attack->SpellId);
    currentWeaponId = itemId;
    // Raised last, so listeners already see the new model, spell and weapon id.
    OnChangeWeapon.Raise();
}

// The model stays in the hands: taking a weapon off changes the attack, not the look.
void PlayerShooting::OnDequip(int, int itemId) {
    const auto* attack = EntitiesDataManager::FindComponent<AutoAttackSpellComponent>(itemId);
    // The same filter as in OnEquip: taking off an item without an attack must not reset the
    // weapon's spell.
    if (!attack || attack->SpellId == 0) return;
    SetAttackSpell(DEFAULT_ATTCK_SPELL_ID);
    SetTwoHandShootingState(false);
    currentWeaponId = 0;
}

void PlayerShooting::EnableShooting() {
    // Keeps repeated calls from starting a second Reselect loop beside the first. The checks below
    // let any caller ask freely, for instance the end of a cast that finishes after the hero's
    // death.
    if (isShootingEnabled) return;
    if (const Health* health = playerHealth.Get(); health && health->IsDeath()) return;
    if (const PlayerActions* actions = GetObject().Get<PlayerActions>(); actions && actions->Busy()) return;
    // Set before SelectTarget, since Drop looks for a replacement only while shooting is on. The
    // direct call spares the hero the first pause.
    isShootingEnabled = true;
    SelectTarget();
    StartRoutine(Reselect());
}

void PlayerShooting::DisableShooting() {
    if (!isShootingEnabled) return;
    StopAttack();
    // Ends the Reselect loop; the next EnableShooting starts a new one.
    StopAllRoutines();
    isShootingEnabled = false;
    someoneInAttackRadius = false;
    // Quiet, because a forgotten target must not lead to a new selection here.
    DropQuietly(true);
}

void PlayerShooting::SetWeaponView(const std::string& weaponTemplate) {
    const std::string& view = weaponTemplate.empty() ? previousWeapon : weaponTemplate;
    WeaponRoot* root = weaponRoot.Get();
    // With no view or no root nothing is mounted, and the two-hand state stays as it was.
    if (view.empty() || !root) return;
    root->SetWeapon(view);
    // The grip is read from the mounted weapon, so SetWeapon has to come first.
    SetTwoHandShootingState(root->CurrentWeapon() && root->GripType() == WeaponGripType::Pistol2H);
}

void PlayerShooting::SetTwoHandShootingState(bool on) {
    isTwoHandShooting = on;
    if (TwoHandShooting* arms = twoHandShooting.Get()) arms->OnEnableDisableMechanic(on);
    // A second target that is also the first stays in its slot; the next selection that finds a
    // target writes null there.
    if (!on && secondTarget && secondTarget != currentTarget) DropQuietly(false);
}

engine::Routine PlayerShooting::Reselect() {
    for (;;) {
        // The pause is read anew on each turn, so a value set by SelectTarget counts from the next
        // wait, not the one already running.
        co_await engine::Seconds(selectTargetDelay);
        SelectTarget();
    }
}

// Fighting units first, then the nearest.
std::vector<TargetCandidate> PlayerShooting::FindCandidates() {
    TriggerHolder* search = trigger.Get();
    // SelectTarget treats an empty list as nobody in reach.
    if (!search) return {};
    TargetQuery query;
    query.orderByDistance = true;
    query.ignoredHealth = playerHealth.Get();
    query.checkWalls = true;
    query.orderByInBattleCondition = true;
    return search->GetTriggersHealths(query);
}

// Without a camera (a test, a replay) everything counts as seen: play never waits on drawing.
bool PlayerShooting::OnScreen(const Health& target) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    const engine::Vec3 v = camera->WorldToViewportPoint(target.GetTransform().Position());
    // The margin widens the left and right edges only: x = -0.003 still counts as seen, y = -0.003
    // does not. The z test rejects points behind the camera, whose x and y could otherwise fall
    // inside the screen.
    return v.x > -kScreenMargin && v.x < 1 + kScreenMargin && v.y > 0 && v.y < 1 && v.z > 0;
}

void PlayerShooting::SelectTarget() {
    if (!IsActiveAndEnabled()) return;
    std::vector<TargetCandidate> found = FindCandidates();
    // Taken before the screen filter, so enemies outside the picture count too.
    someoneInAttackRadius = !found.empty();
    // Erasing keeps the order of the rest, so fighting units and then the nearest still lead the
    // list handed to the spell.
    std::erase_if(found, [this](const TargetCandidate& pair) { return !pair.health || !OnScreen(*pair.health); });
    needSelectNewTargetAfterTargetDeath = true;
    if (found.empty()) {
        selectTargetDelay = kShortPause;
        DropQuietly(false);
        // Drop clears the slot and may call SelectTarget once more. If that pass finds nobody
        // either, the slot is already empty and the recursion ends there.
        Drop(true);
        return;
    }
    spellTarget = std::make_shared<SpellTarget>(EffectsManager::GetTarget(attackSpellData, HealthType::Ally, found));
    const std::vector<TargetCandidate>& listed = spellTarget->Targets();
    Health* first = listed.empty() ? nullptr : listed.front().health.Get();
    if (first) {
        // The limit depends on the target's state. With attackRange 5 and activeAttackRange 7.5, a
        // unit 6 metres away is taken if it fights and refused if it does not.
        const float allowed = IsFighting(*first) ? activeAttackRange : attackRange;
        if (glm::distance(GetTransform().Position(), first->GetTransform().Position()) > allowed) first = nullptr;
    }
    if (!first) {
        Drop(true);
        selectTargetDelay = kShortPause;
        return;
    }
    // With one candidate both hands take it; without two-hand mode there is no second target at all.
    Health* second = nullptr;
    // Two or more listed targets give the second hand the next one; a single target, or an empty
    // second entry, gives it the first.
    if (isTwoHandShooting) second = listed.size() >= 2 && listed[1].health ? listed[1].health.Get() : first;
    if (first != currentTarget.Get()) {
        if (animator && animator->HasParameter("AttackIndex")) animator->SetInt("AttackIndex", 0);
        // A loud drop would start another selection in the middle of this one, before the new
        // target is stored.
        DropQuietly(true);
        selectTargetDelay = kLongPause;
    }
    if (isTwoHandShooting && second != secondTarget.Get()) {
        if (animator && animator->HasParameter("AttackIndex")) animator->SetInt("AttackIndex", 0);
        DropQuietly(false);
        selectTargetDelay = kLongPause;
    }
    // Listening must follow the drops. If the hands swap targets A and B, the drops unsubscribe
    // both, and these calls subscribe them again; the other way round both would be left without a
    // death handler.
    Listen(first);
    Listen(second);
    // Overrides the long pause set above, so two-hand mode looks again after 0.5 seconds even when
    // a target has changed.
    if (isTwoHandShooting) selectTargetDelay = kShortPause;
    currentTarget = first;
    secondTarget = second;
}

void PlayerShooting::Listen(Health* target) {
    if (!target) return;
    const engine::Ref<Health> ref(target);
    // Both hands may hold the same target; a second subscription would report its death twice.
    if (std::find(listened.begin(), listened.end(), ref) != listened.end()) return;
    listened.push_back(ref);
    target->OnDeath.Add({this, &PlayerShooting::OnTargetDeath});
}

void PlayerShooting::Unlisten(Health* target) {
    // A target still held by either hand keeps its subscription, so callers must empty the slot
    // first.
    if (!target || target == currentTarget.Get() || target == secondTarget.Get()) return;
    const auto found = std::find(listened.begin(), listened.end(), engine::Ref<Health>(target));
    if (found == listened.end()) return;
    listened.erase(found);
    target->OnDeath.Remove({this, &PlayerShooting::OnTargetDeath});
}

// Dropping a target selects again, as its death does; internal drops that are about to pick a new one go quietly.
void PlayerShooting::Drop(bool first) {
    engine::Ref<Health>& slot = first ? currentTarget : secondTarget;
    Health* lost = slot.Get();
    // Emptied before Unlisten, which refuses a target that is still in a slot.
    slot = nullptr;
    Unlisten(lost);
    if (lost && needSelectNewTargetAfterTargetDeath && isShootingEnabled) SelectTarget();
}

void PlayerShooting::DropQuietly(bool first) {
    // The earlier value is put back rather than true, so a quiet drop inside another one does not
    // rearm the selection too early.
    const bool armed = needSelectNewTargetAfterTargetDeath;
    needSelectNewTargetAfterTargetDeath = false;
    Drop(first);
    needSelectNewTargetAfterTargetDeath = armed;
}

// Only with shooting on: a dead hero, or one aboard the train, must not be pulled round to the next zombie.
void PlayerShooting::OnTargetDeath(Health& target) {
    // A target shared by both hands has to leave both slots before Unlisten, or its subscription
    // would stay.
    const bool both = currentTarget.Get() == &target && secondTarget.Get() == &target;
    if (both || currentTarget.Get() == &target) currentTarget = nullptr;
    if (both || secondTarget.Get() == &target) secondTarget = nullptr;
    Unlisten(&target);
    if (needSelectNewTargetAfterTargetDeath && isShootingEnabled) SelectTarget();
}

} // namespace game

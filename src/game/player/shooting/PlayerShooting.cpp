#include "game/player/shooting/PlayerShooting.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/device/EasyVibration.h"
#include "game/player/actions/PlayerActions.h"

namespace game {

namespace {

// Walls are looked for at chest height, so a kerb does not hide a zombie.
constexpr float kSightHeight = 1;
constexpr float kMarkerLift = 0.1f;
constexpr float kMarkerRate = 5;
// The viewport test is a hair wider than the screen, so a target at the very edge is still shot.
constexpr float kScreenMargin = 0.005f;

ShootTarget* TargetOf(engine::Collider& collider) {
    engine::Object& object = collider.GetObject();
    if (ShootTarget* target = object.Get<ShootTarget>()) return target;
    return object.GetInParent<ShootTarget>();
}

} // namespace

ENGINE_REGISTER(PlayerShooting);

void PlayerShooting::Describe(engine::Type<PlayerShooting>& type) {
    type.Field("attackRange", &PlayerShooting::attackRange);
    type.Field("activeAttackRange", &PlayerShooting::activeAttackRange);
    type.Field("wallLayers", &PlayerShooting::wallLayers);
    type.Field("targetLayers", &PlayerShooting::targetLayers);
    type.Field("targetVisualizator", &PlayerShooting::targetVisualizator);
    type.Field("animator", &PlayerShooting::animator);
    type.Field("attackSpeed", &PlayerShooting::attackSpeed);
    type.Action("EnableShooting", &PlayerShooting::EnableShooting);
    type.Action("DisableShooting", &PlayerShooting::DisableShooting);
    type.Action("SetAttackSpell", &PlayerShooting::SetAttackSpell);
}

void PlayerShooting::WhenStarted() {
    caster = GetObject().GetInChildren<AttackCaster>();
    if (!animator) animator = GetObject().GetInChildren<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &PlayerShooting::OnClipEvent});
    if (targetVisualizator) markerRest = targetVisualizator->LocalPosition();
    if (spellId == 0) SetAttackSpell(DEFAULT_ATTCK_SPELL_ID);
    if (PlayerActions* actions = GetObject().Get<PlayerActions>())
        actions->OnChangeBusyStatus.Add({this, &PlayerShooting::OnBusy});
    EnableShooting();
    if (Characteristics* stats = GetObject().Get<Characteristics>()) {
        stats->OnUpdate.Add({this, &PlayerShooting::OnCharacteristics});
        OnCharacteristics({ATTACK_SPEED_ID});
    }
}

// Only one of the contact actions and the automatic attack owns the hero at a time.
void PlayerShooting::OnBusy(bool busy) {
    if (busy)
        DisableShooting();
    else
        EnableShooting();
}

void PlayerShooting::OnCharacteristics(const std::vector<int>& ids) {
    if (std::find(ids.begin(), ids.end(), ATTACK_SPEED_ID) == ids.end()) return;
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        attackSpeed = stats->GetCharacteristic(ATTACK_SPEED_ID);
}

void PlayerShooting::WhenDestroyed() {
    if (PlayerActions* actions = GetObject().Get<PlayerActions>())
        actions->OnChangeBusyStatus.Remove({this, &PlayerShooting::OnBusy});
    if (Characteristics* stats = GetObject().Get<Characteristics>())
        stats->OnUpdate.Remove({this, &PlayerShooting::OnCharacteristics});
    if (animator) animator->ClipEvents().Remove({this, &PlayerShooting::OnClipEvent});
    for (const engine::Ref<ShootTarget>& target : listened)
        if (target) target->OnDeath().Remove({this, &PlayerShooting::OnTargetDeath});
    listened.clear();
}

void PlayerShooting::WhenDisabled() { StopAttack(); }

bool PlayerShooting::MayMine() const { return !isAttackTargetNow && !(caster && caster->IsCasting()); }

void PlayerShooting::SetAttackSpell(int id) { spellId = id == 0 ? DEFAULT_ATTCK_SPELL_ID : id; }

void PlayerShooting::EnableShooting() {
    if (isShootingEnabled) return;
    if (const Health* health = GetObject().Get<Health>(); health && health->IsDeath()) return;
    if (const PlayerActions* actions = GetObject().Get<PlayerActions>(); actions && actions->Busy()) return;
    isShootingEnabled = true;
    SelectTarget();
    StartRoutine(Reselect());
}

void PlayerShooting::DisableShooting() {
    if (!isShootingEnabled) return;
    StopAttack();
    StopAllRoutines();
    isShootingEnabled = false;
    someoneInAttackRadius = false;
    needSelectNewTargetAfterTargetDeath = false;
    Drop(true);
}

void PlayerShooting::SetTwoHandShootingState(bool on) {
    isTwoHandShooting = on;
    if (!on && secondTarget && secondTarget != currentTarget) {
        needSelectNewTargetAfterTargetDeath = false;
        Drop(false);
    }
}

engine::Routine PlayerShooting::Reselect() {
    for (;;) {
        co_await engine::Seconds(selectTargetDelay);
        SelectTarget();
    }
}

std::vector<ShootTarget*> PlayerShooting::FindCandidates() {
    const engine::Vec3 hero = GetTransform().Position();
    const ShootTarget* own = GetObject().Get<ShootTarget>();
    std::vector<ShootTarget*> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(hero, activeAttackRange, targetLayers, true)) {
        ShootTarget* target = TargetOf(*collider);
        if (!target || target == own || target->IsDeath()) continue;
        if (std::find(found.begin(), found.end(), target) != found.end()) continue;
        const engine::Vec3 eye = hero + engine::Vec3(0, kSightHeight, 0);
        const engine::Vec3 to = target->TargetPosition() + engine::Vec3(0, kSightHeight, 0) - eye;
        const float distance = glm::length(to);
        if (distance > 0.0001f && engine::Physics::Raycast(eye, to / distance, distance, wallLayers, false)) continue;
        found.push_back(target);
    }
    std::stable_sort(found.begin(), found.end(), [hero](ShootTarget* a, ShootTarget* b) {
        if (a->IsFighting() != b->IsFighting()) return a->IsFighting();
        return glm::distance(hero, a->TargetPosition()) < glm::distance(hero, b->TargetPosition());
    });
    return found;
}

// Without a camera (a test, a server of replays) everything counts as seen: play never waits on drawing.
bool PlayerShooting::OnScreen(const ShootTarget& target) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return true;
    const engine::Vec3 v = camera->WorldToViewportPoint(target.TargetPosition());
    return v.x > -kScreenMargin && v.x < 1 + kScreenMargin && v.y > 0 && v.y < 1 && v.z > 0;
}

void PlayerShooting::SelectTarget() {
    if (!IsActiveAndEnabled()) return;
    std::vector<ShootTarget*> found = FindCandidates();
    someoneInAttackRadius = !found.empty();
    std::erase_if(found, [this](ShootTarget* target) { return !OnScreen(*target); });
    needSelectNewTargetAfterTargetDeath = true;
    if (found.empty()) {
        selectTargetDelay = kShortPause;
        needSelectNewTargetAfterTargetDeath = false;
        Drop(false);
        Drop(true);
        needSelectNewTargetAfterTargetDeath = true;
        return;
    }
    ShootTarget* first = found.front();
    const float allowed = first->IsFighting() ? activeAttackRange : attackRange;
    if (glm::distance(GetTransform().Position(), first->TargetPosition()) > allowed) {
        needSelectNewTargetAfterTargetDeath = false;
        Drop(true);
        needSelectNewTargetAfterTargetDeath = true;
        selectTargetDelay = kShortPause;
        return;
    }
    // With one candidate both hands take it; without two-hand mode there is no second target at all.
    ShootTarget* second = isTwoHandShooting ? (found.size() >= 2 ? found[1] : first) : nullptr;
    if (first != currentTarget.Get()) {
        if (animator && animator->HasParameter("AttackIndex")) animator->SetInt("AttackIndex", 0);
        needSelectNewTargetAfterTargetDeath = false;
        Drop(true);
        needSelectNewTargetAfterTargetDeath = true;
        selectTargetDelay = kLongPause;
    }
    if (isTwoHandShooting && second != secondTarget.Get()) {
        needSelectNewTargetAfterTargetDeath = false;
        Drop(false);
        needSelectNewTargetAfterTargetDeath = true;
        selectTargetDelay = kLongPause;
    }
    Listen(first);
    Listen(second);
    if (isTwoHandShooting) selectTargetDelay = kShortPause;
    currentTarget = first;
    secondTarget = second;
}

void PlayerShooting::Listen(ShootTarget* target) {
    if (!target) return;
    const engine::Ref<ShootTarget> ref(target);
    if (std::find(listened.begin(), listened.end(), ref) != listened.end()) return;
    listened.push_back(ref);
    target->OnDeath().Add({this, &PlayerShooting::OnTargetDeath});
}

void PlayerShooting::Unlisten(ShootTarget* target) {
    if (!target || target == currentTarget.Get() || target == secondTarget.Get()) return;
    const engine::Ref<ShootTarget> ref(target);
    const auto found = std::find(listened.begin(), listened.end(), ref);
    if (found == listened.end()) return;
    listened.erase(found);
    target->OnDeath().Remove({this, &PlayerShooting::OnTargetDeath});
}

void PlayerShooting::Drop(bool first) {
    engine::Ref<ShootTarget>& slot = first ? currentTarget : secondTarget;
    ShootTarget* lost = slot.Get();
    slot = nullptr;
    Unlisten(lost);
}

// A target lost with shooting off selects nothing: a dead hero, or one aboard the train, stays unturned.
void PlayerShooting::OnTargetDeath(ShootTarget& target) {
    const bool both = currentTarget.Get() == &target && secondTarget.Get() == &target;
    if (both || currentTarget.Get() == &target) currentTarget = nullptr;
    if (both || secondTarget.Get() == &target) secondTarget = nullptr;
    Unlisten(&target);
    if (needSelectNewTargetAfterTargetDeath && isShootingEnabled) SelectTarget();
}

void PlayerShooting::EveryFrame() {
    const float dt = engine::Time::Delta();
    currentShootTime -= dt;
    if (isAttackTargetNow || !isAttackTarget) {
        currentCombatTime = IN_COMBAT_TIME;
    } else {
        currentCombatTime -= dt;
        if (currentCombatTime <= 0) isAttackTarget = false;
    }
    if (!isShootingEnabled) return;
    ShootTarget* target = currentTarget.Get();
    if (target && target->IsDeath()) {
        OnTargetDeath(*target);
        target = currentTarget.Get();
    }
    if (!target) {
        StopAttack();
        return;
    }
    const engine::Vec3 to = target->TargetPosition() - GetTransform().Position();
    const engine::Vec3 flat(to.x, 0, to.z);
    float facing = glm::length(flat) > 0 ? glm::dot(GetTransform().Forward(), glm::normalize(flat)) : 0;
    if (glm::dot(to, to) < kCloseSquared) facing = 1;
    if (facing < kFacingToShoot && !isTwoHandShooting)
        StopAttack();
    else
        StartAttack();
}

void PlayerShooting::AfterFrame() {
    const float dt = engine::Time::Delta();
    ShootTarget* target = currentTarget.Get();
    if (target && isShootingEnabled) {
        engine::Transform& transform = GetTransform();
        engine::Vec3 aim = target->TargetPosition();
        if (ShootTarget* second = secondTarget.Get(); second && second != target)
            aim = (aim + second->TargetPosition()) * 0.5f;
        const engine::Vec3 to = aim - transform.Position();
        if (to.x * to.x + to.z * to.z > 1e-8f) {
            const engine::Quat goal = engine::LookRotation(engine::Vec3(to.x, 0, to.z));
            const engine::Quat turned = engine::Slerp(transform.Rotation(), goal, engine::Clamp01(kTurnRate * dt));
            transform.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
        }
    }
    if (!targetVisualizator) return;
    engine::Transform& marker = *targetVisualizator;
    const float k = std::min(1.0f, dt * kMarkerRate);
    if (target && isShootingEnabled) {
        marker.GetObject().SetActive(true);
        marker.SetEulerAngles(engine::Vec3(-90, 0, 0));
        const engine::Vec3 goal = target->TargetPosition() + engine::Vec3(0, kMarkerLift, 0);
        marker.SetPosition(marker.Position() + (goal - marker.Position()) * k);
    } else {
        marker.SetLocalPosition(marker.LocalPosition() + (markerRest - marker.LocalPosition()) * k);
        marker.GetObject().SetActive(false);
    }
}

void PlayerShooting::StartAttack() {
    isAttackTarget = true;
    isAttackTargetNow = true;
    if (isPlaying) return;
    isPlaying = true;
    if (animator && animator->HasParameter("Attack")) animator->SetBool("Attack", true);
}

void PlayerShooting::StopAttack() {
    isAttackTargetNow = false;
    if (!isPlaying) return;
    isPlaying = false;
    if (animator && animator->HasParameter("Attack")) animator->SetBool("Attack", false);
}

void PlayerShooting::OnClipEvent(const std::string& name) {
    if (!isPlaying) return;
    if (name == "Hit")
        Shoot();
    else if (name == "EndHit" && animator && animator->HasParameter("AttackIndex"))
        animator->SetInt("AttackIndex", engine::Random::Global().Range(0, 3));
}

void PlayerShooting::Shoot() {
    ShootTarget* first = currentTarget.Get();
    if (!first || !isShootingEnabled || currentShootTime > 0) return;
    bool cast = caster && caster->CastAttack(spellId, *first);
    // The second hand needs a target of its own choosing; with one enemy that is the same one.
    if (isTwoHandShooting && caster)
        if (ShootTarget* second = secondTarget.Get()) cast = caster->CastAttack(spellId, *second) || cast;
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    currentShootTime = attackSpeed > 0 ? ANIMATION_SHOOT_TIME / attackSpeed * 0.8f : 1e30f;
    if (cast) SelectTarget();
}

} // namespace game

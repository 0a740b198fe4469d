// The shooter's per-frame half: turning, the attack animation, the marker and the shot itself.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/health/Health.h"
#include "game/core/device/EasyVibration.h"
#include "game/player/mounts/PlayerMount.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/weapons/TwoHandShooting.h"
#include "game/player/weapons/WeaponRoot.h"

namespace game {

namespace {

constexpr float kMarkerLift = 0.1f;
constexpr float kMarkerRate = 5;
constexpr int kAttackVariants = 3;
// Where the arms rest when nothing is aimed at: a step ahead, chest high, a little to each side.
constexpr float kRestSide = 0.2f;

} // namespace

// Runs in a fixed order: aim points, timers, target checks, then the choice between StartAttack
// and StopAttack. The aim points and both timers are updated before the isShootingEnabled test, so
// a cooldown keeps running down while shooting is switched off.
void PlayerShooting::EveryFrame() {
    const float dt = engine::Time::Delta();
    if (Health* first = currentTarget.Get(); first && rightArmAim)
        rightArmAim->SetPosition(first->GetTransform().Position() + engine::axis::Up * kAimHeight);
    if (Health* second = secondTarget.Get(); second && leftArmAim)
        leftArmAim->SetPosition(second->GetTransform().Position() + engine::axis::Up * kAimHeight);
    // Falls on past zero; Shoot only asks whether it is still above zero, so no clamp is needed.
    currentShootTime -= dt;
    // The combat timer is held full during an attack and counts down only after StopAttack has
    // cleared isAttackTargetNow. isAttackTarget therefore stays true for IN_COMBAT_TIME after the
    // last attack, and a new StartAttack within that time refills the timer.
    if (isAttackTargetNow || !isAttackTarget) {
        currentCombatTime = IN_COMBAT_TIME;
    } else {
        currentCombatTime -= dt;
        if (currentCombatTime <= 0) isAttackTarget = false;
    }
    if (!isShootingEnabled) return;
    Health* target = currentTarget.Get();
    // OnTargetDeath may change the selection, so the target is read again; the old pointer must
    // not be used below.
    if (target && target->IsDeath()) {
        OnTargetDeath(*target);
        target = currentTarget.Get();
    }
    if (!target) {
        StopAttack();
        return;
    }
    // Has to come before any shot of this frame, because Shoot picks each hand's target by the
    // angles stored here.
    if (isTwoHandShooting) AimArms();
    const engine::Vec3 to = target->GetTransform().Position() - GetTransform().Position();
    const engine::Vec3 flat(to.x, 0, to.z);
    // The cosine of the angle to the target on the ground plane: 1 straight ahead, 0 at a right
    // angle. A target exactly above or below has no flat direction to normalize and gets 0.
    float facing = glm::length(flat) > 0 ? glm::dot(GetTransform().Forward(), glm::normalize(flat)) : 0;
    // Very near targets count as faced, whatever the angle. The distance here includes height,
    // unlike the flat direction above.
    if (glm::dot(to, to) < kCloseSquared) facing = 1;
    // A rider keeps both hands on the reins.
    if ((facing < kFacingToShoot && !isTwoHandShooting) || PlayerMount::GetCurrentMount() != MountType::None)
        StopAttack();
    else
        StartAttack();
}

// Turns the hero and moves the marker, apart from the attack decision in EveryFrame. The hero
// turns towards a target even while StopAttack holds the animation back, which is how a target
// behind it comes within the facing limit.
void PlayerShooting::AfterFrame() {
    const float dt = engine::Time::Delta();
    Health* target = currentTarget.Get();
    if (target && isShootingEnabled) {
        engine::Transform& transform = GetTransform();
        engine::Vec3 aim = target->GetTransform().Position();
        // With two different targets the hero faces the point midway between them, so that each
        // hand has its own side: enemies at x = 2 and x = 6 give x = 4.
        if (Health* second = secondTarget.Get(); second && second != target)
            aim = (aim + second->GetTransform().Position()) * 0.5f;
        const engine::Vec3 to = aim - transform.Position();
        // A hero standing on the aim point has no direction to look along, so it keeps its
        // rotation.
        if (to.x * to.x + to.z * to.z > 1e-8f) {
            const engine::Quat goal = engine::LookRotation(engine::Vec3(to.x, 0, to.z));
            // Covers a share of the remaining turn each frame, so the turn slows as it nears the
            // goal. The clamp stops a long frame from turning past it, and only the yaw is kept,
            // which leaves the hero upright.
            const engine::Quat turned = engine::Slerp(transform.Rotation(), goal, engine::Clamp01(kTurnRate * dt));
            transform.SetEulerAngles(engine::Vec3(0, engine::EulerAngles(turned).y, 0));
        }
    }
    if (!targetVisualizator) return;
    engine::Transform& marker = *targetVisualizator;
    // The share of the remaining way the marker covers this frame: 0.1 for a frame of 0.02 s, and
    // the whole way from 0.2 s on, so it cannot overshoot.
    const float k = std::min(1.0f, dt * kMarkerRate);
    if (target && isShootingEnabled) {
        marker.GetObject().SetActive(true);
        marker.SetEulerAngles(engine::Vec3(-90, 0, 0));
        const engine::Vec3 goal = target->GetTransform().Position() + engine::Vec3(0, kMarkerLift, 0);
        marker.SetPosition(marker.Position() + (goal - marker.Position()) * k);
    } else {
        // The way back is measured in local space, since markerRest is a place relative to the
        // marker's parent; the chase above works in world space.
        marker.SetLocalPosition(marker.LocalPosition() + (markerRest - marker.LocalPosition()) * k);
        marker.GetObject().SetActive(false);
    }
}

// An arm that would have to turn a right angle or more takes the other hand's point instead.
void PlayerShooting::AimArms() {
    TwoHandShooting* arms = twoHandShooting.Get();
    if (!arms || !rightArmAim || !leftArmAim) return;
    const engine::Vec3 right = rightArmAim->Position();
    const engine::Vec3 left = leftArmAim->Position();
    // The angles must be stored before the next line, since both OnItsPoint tests read them. If
    // only the right arm is out of reach, both arms end up on the left point.
    std::tie(rightAngle, leftAngle) = arms->GetAngles(right, left);
    arms->UpdatePositions(RightArmOnItsPoint() ? right : left, LeftArmOnItsPoint() ? left : right);
}

bool PlayerShooting::RightArmOnItsPoint() const { return std::abs(rightAngle) < kArmReach; }
bool PlayerShooting::LeftArmOnItsPoint() const { return std::abs(leftAngle) < kArmReach; }

// Moves the aim points themselves as well as the arms. For a hero at the origin looking along z
// they land at x = 0.2 and x = -0.2, one metre ahead and kAimHeight up.
void PlayerShooting::RestArms() {
    TwoHandShooting* arms = twoHandShooting.Get();
    if (!arms || !rightArmAim || !leftArmAim) return;
    const engine::Transform& hero = GetTransform();
    const engine::Vec3 ahead = hero.Position() + hero.Forward() + engine::axis::Up * kAimHeight;
    rightArmAim->SetPosition(ahead + hero.Right() * kRestSide);
    leftArmAim->SetPosition(ahead - hero.Right() * kRestSide);
    arms->UpdatePositions(rightArmAim->Position(), leftArmAim->Position());
    arms->SmoothRemoveAngle(rightArmAim->Position(), leftArmAim->Position());
}

// Called on every frame the target can be attacked. The flags are renewed each time, while
// isPlaying lets the animator be touched only when the attack begins.
void PlayerShooting::StartAttack() {
    isAttackTarget = true;
    isAttackTargetNow = true;
    if (isPlaying) return;
    isPlaying = true;
    if (animator && animator->HasParameter("Attack")) animator->SetBool("Attack", true);
}

// Leaves isAttackTarget set, so the combat countdown in EveryFrame can run out by itself. The arms
// are rested once, on the change from playing to stopped, and not on each idle frame.
void PlayerShooting::StopAttack() {
    isAttackTargetNow = false;
    if (!isPlaying) return;
    isPlaying = false;
    if (animator && animator->HasParameter("Attack")) animator->SetBool("Attack", false);
    if (isTwoHandShooting) RestArms();
}

// Shots are timed by the attack clip and not by the frame: its "Hit" event fires them. The
// isPlaying test drops events that still arrive from a clip after StopAttack.
void PlayerShooting::OnClipEvent(const std::string& name) {
    if (!isPlaying) return;
    if (name == "Hit")
        Shoot();
    else if (name == "StartHit" && startSpellParticle)
        startSpellParticle->Play();
    else if (name == "EndHit" && animator && animator->HasParameter("AttackIndex"))
        animator->SetInt("AttackIndex", engine::Random::Global().Range(0, kAttackVariants));
}

// With one enemy, or when two-hand mode came on since the last selection, there is no second candidate to
// look up: the second hand then shares the first hand's record.
SpellTargetPtr PlayerShooting::SecondRecord() const {
    Health* second = secondTarget.Get();
    if (!second || second == currentTarget.Get() || !spellTarget || spellTarget->Targets().size() < 2)
        return spellTarget;
    // A new record with the second candidate alone; the size test above keeps this index valid.
    return std::make_shared<SpellTarget>(spellTarget->Targets()[1]);
}

// Shots leave from the weapon's muzzle when it has one; the flash shows only for a shot the caster accepted.
bool PlayerShooting::CastAt(const SpellTargetPtr& target, bool secondHand) {
    if (!caster || !target) return false;
    // The start point has to be moved before the cast, as both hands share the caster's one start
    // transform. Without a muzzle it stays where it was.
    if (WeaponRoot* root = weaponRoot.Get())
        if (engine::Transform* muzzle = secondHand ? root->SecondBulletStart() : root->BulletStart())
            caster->SpellStartTransform().SetPosition(muzzle->Position());
    if (!caster->CastSpell(spellId, mySourceData, target, true, true, false)) return false;
    onHit.Raise();
    if (WeaponRoot* root = weaponRoot.Get()) root->OnShoot(!secondHand);
    return true;
}

// Fires one volley, with one or both hands, under a single cooldown. The vibration and the
// cooldown follow even when the caster refuses, but a new target is selected only after at least
// one accepted cast.
void PlayerShooting::Shoot() {
    if (!currentTarget || !isShootingEnabled || currentShootTime > 0) return;
    const TwoHandShooting* arms = twoHandShooting.Get();
    bool cast = false;
    // In two-hand mode a hand fires only once it has swung close enough to its aim; without the
    // arms component there is nothing to wait for.
    if (!isTwoHandShooting || !arms || std::abs(arms->CurrentRightDot()) < kHandShootAngle)
        cast = CastAt(!isTwoHandShooting || RightArmOnItsPoint() ? spellTarget : SecondRecord(), false);
    // CastAt stands to the left of the "or" on purpose: with cast first, a successful right-hand
    // shot would short-circuit the left one.
    if (isTwoHandShooting && secondTarget && (!arms || std::abs(arms->CurrentLeftDot()) < kHandShootAngle))
        cast = CastAt(LeftArmOnItsPoint() ? SecondRecord() : spellTarget, true) || cast;
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    currentShootTime = shootTime;
    if (cast) SelectTarget();
}

} // namespace game

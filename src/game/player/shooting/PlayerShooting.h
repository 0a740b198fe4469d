// The hero's automatic attack: it picks the nearest enemy in view, turns to it and shoots at every "Hit".
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/player/shooting/ShootTarget.h"

namespace game {

/// Nobody presses fire. Targets are chosen on pauses (0.5 s, or 1.5 s after a change), on a target's death and
/// after each shot, never every frame. The hero is in combat while the attack plays and 1.5 s after.
class PlayerShooting final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerShooting>& type);

    /// Seconds of one attack cycle at attack speed 1.
    static constexpr float ANIMATION_SHOOT_TIME = 0.633f;
    static constexpr int DEFAULT_ATTCK_SPELL_ID = 173;
    /// Seconds the hero stays in combat after the attack stops.
    static constexpr float IN_COMBAT_TIME = 1.5f;
    static constexpr float kShortPause = 0.5f;
    static constexpr float kLongPause = 1.5f;
    /// Least facing toward the target that lets the hero shoot.
    static constexpr float kFacingToShoot = 0.9f;
    /// Within this squared distance the target counts as faced.
    static constexpr float kCloseSquared = 3;
    /// Share per second of the turn toward the target.
    static constexpr float kTurnRate = 7;

    /// Metres to a target whose unit is not fighting.
    float attackRange = 7.5f;
    /// Metres to a target whose unit fights.
    float activeAttackRange = 7.5f;
    /// Layers that hide a target.
    engine::LayerMask wallLayers = engine::LayerMask::None();
    /// Layers searched for targets.
    engine::LayerMask targetLayers = engine::LayerMask::All();
    /// The marker laid under the current target.
    engine::Ref<engine::Transform> targetVisualizator;
    engine::Ref<engine::Animator> animator;
    /// Characteristic of the attack speed, when the hero has characteristics.
    static constexpr int ATTACK_SPEED_ID = 11;

    /// Cycles of the attack clip per its length; the hero's characteristic replaces it when there is one.
    float attackSpeed = 1;

    /// In combat: the attack plays, or stopped less than IN_COMBAT_TIME ago.
    bool IsAttackTarget() const { return isAttackTarget; }
    /// The attack plays now.
    bool IsAttackTargetNow() const { return isAttackTargetNow; }
    /// The hero may mine: not attacking, not casting.
    bool MayMine() const;
    ShootTarget* CurrentTarget() const { return currentTarget.Get(); }
    ShootTarget* SecondTarget() const { return secondTarget.Get(); }
    /// The last selection found a living candidate in reach that no wall hides, on screen or not.
    bool SomeoneInAttackRadius() const { return someoneInAttackRadius; }
    bool IsShootingEnabled() const { return isShootingEnabled; }
    int SpellId() const { return spellId; }

    /// Does nothing when already on. Selects at once and keeps selecting.
    void EnableShooting();
    /// Stops the attack and forgets the first target; a dead hero or one aboard the train stays unturned.
    void DisableShooting();
    /// 0 means the default attack.
    void SetAttackSpell(int id);
    /// Two pistols: each hand shoots its own target.
    void SetTwoHandShootingState(bool on);
    void SelectTarget();
    /// The shot of one "Hit"; public for the animation's event.
    void Shoot();

private:
    void WhenStarted() override;
    void EveryFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    engine::Routine Reselect();
    std::vector<ShootTarget*> FindCandidates();
    bool OnScreen(const ShootTarget& target) const;
    void Listen(ShootTarget* target);
    void Unlisten(ShootTarget* target);
    void Drop(bool first);
    void OnTargetDeath(ShootTarget& target);
    void OnClipEvent(const std::string& name);
    void StartAttack();
    void StopAttack();
    void OnCharacteristics(const std::vector<int>& ids);
    void OnBusy(bool busy);

    engine::Ref<AttackCaster> caster;
    engine::Ref<ShootTarget> currentTarget;
    engine::Ref<ShootTarget> secondTarget;
    std::vector<engine::Ref<ShootTarget>> listened;
    engine::Vec3 markerRest{0};
    int spellId = 0;
    float selectTargetDelay = kShortPause;
    float currentShootTime = 0;
    float currentCombatTime = IN_COMBAT_TIME;
    bool isShootingEnabled = false;
    bool isTwoHandShooting = false;
    bool isPlaying = false;
    bool isAttackTarget = false;
    bool isAttackTargetNow = false;
    bool someoneInAttackRadius = false;
    bool needSelectNewTargetAfterTargetDeath = true;
};

} // namespace game

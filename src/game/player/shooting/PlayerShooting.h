// The hero's automatic attack: it picks the nearest enemy in view, turns to it and casts at every "Hit".
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"
#include "game/combat/targets/SpellTarget.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Health;
class SpellCaster;
class TriggerHolder;
class TwoHandShooting;
class WeaponRoot;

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
    /// Characteristic of the attack speed.
    static constexpr int ATTACK_SPEED_ID = 11;
    /// Share of a cycle that must pass between two shots, so an early "Hit" does not shoot twice.
    static constexpr float kShotSpacing = 0.8f;
    /// Metres above a target's foot that the arms aim at.
    static constexpr float kAimHeight = 1.5f;
    /// Degrees an arm may still have to turn and yet shoot.
    static constexpr float kHandShootAngle = 20;
    /// Degrees off an arm's aim point past which it takes the other hand's point.
    static constexpr float kArmReach = 90;

    /// Raised after an equipped weapon has been taken over; not on unequip.
    engine::Event<> OnChangeWeapon;
    /// Wired in content; raised after every cast that the caster accepted.
    engine::SceneEvent<> onHit;

    /// Metres to a target whose unit is not fighting.
    float attackRange = 7.5f;
    /// Metres to a target whose unit fights; also the search radius.
    float activeAttackRange = 7.5f;
    /// The search for candidates; the caster's own when not set.
    engine::Ref<TriggerHolder> trigger;
    /// The hero's caster; found among his children when not set.
    engine::Ref<SpellCaster> caster;
    /// The marker laid under the current target.
    engine::Ref<engine::Transform> targetVisualizator;
    /// Raises the attack clip's "StartHit", "Hit" and "EndHit"; found among the children when not set.
    engine::Ref<engine::Animator> animator;
    /// Mounts the weapon models; without it the hero keeps what his model holds.
    engine::Ref<WeaponRoot> weaponRoot;
    /// Aims the two arms for a pair of pistols; without it two-hand mode still shoots both hands.
    engine::Ref<TwoHandShooting> twoHandShooting;
    /// Played as each cast winds up; optional.
    engine::Ref<engine::ParticleSystem> startSpellParticle;
    /// Points in the scene that the arms follow, moved every frame.
    engine::Ref<engine::Transform> rightArmAim;
    engine::Ref<engine::Transform> leftArmAim;

    /// In combat: the attack plays, or stopped less than IN_COMBAT_TIME ago.
    bool IsAttackTarget() const { return isAttackTarget; }
    /// The attack plays now.
    bool IsAttackTargetNow() const { return isAttackTargetNow; }
    /// The looping attack clip is on.
    bool IsShootingAnimationNow() const { return isPlaying; }
    /// The hero may mine: not attacking, not casting.
    bool MayMine() const;
    /// Null without a target; a dying target is dropped before its death is heard elsewhere.
    Health* CurrentTarget() const { return currentTarget.Get(); }
    /// Only in two-hand mode; the first target again when it is the only candidate.
    Health* SecondTarget() const { return secondTarget.Get(); }
    /// The last selection found a living candidate in reach that no wall hides, on screen or not.
    bool SomeoneInAttackRadius() const { return someoneInAttackRadius; }
    /// Off while dead, busy with a contact action, casting with an animation or aboard the train.
    bool IsShootingEnabled() const { return isShootingEnabled; }
    bool IsTwoHandShooting() const { return isTwoHandShooting; }
    /// The spell cast now: a form's, the worn weapon's or the default.
    int SpellId() const { return spellId; }
    /// The weapon's attack, or the default; what a class form hands back to when it ends.
    int EquipmentSpellId() const { return equipmentSpellId; }
    /// Entity id of the worn weapon; 0 without one.
    int CurrentWeaponId() const { return currentWeaponId; }
    /// Seconds between two shots at the current attack speed; infinite at speed 0.
    float ShootTime() const { return shootTime; }

    /// Does nothing when already on, while a contact action holds the hero, or when the hero is dead.
    void EnableShooting();
    /// Stops the attack and forgets the first target.
    void DisableShooting();
    /// 0 means the default attack. A form's attack is not remembered as the equipment's.
    void SetAttackSpell(int id, bool isClassFormAttack = false);
    /// Mounts the weapon template; empty goes back to the worn weapon's. Two pistols turn two-hand mode on.
    void SetWeaponView(const std::string& weaponTemplate);
    /// Two pistols: each hand shoots its own target.
    void SetTwoHandShootingState(bool on);
    /// Nothing while the component is disabled; the search runs on pauses, deaths and shots, never each frame.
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
    std::vector<TargetCandidate> FindCandidates();
    bool OnScreen(const Health& target) const;
    void Listen(Health* target);
    void Unlisten(Health* target);
    void Drop(bool first);
    void DropQuietly(bool first);
    void OnTargetDeath(Health& target);
    void OnClipEvent(const std::string& name);
    void StartAttack();
    void StopAttack();
    void UpdateCharacteristics();
    void OnCharacteristics(const std::vector<int>& ids);
    void ReloadSpellData();
    void OnBusy(bool busy);
    void OnEquip(int uniqueId, int itemId);
    void OnDequip(int uniqueId, int itemId);
    bool CastAt(const SpellTargetPtr& target, bool secondHand);
    void AimArms();
    void RestArms();
    bool RightArmOnItsPoint() const;
    bool LeftArmOnItsPoint() const;
    SpellTargetPtr SecondRecord() const;

    engine::Ref<Health> playerHealth;
    engine::Ref<Health> currentTarget;
    engine::Ref<Health> secondTarget;
    std::vector<engine::Ref<Health>> listened;
    SpellTargetPtr spellTarget;
    SpellData attackSpellData;
    SourceData mySourceData;
    std::string previousWeapon;
    engine::Vec3 markerRest{0};
    int spellId = 0;
    int equipmentSpellId = DEFAULT_ATTCK_SPELL_ID;
    int currentWeaponId = 0;
    float selectTargetDelay = kShortPause;
    float shootTime = ANIMATION_SHOOT_TIME * kShotSpacing;
    float currentShootTime = 0;
    float currentCombatTime = IN_COMBAT_TIME;
    bool isShootingEnabled = false;
    bool isTwoHandShooting = false;
    bool isPlaying = false;
    bool isAttackTarget = false;
    bool isAttackTargetNow = false;
    bool someoneInAttackRadius = false;
    bool needSelectNewTargetAfterTargetDeath = true;
    float rightAngle = 0;
    float leftAngle = 0;
};

} // namespace game

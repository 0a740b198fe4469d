// What every fighter that is not the hero shares: its battle state, its side, its target and its plain blow.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/HealthType.h"
#include "game/combat/health/SourceData.h"
#include "game/units/battle/AutoAttackDamageComponent.h"
#include "game/units/battle/BattleUnitState.h"

namespace game {

class AfterBattleBehaviourBase;
class AnimatorHolder;
class CanEnterDungeonsObject;
class Characteristics;
class HeightMoveMechanic;
class MoveBase;
class Health;
class SearchTarget;

/// Spawners and activators drive a unit through SetState (Idle to start, None to stop), SetBattleSide and
/// SetMainTarget; the search's choices move it between Idle and Battle by themselves.
class BattleUnitBase : public engine::Component {
public:
    static void Describe(engine::Type<BattleUnitBase>& type);

    /// Characteristic ids read by every unit.
    static constexpr int ATTACK_SPEED_ID = 11;
    static constexpr int POWER_PERCENT_ID = 3;
    /// Game seconds a unit keeps on whoever hit it.
    static constexpr float HIT_MAIN_TARGET_TIME = 4;

    engine::Event<BattleUnitState> OnSetState;
    /// True when a cast or scripted action animation starts, false when it ends.
    engine::Event<bool> OnActionAnimationState;

    /// Stores the state first and raises OnSetState last, only when it changed; the same state repeats its
    /// actions. Initialises the unit on first use.
    virtual void SetState(BattleUnitState state);
    /// Ally units hunt Enemy healths; units of any other side hunt Ally ones.
    void SetBattleSide(HealthType healthType);
    /// Hands a living health to the search for 4 s, other targets still allowed; anything else is ignored.
    virtual void SetMainTarget(Health* targetHealth);
    /// Damage after power percent, and its kind; read from the unit's definition on first use.
    std::pair<float, DamageType> GetAutoAttackDamage();
    virtual void OnStartActionAnimation();
    virtual void OnStopActionAnimation();
    virtual void Initialization();

    BattleUnitState CurrentUnitState() const { return currentUnitState; }
    Health* CurrentTargetHealth() const { return currentTargetHealth.Get(); }
    /// The first search on the object or below, inactive ones included; null without one.
    game::SearchTarget* SearchTarget();
    game::Health* Health();
    game::Characteristics* Characteristics();
    AnimatorHolder* GetAnimatorHolder() const { return animatorHolder.Get(); }
    /// The object's after-battle behaviour, found at initialisation; null without one.
    AfterBattleBehaviourBase* AfterBattleBehaviour() const { return afterBattleBehaviour.Get(); }
    bool Initialized() const { return initialized; }
    bool IsActionAnimationNow() const { return isActionAnimationNow; }
    const SourceData& AttackEffectSourceData() const { return attackEffectSourceData; }

protected:
    void WhenDestroyed() override;

    /// Walks after the target with `move`; a target in another area is reached through the teleport that leads
    /// there, when the unit goes between areas at all (`areas`).
    void ChaseTarget(MoveBase* move, CanEnterDungeonsObject* areas);
    /// Turns about the vertical towards the target, `rate` of the way a second.
    void TurnToTarget(float rate);

    /// A named event of the unit's clips, while no action animation runs.
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
    virtual void UpdateCharacteristics();
    /// `damage` is the signed change of the own health; `source` may be null.
    virtual void OnHit(float damage, engine::Object& hitTarget, engine::Object* source);
    /// The search's choice, or null when the target is lost.
    virtual void OnFindTarget(game::Health* targetHealth) = 0;
    /// The unit went inactive: drop the target, stop moving and attacking.
    virtual void StopWork() = 0;

    /// The spell the plain blow lays on its target; 0 for none. Read after GetAutoAttackDamage.
    int AttackEffectId() const { return damageComponent.AttackEffect; }
    SourceData& AttackEffectSource() { return attackEffectSourceData; }

    engine::Ref<game::Health> currentTargetHealth;
    /// Keeps a melee unit from pressing into a cliff under a target it cannot reach; optional.
    engine::Ref<HeightMoveMechanic> heightMoveMechanic;

private:
    void OnFindTargetCallback(game::Health* targetHealth);
    void OnDeath(game::Health& health);
    void OnAnimationEventCheck(const std::string& eventName);
    void OnCharacteristicsUpdate(const std::vector<int>& ids);
    void SubscribeAnimationEvents();
    void OnAfterBattleStart();
    void OnAfterBattleEnd();
    /// A chase that took the unit too far from home ends here.
    void GiveUpChase();
    /// The same, and the walk home starts at once; armed when an action animation ends.
    void GiveUpChaseAndReturn();
    void StopAfterBattle();
    void ArmDistanceCheck(bool returnAfter);
    void UnsubscribeAnimationEvents();

    engine::Ref<game::SearchTarget> searchTarget;
    engine::Ref<game::Health> health;
    engine::Ref<game::Characteristics> characteristics;
    engine::Ref<AnimatorHolder> animatorHolder;
    engine::Ref<AfterBattleBehaviourBase> afterBattleBehaviour;
    AutoAttackDamageComponent damageComponent;
    SourceData attackEffectSourceData;
    BattleUnitState currentUnitState = BattleUnitState::None;
    bool initialized = false;
    bool isActionAnimationNow = false;
};

} // namespace game

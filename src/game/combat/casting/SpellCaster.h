// The cast pipeline of every fighting object: the checks, the animated cast with its "Hit" event, the instant cast,
// the hand-over to the delivery strategy, cast visuals and sounds, cooldowns and the payment of mana.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/targets/SpellTarget.h"
#include "game/units/battle/BattleUnitState.h"

namespace engine {
class Animator;
class Object;
class Transform;
} // namespace engine

namespace game {

class AnimatorHolder;
class AuraHolder;
class BattleUnitBase;
class Health;
class Mana;
class SpellCast;
class SpellRegistryObjects;
class TriggerHolder;
struct SpellData;

/// Lives on a health's object or below it. Every refusal returns false before any visual, sound, cooldown,
/// payment or event; once the strategy has delivered, the cast cannot fail.
class SpellCaster final : public engine::Component {
public:
    static void Describe(engine::Type<SpellCaster>& type);

    static constexpr std::string_view ACTION_PARAMETER_NAME = "IsAction";
    static constexpr std::string_view CAST_SPEED_PARAMETER_NAME = "CastSpeed";
    static constexpr std::string_view HIT_EVENT = "Hit";
    /// Seconds; a cast still under way after this is dropped without cooldown or cost.
    static constexpr float MAX_CAST_DURATION = 5.0f;
    static constexpr int COOLDOWN_REDUCTION_ID = 167;
    static constexpr std::string_view DEFAULT_CAST_TRIGGER = "SkillCast";
    /// Fired when the spell's clip was put in place of ANIMATION_FROM_REPLACE.
    static constexpr std::string_view REPLACABLE_CAST_TRIGGER = "ReplacableSkill";
    static constexpr std::string_view ANIMATION_FROM_REPLACE = "DefaultSkillAnimation";
    /// Seconds between two looks at the animator while a cast waits for its state.
    static constexpr float STATE_POLL_PERIOD = 0.2f;

    engine::Event<int> OnEndCooldown;
    /// After every successful cast that is not an aura tick.
    engine::Event<int> OnCastSpell;
    engine::Event<> OnStartAnimation;
    engine::Event<> OnEndAnimation;

    /// Found among the parent's descendants when not set.
    engine::Ref<AuraHolder> auraHolder;
    engine::Ref<SpellRegistryObjects> spellRegistryObjects;
    /// Empty: cooldowns are not saved.
    std::string saveKey;

    /// The animated entry; `target` may be null, the caster then searches. True when the cast was started, or,
    /// for a spell without animation, cast.
    bool StartCastSpellWithAnimation(int spellId, const SourceData& sourceData, SpellTargetPtr target,
                                     bool ignoreCooldown, bool ignoreMana, bool isAuraTick);
    /// Casts at once; true when the spell was delivered.
    bool CastSpell(int spellId, const SourceData& sourceData, SpellTargetPtr target, bool ignoreCooldown,
                   bool ignoreMana, bool isAuraTick);
    /// Seconds of game time; 0 when the spell is not cooling down.
    float GetLeftCoolDownTime(int spellId) const;
    /// Forgets every cooldown without events.
    void RemoveAllCooldowns();
    /// Aborts the animated cast.
    void StopCasting();
    /// Removes what that source put on this caster: its effects and its auras.
    void RemoveEffectOrAuraBySourceId(const std::string& sourceId);
    /// The object registered for the spell, or null.
    engine::Object* GetAdditionalData(int spellId) const;
    void OnAnimationEvent(const std::string& eventName);

    /// The start point of projectiles and cast visuals; this component's own transform when none is set.
    engine::Transform& SpellStartTransform() const;
    SpellCast* CurrentSpellCast() const { return currentSpellCast.get(); }
    Health* CasterHealth() const { return casterHealth.Get(); }
    TriggerHolder* GetTriggerHolder() const { return triggerHolder.Get(); }
    /// Called by a cast action when its leap ends.
    void CastCurrentSpellCast();

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

    SpellTargetPtr FindTargets(const SpellData& spellData, const SourceData& sourceData);
    static bool CanUseThisTarget(const SpellTarget* target, const SpellData& spellData);
    static int WholeCost(const SpellData& spellData, bool isAuraTick);
    static bool IsEnoughMana(int cost, const Mana* mana);
    static void TrySpendMana(int cost, Mana* mana);
    void AddCoolDown(int spellId, const SpellData& spellData);
    void PlaySpellSound(std::string_view clip) const;
    void SpellCastAction();
    void AfterCastAction();
    void StartAnimation(const SpellData& spellData, SpellCast& cast);
    void CastVisuals(const SpellData& spellData, const SpellTarget* target);
    void TurnToTarget(float dt);
    engine::Routine WaitForState(std::string state, int layer, bool thenCast);
    bool InState(const std::string& state, int layer) const;
    void OnCasterDeath(Health& health);
    void OnBattleUnitSetState(BattleUnitState state);
    void OnEventHandlerReset();
    void FireCastTrigger(const std::string& animationName);
    void Load();
    void Save();

    engine::Ref<engine::Transform> spellStartTransform;
    std::vector<int> coolDownIds;
    std::vector<float> coolDowns;
    engine::Ref<Health> casterHealth;
    engine::Ref<engine::Animator> animator;
    engine::Ref<TriggerHolder> triggerHolder;
    engine::Ref<AnimatorHolder> animatorHolder;
    /// The unit this caster fights for; null for the hero, buildings and anything else that is not one.
    engine::Ref<BattleUnitBase> battleUnitBase;
    std::shared_ptr<SpellCast> currentSpellCast;
    engine::RoutineId stateWait;
    bool waitForState = false;
};

} // namespace game

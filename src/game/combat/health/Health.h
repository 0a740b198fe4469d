// The life of everything that can be hit. All damage and healing of the game goes through ChangeHealth.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/health/HealthType.h"
#include "game/core/analytics/ProgressTrackerEvent.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/IQuestTarget.h"

namespace game {

class Characteristics;
class EffectReceiver;
class HealthBarColor;
class IRevivePopUp;
class Modificators;
class Shield;

/// Alive, alive at 0 while the hero's revive offer is open, dead by a kill, or dead technically. A dead health
/// ignores every change until SetDeathState(false) brings it back.
class Health final : public engine::Component, public IQuestTarget, public ProgressTrackerObject {
public:
    static void Describe(engine::Type<Health>& type);

    static constexpr float AUTO_HEAL_DELAY = 3.5f;
    static constexpr int CHARACTERISTIC_ID = 1;
    static constexpr int REGEN_CHARACTERISTIC_ID = 4;
    static constexpr float IMMORTAL_TIME_AFTER_HIT = 3.0f;
    static constexpr float IMMORTAL_TIME_AFTER_REVIVE = 2.0f;
    static constexpr int PUSHING_POWER_ID = 281;
    /// The template of the floating damage number.
    static constexpr std::string_view DamageNumberTemplate = "2421687890304";
    static constexpr std::string_view HitTrigger = "Hitted";
    static constexpr std::string_view DeathTrigger = "Death";
    static constexpr std::string_view KillEvent = "Kill";

    /// Every real death of any health, with its entity id.
    static inline engine::Event<Health&, int> OnSomeDeath;
    /// Every loss of any health: entity id, the change (negative) and the source object, which may be null.
    static inline engine::Event<Health&, int, float, engine::Object*> OnSomeDamaged;
    /// An animator trigger fired on the object (a hit reaction, a death), as it reaches the animator.
    static inline engine::Event<engine::Object&, std::string_view> OnAnimatorTrigger;
    /// A damage number was spawned: the number's object, the change rounded down, critical, and the kind.
    static inline engine::Event<engine::Object&, int, bool, DamageType> OnDamageNumber;

    engine::Event<Health&> OnStartNonTarget;
    engine::Event<Health&> OnEndNonTarget;
    engine::Event<> OnInitialization;
    /// A real or technical death of this health; listeners may hand the unit back to its pool.
    engine::Event<Health&> OnDeath;
    engine::Event<Health&> OnDestroyHealth;
    /// The requested change after resistance and shield (not the clamped one), the own object and the source.
    engine::Event<float, engine::Object&, engine::Object*> OnChangeHealth;
    /// Wired in content; called on a real death.
    engine::SceneEvent<> OnDeathEditorEvent;

    /// Restore full health 3.5 s of game time after the last change.
    bool autoHeal = false;
    /// Empty: not saved.
    std::string saveKey;
    /// Shown on every gain.
    engine::Ref<engine::Object> healEffect;
    engine::Ref<Modificators> modificators;
    HealthType HealthType = HealthType::None;
    bool reactOnHit = true;
    /// Melee reach is measured between bodies' edges.
    float UnitWidth = 1;
    /// Spell hit effects appear at half this height.
    float UnitHeight = 2;
    float GetInTargetDistanceMultiplier = 1;
    /// Found among the children when not set.
    engine::Ref<EffectReceiver> effectReceiver;
    engine::Ref<Shield> shield;
    /// The world bar over the fighter; found among the children when not set, and none for a fighter without.
    engine::Ref<HealthBarColor> healthBarCanvas;

    /// Negative damages, positive heals. Returns the change really applied and whether the health is dead after.
    std::pair<float, bool> ChangeHealth(float count, engine::Object* source, DamageType damageType = DamageType::None,
                                        bool isCrit = false);
    /// The count after this health's resistance to the kind.
    float GetDamageCount(float count, DamageType damageType);
    void RestoreHealth();
    void Death();
    /// Removes a unit without a kill: no reward, no quest, no animation.
    void TechnicDeath();
    void CheckHealth();
    /// Sets the flag and the hit collider without any event; respawns and spawners use it.
    void SetDeathState(bool isDeath);
    /// Tags the object "Ally" for Ally and "Enemy" for every other side.
    void SetHealthType(game::HealthType type);
    void SetAutoHealState(bool enabled) { autoHeal = enabled; }

    bool Immortal() const { return immortal; }
    void SetImmortal(bool value);
    bool NonTarget() const { return nonTarget; }
    void SetNonTarget(bool value);
    /// Losses are ignored: immortal, or inside the short immunity after a hit or a revive.
    bool IsImmune() const { return immortal || hitImmunity || reviveImmunity; }

    /// 1 for "Kill" once killed. A kill quest counts the dead object under the names of its QuestTarget.
    int GetEventValue(std::string_view eventName) override;
    bool CanComplete(std::string_view eventName) override;
    bool IsGeneralSource() const override { return true; }

    float MaxHealth() const;
    float CurrentHealth() const { return currentHealth; }
    float HealthPercent() const { return healthPercent; }
    bool IsDeath() const { return isDeath; }
    bool IsKilled() const { return isKilled; }
    bool IsTechnicDeath() const { return isTechnicDeath; }
    bool Initialized() const { return initialized; }
    bool IsPlayer() const;
    engine::Object* LastHitSource() const { return lastHitSource.Get(); }
    EffectReceiver* GetEffectReceiver() const { return effectReceiver.Get(); }
    Shield* GetShield() const { return shield.Get(); }
    Modificators* GetModificators() const { return modificators.Get(); }
    HealthBarColor* HealthBar() const { return healthBarCanvas.Get(); }

    /// The hero's health once it has initialised, else null.
    static Health* PlayerHealth();
    /// The HUD's revive offer; without one the hero dies at once.
    static void SetRevivePopUp(IRevivePopUp* popUp);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void OnCharacteristicsUpdate(const std::vector<int>& ids);
    void Regeneration();
    void Save();
    void Load();
    void UpdatePercent();
    void ShowNumber(float change, bool isCrit, DamageType damageType);
    void ScheduleAutoHeal();
    void StartHitImmunity();
    void OnReviveAnswer(bool revived);
    void SetColliderEnabled(bool enabled);
    /// Fires the trigger on the fighter's animator when its controller has one.
    void SetAnimatorTrigger(std::string_view trigger);

    engine::Ref<Characteristics> characteristics;
    engine::Ref<engine::Object> lastHitSource;
    float healthPercent = 1;
    float regenerationValue = 0;
    float currentHealth = 0;
    DelayCallData autoHealDelay;
    DelayCallData hitImmunityEnd;
    DelayCallData reviveImmunityEnd;
    bool initialized = false;
    bool isDeath = false;
    bool isKilled = false;
    bool isTechnicDeath = false;
    bool immortal = false;
    bool nonTarget = false;
    // The timed immunities keep flags of their own: ending one must not take away immortality that boarding the
    // train or a flight granted meanwhile.
    bool hitImmunity = false;
    bool reviveImmunity = false;
};

} // namespace game

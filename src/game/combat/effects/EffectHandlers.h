// The handler of each effect type. They hold no state; EffectsManager keeps one of each.
#pragma once

#include "engine/base/Event.h"
#include "game/combat/effects/EffectManagerBase.h"

namespace game {

/// Hurts the holder once a second; power, the cast's power percent and critical hits scale it.
class DamageEffect : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                         EffectReceiver& receiver, int effectIndex,
                                         InGameAdditionalEffectData additional,
                                         const EffectAdditionalData& additionalData) override;
    void OnTick(Effect& effect) override;

protected:
    /// One hit of the effect on its holder; the health's real change (0 or negative).
    static float Hit(Effect& effect);
};

/// A damage tick that heals the author by AdditionalValue of what the target really lost.
class VampirismEffect final : public DamageEffect {
public:
    void OnTick(Effect& effect) override;
};

/// Heals by a flat amount scaled by power, or by a fraction of the maximum; aims at the most hurt first.
class HealEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                         EffectReceiver& receiver, int effectIndex,
                                         InGameAdditionalEffectData additional,
                                         const EffectAdditionalData& additionalData) override;
    void OnTick(Effect& effect) override;
    std::vector<TargetCandidate> GetTarget(HealthType casterHealthType, HealthType target,
                                           const std::vector<TargetCandidate>& availableTargets) override;
};

/// Restores mana like a heal restores health; a holder without mana is skipped.
class ManaEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                         EffectReceiver& receiver, int effectIndex,
                                         InGameAdditionalEffectData additional,
                                         const EffectAdditionalData& additionalData) override;
    void OnTick(Effect& effect) override;
    std::vector<TargetCandidate> GetTarget(HealthType casterHealthType, HealthType target,
                                           const std::vector<TargetCandidate>& availableTargets) override;
};

/// Boosts the holder's stats under the effect's id while it lasts; stacks multiply adding boosts.
class CharactersticChangeEffect final : public EffectManagerBase {
public:
    void OnTick(Effect& effect) override;
    void OnRemoveEffect(Effect& effect) override;
};

/// Puts a named shield in front of the holder's health; a repeated application replaces it.
class ShieldEffect final : public EffectManagerBase {
public:
    std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                         EffectReceiver& receiver, int effectIndex,
                                         InGameAdditionalEffectData additional,
                                         const EffectAdditionalData& additionalData) override;
    void OnRemoveEffect(Effect& effect) override;
};

/// Calls units to the author's side; the units themselves are made and dismissed by the summoner that listens.
class SummonEffect final : public EffectManagerBase {
public:
    /// Raised with a new summon effect: spawn ceil(Value) units of SpawnObjectID for its author.
    static inline engine::Event<Effect&> OnSummon;
    /// Raised when a summon effect is removed: the units it called die.
    static inline engine::Event<Effect&> OnDismiss;

    std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                         EffectReceiver& receiver, int effectIndex,
                                         InGameAdditionalEffectData additional,
                                         const EffectAdditionalData& additionalData) override;
    void OnRemoveEffect(Effect& effect) override;
};

} // namespace game

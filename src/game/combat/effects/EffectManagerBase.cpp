/*
 * Supplies what the effect handlers share: building an effect, starting its ticks, choosing
 * targets by side and reading the power factor. Handlers that work over time call CreateTicking
 * from their own CreateEffect, and those that narrow or sort targets start from the GetTarget
 * here.
 */
#include "game/combat/effects/EffectManagerBase.h"

#include "game/combat/health/Health.h"

namespace game {

namespace {

constexpr float kTickSeconds = 1;

} // namespace

std::shared_ptr<Effect> EffectManagerBase::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                        EffectReceiver& receiver, int effectIndex,
                                                        InGameAdditionalEffectData additional,
                                                        const EffectAdditionalData& additionalData) {
    // The effect has to be owned by a shared_ptr, because its Update and the receiver's Forget
    // call shared_from_this.
    return std::make_shared<Effect>(effectData, sourceData, &receiver, effectIndex, additional, additionalData);
}

std::shared_ptr<Effect> EffectManagerBase::CreateTicking(const EffectData& effectData, const SourceData& sourceData,
                                                         EffectReceiver& receiver, int effectIndex,
                                                         InGameAdditionalEffectData additional,
                                                         const EffectAdditionalData& additionalData) {
    // The qualified name bypasses the virtual call. A handler's CreateEffect calls this method, so
    // a virtual call would come straight back and never end.
    auto effect =
        EffectManagerBase::CreateEffect(effectData, sourceData, receiver, effectIndex, additional, additionalData);
    // A negative duration also ticks, but has no end timer, so such an effect runs until it is
    // removed.
    if (effectData.Duration != 0) effect->StartTick(kTickSeconds);
    return effect;
}

std::vector<TargetCandidate> EffectManagerBase::GetTarget(HealthType casterHealthType, HealthType target,
                                                          const std::vector<TargetCandidate>& availableTargets) {
    const HealthType side = GetCorrectHealthType(casterHealthType, target);
    std::vector<TargetCandidate> chosen;
    for (const TargetCandidate& candidate : availableTargets)
        if (candidate.health && candidate.health->HealthType == side) chosen.push_back(candidate);
    return chosen;
}

// For an enemy caster, Ally becomes Enemy and any other value becomes Ally; other casters keep the
// spell's side as given.
HealthType EffectManagerBase::GetCorrectHealthType(HealthType casterHealthType, HealthType spellTargetHealthType) {
    if (casterHealthType != HealthType::Enemy) return spellTargetHealthType;
    return spellTargetHealthType == HealthType::Ally ? HealthType::Enemy : HealthType::Ally;
}

float EffectManagerBase::PowerFactor(const Effect& effect) {
    return effect.Data.IgnorePower ? 1.0f : effect.Source.Power;
}

} // namespace game

/*
 * Turns an applied effect into changes of health, mana, stats, shields or summoned units. Damage,
 * heal and mana effects are built by CreateTicking and do their work in OnTick, while shield and
 * summon effects act once inside CreateEffect and are undone in OnRemoveEffect. Stat boosts go on
 * in OnTick and come off in OnRemoveEffect. Shields and boosts are filed under the effect's id,
 * which is how the removal finds them again. Ticks and removals reach the holder through the
 * effect's receiver, which may be gone by then.
 */
#include "game/combat/effects/EffectHandlers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/health/Shield.h"

namespace game {

namespace {

constexpr float kPercent = 100;
// A roll from 0 to 100, both included.
constexpr int kCritRollEnd = 101;

} // namespace

std::shared_ptr<Effect> DamageEffect::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                   EffectReceiver& receiver, int effectIndex,
                                                   InGameAdditionalEffectData additional,
                                                   const EffectAdditionalData& additionalData) {
    return CreateTicking(effectData, sourceData, receiver, effectIndex, additional, additionalData);
}

// Value is scaled by power, then by the cast's percent, then by the crit, so a crit multiplies all
// that came before. With Value 10, Power 2, a percent of 1.5 and CritPower 50, the hit is 10 * 2 *
// 1.5 = 30, and 45 when it crits.
float DamageEffect::Hit(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    Health* target = receiver ? receiver->HolderHealth() : nullptr;
    if (!target) return 0;
    float amount = effect.Data.Value * PowerFactor(effect);
    const float percent = effect.AdditionalPower().EffectPowerPercent;
    // The percent is a plain multiplier (1.5 means half as much again); 0 stands for "not given"
    // and must not wipe out the damage.
    if (percent > 0) amount *= percent;
    bool isCrit = false;
    const SourceData& source = effect.Source;
    // The test for 0 is needed because the roll itself can be 0, and 0 >= 0 would let a source
    // without crit chance crit.
    if (source.CanCrit && source.CritChance != 0) {
        const int roll = engine::Random::Global().Range(0, kCritRollEnd);
        // A chance of 100 passes on every roll, since 100 is the highest one.
        if (source.CritChance >= static_cast<float>(roll)) {
            amount += amount * source.CritPower / kPercent;
            isCrit = true;
        }
    }
    // Damage goes in as a negative change. The returned value is what the health really lost,
    // which VampirismEffect relies on.
    return target->ChangeHealth(-amount, source.SourceObject(), effect.Data.DamageType, isCrit).first;
}

void DamageEffect::OnTick(Effect& effect) { Hit(effect); }

void VampirismEffect::OnTick(Effect& effect) {
    const float change = Hit(effect);
    // Looked up after the hit, so an author who died from it is not healed.
    Health* author = effect.Source.SourceHealth.Get();
    if (!author || author->IsDeath()) return;
    // The change is 0 or negative, so its absolute value makes it a heal: AdditionalValue 0.5 and
    // a change of -30 give the author 15. A hit that found no target gives 0.
    author->ChangeHealth(std::abs(effect.Data.AdditionalValue * change), nullptr);
}

std::shared_ptr<Effect> HealEffect::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                 EffectReceiver& receiver, int effectIndex,
                                                 InGameAdditionalEffectData additional,
                                                 const EffectAdditionalData& additionalData) {
    return CreateTicking(effectData, sourceData, receiver, effectIndex, additional, additionalData);
}

void HealEffect::OnTick(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    Health* target = receiver ? receiver->HolderHealth() : nullptr;
    if (!target) return;
    // In percent mode Value is a fraction and power plays no part: 0.1 of a maximum of 200 heals
    // 20. Otherwise Value is in health points and is multiplied by the power factor.
    const float amount =
        effect.Data.IsPercent ? target->MaxHealth() * effect.Data.Value : effect.Data.Value * PowerFactor(effect);
    target->ChangeHealth(amount, effect.Source.SourceObject());
}

// Orders by health points left, not by the share of the maximum: 30 of 40 comes before 50 of 500.
// Candidates at full health are dropped, so the result may be empty.
std::vector<TargetCandidate> HealEffect::GetTarget(HealthType casterHealthType, HealthType target,
                                                   const std::vector<TargetCandidate>& availableTargets) {
    std::vector<TargetCandidate> hurt;
    // The base filter has already dropped candidates without health, so the pointers can be used
    // unchecked from here on.
    for (const TargetCandidate& candidate : EffectManagerBase::GetTarget(casterHealthType, target, availableTargets))
        if (candidate.health->CurrentHealth() < candidate.health->MaxHealth()) hurt.push_back(candidate);
    // The stable sort keeps candidates with equal health in the order the query found them.
    std::stable_sort(hurt.begin(), hurt.end(), [](const TargetCandidate& a, const TargetCandidate& b) {
        return a.health->CurrentHealth() < b.health->CurrentHealth();
    });
    return hurt;
}

std::shared_ptr<Effect> ManaEffect::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                 EffectReceiver& receiver, int effectIndex,
                                                 InGameAdditionalEffectData additional,
                                                 const EffectAdditionalData& additionalData) {
    return CreateTicking(effectData, sourceData, receiver, effectIndex, additional, additionalData);
}

void ManaEffect::OnTick(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    Mana* mana = receiver ? receiver->HolderMana() : nullptr;
    if (!mana) return;
    // As with healing, a percent Value is a fraction of the maximum and leaves power out.
    const float amount =
        effect.Data.IsPercent ? mana->MaxMana() * effect.Data.Value : effect.Data.Value * PowerFactor(effect);
    mana->ChangeValue(amount);
}

std::vector<TargetCandidate> ManaEffect::GetTarget(HealthType casterHealthType, HealthType target,
                                                   const std::vector<TargetCandidate>& availableTargets) {
    std::vector<TargetCandidate> drained;
    for (const TargetCandidate& candidate : EffectManagerBase::GetTarget(casterHealthType, target, availableTargets)) {
        const Mana* mana = candidate.health->GetObject().Get<Mana>();
        // Dropping candidates without mana here is what allows the sort below to dereference
        // Get<Mana>() unchecked.
        if (mana && mana->CurrentMana() < mana->MaxMana()) drained.push_back(candidate);
    }
    std::stable_sort(drained.begin(), drained.end(), [](const TargetCandidate& a, const TargetCandidate& b) {
        return a.health->GetObject().Get<Mana>()->CurrentMana() < b.health->GetObject().Get<Mana>()->CurrentMana();
    });
    return drained;
}

namespace {

// Stats are looked up on the object that carries the health, not on the receiver's own, which may
// sit below it. Null when the receiver, the health or the stats are missing.
Characteristics* HolderCharacteristics(const Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    Health* holder = receiver ? receiver->HolderHealth() : nullptr;
    return holder ? holder->GetObject().Get<Characteristics>() : nullptr;
}

} // namespace

// Sets the whole boost for the current stack count instead of adding to the last one, so running
// it again with the same count does not make the boost grow.
void CharactersticChangeEffect::OnTick(Effect& effect) {
    if (effect.Data.Duration == 0) return;
    const auto* list = effect.Data.GetComponent<CharacteristicBoostList>();
    Characteristics* characteristics = HolderCharacteristics(effect);
    if (!list || !characteristics) return;
    // Scaled on a copy: the effect's data keeps the boosts of a single application, and each call
    // multiplies from those.
    std::vector<CharacteristicBoostValue> boosts = list->Boosts;
    const StackingType stacking = effect.Data.StackingType;
    // Stacks that only add duration leave the strength alone. For the adding types, a boost of 5
    // at three stacks becomes 15.
    if (effect.StackingCount() > 1 && (stacking == StackingType::AddValue || stacking == StackingType::AddAllValues)) {
        const auto count = static_cast<float>(effect.StackingCount());
        for (CharacteristicBoostValue& boost : boosts) {
            boost.Value *= count;
            boost.PercentValue *= count;
        }
    }
    // One effect owns one entry under its id, so the single RemoveBoost in OnRemoveEffect takes
    // off all of its stacks.
    if (characteristics->IsContainsBoost(effect.EffectId()))
        characteristics->UpdateBoost(effect.EffectId(), boosts);
    else
        characteristics->AddBoost(effect.EffectId(), boosts);
}

void CharactersticChangeEffect::OnRemoveEffect(Effect& effect) {
    if (Characteristics* characteristics = HolderCharacteristics(effect))
        characteristics->RemoveBoost(effect.EffectId());
}

std::shared_ptr<Effect> ShieldEffect::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                   EffectReceiver& receiver, int effectIndex,
                                                   InGameAdditionalEffectData additional,
                                                   const EffectAdditionalData& additionalData) {
    auto effect =
        EffectManagerBase::CreateEffect(effectData, sourceData, receiver, effectIndex, additional, additionalData);
    // The shield's amount is set once, below, and a restack through UpdateValues would not reach
    // it. The flag asks for a new effect, with its own id and a full shield, instead.
    effect->DestroyThisEndCreateNewSameEffect = true;
    // A holder without a Shield still gets the effect, only with nothing to absorb damage.
    if (Shield* shield = receiver.HolderShield())
        shield->AddShield(effect->EffectId(), effectData.Value * PowerFactor(*effect));
    return effect;
}

void ShieldEffect::OnRemoveEffect(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    if (!receiver || !receiver->HolderHealth()) return;
    if (Shield* shield = receiver->HolderShield()) shield->RemoveShield(effect.EffectId());
}

std::shared_ptr<Effect> SummonEffect::CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                   EffectReceiver& receiver, int effectIndex,
                                                   InGameAdditionalEffectData additional,
                                                   const EffectAdditionalData& additionalData) {
    // Units are called for an author, so without one the effect is refused before anything is
    // built or raised.
    if (!sourceData.SourceHealth) return nullptr;
    auto effect =
        EffectManagerBase::CreateEffect(effectData, sourceData, receiver, effectIndex, additional, additionalData);
    effect->DestroyThisEndCreateNewSameEffect = true;
    // Listeners run before this method returns, so the caller does not hold the effect yet; the
    // flag is set first so that they see it complete.
    OnSummon.RaiseGuarded(*effect);
    return effect;
}

void SummonEffect::OnRemoveEffect(Effect& effect) {
    EffectReceiver* receiver = effect.Receiver();
    // Not raised once the receiver or its health is gone, so listeners cannot count on a dismissal
    // for each summon.
    if (receiver && receiver->HolderHealth()) OnDismiss.RaiseGuarded(effect);
}

} // namespace game

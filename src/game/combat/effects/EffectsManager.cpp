/*
 * Hands effects to a handler chosen by their type and tracks the kept ones in three tables:
 * receivers by source id, source ids by caster, and sources marked to outlast one general removal.
 * ApplyEffect checks the target, has the handler build the effect, gives it a first tick unless
 * the data skips it, and only then lists it. RemoveEffect goes from the handler to release, the
 * receiver's own list and finally TakeOff, which clears a source once its last receiver is gone.
 */
#include "game/combat/effects/EffectsManager.h"

#include <algorithm>
#include <array>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "game/combat/effects/EffectHandlers.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/combat/spells/SpellData.h"

namespace game {

namespace {

constexpr std::size_t kHandledTypes = static_cast<std::size_t>(EffectType::CastSpell);

struct State {
    std::array<std::unique_ptr<EffectManagerBase>, kHandledTypes> handlers;
    // One entry per kept effect, not per receiver: a receiver holding two effects of one source is
    // listed twice and stays listed until both are gone.
    engine::OrderedMap<std::string, std::vector<engine::Ref<EffectReceiver>>> effectReceivers;
    engine::OrderedMap<std::string, bool> ignoredSourceId;
    engine::OrderedMap<engine::Ref<Health>, std::vector<std::string>> casterSourceIds;

    State() {
        handlers[int(EffectType::Damage)] = std::make_unique<DamageEffect>();
        handlers[int(EffectType::Heal)] = std::make_unique<HealEffect>();
        handlers[int(EffectType::ManaRestore)] = std::make_unique<ManaEffect>();
        handlers[int(EffectType::CharacteristicChange)] = std::make_unique<CharactersticChangeEffect>();
        handlers[int(EffectType::Summon)] = std::make_unique<SummonEffect>();
        handlers[int(EffectType::Vampirism)] = std::make_unique<VampirismEffect>();
        handlers[int(EffectType::Shield)] = std::make_unique<ShieldEffect>();
    }
};

State* state = nullptr;

State& S() {
    if (!state) state = new State;
    return *state;
}

void AddUnique(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

/// Takes the receiver once off the source's list; a source with no receiver left is forgotten entirely, so that
/// effects which ran out leave nothing behind.
void TakeOff(EffectReceiver& receiver, const SourceData& source) {
    auto* listed = S().effectReceivers.Find(source.SourceId);
    if (!listed) return;
    const auto found = std::find(listed->begin(), listed->end(), engine::Ref<EffectReceiver>(receiver));
    if (found != listed->end()) listed->erase(found);
    if (!listed->empty()) return;
    // From here on `listed` points at an erased entry. The mark goes as well, or a later effect
    // with the same source id would inherit it.
    S().effectReceivers.Erase(source.SourceId);
    S().ignoredSourceId.Erase(source.SourceId);
    if (auto* ids = S().casterSourceIds.Find(source.SourceHealth)) {
        std::erase(*ids, source.SourceId);
        if (ids->empty()) S().casterSourceIds.Erase(source.SourceHealth);
    }
}

} // namespace

// Null means either a type numbered at or above kHandledTypes or a slot that the State constructor
// left empty. A negative type becomes a huge index and fails the same test.
EffectManagerBase* EffectsManager::Handler(EffectType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kHandledTypes ? S().handlers.at(index).get() : nullptr;
}

std::shared_ptr<Effect> EffectsManager::ApplyEffect(EffectReceiver* receiver, const EffectData& effectData,
                                                    const SourceData& sourceData, Effect* currentEffect,
                                                    int effectIndex, bool dontRemoveEffectOnEnd,
                                                    InGameAdditionalEffectData additional,
                                                    const EffectAdditionalData& additionalData) {
    // A receiver already taken apart this frame would keep the effect listed after its memory is gone.
    if (!receiver || receiver->IsDestroying()) return nullptr;
    Health* holder = receiver->HolderHealth();
    if (!holder || holder->IsDeath()) return nullptr;
    EffectManagerBase* handler = Handler(effectData.Type);
    if (!handler) {
        engine::Log::Error("effect of type {} in {} has no handler", int(effectData.Type), sourceData.SourceId);
        return nullptr;
    }
    // Normally the running effect takes the new values and ticks at once; null then means there is
    // nothing new to store. With the flag set, the old effect is removed first and a new one is
    // built below.
    if (currentEffect) {
        if (!currentEffect->DestroyThisEndCreateNewSameEffect) {
            currentEffect->UpdateValues(effectData);
            OnTick(*currentEffect);
            return nullptr;
        }
        RemoveEffect(*receiver, *currentEffect);
    }
    if (dontRemoveEffectOnEnd && effectData.Duration < 0) return nullptr;
    std::shared_ptr<Effect> effect =
        handler->CreateEffect(effectData, sourceData, *receiver, effectIndex, additional, additionalData);
    if (!effect) return nullptr;
    // Ticking before listing means that when this tick kills the holder, no table has an entry for
    // the effect yet and the branch below only has to release it.
    if (!effectData.SkipTickOnAply) OnTick(*effect);
    // A first tick that killed its holder found nothing to clear yet: keeping the effect would bring it back with
    // the respawned hero or the pooled unit.
    if (effectData.Duration == 0 || holder->IsDeath()) {
        effect->Release();
        return nullptr;
    }
    // The mark belongs to the source id, so it covers other effects of the same source too.
    if (dontRemoveEffectOnEnd) S().ignoredSourceId.InsertOrAssign(sourceData.SourceId, true);
    S().effectReceivers[sourceData.SourceId].push_back(receiver);
    if (sourceData.SourceHealth) AddUnique(S().casterSourceIds[sourceData.SourceHealth], sourceData.SourceId);
    return effect;
}

void EffectsManager::OnTick(Effect& effect) {
    if (effect.IsReleased()) return;
    if (EffectManagerBase* handler = Handler(effect.Data.Type)) handler->OnTick(effect);
}

void EffectsManager::RemoveEffect(EffectReceiver& receiver, Effect& effect) {
    if (!S().effectReceivers.Contains(effect.Source.SourceId) || effect.IsReleased()) return;
    // Forget may drop the last other reference, yet effect.Source is still read after it; this
    // pointer keeps the effect alive until the end.
    const std::shared_ptr<Effect> keep = effect.shared_from_this();
    if (EffectManagerBase* handler = Handler(effect.Data.Type))
        engine::Guarded("effect removal", &effect, [&] { handler->OnRemoveEffect(effect); });
    effect.Release();
    receiver.Forget(effect);
    TakeOff(receiver, effect.Source);
}

void EffectsManager::Unlist(EffectReceiver& receiver, const Effect& effect) { TakeOff(receiver, effect.Source); }

void EffectsManager::RemoveEffects(EffectReceiver& receiver, const std::string& sourceId, bool) {
    const auto* listed = S().effectReceivers.Find(sourceId);
    if (!listed || std::find(listed->begin(), listed->end(), engine::Ref<EffectReceiver>(receiver)) == listed->end())
        return;
    receiver.RemoveAllEffectsBySourceId(sourceId);
}

void EffectsManager::RemoveEffects(const std::string& sourceId) {
    const auto* listed = S().effectReceivers.Find(sourceId);
    if (!listed || listed->empty()) return;
    // Erase tells whether a mark was there. A marked source keeps its effects this time, but a
    // second call with the same id removes them.
    if (S().ignoredSourceId.Erase(sourceId)) return;
    // A copy, because TakeOff can erase entries from this list, or the list itself, while the loop
    // runs.
    const std::vector<engine::Ref<EffectReceiver>> receivers = *listed;
    for (const engine::Ref<EffectReceiver>& receiver : receivers)
        if (EffectReceiver* live = receiver.Get()) RemoveEffects(*live, sourceId);
    // Drops entries whose receiver no longer exists, which the loop skips.
    S().effectReceivers.Erase(sourceId);
}

void EffectsManager::OnDeathCaster(Health& casterHealth) {
    const engine::Ref<Health> caster(casterHealth);
    const auto* found = S().casterSourceIds.Find(caster);
    if (!found) return;
    // Copied and erased before the loop because TakeOff edits the same table: with the caster's
    // entry already gone it finds nothing to change, and the ids being walked stay valid.
    const std::vector<std::string> ids = *found;
    S().casterSourceIds.Erase(caster);
    for (const std::string& id : ids) RemoveEffects(id);
}

std::vector<TargetCandidate> EffectsManager::GetTarget(const SpellData& spellData, HealthType casterHealthType,
                                                       const std::vector<TargetCandidate>& availableTargets) {
    if (spellData.Effects.empty()) return {};
    // The order of Effects matters: a spell with damage first and healing second is aimed by the
    // damage handler alone.
    EffectManagerBase* handler = Handler(spellData.Effects.front().Type);
    if (!handler) return {};
    return handler->GetTarget(casterHealthType, spellData.Target, availableTargets);
}

int EffectsManager::ListedCount(const std::string& sourceId) {
    const auto* listed = S().effectReceivers.Find(sourceId);
    return listed ? static_cast<int>(listed->size()) : 0;
}

void EffectsManager::Reset() {
    delete state;
    state = nullptr;
}

} // namespace game

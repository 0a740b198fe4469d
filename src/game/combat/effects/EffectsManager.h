// Applies, stacks, ticks and removes effects, and tracks which receivers and authors hold each source's effects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/effects/EffectManagerBase.h"

namespace game {

class EffectReceiver;
class Health;
struct SpellData;

/// Static; the tables live for the run and are not saved. A kept effect is listed in its receiver, under its
/// source id here, and under its author when it has one.
class EffectsManager {
public:
    /// The new lasting effect, or null: refused, stacked onto `currentEffect`, instant, or fatal to its holder.
    static std::shared_ptr<Effect> ApplyEffect(EffectReceiver* receiver, const EffectData& effectData,
                                               const SourceData& sourceData, Effect* currentEffect, int effectIndex,
                                               bool dontRemoveEffectOnEnd, InGameAdditionalEffectData additional = {},
                                               const EffectAdditionalData& additionalData = {});
    /// One tick through the effect's handler.
    static void OnTick(Effect& effect);
    /// Ends one effect: the handler's removal, then it leaves every table. Nothing for a source no longer listed.
    static void RemoveEffect(EffectReceiver& receiver, Effect& effect);
    /// Removes the source's effects from one receiver.
    static void RemoveEffects(EffectReceiver& receiver, const std::string& sourceId, bool ignoreMissingEffects = true);
    /// Removes the source's effects everywhere, unless the source is marked to let them run out: then only the mark
    /// goes.
    static void RemoveEffects(const std::string& sourceId);
    /// Removes every source the dead author applied.
    static void OnDeathCaster(Health& casterHealth);
    /// The spell's targets among the candidates, chosen by the handler of its first effect; none without effects.
    static std::vector<TargetCandidate> GetTarget(const SpellData& spellData, HealthType casterHealthType,
                                                  const std::vector<TargetCandidate>& availableTargets);
    /// The handler of a type, or null for a type without one.
    static EffectManagerBase* Handler(EffectType type);

    /// Takes a receiver that is going away off the source's list, without any handler running.
    static void Unlist(EffectReceiver& receiver, const Effect& effect);
    /// Receivers listed for the source, counting repeats; for checks and tests.
    static int ListedCount(const std::string& sourceId);
    /// Forgets every table; for tests.
    static void Reset();
};

} // namespace game

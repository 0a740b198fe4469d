// The handlers that give each effect type its meaning; stateless, one for each type.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "game/combat/effects/Effect.h"
#include "game/combat/health/HealthType.h"

namespace engine {
class Component;
}

namespace game {

class Health;

/// A candidate target of a spell: the hit collider a query found and the health behind it.
struct TargetCandidate {
    engine::Ref<engine::Component> collider;
    engine::Ref<Health> health;
};

/// The base behaviour: a plain effect, no tick, nothing on removal, and the side filter for targets.
class EffectManagerBase {
public:
    virtual ~EffectManagerBase() = default;

    /// Null refuses the effect.
    virtual std::shared_ptr<Effect> CreateEffect(const EffectData& effectData, const SourceData& sourceData,
                                                 EffectReceiver& receiver, int effectIndex,
                                                 InGameAdditionalEffectData additional,
                                                 const EffectAdditionalData& additionalData);
    virtual void OnTick(Effect& effect) { (void)effect; }
    virtual void OnRemoveEffect(Effect& effect) { (void)effect; }
    /// The candidates the spell may hit, in the order the query found them.
    virtual std::vector<TargetCandidate> GetTarget(HealthType casterHealthType, HealthType target,
                                                   const std::vector<TargetCandidate>& availableTargets);

    /// The side a caster's spell really aims at: an enemy's spell for allies hits enemies, and the rest hit allies.
    static HealthType GetCorrectHealthType(HealthType casterHealthType, HealthType spellTargetHealthType);

protected:
    /// The source's power, or 1 for data that ignores it.
    static float PowerFactor(const Effect& effect);
    /// A plain effect that ticks every second unless it is instant.
    std::shared_ptr<Effect> CreateTicking(const EffectData& effectData, const SourceData& sourceData,
                                          EffectReceiver& receiver, int effectIndex,
                                          InGameAdditionalEffectData additional,
                                          const EffectAdditionalData& additionalData);
};

} // namespace game

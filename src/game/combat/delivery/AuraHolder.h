// Auras: a spell re-cast on the targets around its holder every period while it lasts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/effects/EffectManagerBase.h"
#include "game/combat/health/SourceData.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
}

namespace game {

class AuraHolder;
class Health;
class PrefabComponent;
class SpellCaster;
class TriggerHolder;

/// One running aura; its ticks apply under its own source id, so ending it takes their effects with it.
class Aura final : public engine::Tracked, public std::enable_shared_from_this<Aura> {
public:
    Aura(int spellId, const SourceData& sourceData, AuraHolder& holder);
    ~Aura() override;

    /// After a tick whose cast succeeded.
    engine::Event<Aura&> OnAuraSuccesTick;
    const std::string AuraId;
    const std::string SourceId;
    const int SpellId;
    bool IsWork = true;

    /// Runs the first tick, or subscribes to the frame; called once the holder has listed the aura.
    void Start();
    /// Asks the holder to remove it.
    void RemoveAura();
    /// The holder's side of removal.
    void End();

private:
    void EveryFrame();
    void Tick();
    void OnDurationEnd();

    engine::Ref<AuraHolder> auraHolder;
    SpellData spellData;
    DelayCallData endDurationCallData;
    float duration = 0;
    float tickTime = 0;
    float currentTickTime = 0;
    engine::Ref<engine::Object> auraEffect;
    bool subscribed = false;
};

/// On a unit; its TriggerHolder's radius bounds every aura's search. Every aura ends with the holder's death or
/// the component.
class AuraHolder final : public engine::Component {
public:
    static void Describe(engine::Type<AuraHolder>& type);

    /// Relayed from every aura after a successful tick.
    engine::Event<Aura&> OnAuraSuccessTickAction;
    engine::Ref<TriggerHolder> triggerHolder;

    /// The source's running aura of this spell unchanged, or a new one; null when the new one ended at once.
    Aura* CreateAura(int spellId, const SourceData& sourceData);
    void RemoveAura(Aura& aura);
    void RemoveAurasBySourceId(const std::string& sourceId);
    void RemoveAllAuras();
    /// The holder's circle query, kept to those within `range` metres of the holder.
    std::vector<TargetCandidate> GetTargets(float range);
    /// Null when the object has none.
    Health* HolderHealth() const { return holderHealth.Get(); }
    SpellCaster* Caster() const;
    int ActiveCount() const { return static_cast<int>(activeAuras.size()); }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnHolderDeath(Health& health);
    void OnAuraTick(Aura& aura);

    engine::OrderedMap<std::string, std::vector<Aura*>> aurasToSourceId;
    std::vector<std::shared_ptr<Aura>> activeAuras;
    engine::Ref<Health> holderHealth;
};

} // namespace game

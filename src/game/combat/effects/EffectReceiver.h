// Where effects land: on the object of a health or below it, with the hit collider that queries find.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/effects/Effect.h"

namespace game {

class Health;
class Mana;
class Shield;

/// Keeps the lasting effects by source id and effect index. Repeated casts with one source id meet their own
/// earlier effects index by index; another source id never stacks with them.
class EffectReceiver final : public engine::Component {
public:
    static void Describe(engine::Type<EffectReceiver>& type);

    /// The hit collider; switched off while the holder is dead or not a target.
    engine::Ref<engine::Component> collider;

    /// Applies a spell's effects; `removeBySourceId` is the spell's DontRemoveEffectOnEnd, passed on as it is.
    void AddEffects(const std::vector<EffectData>& effectsList, const SourceData& sourceData, bool removeBySourceId,
                    InGameAdditionalEffectData additional = {}, const EffectAdditionalData& additionalData = {});
    /// Removes every effect of the source from this receiver.
    void RemoveEffects(const std::string& sourceId, bool ignoreMissingEffects = true);
    /// Ends the effects of one source here, running their handlers' removal.
    void RemoveAllEffectsBySourceId(const std::string& sourceId);
    /// A new list of the lasting effects.
    std::vector<std::shared_ptr<Effect>> GetAllEffects() const;
    /// The effect of this source and index, or null.
    Effect* FindEffect(const std::string& sourceId, int effectIndex) const;
    /// Removes every source's effects: the holder died or was reset.
    void OnRemoveReceiver();
    void EnableCollider();
    void DisableCollider();

    /// The first one on this object or its parents, or null.
    Health* HolderHealth() const;
    Mana* HolderMana() const;
    Shield* HolderShield() const;
    engine::Component* Collider() const { return collider.Get(); }

    /// The engine's side: drops an effect from both tables and counts its view down.
    void Forget(Effect& effect);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void SubscribeToHolder();
    void OnHolderDeath(Health& health);
    void CountViewUp(const std::string& templateName);
    void CountViewDown(const std::string& templateName);

    using Slots = engine::OrderedMap<int, std::shared_ptr<Effect>>;
    engine::OrderedMap<std::string, Slots> effectsBySourceId;
    std::vector<std::shared_ptr<Effect>> effectsByEffectIndex;
    engine::OrderedMap<std::string, std::pair<int, engine::Ref<engine::Object>>> activeViewEffects;
    engine::Ref<Health> subscribedHealth;
};

} // namespace game

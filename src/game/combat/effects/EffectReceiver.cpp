/*
 * Keeps the lasting effects of one holder in two tables, one by source id and index and one flat
 * list, together with the views they show. AddEffects hands each piece of data to EffectsManager
 * and files what comes back; Forget is the counterpart that takes an effect out of both tables.
 * The holder's death removes the effects through EffectsManager, whereas destroying the component
 * only releases them and clears the tables.
 */
#include "game/combat/effects/EffectReceiver.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectsManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/Mana.h"
#include "game/combat/health/Shield.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"

namespace game {

ENGINE_REGISTER(EffectReceiver);

void EffectReceiver::Describe(engine::Type<EffectReceiver>& type) {
    type.Field("collider", &EffectReceiver::collider);
    type.Action("OnRemoveReceiver", &EffectReceiver::OnRemoveReceiver);
    type.Action("EnableCollider", &EffectReceiver::EnableCollider);
    type.Action("DisableCollider", &EffectReceiver::DisableCollider);
}

Health* EffectReceiver::HolderHealth() const { return GetObject().GetInParent<Health>(true); }
Mana* EffectReceiver::HolderMana() const { return GetObject().GetInParent<Mana>(true); }
Shield* EffectReceiver::HolderShield() const { return GetObject().GetInParent<Shield>(true); }

void EffectReceiver::WhenCreated() { SubscribeToHolder(); }

// A receiver added in code before its health is only wired once the health is there.
void EffectReceiver::WhenStarted() { SubscribeToHolder(); }

// Runs on creation and again on start. The early return keeps OnDeath from holding this handler
// twice, which would run the removal twice for one death.
void EffectReceiver::SubscribeToHolder() {
    if (subscribedHealth) return;
    subscribedHealth = HolderHealth();
    if (subscribedHealth) subscribedHealth->OnDeath.Add({this, &EffectReceiver::OnHolderDeath});
}

void EffectReceiver::OnHolderDeath(Health&) { OnRemoveReceiver(); }

void EffectReceiver::WhenDestroyed() {
    // An unloaded unit takes its effects with it: nothing of them may tick or end after this, and its boosts go
    // with its stats, so the handlers' removal is not run.
    for (const std::shared_ptr<Effect>& effect : GetAllEffects()) {
        // Takes the effect off the frame list first, so it can neither tick nor end on a receiver
        // that is going away. The loop runs over a copy of the list, which keeps each effect alive
        // meanwhile.
        effect->Release();
        EffectsManager::Unlist(*this, *effect);
    }
    effectsBySourceId.Clear();
    effectsByEffectIndex.clear();
    for (auto& [name, view] : activeViewEffects) PrefabsManager::Destroy(view.second.Get());
    activeViewEffects.Clear();
    // The health may sit on a parent and outlive this component, so the handler must not stay in
    // its event.
    if (subscribedHealth) subscribedHealth->OnDeath.Remove({this, &EffectReceiver::OnHolderDeath});
}

// An effect's index is its position in the list, and with the source id it forms the key. A second
// cast of a two-effect spell therefore meets its own earlier effects at 0 and 1; reordering the
// list between casts would pair the wrong ones.
void EffectReceiver::AddEffects(const std::vector<EffectData>& effectsList, const SourceData& sourceData,
                                bool removeBySourceId, InGameAdditionalEffectData additional,
                                const EffectAdditionalData& additionalData) {
    for (std::size_t i = 0; i < effectsList.size(); ++i) {
        const int index = static_cast<int>(i);
        // Held here: applying may end the current effect, and with it the last other reference.
        const std::shared_ptr<Effect> current = [&]() -> std::shared_ptr<Effect> {
            const Slots* slots = effectsBySourceId.Find(sourceData.SourceId);
            const std::shared_ptr<Effect>* found = slots ? slots->Find(index) : nullptr;
            return found ? *found : nullptr;
        }();
        const std::shared_ptr<Effect> effect = EffectsManager::ApplyEffect(
            this, effectsList[i], sourceData, current.get(), index, removeBySourceId, additional, additionalData);
        // Nothing lasting came back, so there is nothing to file or show.
        if (!effect) continue;
        // A restacked effect comes back as the same object and is already listed; a second entry
        // would make GetAllEffects return it twice.
        if (std::find(effectsByEffectIndex.begin(), effectsByEffectIndex.end(), effect) == effectsByEffectIndex.end())
            effectsByEffectIndex.push_back(effect);
        // Looked up only after the apply, since removing the current effect can erase this
        // source's entry and leave an earlier pointer dangling. The operator creates the entry
        // again if needed.
        Slots& slots = effectsBySourceId[sourceData.SourceId];
        if (!slots.Contains(index)) slots.InsertOrAssign(index, effect);
        effect->ViewTemplate = effectsList[i].ParticleEffect;
        CountViewUp(effect->ViewTemplate);
    }
}

void EffectReceiver::RemoveEffects(const std::string& sourceId, bool ignoreMissingEffects) {
    EffectsManager::RemoveEffects(*this, sourceId, ignoreMissingEffects);
}

void EffectReceiver::RemoveAllEffectsBySourceId(const std::string& sourceId) {
    const Slots* slots = effectsBySourceId.Find(sourceId);
    if (!slots) return;
    // Copied first because Forget erases from these slots, and erases the slots themselves once
    // they are empty, which would break a loop running over them.
    std::vector<std::shared_ptr<Effect>> effects;
    for (const auto& [index, effect] : *slots) effects.push_back(effect);
    for (const std::shared_ptr<Effect>& effect : effects) EffectsManager::RemoveEffect(*this, *effect);
}

std::vector<std::shared_ptr<Effect>> EffectReceiver::GetAllEffects() const { return effectsByEffectIndex; }

Effect* EffectReceiver::FindEffect(const std::string& sourceId, int effectIndex) const {
    const Slots* slots = effectsBySourceId.Find(sourceId);
    const std::shared_ptr<Effect>* found = slots ? slots->Find(effectIndex) : nullptr;
    return found ? found->get() : nullptr;
}

void EffectReceiver::OnRemoveReceiver() {
    // The source ids are copied for the same reason: removing a source's last effect erases its
    // key from the map.
    std::vector<std::string> sources;
    for (const auto& [sourceId, slots] : effectsBySourceId) sources.push_back(sourceId);
    for (const std::string& sourceId : sources) RemoveEffects(sourceId, true);
}

void EffectReceiver::Forget(Effect& effect) {
    // The tables may hold the last references, and the effect's view name is still read after both
    // have let go.
    const std::shared_ptr<Effect> keep = effect.shared_from_this();
    if (Slots* slots = effectsBySourceId.Find(effect.Source.SourceId)) {
        const std::shared_ptr<Effect>* held = slots->Find(effect.EffectIndex());
        // The slot may already belong to a newer effect with the same source and index, which must
        // stay.
        if (held && held->get() == &effect) slots->Erase(effect.EffectIndex());
        // An emptied source is dropped whole, so the map lists only sources that still have
        // effects here.
        if (slots->Empty()) effectsBySourceId.Erase(effect.Source.SourceId);
    }
    std::erase(effectsByEffectIndex, keep);
    CountViewDown(effect.ViewTemplate);
}

// Effects with the same template share one view. The first creates it under this object with a
// count of 0, which the last line raises to 1; later ones only raise the count.
void EffectReceiver::CountViewUp(const std::string& templateName) {
    if (templateName.empty()) return;
    auto* entry = activeViewEffects.Find(templateName);
    if (!entry) {
        PrefabComponent* view = PrefabsManager::Instantiate(templateName, &GetObject());
        // Without a view no entry is made, and CountViewDown then finds nothing and returns.
        if (!view) return;
        view->GetTransform().SetLocalPosition({0, 0, 0});
        entry = &activeViewEffects.InsertOrAssign(templateName, {0, &view->GetObject()});
    }
    ++entry->first;
}

void EffectReceiver::CountViewDown(const std::string& templateName) {
    auto* entry = activeViewEffects.Find(templateName);
    if (!entry) return;
    // With two counted uses, the first call goes from 2 to 1 and keeps the view; the second
    // reaches 0 and destroys it.
    if (--entry->first > 0) return;
    PrefabsManager::Destroy(entry->second.Get());
    activeViewEffects.Erase(templateName);
}

void EffectReceiver::EnableCollider() {
    Health* health = HolderHealth();
    // A holder marked NonTarget keeps its collider off even when asked to enable it; a receiver
    // with no health above it has no such limit.
    if (collider && !(health && health->NonTarget())) collider->SetEnabled(true);
}

void EffectReceiver::DisableCollider() {
    if (collider) collider->SetEnabled(false);
}

} // namespace game

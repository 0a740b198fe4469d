/*
 * Casts a fixed spell when rage mode starts, and separately keeps a list of trigger components by
 * kind. The cast hangs on the static OnRageModeStart event and never looks at the list. The list
 * is filled by AddSpellTrigger, which takes the kind from the spell's data and the maker from
 * TriggerSpellSystem, so a kind must be registered there before its spells are added.
 */
#include "game/combat/casting/TriggerSpellComponent.h"

#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/casting/TriggerSpellSystem.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(TriggerSpellDataComponent);
ENGINE_REGISTER(TriggerSpellComponent);

void TriggerSpellDataComponent::Describe(engine::Type<TriggerSpellDataComponent>& type) {
    type.Base<IEntityComponent>();
    type.Field("TriggerType", &TriggerSpellDataComponent::TriggerType);
    type.Field("Chance", &TriggerSpellDataComponent::Chance);
}

void TriggerSpellComponent::Describe(engine::Type<TriggerSpellComponent>&) {}

void TriggerSpellComponent::WhenStarted() { OnRageModeStart.Add({this, &TriggerSpellComponent::OnRageStart}); }

// The event is static and outlives this component, so the same object and method pair added at
// start has to be taken off here.
void TriggerSpellComponent::WhenDestroyed() { OnRageModeStart.Remove({this, &TriggerSpellComponent::OnRageStart}); }

void TriggerSpellComponent::OnRageStart() {
    // Stays at -1 when nobody answers the callback, and only an exact 0 stops the cast.
    int level = -1;
    if (LabUpgradeLevel.IsCallable()) LabUpgradeLevel(level, FIRE_BOTTLE_UPGRADE_ID);
    if (level == 0) return;
    Health* health = GetObject().Get<Health>();
    SpellCaster* caster = health ? health->GetObject().GetInChildren<SpellCaster>(true) : nullptr;
    if (!caster) return;
    const SourceData source(SourceIdManager::RegisterNewSource(SOURCE_PREFIX), health);
    caster->CastSpell(FIRE_BOTTLE_SPELL_ID, source, nullptr, false, false, false);
}

void TriggerSpellComponent::AddSpellTrigger(int spellId) {
    const auto* data = EntitiesDataManager::FindComponent<TriggerSpellDataComponent>(spellId);
    if (!data) return;
    const TriggerSpellType kind = data->TriggerType;
    for (Slot& slot : triggers)
        if (slot.kind == kind && slot.trigger) {
            // A set, so adding the same spell twice still takes a single removal to forget it.
            slot.spells.insert(spellId);
            return;
        }
    const TriggerSpellSystem::Maker make = TriggerSpellSystem::Find(kind);
    if (!make) return;
    // Reached with a slot of this kind only if its trigger has died; dropping it keeps one slot to
    // a kind.
    std::erase_if(triggers, [kind](const Slot& slot) { return slot.kind == kind; });
    triggers.push_back({kind, &make(GetObject()), {spellId}});
}

void TriggerSpellComponent::RemoveSpellTrigger(int spellId) {
    for (auto slot = triggers.begin(); slot != triggers.end(); ++slot) {
        if (!slot->spells.erase(spellId)) continue;
        if (slot->spells.empty()) {
            // The trigger goes before its slot, since the slot holds the reference used to destroy
            // it.
            if (slot->trigger) engine::Component::Destroy(*slot->trigger);
            triggers.erase(slot);
        }
        // A spell is looked for no further than the first slot that had it, and the erase above
        // has invalidated the iterator.
        return;
    }
}

TriggerSpellBase* TriggerSpellComponent::TriggerOf(TriggerSpellType kind) const {
    for (const Slot& slot : triggers)
        if (slot.kind == kind) return slot.trigger.Get();
    return nullptr;
}

std::set<int> TriggerSpellComponent::SpellsOf(TriggerSpellType kind) const {
    for (const Slot& slot : triggers)
        if (slot.kind == kind) return slot.spells;
    return {};
}

} // namespace game

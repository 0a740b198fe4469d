#include "game/combat/casting/TriggerSpellComponent.h"

#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"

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

void TriggerSpellComponent::WhenDestroyed() { OnRageModeStart.Remove({this, &TriggerSpellComponent::OnRageStart}); }

void TriggerSpellComponent::OnRageStart() {
    int level = -1;
    if (LabUpgradeLevel.IsCallable()) LabUpgradeLevel(level, FIRE_BOTTLE_UPGRADE_ID);
    if (level == 0) return;
    Health* health = GetObject().Get<Health>();
    SpellCaster* caster = health ? health->GetObject().GetInChildren<SpellCaster>(true) : nullptr;
    if (!caster) return;
    const SourceData source(SourceIdManager::RegisterNewSource(SOURCE_PREFIX), health);
    caster->CastSpell(FIRE_BOTTLE_SPELL_ID, source, nullptr, false, false, false);
}

} // namespace game

/*
 * Reads the unit's spell list at start, makes a damage source for each spell and then, on the
 * shared second tick, rolls for a chance to cast. OnSecondTick decides whether to try, and TryCast
 * walks the sources until the caster accepts one.
 */
#include "game/units/battle/UnitSpellUse.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

ENGINE_REGISTER(UnitSpellUse);

void UnitSpellUse::Describe(engine::Type<UnitSpellUse>& type) {
    type.Field("spellCaster", &UnitSpellUse::spellCaster);
    type.Field("chanceToCastSpell", &UnitSpellUse::chanceToCastSpell);
    type.Field("canCastNonCombat", &UnitSpellUse::canCastNonCombat);
}

void UnitSpellUse::WhenStarted() {
    battleUnitBase = Get<BattleUnitBase>();
    health = Get<Health>();
    if (!spellCaster) spellCaster = GetObject().GetInChildren<SpellCaster>(true);
    if (const auto* list = EntitiesDataManager::FindComponent<SpellsList>(GetID(&GetObject())))
        spellList = list->Spells;
    // Without spells it never subscribes, and `listening` stays false so that WhenDestroyed
    // removes only what was added.
    if (spellList.empty()) return;
    for (int spellId : spellList)
        spellIdToSourceData.InsertOrAssign(spellId,
                                           SourceData(SourceIdManager::RegisterNewSource(SOURCE_PREFIX), health.Get()));
    FrameUpdateEvent::OnSecondTick.Add({this, &UnitSpellUse::OnSecondTick});
    listening = true;
}

void UnitSpellUse::WhenDestroyed() {
    if (listening) FrameUpdateEvent::OnSecondTick.Remove({this, &UnitSpellUse::OnSecondTick});
}

void UnitSpellUse::OnSecondTick() {
    if (!IsActiveAndEnabled()) return;
    const bool inBattle = battleUnitBase && battleUnitBase->CurrentUnitState() == BattleUnitState::Battle;
    if (!canCastNonCombat && !inBattle) return;
    // The upper bound is not drawn: with 2 the roll is 0 or 1, so about every other second leads
    // to a try.
    if (engine::Random::Global().Range(0, chanceToCastSpell) == 0) TryCast();
}

// No target is handed over: the caster picks one within each spell's own reach.
void UnitSpellUse::TryCast() {
    if (!spellCaster) return;
    for (const auto& [spellId, source] : spellIdToSourceData) {
        // Power is refreshed on a copy at the moment of casting, so the cast uses current strength
        // while the stored source stays as registered.
        SourceData fresh = source;
        fresh.UpdatePower();
        if (spellCaster->StartCastSpellWithAnimation(spellId, fresh, nullptr, false, true, false)) return;
    }
}

} // namespace game

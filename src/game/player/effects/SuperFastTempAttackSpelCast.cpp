/*
 * Gives each shot a chance of a bonus spell, chosen by the worn head piece. OnShoot goes from the
 * worn piece to its definition id, from there to a table entry, then rolls and casts through the
 * hero's own SpellCaster.
 */
#include "game/player/effects/SuperFastTempAttackSpelCast.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/health/SourceData.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"

namespace game {

namespace {

// Two runs of five head pieces, each run with its own bonus spell.
struct BonusRun {
    // Both ends belong to the run: 2110 still gives spell 278, 2111 gives 279, and 2116 gives
    // none.
    int firstItem, lastItem;
    SuperFastTempAttackSpelCast::BonusSpell bonus;
};

// EquipmentsSpell returns pointers into this table; it lasts as long as the program, so callers
// must not free them.
constexpr BonusRun kEquipmentsSpells[] = {
    {2106, 2110, {278, 50}},
    {2111, 2115, {279, 50}},
};

} // namespace

ENGINE_REGISTER(SuperFastTempAttackSpelCast);

void SuperFastTempAttackSpelCast::Describe(engine::Type<SuperFastTempAttackSpelCast>& type) {
    type.Action("OnShoot", &SuperFastTempAttackSpelCast::OnShoot);
}

const SuperFastTempAttackSpelCast::BonusSpell* SuperFastTempAttackSpelCast::EquipmentsSpell(int headItemId) {
    for (const BonusRun& run : kEquipmentsSpells)
        if (headItemId >= run.firstItem && headItemId <= run.lastItem) return &run.bonus;
    return nullptr;
}

void SuperFastTempAttackSpelCast::WhenStarted() {
    health = GetObject().Get<Health>();
    caster = GetObject().GetInChildren<SpellCaster>(true);
}

void SuperFastTempAttackSpelCast::OnShoot() {
    const int head = InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Head);
    // Zero means no head piece is worn.
    if (head == 0) return;
    const BonusSpell* bonus = EquipmentsSpell(InventoryManager::GetInventoryItemId(head));
    if (!bonus) return;
    // The roll is 0 to 100, which is 101 values, so a chance of 50 passes on 51 of them.
    if (engine::Random::Global().Range(0, kRollTop + 1) > bonus->chance) return;
    SpellCaster* own = caster.Get();
    if (!own) return;
    // Each cast registers its own source, with the hero's health as its owner, and updates its
    // power before the spell gets it.
    SourceData source(SourceIdManager::RegisterNewSource("UnitSkill_"), health.Get(), false, 0);
    source.UpdatePower();
    own->CastSpell(bonus->spellId, source, nullptr, false, true, false);
}

} // namespace game

/*
 * Null, dead or half-destroyed modifiers are never asked for a spell: the stored definition
 * answers instead, so a cast still gets a record.
 */
#include "game/combat/spells/SpellDataExtensions.h"

#include "game/combat/spells/Modificators.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

SpellData SpellDataExtensions::GetModifiedSpellData(int spellId, Modificators* modificators) {
    if (modificators && modificators->IsAlive() && !modificators->IsDestroying())
        return modificators->GetModifiedSpellData(spellId);
    return EntitiesDataManager::GetComponent<SpellData>(spellId);
}

} // namespace game

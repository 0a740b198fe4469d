// The one way a cast reads a spell: its definition with the caster's modifiers applied.
#pragma once

#include "game/combat/spells/SpellData.h"

namespace game {

class Modificators;

class SpellDataExtensions {
public:
    /// With live modifiers, the modified spell; else a copy of the definition; the empty record for an unknown id.
    static SpellData GetModifiedSpellData(int spellId, Modificators* modificators);
};

} // namespace game

// The settings record of spell runes, as far as the authoring lists need it: which runes exist.
#pragma once

#include <vector>

#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"

namespace game {

/// One for the whole game, under Data/Entities.
struct SpellRunesDataManager final : IEManagerData {
    /// Rune resource ids, in the order the craft window lists them.
    std::vector<int> Runes;

    static void Describe(engine::Type<SpellRunesDataManager>& type);
};

} // namespace game

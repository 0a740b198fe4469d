// The authoring form of the text table: a note and a text per language for each key. The running game reads
// Language/Languages.json instead.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/data/EntityData.h"
#include "game/core/locale/LocalesManager.h"

namespace game {

struct LocalesData {
    /// A note for authors.
    std::string Description;
    engine::OrderedMap<Language, std::string> Data;

    static void Describe(engine::Type<LocalesData>& type);
};

/// Settings record under Data/Entities.
struct LocalesDataManager final : IEManagerData {
    engine::OrderedMap<std::string, LocalesData> LocalesDatas;

    /// A new entry under a fresh key with an empty text for every language; returns the key.
    std::string AddItem();
    /// The integer part of the current Unix time in seconds.
    static std::string GenerateKey();

    static void Describe(engine::Type<LocalesDataManager>& type);
};

} // namespace game

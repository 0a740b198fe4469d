// The settings record of spell runes: which runes exist, which runes make which spell, and what raising a learned
// spell's level costs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/core/data/EntityData.h"

namespace game {

/// One rune place of a recipe; Value 0 is an empty place.
struct RunesCombinationStruct {
    /// Authoring preview only.
    std::string Icon;
    int Value = 0;

    static void Describe(engine::Type<RunesCombinationStruct>& type);
};

/// The spell a recipe teaches.
struct RunesCombinationResultStruct {
    std::string Icon;
    int Value = 0;

    static void Describe(engine::Type<RunesCombinationResultStruct>& type);
};

/// One recipe: up to four runes, repeats allowed, in any places.
struct SpellRuneCombination {
    RunesCombinationStruct A;
    RunesCombinationStruct B;
    RunesCombinationStruct C;
    RunesCombinationStruct D;
    RunesCombinationResultStruct ResultSpell;

    /// The non-zero places, A to D.
    std::vector<int> RuneIds() const;
    /// The authoring list's filter: "#n" by rune count, "*text" by spell, else comma-separated rune name prefixes.
    bool IsMatch(const std::string& searchString) const;
    static std::string TruncateLongString(const std::string& str, int maxLength);

    static void Describe(engine::Type<SpellRuneCombination>& type);
};

/// Level rules shared by every learned spell; levels run from 0 to MaxSpellLevel.
struct SpellUpgradeData {
    /// Percent of power per level.
    int PowerBySpellLevel = 0;
    int MaxSpellLevel = 0;
    int DefaultCostCount = 0;
    float CostMultiplierPerLevelInTier = 0;
    /// Authored; nothing reads it.
    Cost RefaundCost;
    /// x = first level of a tier, y = the resource paid in it; ascending x.
    std::vector<engine::IVec2> NeedResourceOnlevel;

    /// Percent; the level is clamped into 0..MaxSpellLevel.
    int GetPower(int level) const;
    bool IsMaxLevel(int level) const { return level >= MaxSpellLevel; }
    /// From `level` to the next; nothing at the top or without tiers.
    std::optional<Cost> GetCost(int level) const;

    static void Describe(engine::Type<SpellUpgradeData>& type);
};

/// One for the whole game, under Data/Entities.
struct SpellRunesDataManager final : IEManagerData {
    /// Rune resource ids, in the order the craft window lists them.
    std::vector<int> Runes;
    /// List order settles two recipes of one combination: the first wins.
    std::vector<SpellRuneCombination> Combinations;
    SpellUpgradeData SpellUpgradeData;

    static void Describe(engine::Type<SpellRunesDataManager>& type);
};

} // namespace game

/*
 * Exposes the spell rune settings to the engine's type system, answers the authoring filter and
 * the upgrade sums, and checks the authored content. The typed half works on loaded records: the
 * filter and the name lookups go through EntitiesDataManager, while power and cost need only the
 * upgrade record itself. The checking half does not use those records. It walks the raw entity
 * files in two passes, first gathering entity kinds and rune settings, then testing each settings
 * record against the kinds, so a reference may point to an entity in a later file.
 */
#include "game/core/data/SpellRunesDataManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(RunesCombinationStruct);
ENGINE_REGISTER(RunesCombinationResultStruct);
ENGINE_REGISTER(SpellRuneCombination);
ENGINE_REGISTER(SpellUpgradeData);
ENGINE_REGISTER(SpellRunesDataManager);

void RunesCombinationStruct::Describe(engine::Type<RunesCombinationStruct>& type) {
    type.Field("Icon", &RunesCombinationStruct::Icon);
    type.Field("Value", &RunesCombinationStruct::Value);
}

void RunesCombinationResultStruct::Describe(engine::Type<RunesCombinationResultStruct>& type) {
    type.Field("Icon", &RunesCombinationResultStruct::Icon);
    type.Field("Value", &RunesCombinationResultStruct::Value);
}

// These names are spelled again as text in PlaceValue, SortedRunes and CheckSpellRunes, which read
// the raw files. A rename here has to be made there too, or the check will take the places for
// empty.
void SpellRuneCombination::Describe(engine::Type<SpellRuneCombination>& type) {
    type.Field("A", &SpellRuneCombination::A);
    type.Field("B", &SpellRuneCombination::B);
    type.Field("C", &SpellRuneCombination::C);
    type.Field("D", &SpellRuneCombination::D);
    type.Field("ResultSpell", &SpellRuneCombination::ResultSpell);
}

void SpellUpgradeData::Describe(engine::Type<SpellUpgradeData>& type) {
    type.Field("PowerBySpellLevel", &SpellUpgradeData::PowerBySpellLevel);
    type.Field("MaxSpellLevel", &SpellUpgradeData::MaxSpellLevel);
    type.Field("DefaultCostCount", &SpellUpgradeData::DefaultCostCount);
    type.Field("CostMultiplierPerLevelInTier", &SpellUpgradeData::CostMultiplierPerLevelInTier);
    type.Field("RefaundCost", &SpellUpgradeData::RefaundCost);
    type.Field("NeedResourceOnlevel", &SpellUpgradeData::NeedResourceOnlevel);
}

void SpellRunesDataManager::Describe(engine::Type<SpellRunesDataManager>& type) {
    type.Base<IEManagerData>();
    type.Field("Runes", &SpellRunesDataManager::Runes);
    type.Field("Combinations", &SpellRunesDataManager::Combinations);
    type.Field("SpellUpgradeData", &SpellRunesDataManager::SpellUpgradeData);
}

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// An unknown id gives an empty name, which matches no search part, since parts are never empty.
std::string ShortName(int id) {
    const EntityData* entity = EntitiesDataManager::GetEntity(id);
    return entity ? entity->ItemNameShort : std::string();
}

} // namespace

// Repeats and order are kept: places 5, 0, 5, 9 give {5, 5, 9}.
std::vector<int> SpellRuneCombination::RuneIds() const {
    std::vector<int> ids;
    for (const RunesCombinationStruct* place : {&A, &B, &C, &D})
        if (place->Value != 0) ids.push_back(place->Value);
    return ids;
}

// The first character picks one of three searches, and an empty search accepts every recipe. That
// early return also guarantees that front() and substr(1) have a character to work on.
bool SpellRuneCombination::IsMatch(const std::string& searchString) const {
    if (searchString.empty()) return true;
    const std::string rest = searchString.substr(1);
    if (searchString.front() == '#') {
        // Text without a leading number leaves this at 0, so a bare "#" finds recipes with no
        // runes, while "#3" finds those with three, repeats counted.
        int wanted = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), wanted);
        return static_cast<int>(RuneIds().size()) == wanted;
    }
    if (searchString.front() == '*') {
        // The id is matched as text anywhere in it, so "*12" finds 12, 112 and 120. A bare "*"
        // matches here too, because an empty text is found in every string.
        if (std::to_string(ResultSpell.Value).find(rest) != std::string::npos) return true;
        if (!EntitiesDataManager::GetEntity(ResultSpell.Value)) return false;
        return Lower(ShortName(ResultSpell.Value)).find(Lower(rest)) != std::string::npos;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= searchString.size()) {
        // Without a further comma find returns npos, and npos + 1 would wrap to 0 and restart the
        // loop for ever. Capping at the size makes the last step pass the end instead.
        const std::size_t comma = std::min(searchString.find(',', start), searchString.size());
        // Empty parts are dropped, so "fi,,ai" gives "fi" and "ai". Spaces are not trimmed and
        // count as part of the prefix.
        if (comma > start) parts.push_back(Lower(searchString.substr(start, comma - start)));
        start = comma + 1;
    }
    const std::vector<int> runes = RuneIds();
    // Each part needs some rune whose short name starts with it, but one rune may serve several
    // parts, so "fi,fi" does not ask for two. With commas alone there are no parts and the recipe
    // matches.
    return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
        return std::any_of(runes.begin(), runes.end(),
                           [&](int rune) { return Lower(ShortName(rune)).substr(0, part.size()) == part; });
    });
}

// The length counts bytes. A negative one becomes 0, since casting it straight to size_t would
// give a huge length and keep the whole text.
std::string SpellRuneCombination::TruncateLongString(const std::string& str, int maxLength) {
    return str.substr(0, static_cast<std::size_t>(std::max(maxLength, 0)));
}

// With 5 percent per level and a maximum of 10, level 12 gives 50. The inner max keeps the upper
// bound from falling below 0, which std::clamp does not allow.
int SpellUpgradeData::GetPower(int level) const {
    return PowerBySpellLevel * std::clamp(level, 0, std::max(MaxSpellLevel, 0));
}

// The count grows within a tier and starts again at the next. With tiers from 0 and 10, a default
// count of 5 and a multiplier of 1.5, level 9 costs 18.5, rounded up to 19, level 10 costs 5 and
// level 11 costs 6.5, rounded up to 7.
std::optional<Cost> SpellUpgradeData::GetCost(int level) const {
    if (IsMaxLevel(level) || NeedResourceOnlevel.empty()) return std::nullopt;
    engine::IVec2 tier = NeedResourceOnlevel.front();
    for (const engine::IVec2& entry : NeedResourceOnlevel) {
        // Stopping at the first later tier is right only for ascending tiers, which
        // CheckSpellRunes enforces on the content.
        if (entry.x > level) break;
        tier = entry;
    }
    const float sum =
        static_cast<float>(DefaultCostCount) + CostMultiplierPerLevelInTier * static_cast<float>(level - tier.x);
    return Cost(tier.y, static_cast<int>(std::ceil(sum)));
}

namespace {

// Straight from the files, so that every mistake names its line.
struct RuneDefinitions {
    engine::OrderedMap<int, std::string> kinds;
    // Pointers into the content values, not copies, so they hold only as long as those values do.
    std::vector<const engine::Value*> settings;
};

RuneDefinitions ReadRuneDefinitions() {
    RuneDefinitions found;
    for (const std::string& path : engine::Content::List("Data/Entities")) {
        const engine::Value& file = engine::Content::File(path);
        if (!file.IsList()) continue;
        for (const engine::Value& entry : file.AsList()) {
            if (const engine::Value* settings = entry.Find("ManagerData")) {
                const engine::Value* type = settings->Find("type");
                if (type && type->IsScalar() && type->AsText() == "SpellRunesDataManager")
                    found.settings.push_back(settings);
                // An entry with ManagerData is never recorded as an entity, whichever manager it
                // belongs to.
                continue;
            }
            const engine::Value* id = entry.Find("Id");
            const engine::Value* kind = entry.Find("Type");
            if (id && id->IsScalar())
                found.kinds[static_cast<int>(id->AsInt())] = kind && kind->IsScalar() ? kind->AsText() : "";
        }
    }
    return found;
}

// A missing place, a missing Value and a non-scalar Value all read as 0, the same as an empty
// place.
int PlaceValue(const engine::Value& recipe, const char* place) {
    const engine::Value* slot = recipe.Find(place);
    const engine::Value* value = slot ? slot->Find("Value") : nullptr;
    return value && value->IsScalar() ? static_cast<int>(value->AsInt()) : 0;
}

// Sorting makes the places irrelevant: A=7, B=3 and A=3, C=7 both give {3, 7}. Repeats stay, so
// {3, 3, 7} is another recipe.
std::vector<int> SortedRunes(const engine::Value& recipe) {
    std::vector<int> runes;
    for (const char* place : {"A", "B", "C", "D"})
        if (const int rune = PlaceValue(recipe, place); rune != 0) runes.push_back(rune);
    std::sort(runes.begin(), runes.end());
    return runes;
}

// Errors are collected rather than stopping the check, so one run reports the faults of every
// settings record.
void CheckSpellRunes(std::vector<engine::ContentError>& errors) {
    const RuneDefinitions all = ReadRuneDefinitions();
    for (const engine::Value* settings : all.settings) {
        std::vector<int> runes;
        if (const engine::Value* list = settings->Find("Runes"); list && list->IsList())
            for (const engine::Value& rune : list->AsList()) {
                const int id = rune.IsScalar() ? static_cast<int>(rune.AsInt()) : 0;
                const std::string* kind = all.kinds.Find(id);
                if (!kind || *kind != "Resource")
                    errors.emplace_back(rune.Spot(), "expected a rune resource, found " + std::to_string(id));
                // Added even when it was just reported, so that recipes using this id do not
                // repeat the same mistake as a rune outside Runes.
                runes.push_back(id);
            }
        std::vector<std::vector<int>> seen;
        if (const engine::Value* recipes = settings->Find("Combinations"); recipes && recipes->IsList())
            for (const engine::Value& recipe : recipes->AsList()) {
                const std::vector<int> key = SortedRunes(recipe);
                if (key.empty()) errors.emplace_back(recipe.Spot(), "expected a recipe with at least one rune");
                for (int rune : key)
                    if (std::find(runes.begin(), runes.end(), rune) == runes.end())
                        errors.emplace_back(recipe.Spot(), "expected a rune of Runes, found " + std::to_string(rune));
                if (std::find(seen.begin(), seen.end(), key) != seen.end())
                    errors.emplace_back(recipe.Spot(), "expected each rune combination once; an earlier recipe has "
                                                       "these runes");
                seen.push_back(key);
                const engine::Value* result = recipe.Find("ResultSpell");
                const engine::Value* value = result ? result->Find("Value") : nullptr;
                const int spell = value && value->IsScalar() ? static_cast<int>(value->AsInt()) : 0;
                const std::string* kind = all.kinds.Find(spell);
                if (!kind || *kind != "Spell")
                    errors.emplace_back(recipe.Spot(),
                                        "expected a spell as ResultSpell, found " + std::to_string(spell));
            }
        const engine::Value* upgrades = settings->Find("SpellUpgradeData");
        const engine::Value* tiers = upgrades ? upgrades->Find("NeedResourceOnlevel") : nullptr;
        if (!tiers || !tiers->IsList() || tiers->AsList().empty()) {
            errors.emplace_back(upgrades ? upgrades->Spot() : settings->Spot(),
                                "expected at least one cost tier in SpellUpgradeData.NeedResourceOnlevel");
            // Only the tier order check is skipped; the next settings record is still examined.
            continue;
        }
        // Starting at -1 lets a first tier begin at level 0, while an unreadable one, read as -1,
        // is reported.
        long long previous = -1;
        for (const engine::Value& tier : tiers->AsList()) {
            const long long from =
                tier.IsList() && !tier.AsList().empty() && tier.AsList()[0].IsScalar() ? tier.AsList()[0].AsInt() : -1;
            // Equal first levels fail as well, because GetCost would always pass over the earlier
            // of the two.
            if (from <= previous)
                errors.emplace_back(tier.Spot(), "expected cost tiers in ascending first level, found " +
                                                     std::to_string(from) + " after " + std::to_string(previous));
            previous = from;
        }
    }
}

} // namespace

ENGINE_CONTENT_CHECK("SpellRunes", &CheckSpellRunes);

} // namespace game

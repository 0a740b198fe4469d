// What content-check finds wrong in the classes' data: classes whose rows, skills or form boosts differ in count
// (the windows lay out one class's worth of places for every class), a class level that opens no row (its level-up
// would give nothing), a row without a token to pay it, and a variant naming a spell or characteristic that no
// definition has; each at the line of the class, row or variant at fault.
#include <set>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/reflect/ContentChecks.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/data/AuthoredDefinitions.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/PersonageClassUpgradesDataComponent.h"
#include "game/progression/classes/PlayerClassesManager.h"

namespace game {
namespace {

struct Counts {
    std::size_t rows = 0;
    std::size_t skills = 0;
    std::size_t boosts = 0;
};

Counts CountsOf(const EntityData& entity) {
    Counts counts;
    if (const auto* rows = FindAuthoredComponent<PersonageClassUpgradesDataComponent>(entity))
        counts.rows = rows->Upgrades.Size();
    if (const auto* data = FindAuthoredComponent<PersonageClassData>(entity)) counts.skills = data->SkillsInfo.size();
    if (const auto* boosts = FindAuthoredComponent<CharacteristicBoostList>(entity))
        counts.boosts = boosts->Boosts.size();
    return counts;
}

// The rows as written in the entry, so that an error names the line of the row or variant that has it.
const engine::Value* WrittenRows(const engine::Value& entry) {
    const engine::Value* components = entry.Find("Components");
    if (!components || !components->IsList()) return nullptr;
    for (const engine::Value& component : components->AsList()) {
        const engine::Value* type = component.Find("type");
        if (type && type->IsScalar() && type->AsText() == "PersonageClassUpgradesDataComponent")
            return component.Find("Upgrades");
    }
    return nullptr;
}

const engine::Value* WrittenItem(const engine::Value* list, std::size_t index) {
    return list && list->IsList() && index < list->Size() ? &list->AsList()[index] : nullptr;
}

const engine::SourceSpot& SpotOr(const engine::Value* written, const engine::SourceSpot& fallback) {
    return written && written->Spot().file && written->Spot().line > 0 ? written->Spot() : fallback;
}

void CheckVariant(const PersonageClassUpgradeData& variant, const std::set<int>& spells,
                  const std::set<int>& characteristics, const engine::SourceSpot& spot,
                  std::vector<engine::ContentError>& errors) {
    // A spell variant teaches its spell and a modifier changes its own; any variant may show a spell's picture.
    std::set<int> named;
    if (variant.Type == UpgradeType::Spell || variant.SpellId != 0) named.insert(variant.SpellId);
    if (variant.Type == UpgradeType::Modificator) named.insert(variant.ModificatorData.SpellId);
    for (int spell : named)
        if (!spells.contains(spell))
            errors.emplace_back(spot, "a variant's spell that names a spell, found " + std::to_string(spell));
    const bool boosts =
        variant.Type == UpgradeType::PersonageCharacteristic || variant.Type == UpgradeType::FormCharacteristic;
    if (boosts && variant.Characteristics.Boosts.empty())
        errors.emplace_back(spot, "boosts on a characteristic variant, found none in \"" + variant.Description + "\"");
    for (const CharacteristicBoostValue& boost : variant.Characteristics.Boosts)
        if (!characteristics.contains(boost.CharacteristicID))
            errors.emplace_back(spot, "a variant's boost of a characteristic, found " +
                                          std::to_string(boost.CharacteristicID));
}

void CheckClasses(std::vector<engine::ContentError>& errors) {
    const AuthoredDefinitions read = ReadAuthoredDefinitions();
    std::vector<const AuthoredEntity*> classes;
    std::set<int> spells, characteristics;
    for (const AuthoredEntity& entry : read.entities) {
        if (entry.entity.Type == EntityType::Spell) spells.insert(entry.entity.Id);
        if (entry.entity.Type == EntityType::Characteristic) characteristics.insert(entry.entity.Id);
        if (entry.entity.Type == EntityType::PersonageClass) classes.push_back(&entry);
    }
    const AuthoredSettings* found = read.FindSettings<PersonageClassesManagerData>();
    const auto* settings = found ? dynamic_cast<const PersonageClassesManagerData*>(found->record.Get()) : nullptr;
    if (classes.empty()) return;
    const Counts first = CountsOf(classes.front()->entity);
    for (const AuthoredEntity* each : classes) {
        const AuthoredEntity& entry = *each;
        const Counts counts = CountsOf(entry.entity);
        if (counts.rows != first.rows || counts.skills != first.skills || counts.boosts != first.boosts)
            errors.emplace_back(entry.spot, "as many rows, skills and form boosts as class " +
                                                std::to_string(classes.front()->entity.Id) + " has, found " +
                                                std::to_string(counts.rows) + ", " + std::to_string(counts.skills) +
                                                " and " + std::to_string(counts.boosts));
        const auto* rows = FindAuthoredComponent<PersonageClassUpgradesDataComponent>(entry.entity);
        if (!rows) continue;
        // The class starts at level 0 and each threshold passed is a level more.
        if (settings && !settings->NeedExpByLevel.Empty()) {
            std::set<int> levels{0};
            for (const auto& [key, threshold] : settings->NeedExpByLevel) levels.insert(key + 1);
            for (int level : levels)
                if (!rows->Upgrades.Contains(level))
                    errors.emplace_back(entry.spot,
                                        "a row for every class level, found none for Lv." + std::to_string(level + 1));
        }
        const engine::Value* writtenRows = WrittenRows(entry.written);
        for (const auto& [row, variants] : rows->Upgrades) {
            const engine::Value* writtenRow = writtenRows ? writtenRows->Find(std::to_string(row)) : nullptr;
            const engine::SourceSpot& rowSpot = SpotOr(writtenRow, entry.spot);
            const int* token = settings ? settings->PersonageClassesUpgradeParameters.CostIdByLevel.Find(row) : nullptr;
            if (!token || *token == 0)
                errors.emplace_back(rowSpot,
                                    "a token for every upgrade row, found none for row " + std::to_string(row));
            for (std::size_t i = 0; i < variants.size(); ++i)
                CheckVariant(variants[i], spells, characteristics, SpotOr(WrittenItem(writtenRow, i), rowSpot), errors);
        }
    }
}

ENGINE_CONTENT_CHECK("Classes", &CheckClasses);

} // namespace
} // namespace game

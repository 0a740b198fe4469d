// What content-check finds wrong in the classes' data: classes whose rows, skills or form boosts differ in count
// (the windows lay out one class's worth of places for every class), a row without a token to pay it, and a
// variant naming a spell or characteristic that no definition has.
#include <set>
#include <string>
#include <vector>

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

void CheckVariant(const PersonageClassUpgradeData& variant, const std::set<int>& spells,
                  const std::set<int>& characteristics, const engine::SourceSpot& spot,
                  std::vector<engine::ContentError>& errors) {
    const int spell = variant.Type == UpgradeType::Modificator ? variant.ModificatorData.SpellId : variant.SpellId;
    if ((variant.Type == UpgradeType::Spell || variant.Type == UpgradeType::Modificator || spell != 0) &&
        !spells.contains(spell))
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
        for (const auto& [row, variants] : rows->Upgrades) {
            const int* token = settings ? settings->PersonageClassesUpgradeParameters.CostIdByLevel.Find(row) : nullptr;
            if (!token || *token == 0)
                errors.emplace_back(entry.spot,
                                    "a token for every upgrade row, found none for row " + std::to_string(row));
            for (const PersonageClassUpgradeData& variant : variants)
                CheckVariant(variant, spells, characteristics, entry.spot, errors);
        }
    }
}

ENGINE_CONTENT_CHECK("Classes", &CheckClasses);

} // namespace
} // namespace game

// Upgrades that change spells without touching their definitions, registered under source ids on a unit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/spells/SpellData.h"

namespace game {

ENGINE_ENUM(ModificatorType, int, None = 0, SpellDataDuration = 1, SpellDataAttackType = 2, SpellDataTargetsCount = 3,
            SpellDataCooldown = 4, EffectDataValue = 5, EffectDataDuration = 6, FullEffect = 7);
/// The kind of value a modifier type addresses.
ENGINE_ENUM(ModificatorDataType, int, None = 0, SpellData = 1, EffectData = 2, SpellDataReplaceOnly = 3);
/// How several replacing entries of one value are resolved; HigherValue wins over LowerValue.
ENGINE_ENUM(ReplaceType, int, None = 0, HigherValue = 1, LowerValue = 2);

/// One change of one value of a spell.
struct ModificatorData {
    ModificatorType Type = ModificatorType::None;
    /// A replacement, a flat addition, or with IsPercent a fraction (0.25 adds 25 %).
    float Value = 0;
    bool IsPercent = false;
    bool Replace = false;
    ReplaceType ReplaceResolveType = ReplaceType::None;
    /// For effect values: the UniqueEffectId of the effect to change.
    std::string UniqueId;
    /// For FullEffect: effects added, or put in place of those with the same UniqueEffectId.
    std::vector<EffectData> Effects;

    static void Describe(engine::Type<ModificatorData>& type);
};

/// One authored set of modifiers of one spell.
struct ModificatorMainData final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 23;
    int SpellId = 0;
    std::vector<ModificatorData> Modificators;
    std::string Description;

    static void Describe(engine::Type<ModificatorMainData>& type);
};

/// Authored only.
struct ModificatorsDataList final : IEntityComponent, IEComponentData {
    static constexpr int ComponentId = 22;
    std::vector<ModificatorMainData> Modificators;

    static void Describe(engine::Type<ModificatorsDataList>& type);
};

/// Reads and writes the value a modifier type addresses in a spell record.
class ModificatorsValueFunctions {
public:
    static ModificatorDataType GetDataType(ModificatorType type);
    /// The value under `key` (an effect's UniqueEffectId for effect values); 0 when nothing matches.
    static float GetValue(ModificatorType type, const SpellData& data, const std::string& key);
    /// A copy of `data` with the value written; a changed effect goes into a new list, never the old one.
    static SpellData SetValue(ModificatorType type, const SpellData& data, float value, const std::string& key);
};

/// The modifier sets of one unit, and the spells they make, cached until a set of that spell changes.
class Modificators final : public engine::Component {
public:
    static void Describe(engine::Type<Modificators>& type);

    engine::Event<int> OnAddModificator;
    engine::Event<int> OnRemoveModificator;
    engine::Event<> OnUpdate;

    /// Nothing when the source id is registered already, for any spell.
    void AddModificator(const std::string& sourceId, int spellId, std::vector<ModificatorData> modificators);
    /// Nothing for an unregistered source id.
    void RemoveModificator(const std::string& sourceId);
    bool ContainsSourceId(const std::string& sourceId) const { return sourceIdToSpellId.Contains(sourceId); }
    /// The spell as this unit casts it; the definition when no set touches it.
    SpellData GetModifiedSpellData(int spellId);
    /// A new list of the spell's entries of this type; nothing when the spell has none.
    std::optional<std::vector<ModificatorData>> GetModificators(int spellId, ModificatorType type) const;

private:
    using SourceSets = engine::OrderedMap<std::string, std::vector<ModificatorData>>;

    std::optional<SpellData> Calculate(int spellId) const;

    engine::OrderedMap<int, SourceSets> spellToModificators;
    engine::OrderedMap<std::string, int> sourceIdToSpellId;
    engine::OrderedMap<int, SpellData> cachedSpellData;
};

} // namespace game

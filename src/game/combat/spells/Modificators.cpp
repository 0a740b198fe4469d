/*
 * Applies registered modifier sets to a copy of a spell's definition and caches the result per
 * spell. Adding or removing a set drops that spell's cached copy and then raises the events; the
 * next GetModifiedSpellData call rebuilds it through Calculate. There the entries are grouped by
 * the value they address, whole effects are merged first, and each remaining group is reduced to
 * one number that SetValue writes. Two maps must stay in step: source id to spell, and spell to
 * its sets by source id.
 */
#include "game/combat/spells/Modificators.h"

#include <algorithm>
#include <cmath>

#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(ModificatorData);
ENGINE_REGISTER(ModificatorMainData);
ENGINE_REGISTER(ModificatorsDataList);
ENGINE_REGISTER(Modificators);

namespace {

// Highest attack type number that SetValue accepts; anything above it leaves the spell's attack
// type unchanged.
constexpr int kLastAttackType = static_cast<int>(SpellAttackType::Zone);

/// The entries of one value of one spell, in the order they were registered.
struct Group {
    ModificatorType type;
    // Filled for effect values only, so that changes to different effects of one spell stay apart.
    std::string key;
    // Points into the sets held by `spellToModificators`, so a group must not outlive the
    // Calculate call that built it.
    std::vector<const ModificatorData*> entries;
};

// The result points into `data` and lives no longer than it does; with repeated ids the first
// effect is found.
const EffectData* FindEffect(const SpellData& data, const std::string& key) {
    for (const EffectData& effect : data.Effects)
        if (effect.UniqueEffectId == key) return &effect;
    return nullptr;
}

// Changes the first effect with this id, the same one FindEffect reads. Without a match the copy
// comes back unchanged.
SpellData WithEffect(const SpellData& data, const std::string& key, auto change) {
    SpellData copy = data;
    for (EffectData& effect : copy.Effects)
        if (effect.UniqueEffectId == key) {
            change(effect);
            break;
        }
    return copy;
}

/// The group's value from base `v`, and whether any entry replaced it.
std::pair<float, bool> CalculateValue(float v, const Group& group, ModificatorDataType dataType) {
    std::vector<const ModificatorData*> replacing;
    for (const ModificatorData* entry : group.entries)
        if (entry->Replace) replacing.push_back(entry);
    // A lone replacement wins whatever its ReplaceResolveType says; the type matters only when
    // several compete.
    if (replacing.size() == 1) {
        v = replacing.front()->Value;
    } else if (replacing.size() > 1) {
        // One entry asking for a rule is enough to set it for the whole group. Replacements 3 and
        // 5 give 5 if either says HigherValue, 3 if either says LowerValue and neither
        // HigherValue, and otherwise the one registered first.
        const auto has = [&](ReplaceType type) {
            return std::any_of(replacing.begin(), replacing.end(),
                               [&](const ModificatorData* entry) { return entry->ReplaceResolveType == type; });
        };
        const auto byValue = [](const ModificatorData* a, const ModificatorData* b) { return a->Value < b->Value; };
        if (has(ReplaceType::HigherValue))
            v = (*std::max_element(replacing.begin(), replacing.end(), byValue))->Value;
        else if (has(ReplaceType::LowerValue))
            v = (*std::min_element(replacing.begin(), replacing.end(), byValue))->Value;
        else
            v = replacing.front()->Value;
    }
    // Additions apply on top of a replacement, flat ones before percentages, and percentages are
    // summed before multiplying. Base 10 replaced by 8, with 2 flat and 0.25 percent, gives (8 +
    // 2) * 1.25 = 12.5. Replace-only values skip this, since arithmetic on an enum number would
    // pick an unrelated member.
    if (dataType != ModificatorDataType::SpellDataReplaceOnly) {
        float flat = 0;
        float percent = 0;
        for (const ModificatorData* entry : group.entries) {
            if (entry->Replace) continue;
            (entry->IsPercent ? percent : flat) += entry->Value;
        }
        v = (v + flat) * (1 + percent);
    }
    return {v, !replacing.empty()};
}

std::vector<EffectData> MergeFullEffects(const std::vector<EffectData>& current, const std::vector<EffectData>& added) {
    std::vector<EffectData> merged = current;
    for (const EffectData& effect : added) {
        // An effect without an id cannot be matched to an existing one, so it is left out instead
        // of appended.
        if (effect.UniqueEffectId.empty()) continue;
        const auto same = std::find_if(current.begin(), current.end(), [&](const EffectData& existing) {
            return existing.UniqueEffectId == effect.UniqueEffectId;
        });
        // The index found in `current` also fits `merged`, because new effects are only appended
        // behind the copied ones. A replaced effect therefore keeps its place in the order.
        if (same != current.end())
            merged.at(static_cast<std::size_t>(same - current.begin())) = effect;
        else
            merged.push_back(effect);
    }
    return merged;
}

} // namespace

void ModificatorData::Describe(engine::Type<ModificatorData>& type) {
    type.Field("Type", &ModificatorData::Type);
    type.Field("Value", &ModificatorData::Value);
    type.Field("IsPercent", &ModificatorData::IsPercent);
    type.Field("Replace", &ModificatorData::Replace);
    type.Field("ReplaceResolveType", &ModificatorData::ReplaceResolveType);
    type.Field("UniqueId", &ModificatorData::UniqueId);
    type.Field("Effects", &ModificatorData::Effects);
}

void ModificatorMainData::Describe(engine::Type<ModificatorMainData>& type) {
    type.Base<IEntityComponent>();
    type.Field("SpellId", &ModificatorMainData::SpellId);
    type.Field("Modificators", &ModificatorMainData::Modificators);
    type.Field("Description", &ModificatorMainData::Description);
}

void ModificatorsDataList::Describe(engine::Type<ModificatorsDataList>& type) {
    type.Base<IEntityComponent>();
    type.Field("Modificators", &ModificatorsDataList::Modificators);
}

// FullEffect falls to None here: it carries a list of effects instead of a number, and Calculate
// handles it separately.
ModificatorDataType ModificatorsValueFunctions::GetDataType(ModificatorType type) {
    switch (type) {
    case ModificatorType::SpellDataDuration:
    case ModificatorType::SpellDataTargetsCount:
    case ModificatorType::SpellDataCooldown:
        return ModificatorDataType::SpellData;
    case ModificatorType::SpellDataAttackType:
        return ModificatorDataType::SpellDataReplaceOnly;
    case ModificatorType::EffectDataValue:
    case ModificatorType::EffectDataDuration:
        return ModificatorDataType::EffectData;
    default:
        return ModificatorDataType::None;
    }
}

// The attack type reads as 0 here. That does no harm, because Calculate drops its group unless a
// replacement supplies the value.
float ModificatorsValueFunctions::GetValue(ModificatorType type, const SpellData& data, const std::string& key) {
    switch (type) {
    case ModificatorType::SpellDataDuration:
        return data.Duration;
    case ModificatorType::SpellDataTargetsCount:
        return static_cast<float>(data.TargetsCount);
    case ModificatorType::SpellDataCooldown:
        return data.Cooldown;
    case ModificatorType::EffectDataValue:
        if (const EffectData* effect = FindEffect(data, key)) return effect->Value;
        return 0;
    case ModificatorType::EffectDataDuration:
        if (const EffectData* effect = FindEffect(data, key)) return effect->Duration;
        return 0;
    default:
        return 0;
    }
}

SpellData ModificatorsValueFunctions::SetValue(ModificatorType type, const SpellData& data, float value,
                                               const std::string& key) {
    SpellData copy = data;
    switch (type) {
    case ModificatorType::SpellDataDuration:
        copy.Duration = value;
        break;
    case ModificatorType::SpellDataTargetsCount:
        // Cuts toward zero after all arithmetic is done, so 2.9 targets become 2.
        copy.TargetsCount = static_cast<int>(std::trunc(value));
        break;
    case ModificatorType::SpellDataCooldown:
        copy.Cooldown = value;
        break;
    case ModificatorType::SpellDataAttackType: {
        const float whole = std::trunc(value);
        // The range is checked before the casts, so a number outside it never becomes an enum
        // value; 2.7 is first cut to 2.
        if (whole >= 0 && whole <= kLastAttackType) copy.AttackType = static_cast<SpellAttackType>(int(whole));
        break;
    }
    case ModificatorType::EffectDataValue:
        return WithEffect(data, key, [&](EffectData& effect) { effect.Value = value; });
    case ModificatorType::EffectDataDuration:
        return WithEffect(data, key, [&](EffectData& effect) { effect.Duration = value; });
    default:
        break;
    }
    return copy;
}

void Modificators::Describe(engine::Type<Modificators>&) {}

void Modificators::AddModificator(const std::string& sourceId, int spellId, std::vector<ModificatorData> modificators) {
    // The first registration of a source id stands. To change its set, remove it and add it again.
    if (sourceIdToSpellId.Contains(sourceId)) return;
    sourceIdToSpellId.InsertOrAssign(sourceId, spellId);
    spellToModificators[spellId].InsertOrAssign(sourceId, std::move(modificators));
    // The cache entry goes before the events are raised, so a listener that asks for the spell at
    // once gets the new values.
    cachedSpellData.Erase(spellId);
    OnAddModificator.Raise(spellId);
    OnUpdate.Raise();
}

void Modificators::RemoveModificator(const std::string& sourceId) {
    const int* found = sourceIdToSpellId.Find(sourceId);
    if (!found) return;
    // Copied out because `found` points into the map entry that is erased below, while the id is
    // still needed for the cache and the event.
    const int spellId = *found;
    if (SourceSets* sets = spellToModificators.Find(spellId)) sets->Erase(sourceId);
    sourceIdToSpellId.Erase(sourceId);
    cachedSpellData.Erase(spellId);
    OnRemoveModificator.Raise(spellId);
    OnUpdate.Raise();
}

SpellData Modificators::GetModifiedSpellData(int spellId) {
    if (const SpellData* cached = cachedSpellData.Find(spellId)) return *cached;
    // Only modified spells are cached; an untouched one is fetched from its definition on each
    // call.
    if (std::optional<SpellData> modified = Calculate(spellId))
        return cachedSpellData.InsertOrAssign(spellId, std::move(*modified));
    return EntitiesDataManager::GetComponent<SpellData>(spellId);
}

std::optional<std::vector<ModificatorData>> Modificators::GetModificators(int spellId, ModificatorType type) const {
    const SourceSets* sets = spellToModificators.Find(spellId);
    // A spell that never had a set gives nullopt, while one whose sets lack this type, or were all
    // removed, gives an empty list.
    if (!sets) return std::nullopt;
    std::vector<ModificatorData> found;
    for (const auto& [source, entries] : *sets)
        for (const ModificatorData& entry : entries)
            if (entry.Type == type) found.push_back(entry);
    return found;
}

std::optional<SpellData> Modificators::Calculate(int spellId) const {
    const SourceSets* sets = spellToModificators.Find(spellId);
    if (!sets) return std::nullopt;
    std::vector<Group> groups;
    for (const auto& [source, entries] : *sets)
        for (const ModificatorData& entry : entries) {
            const bool keyed = ModificatorsValueFunctions::GetDataType(entry.Type) == ModificatorDataType::EffectData;
            // UniqueId is ignored for values of the spell itself, so such entries share one group
            // even if their ids differ.
            const std::string key = keyed ? entry.UniqueId : std::string();
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.type == entry.Type && g.key == key; });
            if (group == groups.end()) group = groups.insert(groups.end(), Group{entry.Type, key, {}});
            group->entries.push_back(&entry);
        }
    // Reached when the spell's last set was removed, since RemoveModificator leaves the empty map
    // entry behind.
    if (groups.empty()) return std::nullopt;

    const SpellData base = EntitiesDataManager::GetComponent<SpellData>(spellId);
    std::optional<SpellData> modified;
    // Whole effects come first: merging them later would overwrite values already written to an
    // effect with the same id, and SetValue could not find effects they add.
    for (const Group& group : groups) {
        if (group.type != ModificatorType::FullEffect) continue;
        std::vector<EffectData> added;
        for (const ModificatorData* entry : group.entries)
            added.insert(added.end(), entry->Effects.begin(), entry->Effects.end());
        if (!modified) modified = base;
        modified->Effects = MergeFullEffects(modified->Effects, added);
    }
    for (const Group& group : groups) {
        if (group.type == ModificatorType::FullEffect) continue;
        const ModificatorDataType dataType = ModificatorsValueFunctions::GetDataType(group.type);
        const float baseValue = ModificatorsValueFunctions::GetValue(group.type, base, group.key);
        const auto [value, replaced] = CalculateValue(baseValue, group, dataType);
        // Without a replacement the value is the 0 from GetValue, and writing it would switch the
        // spell to attack type 0.
        if (dataType == ModificatorDataType::SpellDataReplaceOnly && !replaced) continue;
        if (!modified) modified = base;
        modified = ModificatorsValueFunctions::SetValue(group.type, *modified, value, group.key);
    }
    return modified;
}

} // namespace game

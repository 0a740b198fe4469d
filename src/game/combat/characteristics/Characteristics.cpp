/*
 * Computes an object's stats from boosts grouped by source. Characteristics keeps two maps in
 * step: stat id to CharacteristicValue, which holds the boosts and the cached result, and source
 * id to the stats that source touched, which lets a source be removed without its original list.
 * The result is recomputed when a boost comes or goes, so reads are plain lookups. The public
 * calls run Initialization first, so the entity's default boosts are in place before anything else
 * is added or read.
 */
#include "game/combat/characteristics/Characteristics.h"

#include <algorithm>
#include <limits>

#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"

namespace game {

ENGINE_REGISTER(Characteristics);

namespace {

// The resistance curve: a rating of 25 halves a hit, and no rating ever cancels one.
constexpr float kResistanceSlope = 0.04f;

bool IsResistance(int id) {
    return id == CharacteristicIds::MagicResistance || id == CharacteristicIds::PhysicResistance;
}

} // namespace

bool CharacteristicValue::AddBoost(const std::string& sourceId, const CharacteristicBoostValue& boost) {
    // One source gives a stat one boost; a second under the same source id is refused, and the
    // first stays.
    if (boosts.Contains(sourceId)) return false;
    boosts.InsertOrAssign(sourceId, boost);
    UpdateValue();
    return true;
}

void CharacteristicValue::RemoveBoost(const std::string& sourceId) {
    if (boosts.Erase(sourceId)) UpdateValue();
}

// Sums the flat amounts, raises the sum by the added-up buffs, then applies the debuffs. With a
// flat 100, buffs 0.1 and 0.2 and debuffs -0.25 and -0.5, the buffed value is 100 * 1.3 = 130.
// RemainingPercent gives 130 * 0.75 * 0.5 = 48.75, MaxPercent 130 * 0.5 = 65.
void CharacteristicValue::UpdateValue() {
    float flat = 0;
    float buffs = 0;
    for (const auto& [source, boost] : boosts) {
        flat += boost.Value;
        if (boost.PercentValue > 0) buffs += boost.PercentValue;
    }
    float result = flat * (1 + buffs);
    switch (characteristicInfo.CharacteristicDebuffPercentBehaviour) {
    case CharacteristicDebuffPercentBehaviour::RemainingPercent:
        for (const auto& [source, boost] : boosts)
            if (boost.PercentValue < 0) result *= 1 + boost.PercentValue;
        break;
    case CharacteristicDebuffPercentBehaviour::MaxPercent: {
        float strongest = 0;
        // Starting from 0 leaves the buffs out, as min only ever picks a negative percent.
        for (const auto& [source, boost] : boosts) strongest = std::min(strongest, boost.PercentValue);
        if (strongest < 0) result *= 1 + strongest;
        break;
    }
    }
    value = CorrectValue(result);
}

float CharacteristicValue::CorrectValue(float raw) const {
    const float upper =
        characteristicInfo.MaximumValue == 0 ? std::numeric_limits<float>::max() : characteristicInfo.MaximumValue;
    float clamped = raw < characteristicInfo.MinimumValue ? characteristicInfo.MinimumValue : std::min(raw, upper);
    // Turns the clamped rating into a percentage that nears 100 without reaching it: a rating of
    // 75 gives 3 / (3 + 1) * 100 = 75.
    if (IsResistance(characteristicId)) clamped = clamped * kResistanceSlope / (clamped * kResistanceSlope + 1) * 100;
    return clamped;
}

void Characteristics::Describe(engine::Type<Characteristics>&) {}

void Characteristics::Initialization() {
    if (initialized) return;
    // Set first: loading the defaults is itself an AddBoost.
    initialized = true;
    const int entityId = GetID(&GetObject());
    const auto* defaults = EntitiesDataManager::FindComponent<CharacteristicBoostList>(entityId);
    // An entity without a boost list still registers the default source, with no stats, so
    // UpdateBoost can fill it later.
    AddBoost(std::string(DefaultSourceId), defaults ? defaults->Boosts : std::vector<CharacteristicBoostValue>{});
}

// Creates the stat on its first boost, with limits read from the entity of the same id.
CharacteristicValue& Characteristics::ValueOf(int id) {
    if (CharacteristicValue* found = characteristics.Find(id)) return *found;
    const auto* info = EntitiesDataManager::FindComponent<CharacteristicInfo>(id);
    return characteristics.InsertOrAssign(id, CharacteristicValue(id, info ? *info : CharacteristicInfo{}));
}

float Characteristics::GetCharacteristic(int id) {
    Initialization();
    // Find rather than ValueOf, so reading a stat that was never boosted gives 0 and creates no
    // entry.
    const CharacteristicValue* found = characteristics.Find(id);
    return found ? found->Value() : 0;
}

engine::OrderedMap<int, float> Characteristics::GetAllCharacteristics() {
    Initialization();
    engine::OrderedMap<int, float> all;
    for (const auto& [id, value] : characteristics) all.InsertOrAssign(id, value.Value());
    return all;
}

void Characteristics::AddBoost(const std::string& sourceId, const std::vector<CharacteristicBoostValue>& boosts,
                               bool needEvent) {
    Initialization();
    if (cachedCharacteristicToSourceId.Contains(sourceId)) return;
    // Stays valid through the loop, since ValueOf inserts into the other map.
    std::vector<int>& ids = cachedCharacteristicToSourceId[sourceId];
    for (const CharacteristicBoostValue& boost : boosts) {
        ValueOf(boost.CharacteristicID).AddBoost(sourceId, boost);
        ids.push_back(boost.CharacteristicID);
    }
    if (!needEvent) return;
    // A listener may add another source, which moves the stored list: raise with a copy.
    const std::vector<int> touched = ids;
    OnUpdate.Raise(touched);
}

void Characteristics::UpdateBoost(const std::string& sourceId, const std::vector<CharacteristicBoostValue>& boosts) {
    Initialization();
    const std::vector<int>* old = cachedCharacteristicToSourceId.Find(sourceId);
    if (!old) return;
    // Copied because RemoveBoost erases the entry that `old` points to.
    const std::vector<int> dropped = *old;
    // Both steps are silent, so listeners hear once, after the new values are in. If the old list
    // touched stats 1 and 3 and the new one 3 and 11, the event names 3, 11 and 1.
    RemoveBoost(sourceId, false);
    AddBoost(sourceId, boosts, false);
    // Name the stats the old list touched and the new one does not, or their listeners keep the old values.
    std::vector<int> touched = cachedCharacteristicToSourceId.At(sourceId);
    for (int id : dropped)
        if (std::find(touched.begin(), touched.end(), id) == touched.end()) touched.push_back(id);
    OnUpdate.Raise(touched);
}

void Characteristics::RemoveBoost(const std::string& sourceId, bool needEvent) {
    Initialization();
    const std::vector<int>* found = cachedCharacteristicToSourceId.Find(sourceId);
    if (!found) return;
    // A copy again, as the ids are still needed for the event after the entry is erased.
    const std::vector<int> ids = *found;
    for (int id : ids)
        if (CharacteristicValue* value = characteristics.Find(id)) value->RemoveBoost(sourceId);
    cachedCharacteristicToSourceId.Erase(sourceId);
    if (needEvent) OnUpdate.Raise(ids);
}

bool Characteristics::IsContainsBoost(const std::string& sourceId) {
    Initialization();
    return cachedCharacteristicToSourceId.Contains(sourceId);
}

} // namespace game

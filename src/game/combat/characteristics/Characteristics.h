// An object's stats: every value is recomputed from the boosts that sources have registered on it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/characteristics/CharacteristicData.h"

namespace game {

/// One stat of one object, with the boosts touching it by source id (at most one a source).
class CharacteristicValue {
public:
    CharacteristicValue() = default;
    CharacteristicValue(int id, const CharacteristicInfo& info) : characteristicId(id), characteristicInfo(info) {}

    float Value() const { return value; }
    int CharacteristicId() const { return characteristicId; }

    /// False when this source already boosts the stat: the first boost of a source counts.
    bool AddBoost(const std::string& sourceId, const CharacteristicBoostValue& boost);
    void RemoveBoost(const std::string& sourceId);
    /// Clamps `value` to the info's limits and, for the two resistances, bends it into a percentage below 100.
    float CorrectValue(float value) const;

private:
    void UpdateValue();

    float value = 0;
    int characteristicId = 0;
    engine::OrderedMap<std::string, CharacteristicBoostValue> boosts;
    CharacteristicInfo characteristicInfo;
};

/// Stats are never written directly; a source adds and removes exactly its own boosts. The defaults come from
/// the CharacteristicBoostList of the object's entity on the first call of anything.
class Characteristics final : public engine::Component {
public:
    static void Describe(engine::Type<Characteristics>& type);

    static constexpr std::string_view DefaultSourceId = "DefaultCharacteristics";

    /// Raised with the ids a source touched, after all of them are recomputed; the list is not the listener's.
    engine::Event<const std::vector<int>&> OnUpdate;

    /// 0 when this object has no such stat.
    float GetCharacteristic(int id);
    /// A new map of every stat ever boosted here.
    engine::OrderedMap<int, float> GetAllCharacteristics();
    /// Nothing when the source is already registered: a change of values goes through UpdateBoost.
    void AddBoost(const std::string& sourceId, const std::vector<CharacteristicBoostValue>& boosts,
                  bool needEvent = true);
    /// Nothing for an unregistered source. One event names the new ids, then the ids that only the old list had.
    void UpdateBoost(const std::string& sourceId, const std::vector<CharacteristicBoostValue>& boosts);
    /// Nothing for an unregistered source.
    void RemoveBoost(const std::string& sourceId, bool needEvent = true);
    bool IsContainsBoost(const std::string& sourceId);
    bool IsInitialized() const { return initialized; }

private:
    void Initialization();
    CharacteristicValue& ValueOf(int id);

    engine::OrderedMap<int, CharacteristicValue> characteristics;
    engine::OrderedMap<std::string, std::vector<int>> cachedCharacteristicToSourceId;
    bool initialized = false;
};

} // namespace game

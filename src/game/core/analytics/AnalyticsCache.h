// Merged analytics events, kept in the save so that totals survive a restart.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/core/analytics/Analytics.h"

namespace game {

/// Stored under "AnalyticsCache".
struct AnalyticsCacheSave {
    /// Event id -> running total of its values.
    engine::OrderedMap<std::string, float> events;
    /// Event id -> how many of its values were added as Average; the divisor of the mean.
    engine::OrderedMap<std::string, int> averageEventsCount;
    /// How many flushes so far.
    int id = 0;

    static void Describe(engine::Type<AnalyticsCacheSave>& type);
};

/// Static service; loads its record on first use.
class AnalyticsCache {
public:
    static constexpr std::string_view SAVE_KEY = "AnalyticsCache";
    static constexpr std::string_view IdPreference = "AnalyticsCacheID";

    /// Sum adds to the total only; Average also counts the value for the mean.
    static void AddEvent(const std::string& eventName, float value, AnalyticsCacheMergeType mergeType);
    /// Totals and means by event id; empties the cache, counts the flush and stores the emptied record.
    static engine::OrderedMap<std::string, float> GetAll();
    /// Empties both maps; what GetAll returned stays whole.
    static void ClearAll();
    /// Writes the record into the save store; every global save does.
    static void Save();
    /// The record as it stands, loading it on first use.
    static const AnalyticsCacheSave& Current();
    /// Forgets the loaded record so that the next use reads the store again; for tests.
    static void Reset();
};

} // namespace game

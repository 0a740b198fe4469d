/*
 * Accumulates merged analytics values in one record and hands them out as finished sums and means.
 * Record() loads that record from the save on first use and hooks Save into the global save event.
 * AddEvent stores raw totals and counts; the division for averages waits until GetAll drains the
 * record.
 */
#include "game/core/analytics/AnalyticsCache.h"

#include <memory>

#include "engine/platform/Platform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

ENGINE_REGISTER(AnalyticsCacheSave);

void AnalyticsCacheSave::Describe(engine::Type<AnalyticsCacheSave>& type) {
    type.Field("events", &AnalyticsCacheSave::events);
    type.Field("averageEventsCount", &AnalyticsCacheSave::averageEventsCount);
    type.Field("id", &AnalyticsCacheSave::id);
}

namespace {

// The outer holder is allocated once and never freed, so the record is not destroyed during static
// teardown.
std::unique_ptr<AnalyticsCacheSave>* save = nullptr;

AnalyticsCacheSave& Record() {
    if (!save) save = new std::unique_ptr<AnalyticsCacheSave>();
    if (!*save) {
        // A missing or unreadable record, or one without either map, starts as an empty cache.
        *save = std::make_unique<AnalyticsCacheSave>(
            SaveLoadDataManager::LoadValue<AnalyticsCacheSave>(AnalyticsCache::SAVE_KEY));
        (void)engine::Preferences::GetInt(AnalyticsCache::IdPreference);
        // Removing first keeps a single subscription when a load follows Reset.
        ApplicationLoader::SaveEvent.Remove(&AnalyticsCache::Save);
        ApplicationLoader::SaveEvent.Add(&AnalyticsCache::Save);
    }
    return **save;
}

} // namespace

void AnalyticsCache::AddEvent(const std::string& eventName, float value, AnalyticsCacheMergeType mergeType) {
    AnalyticsCacheSave& record = Record();
    record.events[eventName] += value;
    if (mergeType == AnalyticsCacheMergeType::Average) record.averageEventsCount[eventName] += 1;
}

engine::OrderedMap<std::string, float> AnalyticsCache::GetAll() {
    AnalyticsCacheSave& record = Record();
    engine::OrderedMap<std::string, float> result = std::move(record.events);
    // Values 50 and 60 added as Average leave total 110 and count 2, so 55 is returned.
    for (const auto& [id, count] : record.averageEventsCount)
        if (float* total = result.Find(id); total && count > 0) *total /= static_cast<float>(count);
    // The move leaves `events` in an unspecified state; ClearAll assigns a fresh map before the
    // record is used again.
    ClearAll();
    record.id += 1;
    // Storing the emptied record here keeps a later load from bringing back totals already handed
    // out.
    Save();
    return result;
}

void AnalyticsCache::ClearAll() {
    AnalyticsCacheSave& record = Record();
    record.events = {};
    record.averageEventsCount = {};
}

void AnalyticsCache::Save() {
    const AnalyticsCacheSave& record = Record();
    SaveLoadDataManager::SaveValue(SAVE_KEY, record);
    engine::Preferences::SetInt(IdPreference, record.id);
}

const AnalyticsCacheSave& AnalyticsCache::Current() { return Record(); }

void AnalyticsCache::Reset() {
    // Values added since the last Save are lost with the record.
    if (save) save->reset();
}

} // namespace game

/*
 * Queues resource gains and payments and sends them in merged form when the game saves. AddEvent
 * fills the queue, and GetState makes sure OnSave is attached to the global save event on every
 * access. OnSave drains the queue through GetMergedData, which adds up matching records, and sends
 * one event for each result.
 */
#include "game/core/analytics/ResourceAnalytic.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/StaticIds.h"

namespace game {

namespace {

struct State {
    std::vector<ResourceEventData> list;
};

State* state = nullptr;

State& GetState() {
    if (!state) state = new State();
    // The save list may have been emptied since (the loader starts afresh); the queue is sent with the next save
    // either way.
    if (!ApplicationLoader::SaveEvent.Contains(&ResourceAnalytic::OnSave))
        ApplicationLoader::SaveEvent.Add(&ResourceAnalytic::OnSave);
    return *state;
}

// Goes through the reflection codec, so the text sent is the enum's declared member name, for
// example "Sink". Renaming a member therefore changes the reported data.
template <class E>
std::string NameOf(E value) {
    engine::WriteContext context;
    return engine::Codec<E>::Write(value, context).AsText();
}

} // namespace

bool ResourceEventData::IsMatch(const ResourceEventData& other) const {
    return CurrencyType == other.CurrencyType && ResourceItemType == other.ResourceItemType &&
           FlowType == other.FlowType && ItemId == other.ItemId;
}

void ResourceAnalytic::AddEvent(int resourceType, int count, GameAnalResType source, const std::string& itemId,
                                bool isSinkEvent) {
    ResourceEventData data;
    // Resource 25 with an empty item id gets the id "25", which equals the gold id and selects
    // Coin below.
    data.ItemId = itemId.empty() ? std::to_string(resourceType) : itemId;
    data.CurrencyType =
        data.ItemId == std::to_string(StaticIds::Gold) ? GameAnalCurrencyType::Coin : GameAnalCurrencyType::Resource;
    data.FlowType = isSinkEvent ? ResourceFlowType::Sink : ResourceFlowType::Source;
    // The count is stored as given; the direction of the flow is carried by FlowType alone.
    data.Amount = count;
    data.ResourceItemType = source;
    AddEvent(data);
}

void ResourceAnalytic::AddEvent(const ResourceEventData& data) { GetState().list.push_back(data); }

// For one item and kind, Source 5, Sink 3 and Source 2 become Source 7 and Sink 3: gains and
// payments are not netted against each other.
std::vector<ResourceEventData> ResourceAnalytic::GetMergedData() {
    std::vector<ResourceEventData> merged;
    for (const ResourceEventData& data : GetState().list) {
        // Searches the merged list rather than the queue, so each combination has one entry,
        // placed where it first appeared.
        auto match = std::find_if(merged.begin(), merged.end(), [&](const auto& m) { return m.IsMatch(data); });
        if (match != merged.end())
            match->Amount += data.Amount;
        else
            merged.push_back(data);
    }
    GetState().list.clear();
    return merged;
}

void ResourceAnalytic::OnSave() {
    // The queue is already empty when a send fails: those reports are not retried.
    try {
        // The try surrounds the whole loop, so the first failure also skips the remaining records
        // of this batch. Catching it here keeps the exception from reaching the save event that
        // called the handler.
        for (const ResourceEventData& data : GetMergedData()) {
            engine::AnalyticsPort::Send({"resource",
                                         {{"service", "game"},
                                          {"flowType", NameOf(data.FlowType)},
                                          {"currency", NameOf(data.CurrencyType)},
                                          {"itemType", NameOf(data.ResourceItemType)},
                                          {"itemId", data.ItemId}},
                                         static_cast<double>(data.Amount)});
        }
    } catch (const std::exception& failure) {
        engine::Log::Warning("resource analytics were not sent: {}", failure.what());
    }
}

} // namespace game

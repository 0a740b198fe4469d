/*
 * Keeps the table of map markers by key and tells listeners when one is added or removed. It also
 * converts world positions into places on the map picture. The table changes before its event is
 * raised, so a listener that looks the key up sees the new state.
 */
#include "game/travel/map/MapLocationManager.h"

namespace game {

namespace {

struct Registry {
    engine::OrderedMap<std::string, MapLocationRecord> allItems;
};
Registry* registry = nullptr;

// The table is made on first use and then kept; Reset empties it without deleting it.
Registry& R() {
    if (!registry) registry = new Registry();
    return *registry;
}

} // namespace

engine::Vec3 MapLocationManager::MapLocationOffset(MapLocationOffsetType offsetType) {
    switch (offsetType) {
    case MapLocationOffsetType::Main:
        return {152.5f, -645.6f, 0};
    case MapLocationOffsetType::NewBase:
        return {-4406.3f, -1281.8f, 0};
    }
    return engine::Vec3(0);
}

engine::Vec3 MapLocationManager::WorldPosToMapPos(engine::Vec3 worldPos, MapLocationOffsetType offsetType) {
    // The new base is drawn at one spot of the picture, whatever its coordinates.
    if (offsetType == MapLocationOffsetType::NewBase) return {1651, -1184, 0};
    const engine::Vec3 offset = MapLocationOffset(offsetType);
    // The world's height is ignored. In the main region, world (10, 2, 20) lands at 10 * 9 + 152.5
    // = 242.5 and 20 * 9 - 645.6 = -465.6.
    return {worldPos.x * MapScale + offset.x, worldPos.z * MapScale + offset.y, 0};
}

void MapLocationManager::CreateItemOnMap(const std::string& key, MapLocationRecord data) {
    // A null record neither replaces a stored one nor raises the event.
    if (!data) return;
    R().allItems.InsertOrAssign(key, data);
    OnAddMapLocation.RaiseGuarded(key, data);
}

void MapLocationManager::RemoveItemOnMap(const std::string& key) {
    R().allItems.Erase(key);
    OnRemoveMapLocation.RaiseGuarded(key);
}

MapLocationRecord MapLocationManager::GetData(const std::string& key) {
    const MapLocationRecord* found = R().allItems.Find(key);
    return found ? *found : nullptr;
}

// The returned map is a copy, but its records are shared with the table, so a change made to one
// shows in both.
engine::OrderedMap<std::string, MapLocationRecord> MapLocationManager::ItemsByType(MapLocationType type) {
    engine::OrderedMap<std::string, MapLocationRecord> items;
    for (auto& [key, record] : R().allItems)
        if (record && record->Type == type) items.InsertOrAssign(key, record);
    return items;
}

std::vector<MapLocationRecord> MapLocationManager::AllItems() {
    std::vector<MapLocationRecord> items;
    for (auto& [key, record] : R().allItems) items.push_back(record);
    return items;
}

void MapLocationManager::Reset() {
    R().allItems = {};
    OnAddMapLocation.Clear();
    OnRemoveMapLocation.Clear();
}

} // namespace game

// What the world map knows without its window: the markers put on it and where a world position lies on the
// map's picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace game {

class MapLocationComponent;

ENGINE_ENUM(MapLocationType, int, None = 0, CheckPoint = 1, Boss = 2, Quest = 3, Dungeon = 4, Warehouse = 5);
/// The region of the picture a world position belongs to: the main world, or the new base drawn at one spot.
ENGINE_ENUM(MapLocationOffsetType, int, Main = 0, NewBase = 1);

/// One marker. The registry keeps the record it is given, so a caller that registers its own record again (the
/// quest marker does) moves the stored marker in place.
struct MapLocationComponentData {
    MapLocationType Type = MapLocationType::None;
    MapLocationOffsetType OffsetType = MapLocationOffsetType::Main;
    engine::Vec3 WorldPos{0};
    /// The world object's marker; empty for the quest marker.
    engine::Ref<MapLocationComponent> Component;
};

using MapLocationRecord = std::shared_ptr<MapLocationComponentData>;

/// Lives for the whole run. Keys are made from run-time instance ids, so they are never saved.
class MapLocationManager {
public:
    /// Map units per world metre.
    static constexpr float MapScale = 9.0f;

    static inline engine::Event<const std::string&, const MapLocationRecord&> OnAddMapLocation;
    static inline engine::Event<const std::string&> OnRemoveMapLocation;

    /// x from world x and y from world z, scaled and offset; the NewBase region is always its one fixed spot.
    static engine::Vec3 WorldPosToMapPos(engine::Vec3 worldPos, MapLocationOffsetType offsetType);
    static engine::Vec3 MapLocationOffset(MapLocationOffsetType offsetType);

    /// Stores (or replaces) the record under the key, then raises OnAddMapLocation either way.
    static void CreateItemOnMap(const std::string& key, MapLocationRecord data);
    /// Forgets the key, if it is there, and raises OnRemoveMapLocation.
    static void RemoveItemOnMap(const std::string& key);
    /// Null for a key that is not stored.
    static MapLocationRecord GetData(const std::string& key);
    static engine::OrderedMap<std::string, MapLocationRecord> ItemsByType(MapLocationType type);
    static std::vector<MapLocationRecord> AllItems();

    /// Forgets every marker and listener; for a fresh test.
    static void Reset();
};

} // namespace game

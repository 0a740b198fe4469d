// The scene components that put a world object on the map: a check-point, a boss, a dungeon's way in, a
// warehouse. Each registers a marker when it starts and takes it off the map when it is destroyed, so a station
// that is unloaded leaves no marker behind.
#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/travel/map/MapLocationManager.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class Health;
class IDComponent;
class TileEnemy;
class UnitDropComponent;
class Warehouse;
class WorkersBuilding;

class MapLocationComponent : public engine::Component {
public:
    static void Describe(engine::Type<MapLocationComponent>& type);

    MapLocationType Type = MapLocationType::None;
    MapLocationOffsetType OffsetType = MapLocationOffsetType::Main;

    /// The registry key: the object's instance id and name, set when it starts.
    const std::string& Id() const { return id; }
    IDComponent* GetIDComponent() const { return idComponent.Get(); }
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }

    virtual void Init() {}
    /// Raises the map's add event with a fresh record of where the object stands, leaving the registry alone.
    virtual void UpdateItem();

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDestroyed() override;
    MapLocationRecord MakeRecord();

    engine::Ref<IDComponent> idComponent;
    bool isActive = false;

private:
    /// Puts the marker on the map where the object stands now.
    void Register();
    /// Waits while what carries the object is still moving it into place (land just bought grows into view).
    engine::Routine RegisterWhenSettled();
    bool CarrierAnimating() const;

    std::string id;
    bool registered = false;
    bool waiting = false;
    engine::RoutineId settle{};
};

class MapLocationBoss final : public MapLocationComponent {
public:
    static void Describe(engine::Type<MapLocationBoss>& type);

    engine::Ref<UnitDropComponent> unitDropComponent;

    void Init() override;
    void UpdateItem() override;
    /// Seconds until a killed boss is back; 0 while he lives.
    float RespawnTime() const;
    /// The first resource the boss's first drop gives; 0 when there is none.
    int TokenId() const;
    bool IsKilled() const;

private:
    engine::Ref<Health> health;
    engine::Ref<TileEnemy> tileEnemy;
};

class MapLocationDungeon final : public MapLocationComponent {
public:
    static void Describe(engine::Type<MapLocationDungeon>& type);

    /// Seconds until the dungeon of this object's entity id is ready again; 0 when it is.
    float DungeonCooldown() const;
};

class MapLocationWarehouse final : public MapLocationComponent {
public:
    static void Describe(engine::Type<MapLocationWarehouse>& type);

    engine::Ref<Warehouse> warehouse;

    bool IsBuild() const;
    int GetResId() const;
    /// What the store holds of its first item and how much it can hold; (0, 0) while not built.
    std::pair<int, int> GetCount() const;

protected:
    void WhenCreated() override;

private:
    engine::Ref<WorkersBuilding> workersBuilding;
};

} // namespace game

/*
 * Puts world objects on the map as markers and answers what their map views ask about them. When a
 * component starts, it builds a key from its object, waits while a parent is still being tweened,
 * then hands a record to MapLocationManager and calls Init for the subclass's lookups. Being
 * destroyed takes the marker off again, provided it got that far. The boss, dungeon and warehouse
 * kinds read their figures live from neighbouring components, and give zero or false when one of
 * those is absent.
 */
#include "game/travel/map/MapLocationComponent.h"

#include <memory>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/base/loot/UnitDropComponent.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/base/workers/WorkersBuilding.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/units/enemies/TileEnemy.h"

namespace game {

ENGINE_REGISTER(MapLocationComponent);
ENGINE_REGISTER(MapLocationBoss);
ENGINE_REGISTER(MapLocationDungeon);
ENGINE_REGISTER(MapLocationWarehouse);

namespace {

/// The longest a marker waits for its land to settle before it goes on the map all the same, seconds.
constexpr float kSettleWaitSeconds = 3;

} // namespace

void MapLocationComponent::Describe(engine::Type<MapLocationComponent>& type) {
    type.Base<engine::Component>();
    type.Field("Type", &MapLocationComponent::Type);
    type.Field("OffsetType", &MapLocationComponent::OffsetType);
    type.Action("SetActive", &MapLocationComponent::SetActive);
}

void MapLocationComponent::WhenCreated() { idComponent = GetObject().Get<IDComponent>(); }

// Each call makes a new record holding the position of this moment. An object that moves
// afterwards leaves its stored record behind until a new one is registered.
MapLocationRecord MapLocationComponent::MakeRecord() {
    auto record = std::make_shared<MapLocationComponentData>();
    record->Type = Type;
    record->OffsetType = OffsetType;
    record->WorldPos = GetTransform().Position();
    record->Component = this;
    return record;
}

void MapLocationComponent::WhenStarted() {
    // The instance id keeps two objects of the same name apart: id 42 named Boss gives the key
    // 42_Boss. It is set before the possible wait because Register uses it on both paths.
    id = std::to_string(GetObject().InstanceId()) + "_" + GetObject().Name();
    // Land bought a moment ago grows from its middle: its marks go on the map where they will stand, not where the
    // growing land holds them this frame.
    if (CarrierAnimating()) {
        waiting = true;
        settle = StartRoutine(RegisterWhenSettled());
        return;
    }
    Register();
}

// Hidden while it waited, the mark has lost its wait; it takes it up again when it is shown.
void MapLocationComponent::WhenEnabled() {
    // Also leaves here when the component is enabled before it has started, or after it has
    // registered.
    if (!waiting) return;
    // Stopping the old routine first leaves a single wait running, so the marker is registered
    // once. The new wait counts its seconds from zero.
    StopRoutine(settle);
    settle = StartRoutine(RegisterWhenSettled());
}

void MapLocationComponent::Register() {
    MapLocationManager::CreateItemOnMap(id, MakeRecord());
    registered = true;
    Init();
}

bool MapLocationComponent::CarrierAnimating() const {
    // Starts at the parent, so a tween on the object itself does not delay the marker, while one
    // on an ancestor at any height does.
    for (const engine::Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (engine::tween::IsTweening(*at)) return true;
    return false;
}

engine::Routine MapLocationComponent::RegisterWhenSettled() {
    float waited = 0;
    // The limit is tested between frames: at half a second a frame, a tween that never ends is
    // given up after six frames.
    while (CarrierAnimating() && waited < kSettleWaitSeconds) {
        co_await engine::NextFrame();
        waited += engine::Time::Delta();
    }
    // Cleared before registering, so that a later hide and show does not start another wait and
    // register again.
    waiting = false;
    Register();
}

// A marker whose station has gone must not stay on the map and point at what is no more.
void MapLocationComponent::WhenDestroyed() {
    // An object destroyed while still waiting has no marker, so no removal is announced for it.
    if (!registered) return;
    registered = false;
    MapLocationManager::RemoveItemOnMap(id);
}

void MapLocationComponent::UpdateItem() { MapLocationManager::OnAddMapLocation.RaiseGuarded(id, MakeRecord()); }

// A boss.

void MapLocationBoss::Describe(engine::Type<MapLocationBoss>& type) {
    type.Base<MapLocationComponent>();
    type.Field("unitDropComponent", &MapLocationBoss::unitDropComponent);
}

void MapLocationBoss::Init() {
    health = GetObject().Get<Health>();
    tileEnemy = GetObject().Get<TileEnemy>();
    // A drop component already set in the field is kept; the object's own is only the fallback.
    if (!unitDropComponent) unitDropComponent = GetObject().Get<UnitDropComponent>();
}

bool MapLocationBoss::IsKilled() const {
    const Health* own = health.Get();
    return own && own->IsKilled();
}

void MapLocationBoss::UpdateItem() {
    MapLocationComponent::UpdateItem();
    // The active flag changes only here, so between updates it keeps the boss's state as of the
    // last call.
    SetActive(!IsKilled());
}

float MapLocationBoss::RespawnTime() const {
    const TileEnemy* enemy = tileEnemy.Get();
    return enemy ? enemy->GetRespawnTimeLeft() : 0.0f;
}

// Goes from the boss's first drop to that drop's entity data and takes the first id there: a drop
// whose data lists 301 and 302 gives 301. A missing link on the way gives 0.
int MapLocationBoss::TokenId() const {
    const UnitDropComponent* drops = unitDropComponent.Get();
    if (!drops || drops->DropLootDatas().empty()) return 0;
    const auto* data = EntitiesDataManager::FindComponent<DropDataComponent>(drops->DropLootDatas().front().DropId);
    return data && !data->Ids.empty() ? data->Ids.front() : 0;
}

// A dungeon's way in.

void MapLocationDungeon::Describe(engine::Type<MapLocationDungeon>& type) { type.Base<MapLocationComponent>(); }

float MapLocationDungeon::DungeonCooldown() const {
    const IDComponent* tag = GetIDComponent();
    // Without an id component there is no dungeon to ask about, and the answer is the same as for
    // one that is ready.
    return tag ? DungeonManager::GetCooldown(tag->ID) : 0.0f;
}

// A warehouse.

void MapLocationWarehouse::Describe(engine::Type<MapLocationWarehouse>& type) {
    type.Base<MapLocationComponent>();
    type.Field("warehouse", &MapLocationWarehouse::warehouse);
}

void MapLocationWarehouse::WhenCreated() {
    workersBuilding = GetObject().Get<WorkersBuilding>();
    if (!warehouse)
        if (const WorkersBuilding* building = workersBuilding.Get()) warehouse = building->GetWarehouse();
}

bool MapLocationWarehouse::IsBuild() const {
    const WorkersBuilding* building = workersBuilding.Get();
    // A building counts as built once its warehouse capacity is above zero.
    return building && building->WarehouseCapacity() > 0;
}

int MapLocationWarehouse::GetResId() const {
    const WorkersBuilding* building = workersBuilding.Get();
    return building ? building->ResourceType() : 0;
}

std::pair<int, int> MapLocationWarehouse::GetCount() const {
    if (!IsBuild()) return {0, 0};
    const Warehouse* store = warehouse.Get();
    // IsBuild has just shown that the building exists, so it can be used unchecked. Asking it
    // again covers a store that was not there when this component was created.
    if (!store) store = workersBuilding->GetWarehouse();
    if (!store) return {0, 0};
    return {store->GetCount(store->GetFirstItemId()), store->MaxCapacity()};
}

} // namespace game

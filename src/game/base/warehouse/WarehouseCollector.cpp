/*
 * Moves what lies in the warehouses near the hero into his stock or inventory. Warehouse's static
 * events add stores to one shared list and remove them, and the half-second tick runs Collect,
 * which empties at most one store a call. Initialization creates the list and hooks the handlers,
 * taking an existing list as a sign that this is done; Reset undoes both.
 */
#include "game/base/warehouse/WarehouseCollector.h"

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/stock/Stock.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

namespace {

// Stores in the order the hero reached them, which is also the order in which Collect tries them.
// A reference to a destroyed store tests false.
struct State {
    std::vector<engine::Ref<Warehouse>> reached;
};

State* state = nullptr;

State& Ready() {
    if (!state) state = new State();
    return *state;
}

// Display only: without a hero or a ResourceView on the spawned prefab nothing is shown, and the
// stock is not affected.
void ShowCollected(int resourceId, int count) {
    const PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    if (PrefabComponent* spawned = PrefabsManager::Instantiate(ResourceView::TemplateKey))
        if (auto* view = spawned->GetObject().Get<ResourceView>())
            view->StartAnimation(count, hero->GetTransform().Position(), resourceId);
}

} // namespace

// Every warehouse calls this when it is initialised, so the check keeps the handlers from being
// added once per store.
void WarehouseCollector::Initialization() {
    if (state) return;
    Ready();
    Warehouse::OnPlayerReached.Add(&WarehouseCollector::OnReached);
    Warehouse::OnPlayerLeft.Add(&WarehouseCollector::OnLeft);
    FrameUpdateEvent::OnHalfSecondTick.Add(&WarehouseCollector::Collect);
}

void WarehouseCollector::OnReached(Warehouse* warehouse) {
    auto& reached = Ready().reached;
    // A store repeats its event every second while the hero stays, so without this check the list
    // would keep growing.
    if (std::none_of(reached.begin(), reached.end(), [&](const auto& ref) { return ref.Get() == warehouse; }))
        reached.emplace_back(warehouse);
}

void WarehouseCollector::OnLeft(Warehouse* warehouse) {
    std::erase_if(Ready().reached, [&](const auto& ref) { return ref.Get() == warehouse; });
}

// The first reached store that holds anything is emptied: goods into the stock, gear into the inventory, each
// flying from the store to the hero.
void WarehouseCollector::Collect() {
    auto& reached = Ready().reached;
    // Must come before the loop, which dereferences each entry without a test.
    std::erase_if(reached, [](const auto& ref) { return !ref; });
    for (const engine::Ref<Warehouse>& ref : reached) {
        Warehouse& store = *ref;
        const WarehouseType type = store.GetWarehouseType();
        // Passing over empty stores and other kinds keeps them from blocking the ones behind them.
        if ((type != WarehouseType::Resources && type != WarehouseType::Equipments) || !store.HasSomething()) continue;
        // The store is emptied before anything is handed over, and the loop walks a local map that
        // later changes to the store can't disturb.
        const engine::OrderedMap<int, int> taken = store.TakeAll();
        for (const auto& [id, count] : taken) {
            if (count <= 0) continue;
            if (type == WarehouseType::Equipments)
                CollectEquipment(store, id, count);
            else
                CollectResource(store, id, count);
        }
        // The other stores wait for the next tick. An emptied store keeps its place in the list,
        // so if it has filled again by then it goes before those behind it.
        return;
    }
}

void WarehouseCollector::CollectEquipment(Warehouse& store, int id, int count) {
    InventoryManager::AddRange(id, count);
    // One piece of gear flies for the whole batch; the inventory already holds all of it.
    DropObjectManager::SpawnDropObject(id, store.GetTransform().Position() + engine::Vec3(0, 1, 0), kFlightTime, true,
                                       1, kMaxPieces, DropObjectAnim::DropAndTakeClear);
}

void WarehouseCollector::CollectResource(Warehouse& store, int id, int count) {
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (auto* pieces = store.GetObject().Get<DropResourcesAnimation>())
            pieces->StartAnimation(CostData({Cost(id, count)}), hero->GetObject(), hero->GetTransform().Position(),
                                   DropResourcesAnimationType::All, true, kMaxPieces);
    // Outside the check above: the goods are credited even when no hero or no
    // DropResourcesAnimation is there to show them flying.
    Stock::Add(id, count, GameAnalResType::CollectResource);
    ShowCollected(id, count);
    SoundManager::PlaySound(kCollectSound, false, false, 1, false, kCollectVolume);
}

int WarehouseCollector::ReachedCount() { return state ? static_cast<int>(state->reached.size()) : 0; }

// The handlers go before the state, since a later event would otherwise create a new one through
// Ready. After a new Initialization, stores near the hero return to the list with their next
// reached event.
void WarehouseCollector::Reset() {
    if (!state) return;
    Warehouse::OnPlayerReached.Remove(&WarehouseCollector::OnReached);
    Warehouse::OnPlayerLeft.Remove(&WarehouseCollector::OnLeft);
    FrameUpdateEvent::OnHalfSecondTick.Remove(&WarehouseCollector::Collect);
    delete state;
    state = nullptr;
}

} // namespace game

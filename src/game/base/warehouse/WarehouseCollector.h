// The hero's hands at a building's warehouse: what lies in a store he stands by goes into his stock or his bags.
#pragma once

namespace game {

class Warehouse;

/// Static; its state is made the first time a warehouse is initialised. Stores report the hero near and gone;
/// twice a second the first reported store of resources or equipment that holds anything is emptied into the
/// stock or the inventory. Stores of other kinds are left to whoever keeps their items.
class WarehouseCollector {
public:
    /// The sound of a store emptied into the stock.
    static constexpr const char* kCollectSound = "CoinsGet";
    static constexpr float kCollectVolume = 0.2f;
    /// Seconds a piece of gear takes to fly to the hero, and the most pieces one batch shows.
    static constexpr float kFlightTime = 1;
    static constexpr int kMaxPieces = 10;

    /// Starts listening to the stores; a second call does nothing.
    static void Initialization();
    /// Empties the first ready store now; the half-second tick's handler.
    static void Collect();
    /// Stores the hero stands by, destroyed ones included until the next collection drops them.
    static int ReachedCount();
    /// Forgets everything; for tests.
    static void Reset();

private:
    static void OnReached(Warehouse* warehouse);
    static void OnLeft(Warehouse* warehouse);
    static void CollectEquipment(Warehouse& store, int id, int count);
    static void CollectResource(Warehouse& store, int id, int count);
};

} // namespace game

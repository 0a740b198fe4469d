// The production queue of a crafting building: identical crafts of one item, made one after another on the wall
// clock, so that they go on while the game is closed.
#pragma once

#include <optional>
#include <tuple>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace game {

class Warehouse;

/// The queue's record.
struct CraftSave {
    static constexpr const char* SAVE_KEY = "CraftSave";

    /// Unix seconds (UnixTime::TimeSeconds) at which the craft now in production started.
    double PreviousCraftStartTime = 0;
    /// Crafts waiting or in production; 0 is an empty queue.
    int InQueueCount = 0;
    int CraftedObjectId = 0;
    int CountPerCraft = 0;

    static void Describe(engine::Type<CraftSave>& type);
};

/// What is being made: the item, the crafts queued and the seconds spent on the current one; zeros when idle.
struct CurrentCraftData {
    int itemId = 0;
    int queueCount = 0;
    float elapsedSeconds = 0;
};

/// Inert until Initialization. Every craft in the queue is of one item; another item waits for an empty queue.
/// Nothing is paid unless a request succeeds, and an empty price makes a craft free. Products go into the
/// warehouse, which keeps what fits.
class Craft final : public engine::Component {
public:
    static void Describe(engine::Type<Craft>& type);

    /// The craft time buildings set for the tutorial's first craft, seconds.
    static constexpr int TUTORIAL_CRAFT_TIME = 3;

    /// Raised after every completion with (item, units per craft, units made).
    engine::Event<int, int, int> OnCompleteCraft;
    /// Raised when a craft starts in an empty queue and when the next one starts after a completion.
    engine::Event<> OnStartNewCraft;
    /// Raised by each second tick that finds the queue busy.
    engine::Event<> OnCraftSecondTick;

    /// Once: keys (the building key; "CraftSave" is appended), timing, the warehouse (may be null), the record,
    /// then the catch-up for the time the game was closed.
    void Initialization(const SaveKeyPair& unitSaveKey, int craftTimeInSeconds, int maxCountInQueue,
                        Warehouse* warehouse);
    void SetMaxQueueCount(int count) { maxCountInQueue = count; }
    void SetCraftTime(int seconds) { craftTimeInSeconds = seconds; }
    int CraftTime() const { return craftTimeInSeconds; }
    int MaxCountInQueue() const { return maxCountInQueue; }

    /// The queue's length limit, lowered to what the warehouse could ever hold.
    int GetMaxAvailableQueueCount(int countPerCraft) const;
    /// Free places, lowered to the warehouse's free room; may be negative.
    int GetCurrentAvailableQueueCount(int craftId, int countPerCraft) const;
    /// 0 when idle.
    int GetCurrentCraftId() const;
    CurrentCraftData GetCurrentCraftData() const;
    bool CanTryCraftSomething(int craftId, int countPerCraft) const;
    /// The queue is at its limit and the warehouse has no room for another craft.
    bool IsFull(int craftId, int countPerCraft) const;
    bool TryCraftOne(int craftId, const std::optional<CostData>& craftCostData, int countPerCraft);
    bool TryCraft(int craftId, int craftCount, const std::optional<CostData>& craftCostData, int countPerCraft);
    /// Queues as many crafts as the queue, the warehouse and the stock allow.
    bool TryCraftFull(int craftId, const std::optional<CostData>& craftCostData, int countPerCraft);
    int GetAvailableFullCraftCount(int craftId, const std::optional<CostData>& craftCostData, int countPerCraft) const;
    /// The price of `craftCount` crafts, one entry per resource; nothing for an empty price.
    static std::optional<CostData> GetCraftCost(const std::optional<CostData>& craftCostData, int craftCount);
    std::optional<CostData> GetFullCraftCost(int craftId, const std::optional<CostData>& craftCostData,
                                             int countPerCraft) const;
    void AddToCraft(int craftId, int craftCount, int countPerCraft);
    /// Completes up to `count` crafts at once; the queue's clock restarts for the next one.
    void CompleteCraft(int count);
    /// The speed-up: false when the queue was empty.
    bool CompleteAllCrafts();
    /// Empties the queue; nothing is refunded or made.
    void StopAllCrafts();
    /// Completes what the wall clock says is done and keeps the progress of the next craft.
    void CalculateOffline();
    void Save();

    const CraftSave& Record() const { return save; }
    bool Initialized() const { return initialized; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void LoadSave();
    bool Pay(const std::optional<CostData>& price, int craftCount);

    SaveKeyPair saveKey;
    engine::Ref<Warehouse> warehouse;
    CraftSave save;
    int craftTimeInSeconds = 1;
    int maxCountInQueue = 1;
    bool initialized = false;
};

} // namespace game

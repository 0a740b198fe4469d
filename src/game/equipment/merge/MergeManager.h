// Three equal items make one better one: the player's choice, the rule of what comes out, and merge-all.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

/// One merge's result; made by the service and read by its listeners, never stored.
struct MergedData {
    int NewItemId = 0;
    int NewItemLevel = 0;
    int NewUniqueId = 0;
    /// The consumed items, in choice order.
    std::vector<int> MergedUniqueId;
    /// Gold given back for the levels of the consumed items; may be empty.
    CostData RefaundCostData;
};

/// Static; loads on first use. The choice lives in memory; only the scripted results already handed out are
/// saved, under "Merge".
class MergeManager {
public:
    struct MergeSave {
        static constexpr std::string_view SaveKey = "Merge";
        std::vector<int> MergeItems;

        static void Describe(engine::Type<MergeSave>& type);
    };

    static constexpr int MergeNeedCount = 3;
    static constexpr const char* kAnalyticsEvent = "MergeItem";

    static inline engine::Event<int> OnAddToMerge;
    static inline engine::Event<int> OnRemoveFromMerge;
    /// When a removal leaves the choice empty.
    static inline engine::Event<> OnResetMerge;
    /// Once a result, after it is owned and before the consumed items go.
    static inline engine::Event<const MergedData&> OnMergedOneItemData;
    /// Once at the end of every merge.
    static inline engine::Event<> OnMergedUpdate;

    static void Init();
    /// Ignored once three are chosen; ownership and likeness are the window's to keep sensible.
    static void AddToMerge(int uniqueId);
    static void RemoveFromMerge(int uniqueId);
    static const std::vector<int>& CurrentChoice();
    static bool CanMerge();
    static bool CanMergeAll();
    /// Common items always merge; others only with somewhere to merge to.
    static bool CorrectMergeData(int uniqueId);
    static void MergeOneItem();
    static void MergeAll();
    /// Replaces one weapon by another definition at the given level; the caller pays. Returns the new unique id.
    static int MergeWeapon(int uniqueId, int definitionId, int level);

    /// Gold for one consumed item of `level`: what raising it from level 1 cost, with the same level-2 threshold.
    static CostData RefundOf(int level);
    /// The definition merging `definitionId` makes; 0 when there is none to make.
    static int GetNewItemId(int definitionId);

    static void Save();
    static void ResetForTests();

private:
    static MergedData Merge(const std::vector<int>& choice);
    static void Cleanup();
    static void OnWindowType(WindowType type);
};

} // namespace game

// The player's one store of resources: a count per resource id, saved at every global save.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"
#include "game/core/analytics/ResourceAnalytic.h"

namespace game {

/// Static and alive for the whole run. Callers test with IsEnough before they Take: Take never refuses, it clamps
/// at zero. Events are raised on the caller's stack; a throwing listener stops the rest and reaches the caller
/// after the count has changed.
class Stock {
public:
    /// The save record.
    struct StockSave {
        static constexpr const char* SaveKey = "StockSave";
        /// Missing only in a damaged record, which then counts as no record.
        std::optional<engine::OrderedMap<int, int>> Resources;

        static void Describe(engine::Type<StockSave>& type);
    };

    /// What a new game starts holding, one each.
    static constexpr int kStartResources[] = {1042, 1044};

    /// Raised with (resource id, count) when an add or take asks for events.
    static inline engine::Event<int, int> OnAddResource;
    /// The requested count, also when less was held.
    static inline engine::Event<int, int> OnTakeResource;
    /// Raised from inside every raise of OnAddResource and OnTakeResource, never on its own.
    static inline engine::Event<> OnUpdateStock;

    /// Once, from the start-up sequence: loads the record and joins the save event.
    static void Initialization();

    /// Creates the entry at 0 first; the count is added unbounded. A `source` other than None is logged.
    static void Add(int resourceType, int count, GameAnalResType source = GameAnalResType::None,
                    const std::string& itemId = {}, bool needEvent = true);
    static void Add(const Cost& cost, GameAnalResType source = GameAnalResType::None, const std::string& itemId = {},
                    bool needEvent = true);
    /// Entry by entry, raising each entry's event right after it is applied.
    static void Add(const CostData& costData, GameAnalResType source = GameAnalResType::None,
                    const std::string& itemId = {}, bool needEvent = true);
    /// Clamps at 0; a resource never held is left alone: no entry, no log, no event.
    static void Take(int resourceType, int count, GameAnalResType source = GameAnalResType::None,
                     const std::string& itemId = {}, bool needEvent = true);
    static void Take(const Cost& cost, GameAnalResType source = GameAnalResType::None, const std::string& itemId = {},
                     bool needEvent = true);
    static void Take(const CostData& costData, GameAnalResType source = GameAnalResType::None,
                     const std::string& itemId = {}, bool needEvent = true);

    /// True for resource 0, or when the entry exists and holds `count`; never true for a resource never held.
    static bool IsEnough(int resourceType, int count);
    static bool IsEnough(const Cost& cost);
    /// Every entry enough; an empty list is enough.
    static bool IsEnough(const CostData& costData);
    /// 0 for a resource never held.
    static int GetCount(int resourceType);
    /// Whether the resource was ever held, whatever its count now.
    static bool Contains(int resourceType);

    /// Writes the record into the save store; the save event's handler.
    static void Save();
    /// Forgets the record and the subscriptions, as a restart does; for tests.
    static void ResetForTests();
};

} // namespace game

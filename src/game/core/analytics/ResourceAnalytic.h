// Where resources come from and where they go, merged between saves and sent as resource events.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Type.h"

namespace game {

/// The kind of game action behind a flow; sent as the member name, spelled as it stands.
ENGINE_ENUM(GameAnalResType, int, None = 0, CollectResource = 1, EnemyDeath = 2, changeResources = 3, OpenTile = 4,
            PlayerUpgrade = 5, QuestComplete = 6, PlayerActivity = 7, InAppPurchase = 8, Building = 9,
            offlineResources = 10, Arena = 11, Dungeon = 12, RewardedAd = 13, DefensiveBuilding = 14, Lab = 15);

/// The currency name sent; only Coin and Resource are produced.
ENGINE_ENUM(GameAnalCurrencyType, int, Coin = 0, rewardTicket = 1, Resource = 2, ad = 3, money = 4, levelPoint = 5,
            arenaPoint = 6);

/// Source: the player gains; Sink: the player pays.
ENGINE_ENUM(ResourceFlowType, int, Undefined = 0, Source = 1, Sink = 2);

struct ResourceEventData {
    ResourceFlowType FlowType = ResourceFlowType::Undefined;
    GameAnalCurrencyType CurrencyType = GameAnalCurrencyType::Coin;
    int Amount = 0;
    GameAnalResType ResourceItemType = GameAnalResType::None;
    std::string ItemId;

    /// Same currency, kind, flow and item; the amount does not count.
    bool IsMatch(const ResourceEventData& other) const;
};

/// Static queue, emptied and sent on every global save.
class ResourceAnalytic {
public:
    /// An empty item id becomes the resource id; resource 25 (gold) is reported as the currency Coin.
    static void AddEvent(int resourceType, int count, GameAnalResType source, const std::string& itemId,
                         bool isSinkEvent);
    /// Queues the record as it is.
    static void AddEvent(const ResourceEventData& data);
    /// The global save's handler: merges the queue and sends one resource event per merged record.
    static void OnSave();
    /// The queue merged by IsMatch in order of first appearance; empties the queue.
    static std::vector<ResourceEventData> GetMergedData();
};

} // namespace game

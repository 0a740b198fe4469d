// The one door through which the game reports what players do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Type.h"

namespace game {

/// None sends at once; Sum and Average collect the values in the analytics cache, sent every few minutes.
ENGINE_ENUM(AnalyticsCacheMergeType, int, None = 0, Sum = 1, Average = 2);

/// A parameter's value as it appears in the event id: a text, a whole number, a float, or missing.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::nullopt_t) {}
    AnalyticsValue(const char* text) : text_(text) {}
    AnalyticsValue(std::string text) : text_(std::move(text)) {}
    AnalyticsValue(std::string_view text) : text_(std::string(text)) {}
    AnalyticsValue(int number) : text_(std::to_string(number)) {}
    AnalyticsValue(std::int64_t number) : text_(std::to_string(number)) {}
    AnalyticsValue(float number);

    /// Missing values add nothing after their ":".
    const std::optional<std::string>& Text() const { return text_; }

private:
    std::optional<std::string> text_;
};

/// Parameters in insertion order, which is the order of their values in the event id.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// What the hero's death report needs from the fight: who dealt the last hit.
struct PlayerDeathReport {
    /// Tile id + "A" + unit id for a tile enemy ("12A3"), else "0".
    std::string killerUniqueId = "0";
    /// The hitter's entity id, when it has one.
    std::optional<int> killerId;
    /// The hitter object's name, used when it has no entity id.
    std::string killerObjectName;
    int questIndex = 0;
};

/// Static facade over the analytics port. Every report is a custom event whose id is its name and its parameter
/// values joined by ":". Reports go to two services: the publisher's (tagged "service" = "publisher", and only
/// carrying a value when it is not 0) and the general one ("service" = "game", always with the value).
class Analytics {
public:
    static constexpr float SEND_CACHED_ANALYTICS_DELAY_MINUTES = 4.0f;
    static constexpr float SendCheckBatteryMinutesNeedLeft = 5.0f;

    /// Once at boot: takes the battery baseline and sends whatever the cache kept from the previous run.
    static void Initialization();
    /// Never fails towards the caller. A merged event with value 0 counts as 1.
    static void CustomEvent(const std::string& eventName, const AnalyticsParameters& data = {}, float value = 0,
                            AnalyticsCacheMergeType mergeType = AnalyticsCacheMergeType::None);
    /// "name:value1:value2…"; parameter names are not part of it.
    static std::string EventId(std::string_view eventName, const AnalyticsParameters& data);

    /// Every 60 s of game time: flushes the cache every fourth minute and checks the battery every fifth.
    static void OnMinuteTick();
    /// Sends each merged total or mean once, emptying the cache.
    static void SendCachedEvents();
    /// Reports the battery drain per minute since initialisation, unless charging or above the baseline.
    static void CheckDeviceBattery();
    /// Percent per minute with at most two decimals and a point, trailing zeros dropped: 1 over 3 minutes is "0.33".
    static std::string BatteryPerMinute(float drop, double minutes);
    /// Reports a mean frame rate (merged as an average); nothing while it is 0.
    static void CheckDeviceFps(std::string_view triggerName, int meanFramesPerSecond);
    /// The start-up frame-rate probe's quality text ("Default" until a preset names another); sent with the
    /// device checks.
    static const std::string& QualitySetting();

    /// "quest_start:world:quest:index", in the current world.
    static void OnStartNewQuest(int questId, int questIndex);
    /// "quest_complete:world:quest:index", in the current world.
    static void OnCompleteQuest(int questId, int questIndex);
    /// Summed per upgrade name.
    static void OnPlayerUpgrade(int characteristicId);
    /// "open_tile"; the condition count is not reported.
    static void OpenNewTile(const std::string& tileId, int openTileNumber, const std::string& tileZoneName,
                            int tileConditionCount, float tileTimer);
    /// "create_building:building:resource:world".
    static void CreateBuilding(const std::string& buildingId, int resourceType);
    /// "travel:to:from", sent as travel starts.
    static void Travel(int travelWorldId);
    /// "Teleport:type", with ":checkpoint" only when it has a name.
    static void Teleport(const std::string& teleportType, const std::string& checkPointName);
    /// "RewardedVideo:placement:id:uid:additional".
    static void OnWatchRewardedAd(const std::string& placement, const std::string& id, const std::string& uid,
                                  const std::string& additional);
    /// Tells the publisher an ad was offered; nothing goes to the general service. The offer names what it is for
    /// as the watched report does, though only the placement travels.
    static void OnShowRewardedAd(const std::string& placement, const std::string& id, const std::string& uid,
                                 const std::string& additional);
    /// "app_install:installer", once the start-up probe has run.
    static void AppInstallSource();
    /// The publisher's level reports.
    static void OnStartLevel(int level);
    static void OnCompleteLevel(int level);
    /// The killer's name for death reports: a copy suffix such as " (3)" is dropped.
    static std::string KillerName(std::string_view objectName);
    /// "player_death:killer unique id[:killer id]:killer name:quest index".
    static void PlayerOnDeath(const PlayerDeathReport& report);
    /// Only for the quests that mark a stage of the journey: the equipped item ids (0 for an empty slot), in slot
    /// order, and the hero's characteristics (id, value).
    static void OnEquipedItemsCheck(int questId, const std::vector<int>& equippedItemIds,
                                    const std::vector<std::pair<int, float>>& characteristics);
    /// The same, read from the equipment slots and the hero; any failure on the way cancels the report.
    static void OnEquipedItemsCheck(int questId);
    static bool IsItemsCheckQuest(int questId);

    /// Minute ticks left until the next flush of the cache.
    static float MinutesToCacheFlush();
};

} // namespace game

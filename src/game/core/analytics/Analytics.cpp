/*
 * Turns game happenings into analytics records and decides when they leave. Most reports go
 * through CustomEvent, which folds the parameter values into one id and either sends it at once to
 * both services or merges it into the cache. Initialization sets the session's baselines and hooks
 * the quest, level, upgrade and minute events; the minute tick then drives the cache sending, the
 * battery report and the frame rate sample. A few reports skip that route and go to the publisher
 * service alone. Exceptions caught while sending are logged as warnings, so they do not reach the
 * gameplay code that raised the event.
 */
#include "game/core/analytics/Analytics.h"

#include <charconv>
#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/analytics/AnalyticsCache.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/FPSDisplay.h"
#include "game/core/device/FPSTest.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace game {

namespace {

constexpr float kBatteryPercent = 100.0f;
constexpr double kSecondsPerMinute = 60.0;
constexpr float kFpsSampleSeconds = 5;
constexpr std::string_view kMinuteFpsName = "CheckFpsPerMin";

// Holds two separate countdowns in minutes, one for the cache and one for the battery check,
// beside the baselines that battery drain is measured from.
struct State {
    float leftMinutesToSendCachedAnalytics = Analytics::SEND_CACHED_ANALYTICS_DELAY_MINUTES;
    float startBattery = 0;
    double startSessionTime = 0;
    float leftMin = Analytics::SendCheckBatteryMinutesNeedLeft;
};

State* state = nullptr;

// Created on first use, so a countdown can be read before Initialization has run; until then it
// shows the full delay.
State& GetState() {
    if (!state) state = new State();
    return *state;
}

// Rounds to the given decimals, then trims what adds nothing: with two decimals 0.5 goes from
// "0.50" to "0.5", and 2 from "2.00" to "2".
std::string ShortDecimal(double number, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr - buffer);
    // Without a decimal point the zeros are significant: trimming would turn "100" into "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Step three of the route: both services hear an immediate event in this order.
void SendNow(const std::string& eventId, float value) {
    // For a value of 0 the publisher's record carries no value at all, while the game's record
    // carries the 0.
    engine::AnalyticsRecord publisher{eventId, {{"service", "publisher"}}, std::nullopt};
    if (value != 0) publisher.value = value;
    engine::AnalyticsPort::Send(publisher);
    engine::AnalyticsPort::Send({eventId, {{"service", "game"}}, value});
}

// Reaches the publisher service only and never touches the cache. The service parameter is put in
// front of the caller's own.
void SendPublisher(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    try {
        parameters.insert(parameters.begin(), {"service", "publisher"});
        engine::AnalyticsPort::Send({std::move(name), std::move(parameters), std::nullopt});
    } catch (const std::exception& failure) {
        engine::Log::Warning("analytics: {}", failure.what());
    }
}

// Runs when the sampling delay set by the minute tick is over, and reads the mean gathered by
// then.
void CheckFpsPerMinute() { Analytics::CheckDeviceFps(kMinuteFpsName, FPSDisplay::GetFPS().mean); }

void QuestStarted(const QuestData& quest, int index) { Analytics::OnStartNewQuest(quest.QuestId, index); }

// The equipment check goes out before the completion event, and does nothing for quests that are
// not on its list.
void QuestCompleted(const QuestData& quest, int index) {
    Analytics::OnEquipedItemsCheck(quest.QuestId);
    Analytics::OnCompleteQuest(quest.QuestId, index);
}

void LevelStarted() { Analytics::OnStartLevel(LevelsManager::CurrentLevel()); }

void LevelCompleted() { Analytics::OnCompleteLevel(LevelsManager::CurrentLevel()); }

template <class Event, class Listener>
void SubscribeOnce(Event& event, Listener listener) {
    // Removing first makes a repeated Initialization harmless: the listener ends up attached once,
    // not twice. This relies on passing the same plain function each time, as a fresh lambda could
    // not be matched.
    event.Remove(listener);
    event.Add(listener);
}

} // namespace

// Writes the shortest text that reads back as the same float, independent of locale: 0.1f becomes
// "0.1", not "0.100000001".
AnalyticsValue::AnalyticsValue(float number) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    text_ = std::string(buffer, result.ptr - buffer);
}

// Running it again starts a new session: the battery level, the start time and both countdowns are
// set afresh.
void Analytics::Initialization() {
    State& s = GetState();
    s.startBattery = engine::Device::BatteryLevel() * kBatteryPercent;
    s.startSessionTime = engine::Clock::UtcSeconds();
    s.leftMin = SendCheckBatteryMinutesNeedLeft;
    s.leftMinutesToSendCachedAnalytics = SEND_CACHED_ANALYTICS_DELAY_MINUTES;
    // The quest manager starts here at the latest, so that every save holds its record.
    QuestManager::Initialization();
    SubscribeOnce(QuestManager::OnCompleteQuest, &QuestCompleted);
    SubscribeOnce(QuestManager::OnStartNewQuest, &QuestStarted);
    SubscribeOnce(FrameUpdateEvent::OnMinuteTick, &Analytics::OnMinuteTick);
    SubscribeOnce(TrainManager::OnStartLevel, &LevelStarted);
    SubscribeOnce(TrainManager::OnCompleteLevel, &LevelCompleted);
    SubscribeOnce(UpgradesManager::OnUpgrade, &Analytics::OnPlayerUpgrade);
    // Sends what the cache already holds now, without waiting for the first countdown.
    SendCachedEvents();
}

// Only values enter the id, joined by colons: quest_start with world 1, quest 12 and index 3
// becomes "quest_start:1:12:3". The order of parameters is therefore part of the format, and
// reordering them at a call changes what each segment means.
std::string Analytics::EventId(std::string_view eventName, const AnalyticsParameters& data) {
    std::string id(eventName);
    for (const auto& [name, value] : data) {
        id += ':';
        // A value without text still leaves its colon, so the segments after it keep their
        // positions.
        if (value.Text()) id += *value.Text();
    }
    return id;
}

void Analytics::CustomEvent(const std::string& eventName, const AnalyticsParameters& data, float value,
                            AnalyticsCacheMergeType mergeType) {
    try {
        const std::string id = EventId(eventName, data);
        // A cached event with value 0 is stored as 1, so an event that carries no number still
        // counts as one occurrence. An immediate event passes its 0 on unchanged.
        if (mergeType != AnalyticsCacheMergeType::None)
            AnalyticsCache::AddEvent(id, value == 0 ? 1.0f : value, mergeType);
        else
            SendNow(id, value);
    } catch (const std::exception& failure) {
        engine::Log::Warning("analytics event {} was not sent: {}", eventName, failure.what());
    }
}

void Analytics::SendCachedEvents() {
    try {
        for (const auto& [id, value] : AnalyticsCache::GetAll()) SendNow(id, value);
    } catch (const std::exception& failure) {
        engine::Log::Warning("cached analytics were not sent: {}", failure.what());
    }
}

// Cache and battery come before the train check on purpose of order: both must keep running while
// the player is in the train, and only the frame rate sample is skipped there.
void Analytics::OnMinuteTick() {
    State& s = GetState();
    s.leftMinutesToSendCachedAnalytics -= 1;
    if (s.leftMinutesToSendCachedAnalytics <= 0) {
        s.leftMinutesToSendCachedAnalytics = SEND_CACHED_ANALYTICS_DELAY_MINUTES;
        SendCachedEvents();
    }
    s.leftMin -= 1;
    if (s.leftMin <= 0) {
        CheckDeviceBattery();
        s.leftMin = SendCheckBatteryMinutesNeedLeft;
    }
    // The train's cab is drawn close up and says nothing of how the station runs.
    if (TrainPlayerImmortal::IsInTrain) return;
    // Sampling starts now and is read kFpsSampleSeconds later, so the reported mean covers those
    // seconds and not the whole minute.
    FPSDisplay::StartWriteFPS();
    DelayCallManager::DelayCall(&CheckFpsPerMinute, kFpsSampleSeconds);
}

float Analytics::MinutesToCacheFlush() { return GetState().leftMinutesToSendCachedAnalytics; }

void Analytics::CheckDeviceBattery() {
    State& s = GetState();
    if (engine::Device::IsCharging()) return;
    const float level = engine::Device::BatteryLevel() * kBatteryPercent;
    // A level above the baseline means the device gained charge since the baseline was taken. The
    // higher level becomes the new baseline and nothing is reported this time.
    if (level > s.startBattery) {
        s.startBattery = level;
        return;
    }
    const double minutes = (engine::Clock::UtcSeconds() - s.startSessionTime) / kSecondsPerMinute;
    // Guards the division, and also covers a device clock that was set back behind the session's
    // start.
    if (minutes <= 0) return;
    CustomEvent("CheckDeviceBattery", {{"QualitySetting", QualitySetting()},
                                       {"BatteryPerMin", BatteryPerMinute(s.startBattery - level, minutes)}});
}

// A drop from 80 to 74 percent over 40 minutes gives 6 / 40, so "0.15"; no drop at all gives "0".
std::string Analytics::BatteryPerMinute(float drop, double minutes) { return ShortDecimal(drop / minutes, 2); }

void Analytics::CheckDeviceFps(std::string_view triggerName, int meanFramesPerSecond) {
    // A mean of 0 must stop here: CustomEvent would cache it as 1 and pull the average down. Since
    // quality and trigger name are part of the id, each pair of them is averaged on its own.
    if (meanFramesPerSecond == 0) return;
    CustomEvent("CheckDeviceFps", {{"QualitySetting", QualitySetting()}, {"TriggerName", triggerName}},
                static_cast<float>(meanFramesPerSecond), AnalyticsCacheMergeType::Average);
}

const std::string& Analytics::QualitySetting() { return FPSTest::QualitySetting(); }

void Analytics::OnStartNewQuest(int questId, int questIndex) {
    CustomEvent("quest_start", {{"worldId", GameManager::WorldId}, {"questId", questId}, {"questIndex", questIndex}});
}

void Analytics::OnCompleteQuest(int questId, int questIndex) {
    CustomEvent("quest_complete",
                {{"worldId", GameManager::WorldId}, {"questId", questId}, {"questIndex", questIndex}});
}

void Analytics::OnPlayerUpgrade(int characteristicId) {
    const EntityData* characteristic = EntitiesDataManager::GetEntity(characteristicId);
    // Adds 1 to a cached sum per upgrade, so the number under the id counts upgrades. An id
    // without an entity is counted under an empty name.
    CustomEvent("Upgrade", {{"Upgrade_name", characteristic ? characteristic->ItemNameShort : std::string()}}, 1,
                AnalyticsCacheMergeType::Sum);
}

void Analytics::OpenNewTile(const std::string& tileId, int openTileNumber, const std::string& tileZoneName,
                            int /*tileConditionCount*/, float tileTimer) {
    CustomEvent(
        "open_tile",
        {{"tileId", tileId}, {"openTileNumber", openTileNumber}, {"tileName", tileZoneName}, {"tileTimer", tileTimer}});
}

void Analytics::CreateBuilding(const std::string& buildingId, int resourceType) {
    CustomEvent("create_building",
                {{"buildingId", buildingId}, {"resourceType", resourceType}, {"worldId", GameManager::WorldId}});
}

void Analytics::Travel(int travelWorldId) {
    CustomEvent("travel", {{"travelWorldId", travelWorldId}, {"worldId", GameManager::WorldId}});
}

void Analytics::Teleport(const std::string& teleportType, const std::string& checkPointName) {
    AnalyticsParameters data{{"TeleportType", teleportType}};
    // Left out rather than sent empty, so a teleport without a checkpoint has an id of two
    // segments instead of three.
    if (!checkPointName.empty()) data.emplace_back("CheckPointName", checkPointName);
    CustomEvent("Teleport", data);
}

void Analytics::OnWatchRewardedAd(const std::string& placement, const std::string& id, const std::string& uid,
                                  const std::string& additional) {
    CustomEvent("RewardedVideo", {{"Name", placement}, {"Id", id}, {"Uid", uid}, {"Additional", additional}});
}

// A shown offer goes only to the publisher and carries just the placement; a watched one takes the
// CustomEvent route with all its details.
void Analytics::OnShowRewardedAd(const std::string& placement, const std::string&, const std::string&,
                                 const std::string&) {
    SendPublisher("rewarded_suggested", {{"placement", placement}, {"type", "default"}});
}

void Analytics::AppInstallSource() { CustomEvent("app_install", {{"source", engine::Device::InstallerName()}}); }

void Analytics::OnStartLevel(int level) { SendPublisher("level_started", {{"level", std::to_string(level)}}); }

void Analytics::OnCompleteLevel(int level) { SendPublisher("level_completed", {{"level", std::to_string(level)}}); }

// The killer's name comes from the object's name only when there is no killer id. With an id, the
// entity's short name is used, and an id without an entity gives an empty name. The id also adds a
// segment, so the event has four parameters with it and three without.
void Analytics::PlayerOnDeath(const PlayerDeathReport& report) {
    AnalyticsParameters data{{"killerUniqueId", report.killerUniqueId}};
    std::string name = KillerName(report.killerObjectName);
    if (report.killerId) {
        data.emplace_back("KillerId", *report.killerId);
        const EntityData* killer = EntitiesDataManager::GetEntity(*report.killerId);
        name = killer ? killer->ItemNameShort : std::string();
    }
    data.emplace_back("killerName", name);
    data.emplace_back("QuestIndex", report.questIndex);
    CustomEvent("player_death", data);
}

// Packs both lists into text with a comma after each entry, the last included: items 12, 0 and 7
// become "12,0,7,", and characteristic 3 at 1.5 becomes "3_1.5,". Reading the text through * is
// valid because a value built from a number holds one.
void Analytics::OnEquipedItemsCheck(int questId, const std::vector<int>& equippedItemIds,
                                    const std::vector<std::pair<int, float>>& characteristics) {
    if (!IsItemsCheckQuest(questId)) return;
    std::string ids;
    for (int id : equippedItemIds) ids += std::to_string(id) + ",";
    std::string values;
    for (const auto& [id, value] : characteristics)
        values += std::to_string(id) + "_" + *AnalyticsValue(value).Text() + ",";
    CustomEvent("InventoryItemsCheck", {{"QuestId", questId}, {"Ids", ids}, {"Characteristics", values}});
}

void Analytics::OnEquipedItemsCheck(int questId) {
    // Asked here as well as in the other overload, so that inventory and hero are not read for a
    // quest that reports nothing.
    if (!IsItemsCheckQuest(questId)) return;
    // Gathering happens before CustomEvent and so outside its own catch, hence this one.
    try {
        std::vector<int> items;
        // A slot whose unique id is 0 is listed as 0 without a lookup, so the items after it keep
        // their place.
        for (const auto& [slot, uniqueId] : InventoryEquipmentManager::GetInventoryEquipedItemsDva())
            items.push_back(uniqueId == 0 ? 0 : InventoryManager::GetInventoryItemId(uniqueId));
        std::vector<std::pair<int, float>> characteristics;
        // Without a hero or its characteristics the list stays empty and the items are still
        // reported.
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            if (Characteristics* stats = hero->GetObject().Get<Characteristics>())
                for (const auto& [id, value] : stats->GetAllCharacteristics()) characteristics.emplace_back(id, value);
        OnEquipedItemsCheck(questId, items, characteristics);
    } catch (const std::exception& failure) {
        engine::Log::Warning("the equipment check of quest {} was not sent: {}", questId, failure.what());
    }
}

bool Analytics::IsItemsCheckQuest(int questId) {
    constexpr int kCheckedQuests[] = {99, 106, 180, 259, 288, 311, 325};
    return std::find(std::begin(kCheckedQuests), std::end(kCheckedQuests), questId) != std::end(kCheckedQuests);
}

// Cuts the name at its first bracket and drops the one character before it, the space: in "Wolf
// (Clone)" the bracket is at 5, so the first 4 characters give "Wolf".
std::string Analytics::KillerName(std::string_view objectName) {
    const std::size_t bracket = objectName.find('(');
    if (bracket == std::string_view::npos) return std::string(objectName);
    // Returning here keeps the unsigned subtraction below from wrapping round, which would return
    // the whole name.
    if (bracket == 0) return {};
    return std::string(objectName.substr(0, bracket - 1));
}

} // namespace game

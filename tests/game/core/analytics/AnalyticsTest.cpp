/*
 * Checks what analytics sends to its port, when it sends it and under what names. Some events go
 * out at once, some are merged in a cache until a timed flush, and resource flows wait for the
 * next save. The port's list of sent records is shared by the whole process and keeps growing, so
 * the fixture holds an index of how far it has read and compares just the new records. The cache
 * is also taken through a save and reload, and the boot wiring is driven by raising the game's own
 * events.
 */
#include <gtest/gtest.h>

#include <span>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/analytics/AnalyticsCache.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace {

using game::Analytics;
using game::AnalyticsCache;
using game::AnalyticsCacheMergeType;

struct Sent {
    std::string service;
    std::string name;
    // An absent value and 0.0 compare as different, and the tests need this: for an event without
    // a value one service gets none and the other gets 0.
    std::optional<double> value;
    friend bool operator==(const Sent&, const Sent&) = default;
};

class AnalyticsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        // The cache is dropped after the store, so whatever it loads next comes from the fresh
        // folder.
        AnalyticsCache::Reset();
        // Resource flows an earlier test queued go out before this test starts counting.
        game::ResourceAnalytic::OnSave();
        from = engine::AnalyticsPort::Sent().size();
    }

    /// What reached the port since the last call, as (service, name, value).
    std::vector<Sent> Take() {
        std::vector<Sent> out;
        const auto& sent = engine::AnalyticsPort::Sent();
        // Moves the shared index forward, so a record is returned by one call and not again. The
        // service's name is read from the first parameter, and `at` throws if a record has none.
        for (; from < sent.size(); ++from)
            out.push_back({sent[from].parameters.at(0).second, sent[from].name, sent[from].value});
        return out;
    }
    // Takes all new records and drops those that do not match, so a later Take cannot find them.
    // Use Take when the other service matters as well.
    std::vector<Sent> TakeGame(std::string_view prefix = "") {
        std::vector<Sent> out;
        for (Sent& sent : Take())
            if (sent.service == "game" && sent.name.starts_with(prefix)) out.push_back(std::move(sent));
        return out;
    }

    std::size_t from = 0;
};

TEST_F(AnalyticsTest, EventIdsJoinParameterValuesAndImmediateEventsReachBothServices) {
    game::GameManager::WorldId = 2;
    Analytics::OnCompleteQuest(12, 3);
    Analytics::CustomEvent("bare");
    // A parameter without a value keeps its place in the id, hence the colon at the end of
    // "gap:x:". The empty second argument of Teleport below adds no place at all.
    Analytics::CustomEvent("gap", {{"a", "x"}, {"missing", std::nullopt}}, 2.5f);
    Analytics::Teleport("TeleportBase", "");
    EXPECT_EQ(Take(), (std::vector<Sent>{{"publisher", "quest_complete:2:12:3", std::nullopt},
                                         {"game", "quest_complete:2:12:3", 0.0},
                                         {"publisher", "bare", std::nullopt},
                                         {"game", "bare", 0.0},
                                         {"publisher", "gap:x:", 2.5},
                                         {"game", "gap:x:", 2.5},
                                         {"publisher", "Teleport:TeleportBase", std::nullopt},
                                         {"game", "Teleport:TeleportBase", 0.0}}));
    // The drop is divided by the minutes and written with at most two decimals and no zeros at the
    // end: 10 / 4 gives "2.5", 2 / 3 rounds up to "0.67" and 0.004 / 1 rounds down to "0".
    const std::tuple<float, double, const char*> drains[] = {{1, 3, "0.33"}, {10, 4, "2.5"}, {6, 3, "2"},
                                                             {0, 5, "0"},    {2, 3, "0.67"}, {0.004f, 1, "0"}};
    for (const auto& [drop, minutes, text] : drains) EXPECT_EQ(Analytics::BatteryPerMinute(drop, minutes), text);
    // The name is cut at the bracket along with the space before it, so numbered copies of one
    // enemy share a name. If nothing stands before the bracket, the result is empty.
    EXPECT_EQ(Analytics::KillerName("Zombie (3)"), "Zombie");
    EXPECT_EQ(Analytics::KillerName("(Clone)"), "");
    EXPECT_EQ(Analytics::KillerName("Boss"), "Boss");
}

TEST_F(AnalyticsTest, CacheSumsAndAveragesUntilTheFlush) {
    for (float fps : {30.0f, 40.0f, 50.0f}) AnalyticsCache::AddEvent("fps", fps, AnalyticsCacheMergeType::Average);
    AnalyticsCache::AddEvent("craft", 1, AnalyticsCacheMergeType::Sum);
    AnalyticsCache::AddEvent("craft", 1, AnalyticsCacheMergeType::Sum);
    // A Sum addition joins the total but not the divisor: (10 + 20 + 30) / 2 gives 30, where
    // counting all three would give 20. For "fps" all three count, so 120 / 3 gives 40.
    AnalyticsCache::AddEvent("mixed", 10, AnalyticsCacheMergeType::Sum);
    AnalyticsCache::AddEvent("mixed", 20, AnalyticsCacheMergeType::Average);
    AnalyticsCache::AddEvent("mixed", 30, AnalyticsCacheMergeType::Average);
    // A merged event with a value of 0 adds 1, so events without an amount are still counted.
    Analytics::CustomEvent("zero", {}, 0, AnalyticsCacheMergeType::Sum);
    EXPECT_TRUE(Take().empty()) << "merged events wait for the flush";

    // Totals survive a restart through the save store.
    AnalyticsCache::Save();
    game::SaveLoadDataManager::Save("QuestManagerSave", "[]");
    game::SaveLoadDataManager::SaveAll(true);
    // Dropping both the store and the cache stands for a restart: the totals read below can come
    // from the saved file alone.
    game::SaveLoadDataManager::Reset();
    AnalyticsCache::Reset();

    // Reading the totals also closes the batch. The checks below find both maps empty and the id
    // at 1, in the cache and in the preferences.
    const auto all = AnalyticsCache::GetAll();
    EXPECT_EQ(all.At("fps"), 40.0f);
    EXPECT_EQ(all.At("craft"), 2.0f);
    EXPECT_EQ(all.At("mixed"), 30.0f) << "the divisor counts only the Average additions";
    EXPECT_EQ(all.At("zero"), 1.0f);
    EXPECT_TRUE(AnalyticsCache::Current().events.Empty());
    EXPECT_TRUE(AnalyticsCache::Current().averageEventsCount.Empty());
    EXPECT_EQ(AnalyticsCache::Current().id, 1);
    EXPECT_EQ(engine::Preferences::GetInt("AnalyticsCacheID"), 1);

    // This record has a total of 2 and no counts. The Average addition makes the total 6 and the
    // count 1, so the result is 6 / 1; the loaded 2 does not count towards the divisor.
    game::SaveLoadDataManager::Save("AnalyticsCache", R"({"events":{"a":2},"id":4})");
    AnalyticsCache::Reset();
    AnalyticsCache::AddEvent("a", 4, AnalyticsCacheMergeType::Average);
    EXPECT_EQ(AnalyticsCache::GetAll().At("a"), 6.0f) << "a record without counts loads with an empty map";
}

TEST_F(AnalyticsTest, CachedEventsGoOutEveryFourMinutesOfPlay) {
    AnalyticsCache::AddEvent("from last run", 3, AnalyticsCacheMergeType::Sum);
    Analytics::Initialization();
    EXPECT_EQ(TakeGame(), (std::vector<Sent>{{"game", "from last run", 3.0}})) << "flushed once at start";

    Analytics::CustomEvent("Craft", {{"id", 5}}, 2, AnalyticsCacheMergeType::Sum);
    Analytics::CustomEvent("Craft", {{"id", 5}}, 3, AnalyticsCacheMergeType::Sum);
    // 546 frames of a third of a second make 182 s, just past the third minute. The 180 frames
    // after the check add 60 s and pass the fourth, when the two additions go out as one event of
    // 2 + 3 = 5.
    test::Frames(3 * 60 * 3 + 6, 1.0f / 3.0f);
    EXPECT_TRUE(TakeGame("Craft").empty()) << "three minutes";
    test::Frames(60 * 3, 1.0f / 3.0f);
    EXPECT_EQ(TakeGame("Craft"), (std::vector<Sent>{{"game", "Craft:5", 5.0}}));
    // The countdown is back at its full length after the flush.
    EXPECT_EQ(Analytics::MinutesToCacheFlush(), 4.0f);
}

TEST_F(AnalyticsTest, ResourceFlowsMergeBetweenSaves) {
    using game::GameAnalResType;
    // The last argument separates gains from spending. The two gains merge to 15, while the 4
    // spent on the same resource for the same reason stays a report of its own.
    game::ResourceAnalytic::AddEvent(game::StaticIds::Gold, 10, GameAnalResType::CollectResource, "", false);
    game::ResourceAnalytic::AddEvent(game::StaticIds::Gold, 5, GameAnalResType::CollectResource, "", false);
    game::ResourceAnalytic::AddEvent(game::StaticIds::Gold, 4, GameAnalResType::CollectResource, "", true);
    game::ResourceAnalytic::AddEvent(game::StaticIds::Wood, 3, GameAnalResType::None, "", true);
    game::ApplicationLoader::SaveEvent.RaiseGuarded();

    std::vector<std::string> reports;
    const auto& sent = engine::AnalyticsPort::Sent();
    // Reads the new records without moving `from`, because the reports need parameters that Take
    // leaves out.
    for (const auto& record : std::span(sent).subspan(from)) {
        if (record.name != "resource") continue;
        std::string report;
        // Starts at 1 to skip the service's name. A record without a value would show as -1, which
        // matches none of the expected reports.
        for (std::size_t i = 1; i < record.parameters.size(); ++i) report += record.parameters[i].second + " ";
        reports.push_back(report + std::to_string(static_cast<int>(record.value.value_or(-1))));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"Source Coin CollectResource 25 15", "Sink Coin CollectResource 25 4",
                                                 "Sink Resource None 7 3"}));
    // Skips what has just been read by hand, so Take below sees what the second save sent and
    // nothing older.
    from = engine::AnalyticsPort::Sent().size();
    game::ApplicationLoader::SaveEvent.RaiseGuarded();
    for (const Sent& sent : Take()) EXPECT_NE(sent.name, "resource") << "an empty queue sends nothing";
}

} // namespace

namespace {

TEST_F(AnalyticsTest, DeathAndEquipmentReports) {
    game::EntitiesDataManager::Reset(true);
    game::EntityData zombie;
    zombie.Id = 3001;
    zombie.ItemNameShort = "Zombie";
    game::EntitiesDataManager::AddEntity(zombie);
    Analytics::PlayerOnDeath({"12A3", 3001, "Zombie (2)", 7});
    // A death without an entity id leaves that part out of the event's name altogether, so this
    // name has one part fewer than the one before.
    Analytics::PlayerOnDeath({"0", std::nullopt, "Falling rock (1)", 7});
    // This call sends nothing, and the list below holds just the report for 311. There each item
    // is followed by a comma, and each pair is written as key, underscore, value, so {3, 1.5}
    // becomes "3_1.5,".
    Analytics::OnEquipedItemsCheck(100, {5}, {});
    Analytics::OnEquipedItemsCheck(311, {5, 0}, {{1, 3}, {3, 1.5f}});
    EXPECT_EQ(TakeGame(), (std::vector<Sent>{{"game", "player_death:12A3:3001:Zombie:7", 0.0},
                                             {"game", "player_death:0:Falling rock:7", 0.0},
                                             {"game", "InventoryItemsCheck:311:5,0,:1_3,3_1.5,", 0.0}}));
}

} // namespace

namespace {

// The boot's one initialisation wires the quest chain and the train's levels, once however often it runs; the
// minute's frame-rate sample names the probe's quality and is skipped aboard the train.
TEST_F(AnalyticsTest, QuestsLevelsAndTheMinuteSampleReportOnTheirOwn) {
    Analytics::Initialization();
    // A second initialisation that subscribed again would put each name into the list below twice.
    // The Take that follows throws away what starting up sent.
    Analytics::Initialization();
    Take();
    game::QuestData quest;
    quest.QuestId = 12;
    game::QuestManager::OnStartNewQuest.Raise(quest, 3);
    game::QuestManager::OnCompleteQuest.Raise(quest, 3);
    game::TrainManager::OnStartLevel.Raise();
    game::TrainManager::OnCompleteLevel.Raise();
    std::vector<std::string> names;
    for (const Sent& sent : Take())
        if (sent.service == "game" || sent.name.starts_with("level")) names.push_back(sent.name);
    EXPECT_EQ(names, (std::vector<std::string>{"quest_start:0:12:3", "quest_complete:0:12:3", "level_started",
                                               "level_completed"}));

    for (bool aboard : {true, false}) {
        game::TrainPlayerImmortal::IsInTrain = aboard;
        // Empties the cache in each pass, so whatever is found afterwards was sampled in that
        // pass.
        AnalyticsCache::ClearAll();
        Analytics::OnMinuteTick();
        // The sample is gathered over time, not in the tick itself, so the test plays 6 s at 30
        // frames a second before it looks.
        test::Frames(6 * 30, 1.0f / 30.0f);
        const auto cached = AnalyticsCache::GetAll();
        if (aboard) {
            EXPECT_TRUE(cached.Empty()) << "no sample in the train";
        } else {
            ASSERT_EQ(cached.Size(), 1u);
            EXPECT_EQ(cached.begin()->first, "CheckDeviceFps:Default:CheckFpsPerMin");
        }
    }
    game::TrainPlayerImmortal::IsInTrain = false;
}

} // namespace

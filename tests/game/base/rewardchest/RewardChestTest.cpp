/*
 * Drives a chest station through its cycle: a chest leaves Stock when opening starts, its timer
 * runs on the held clock, and the reward enters Stock once the hero is in the zone. The tests call
 * StartOpenChest, SpeedUp and the zone callbacks directly, with clock shifts in between, and read
 * the result from Stock and the station's Record. Restart saves, removes the station and builds a
 * new one, so a chest in progress has to come back from the saved record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "../BaseFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/base/rewardchest/FastRewardChest.h"
#include "game/core/data/StaticIds.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"

namespace {

using game::FastRewardChest;
using game::StaticIds;

class RewardChestTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // The port keeps every record of the run; this test counts its own.
        sentBefore = engine::AnalyticsPort::Sent().size();
        engine::Clock::Hold(1'800'000'000);
        for (int id : {StaticIds::Gem, StaticIds::Wood, StaticIds::Gold, StaticIds::Crystal,
                       FastRewardChest::kChestSmall, FastRewardChest::kChestMedium, FastRewardChest::kChestLarge}) {
            Define(id, game::EntityType::Resource);
        }
        promo = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
    }
    FastRewardChest& Make() {
        engine::Object& object = engine::Object::Create("Chest station");
        auto& zone = engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        auto& bar = object.Add<game::PlayerActionWithProgressBar>();
        FastRewardChest& station = object.Add<FastRewardChest>();
        station.TempSaveId = "Junction";
        station.activeZonePlayerTrigger = &zone;
        station.actionProgressBar = &bar;
        // The zone, the bar and the save id are set before this first frame, so the station starts
        // with them. The id is the same for each build, which lets a rebuilt station find its
        // record.
        test::Frames(1);
        return station;
    }
    // Takes the pointer by reference because the old station is destroyed here; any other pointer
    // or reference to it is dead afterwards.
    void Restart(FastRewardChest*& station) {
        SaveAndRestart();
        engine::Object::DestroyImmediate(station->GetObject());
        test::Frames(1);
        station = &Make();
    }
    static inline std::size_t sentBefore = 0;
    static int Sent(std::string_view name) {
        int found = 0;
        const auto& sent = engine::AnalyticsPort::Sent();
        // The offset is capped at the list's size because a subspan starting past the end is
        // undefined. A list shorter than before gives an empty span and a count of 0.
        for (const auto& record : std::span(sent).subspan(std::min(sentBefore, sent.size()))) {
            // A record counts only with the pair service and game among its parameters, so the
            // same event recorded for another service does not raise the number.
            const bool game =
                std::find(record.parameters.begin(), record.parameters.end(),
                          std::pair<std::string, std::string>{"service", "game"}) != record.parameters.end();
            if (game && record.name == name) ++found;
        }
        return found;
    }
    engine::Object* promo = nullptr;
};

TEST_F(RewardChestTest, TheBestChestGoesInAndTheRewardWaitsForTheHeroAcrossARestart) {
    game::Stock::Add(FastRewardChest::kChestSmall, 1);
    game::Stock::Add(FastRewardChest::kChestLarge, 1);
    FastRewardChest* station = &Make();
    station->StartOpenChest();
    EXPECT_EQ(station->Record().ChestId, FastRewardChest::kChestLarge);
    EXPECT_EQ(game::Stock::GetCount(FastRewardChest::kChestLarge), 0);
    EXPECT_EQ(game::Stock::GetCount(FastRewardChest::kChestSmall), 1);
    station->StartOpenChest();
    EXPECT_EQ(game::Stock::GetCount(FastRewardChest::kChestSmall), 1) << "one chest opens at a time";
    EXPECT_EQ(Sent("FastRewardChest:1013"), 1);

    // Longer than the large chest needs, so it has finished before the restart.
    engine::Clock::Shift(3700);
    // The hero is away, so a marker is asked for; this test has no interface to hold it.
    engine::Log::ExpectErrors(1);
    Restart(station);
    EXPECT_TRUE(station->IsCraftReady());
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 0);
    station->OnZoneEnter();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 1500);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 1000);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 4);
    EXPECT_EQ(station->Record().ChestId, 0);
    // Leaving and entering again gives the station a second chance to pay, but with ChestId at 0
    // it is empty and adds nothing.
    station->OnZoneExit();
    station->OnZoneEnter();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 1500) << "the reward is taken once";
    EXPECT_EQ(Sent("FastRewardChest:1013"), 2) << "one start and one take";
}

TEST_F(RewardChestTest, AChestFinishedByAnAdAndSavedLoadsReadyInsteadOfEmpty) {
    game::Stock::Add(FastRewardChest::kChestSmall, 2);
    FastRewardChest* station = &Make();
    station->StartOpenChest();
    station->SpeedUp();
    // A start time of 0 beside a chest id means finished, not empty: ChestId tells whether the
    // station holds something.
    EXPECT_EQ(station->Record().StartTime, 0);
    EXPECT_EQ(station->Record().ChestId, FastRewardChest::kChestSmall);
    engine::Log::ExpectErrors(1);
    Restart(station);
    EXPECT_TRUE(station->IsCraftReady());
    station->StartOpenChest();
    EXPECT_EQ(game::Stock::GetCount(FastRewardChest::kChestSmall), 1) << "the ready chest is not overwritten";
    station->OnZoneEnter();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 250);
}

TEST_F(RewardChestTest, TakingTheRewardInTheZoneClosesTheAdOffer) {
    game::Stock::Add(FastRewardChest::kChestSmall, 1);
    FastRewardChest& station = Make();
    // The hero is inside before the chest starts, so no later entry can trigger the payment; the
    // frames after the clock shift have to do it.
    station.OnZoneEnter();
    station.StartOpenChest();
    auto* window = game::RewardAdWorldPromoWindowController::Instance();
    test::Frames(20);
    EXPECT_TRUE(window->IsWindowOpen());
    EXPECT_TRUE(promo->Find("Panel/Buttons/AdOne")->ActiveInHierarchy());
    engine::Clock::Shift(601);
    test::Frames(2);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 250);
    EXPECT_FALSE(window->IsWindowOpen());
    EXPECT_FALSE(promo->Find("Panel/Buttons/AdOne")->ActiveInHierarchy());
}

} // namespace

/*
 * Uses up and brings back a FastRewardBooster, checking after each step whether it is shown. Make
 * wires a booster under a tile, WatchTheAd enters its zone and presses the ad button of the promo
 * window made in SetUp, and the tests then pass time by frames, by the held clock or by raising
 * the boss fight event. Restart saves, destroys the tile and builds an equal one, so the second
 * booster knows nothing but what was saved.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/base/boosters/FastRewardBooster.h"
#include "game/base/tiles/Tile.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightManager.h"

namespace {

using game::FastRewardBooster;

constexpr double kStart = 1'800'000'000;

class BoosterTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // Holding the clock makes the restart cases exact: the time at which a booster is used or
        // loaded is the one the test names.
        engine::Clock::Hold(kStart);
        promo = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
    }
    FastRewardBooster& Make(float cooldown, int bossFight = 0) {
        engine::Object& tileObject = engine::Object::Create("Tile");
        tile = &tileObject.Add<game::Tile>();
        tile->TileId = 46;
        tile->State = game::TileState::Open;
        engine::Object& object = engine::Object::Create("Booster", &tileObject);
        FastRewardBooster& booster = object.Add<FastRewardBooster>();
        booster.unitId = 4;
        booster.cooldown = cooldown;
        booster.availableOnFailBossFightId = bossFight;
        booster.playerTrigger = &engine::Object::Create("Zone", &object).Add<game::ActiveZonePlayerTrigger>();
        booster.view = &engine::Object::Create("View", &object);
        // The result is dropped; the call comes once the booster hangs under the tile with its
        // unitId set, and before Initialize.
        tile->GetUnits();
        booster.Initialize();
        return booster;
    }
    // Takes the pointer by reference because the old booster dies with its tile. The new one gets
    // the same tile and unit ids, which tie it to the saved state, and no boss fight id.
    void Restart(FastRewardBooster*& booster, float cooldown) {
        SaveAndRestart();
        engine::Object::DestroyImmediate(tile->GetObject());
        test::Frames(1);
        booster = &Make(cooldown);
    }
    // Calls the zone handler directly, so no hero is needed. Whether the press counts as a watched
    // ad depends on the result set on AdPort.
    void WatchTheAd(FastRewardBooster& booster) {
        booster.OnZoneEnter();
        promo->Find("Panel/Buttons/AdOne")->Get<engine::Button>()->Click();
        test::Frames(3);
    }
    engine::Object* promo = nullptr;
    game::Tile* tile = nullptr;
};

TEST_F(BoosterTest, AUsedBoosterComesBackAfterItsCooldownInTheLevelAndAcrossARestartByTheClock) {
    FastRewardBooster* booster = &Make(600);
    ASSERT_TRUE(booster->IsShown());
    WatchTheAd(*booster);
    EXPECT_FALSE(booster->IsShown());
    EXPECT_FALSE(booster->view->ActiveSelf());
    // The few frames in WatchTheAd plus 598 s stay short of the 600 s cooldown; the 3 s that
    // follow carry it past.
    test::Frames(598, 1);
    EXPECT_FALSE(booster->IsShown());
    test::Frames(3, 1);
    EXPECT_TRUE(booster->IsShown()) << "shown again after 600 s of play";

    // Used at 600 with a cooldown of 600, the booster is due at 1200: a restart at 900 finds it
    // hidden, one at 1300 finds it shown.
    engine::Clock::Hold(kStart + 600);
    WatchTheAd(*booster);
    engine::Clock::Hold(kStart + 900);
    Restart(booster, 600);
    EXPECT_FALSE(booster->IsShown()) << "used at 600 s past the start, so hidden until 1200";
    engine::Clock::Hold(kStart + 1300);
    Restart(booster, 600);
    EXPECT_TRUE(booster->IsShown());
}

TEST_F(BoosterTest, WithoutAWatchedAdNothingIsUsedAndABossFightBoosterStartsHidden) {
    FastRewardBooster& booster = Make(0);
    engine::AdPort::SetStandInResult(engine::AdResult::Skipped);
    WatchTheAd(booster);
    EXPECT_TRUE(booster.IsShown());
    // The port's setting is static, so it is put back to a completed ad once the skipped one has
    // been checked.
    engine::AdPort::SetStandInResult(engine::AdResult::Completed);
    EXPECT_FALSE(Make(0, 18000).IsShown());
}

TEST_F(BoosterTest, ABossFightBoosterComesOutOnlyWhenThatBossSurvivesHisFight) {
    auto boss = [](int id) -> game::BossFightComponent& {
        engine::Object& object = engine::Object::Create("Boss");
        object.Add<game::IDComponent>().ID = id;
        return object.Add<game::BossFightComponent>();
    };
    game::BossFightComponent& king = boss(6050);
    game::BossFightComponent& other = boss(6051);
    FastRewardBooster* booster = &Make(0, 6050);

    // The flag says whether the boss was killed. Neither a killed king nor a surviving boss with
    // another id may bring the booster out.
    game::BossFightManager::OnEndBossFight.Raise(king, true);
    game::BossFightManager::OnEndBossFight.Raise(other, false);
    EXPECT_FALSE(booster->IsShown()) << "a killed boss, or another one, brings nothing";
    game::BossFightManager::OnEndBossFight.Raise(king, false);
    ASSERT_TRUE(booster->IsShown());
    WatchTheAd(*booster);
    EXPECT_FALSE(booster->IsShown());
    // With a cooldown of 0 a timed booster would be back by now; this one needs another lost
    // fight.
    test::Frames(5, 1);
    EXPECT_FALSE(booster->IsShown()) << "used, it waits for the next lost fight";

    engine::Object::DestroyImmediate(tile->GetObject());
    // Raised after the booster is destroyed: the event must no longer reach it. There is nothing
    // left to compare, so the test passes by getting through this call.
    game::BossFightManager::OnEndBossFight.Raise(king, false);
}

} // namespace

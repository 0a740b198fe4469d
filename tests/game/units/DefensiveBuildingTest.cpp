// The frame of every defence: paying, building, working until the stock is spent, cooling down, and the save.
#include <gtest/gtest.h>

#include "DefenceFixture.h"
#include "engine/render/WorldText.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/units/defence/DefensiveBuildingPanel.h"

namespace {

using game::DefensiveBuildingMain;
using test::CountingMechanic;

class DefensiveBuildingTest : public test::DefenceTest {};

TEST_F(DefensiveBuildingTest, PaysBuildsWorksUntilEmptyThenCoolsDown) {
    // The cooldown is in seconds, since the frames below step one second each; kind 261 waits 10
    // where the others wait 60.
    struct Case {
        int kind;
        float cooldown;
    };
    // All four kinds share one world and one wood stock, so each pass has to end by destroying its
    // building and emptying the stock.
    for (Case c : {Case{187, 60}, Case{188, 60}, Case{211, 60}, Case{261, 10}}) {
        SCOPED_TRACE(c.kind);
        CountingMechanic* mechanic = nullptr;
        DefensiveBuildingMain& main = Build(c.kind, mechanic);
        ASSERT_EQ(main.MechanicUnit(), mechanic);
        // One more than the price, so the 1 left over shows that the price was taken once and that
        // the rest was not swept up with it.
        game::Stock::Add(kWood, kPrice + 1);
        EXPECT_TRUE(main.CanInteraction());
        main.OnInteraction();
        EXPECT_EQ(game::Stock::GetCount(kWood), 1);
        // Level and stock are set at the moment of payment; only IsWork waits for the build time.
        EXPECT_EQ(main.SaveData().Level, 1);
        EXPECT_FLOAT_EQ(main.GetResourceCount(), kStock);
        EXPECT_EQ(mechanic->firstBuilds, 1);
        EXPECT_FALSE(main.IsWork()) << "work starts after the build time";
        EXPECT_FALSE(main.CanInteraction()) << "no second payment while building";

        // Steps of one second, one more than the whole seconds of the build time, so the timer is
        // past its end whether or not kBuildTime has a fraction.
        test::Frames(int(kBuildTime) + 1, 1);
        EXPECT_TRUE(main.IsWork());
        EXPECT_EQ(mechanic->starts, 1);
        // With the 1 left over this makes kPrice + 1, enough to pay again, so only the working
        // state can be what refuses the payment.
        game::Stock::Add(kWood, kPrice);
        main.OnInteraction();
        EXPECT_EQ(game::Stock::GetCount(kWood), kPrice + 1) << "a working defence takes no payment";

        // The take that empties the stock does everything at once: it stops the mechanic, drops
        // the level back to 0 and sets the full cooldown, with no frame in between.
        for (int shot = 0; shot < kStock; ++shot) main.TakeResource(1);
        EXPECT_FALSE(main.IsWork());
        EXPECT_EQ(mechanic->stops, 1);
        EXPECT_EQ(main.SaveData().Level, 0);
        EXPECT_FLOAT_EQ(main.SaveData().CooldownLeft, c.cooldown);
        main.TakeResource(1);
        EXPECT_EQ(mechanic->stops, 1) << "a late take does not restart the cooldown";
        EXPECT_FLOAT_EQ(main.SaveData().CooldownLeft, c.cooldown);

        // Pins the boundary: for a cooldown of 60 the defence is still closed after 59 one-second
        // frames and opens on the 60th.
        test::Frames(int(c.cooldown) - 1, 1);
        EXPECT_FALSE(main.CanInteraction());
        test::Frames(1, 1);
        EXPECT_TRUE(main.CanInteraction());
        EXPECT_EQ(mechanic->cooldownEnds, 1);
        engine::Object::DestroyImmediate(main.GetObject());
        game::Stock::Take(kWood, game::Stock::GetCount(kWood));
    }
}

TEST_F(DefensiveBuildingTest, ShortStockBuildsNothing) {
    CountingMechanic* mechanic = nullptr;
    DefensiveBuildingMain& main = Build(187, mechanic);
    game::Stock::Add(kWood, kPrice - 1);
    // EnoughResources only reports. OnInteraction is called all the same, to show that it checks
    // the price itself and, one wood short, takes nothing and starts nothing.
    EXPECT_FALSE(main.EnoughResources());
    main.OnInteraction();
    EXPECT_EQ(main.SaveData().Level, 0);
    EXPECT_EQ(game::Stock::GetCount(kWood), kPrice - 1);
    EXPECT_EQ(mechanic->firstBuilds, 0);
}

TEST_F(DefensiveBuildingTest, RestartKeepsTheStateAndTheCooldownCountsOnlyInTheWorld) {
    CountingMechanic* mechanic = nullptr;
    // A pointer and not a reference, because each restart below destroys the building and Build
    // hands back a new one; mechanic is renewed by the same call.
    DefensiveBuildingMain* main = &Build(261, mechanic);
    PayAndBuild(*main);
    main->TakeResource(1);
    // The state is saved while the old building still stands. Only then is it destroyed, and the
    // next Build of the same kind picks up what was saved, here a stock of kStock - 1.
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_TRUE(main->IsWork()) << "saved while working, it works again";
    EXPECT_FLOAT_EQ(main->GetResourceCount(), kStock - 1);

    // With false the stock is emptied without a stop, so the save holds a built defence with
    // nothing left. The stop then happens on loading, which starts the full 10 seconds. The panel
    // tests pass true, which stops it straight away.
    main->SetResource(0, false);
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_FALSE(main->IsWork()) << "built but empty: it stops at once";
    EXPECT_FLOAT_EQ(main->SaveData().CooldownLeft, 10);

    // Four seconds in the world bring 10 down to 6, and neither the save nor the rebuilding takes
    // off any more.
    test::Frames(4, 1);
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_FLOAT_EQ(main->SaveData().CooldownLeft, 6);
}

TEST_F(DefensiveBuildingTest, PanelShowsThePriceTheStockOrTheCooldown) {
    CountingMechanic* mechanic = nullptr;
    game::DefensiveBuildingPanel* panel = nullptr;
    // This runs inside Build, before the reference main is bound, so the building has to be
    // fetched from the root, which is the parent of the child passed in.
    DefensiveBuildingMain& main = Build(187, mechanic, [&](engine::Object& child) {
        engine::Object& root = child.GetTransform().Parent()->GetObject();
        engine::Object& board = engine::Object::Create("Panel", &root);
        panel = &board.Add<game::DefensiveBuildingPanel>();
        panel->needResourceParent = &engine::Object::Create("Price", &board);
        panel->buildingPanel = &engine::Object::Create("Stock", &board);
        panel->countText = &panel->buildingPanel->Add<engine::WorldText>();
        root.Get<DefensiveBuildingMain>()->panel = panel;
    });
    // Set before paying: without it this test could not expect both boards to be gone while the
    // defence works.
    main.hidePanelOnWork = true;
    EXPECT_TRUE(panel->IsNeedResourceShown());
    EXPECT_FALSE(panel->IsBuildingPanelShown());

    PayAndBuild(main);
    EXPECT_FALSE(panel->IsNeedResourceShown());
    EXPECT_FALSE(panel->IsBuildingPanelShown()) << "hidden while it works";

    // Emptying with true ends the work and begins the cooldown, so the board that was hidden comes
    // back and its text counts seconds: 60, then 59 after one frame of a second.
    main.SetResource(0, true);
    EXPECT_TRUE(panel->IsBuildingPanelShown());
    EXPECT_EQ(panel->countText->text, "60");
    test::Frames(1, 1);
    EXPECT_EQ(panel->countText->text, "59");
}

// A boss fought beside a ready defence: its price board would stand over the fight, so it waits for the hero at
// the ring, where holding still builds it as at any other time.
TEST_F(DefensiveBuildingTest, DuringABossFightThePriceShowsOnlyAtTheRingWhereItStillBuilds) {
    CountingMechanic* mechanic = nullptr;
    game::DefensiveBuildingPanel* panel = nullptr;
    game::PlayerActionWithProgressBar* hold = nullptr;
    DefensiveBuildingMain& main = Build(211, mechanic, [&](engine::Object& child) {
        engine::Object& root = child.GetTransform().Parent()->GetObject();
        engine::Object& board = engine::Object::Create("Panel", &root);
        panel = &board.Add<game::DefensiveBuildingPanel>();
        panel->needResourceParent = &engine::Object::Create("Price", &board);
        engine::Object& zone = engine::Object::Create("Zone", &root);
        // The marker has to stay the first child of the zone, because it is looked up below as
        // Children()[0]. It starts inactive, so finding it active later proves that something
        // switched it on.
        engine::Object& marker = engine::Object::Create("Marker", &zone);
        marker.SetActive(false);
        zone.Add<game::ActiveZonePlayerTrigger>().ignoreAttack = true;
        hold = &zone.Add<game::PlayerActionWithProgressBar>();
        hold->canInFight = true;
        hold->takeTime = 1;
        // Hides the outer main on purpose of scope: that reference is not bound until Build
        // returns.
        auto* main = root.Get<DefensiveBuildingMain>();
        main->panel = panel;
        // Added last, when the trigger and the action it works with are already on the same zone
        // object.
        main->actionProgressbarController = &zone.Add<game::PlayerActionWithProgressBarController>();
    });
    engine::Object& marker = *main.actionProgressbarController->GetPlayerTrigger()->GetObject().Children()[0];
    ASSERT_TRUE(panel->IsNeedResourceShown());

    engine::Object& king = engine::Object::Create("King");
    game::BossFightManager::StartBossFight(king.Add<game::BossFightComponent>());
    EXPECT_FALSE(panel->IsNeedResourceShown()) << "no price over the fight";
    EXPECT_TRUE(marker.ActiveSelf()) << "the ring still shows where it can be built";

    game::Stock::Add(kWood, kPrice);
    // Starting the hold brings the price up at once, and stopping it before takeTime has passed
    // hides it again with nothing bought.
    hold->StartAction();
    EXPECT_TRUE(panel->IsNeedResourceShown()) << "the hero at the ring sees what it costs";
    hold->StopAction();
    EXPECT_FALSE(panel->IsNeedResourceShown());
    hold->StartAction();
    // At 60 frames a second this is about 1.33 seconds, longer than the takeTime of 1, so the
    // second hold runs to its end and pays.
    test::Frames(80);
    EXPECT_EQ(main.SaveData().Level, 1) << "built in the fight";
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);

    // Finishes the building, then empties it; the 61 seconds that follow outlast the cooldown of
    // 60 that kind 211 has.
    test::Frames(int(kBuildTime) + 1, 1);
    main.SetResource(0, true);
    test::Frames(61, 1);
    // The wood stock is 0 here, so CanInteraction says only that the defence is ready, not that
    // the price can be paid.
    ASSERT_TRUE(main.CanInteraction());
    EXPECT_FALSE(panel->IsNeedResourceShown()) << "ready again while the fight goes on, and still no price";
    game::BossFightManager::StopBossFight();
    EXPECT_TRUE(panel->IsNeedResourceShown()) << "the price is back once the fight is over";
}

} // namespace

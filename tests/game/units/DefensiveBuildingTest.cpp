// The frame of every defence: paying, building, working until the stock is spent, cooling down, and the save.
#include <gtest/gtest.h>

#include "DefenceFixture.h"
#include "engine/render/WorldText.h"
#include "game/units/defence/DefensiveBuildingPanel.h"

namespace {

using game::DefensiveBuildingMain;
using test::CountingMechanic;

class DefensiveBuildingTest : public test::DefenceTest {};

TEST_F(DefensiveBuildingTest, PaysBuildsWorksUntilEmptyThenCoolsDown) {
    struct Case {
        int kind;
        float cooldown;
    };
    for (Case c : {Case{187, 60}, Case{188, 60}, Case{211, 60}, Case{261, 10}}) {
        SCOPED_TRACE(c.kind);
        CountingMechanic* mechanic = nullptr;
        DefensiveBuildingMain& main = Build(c.kind, mechanic);
        ASSERT_EQ(main.MechanicUnit(), mechanic);
        game::Stock::Add(kWood, kPrice + 1);
        EXPECT_TRUE(main.CanInteraction());
        main.OnInteraction();
        EXPECT_EQ(game::Stock::GetCount(kWood), 1);
        EXPECT_EQ(main.SaveData().Level, 1);
        EXPECT_FLOAT_EQ(main.GetResourceCount(), kStock);
        EXPECT_EQ(mechanic->firstBuilds, 1);
        EXPECT_FALSE(main.IsWork()) << "work starts after the build time";
        EXPECT_FALSE(main.CanInteraction()) << "no second payment while building";

        test::Frames(int(kBuildTime) + 1, 1);
        EXPECT_TRUE(main.IsWork());
        EXPECT_EQ(mechanic->starts, 1);
        game::Stock::Add(kWood, kPrice);
        main.OnInteraction();
        EXPECT_EQ(game::Stock::GetCount(kWood), kPrice + 1) << "a working defence takes no payment";

        for (int shot = 0; shot < kStock; ++shot) main.TakeResource(1);
        EXPECT_FALSE(main.IsWork());
        EXPECT_EQ(mechanic->stops, 1);
        EXPECT_EQ(main.SaveData().Level, 0);
        EXPECT_FLOAT_EQ(main.SaveData().CooldownLeft, c.cooldown);
        main.TakeResource(1);
        EXPECT_EQ(mechanic->stops, 1) << "a late take does not restart the cooldown";
        EXPECT_FLOAT_EQ(main.SaveData().CooldownLeft, c.cooldown);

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
    EXPECT_FALSE(main.EnoughResources());
    main.OnInteraction();
    EXPECT_EQ(main.SaveData().Level, 0);
    EXPECT_EQ(game::Stock::GetCount(kWood), kPrice - 1);
    EXPECT_EQ(mechanic->firstBuilds, 0);
}

TEST_F(DefensiveBuildingTest, RestartKeepsTheStateAndTheCooldownCountsOnlyInTheWorld) {
    CountingMechanic* mechanic = nullptr;
    DefensiveBuildingMain* main = &Build(261, mechanic);
    PayAndBuild(*main);
    main->TakeResource(1);
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_TRUE(main->IsWork()) << "saved while working, it works again";
    EXPECT_FLOAT_EQ(main->GetResourceCount(), kStock - 1);

    main->SetResource(0, false);
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_FALSE(main->IsWork()) << "built but empty: it stops at once";
    EXPECT_FLOAT_EQ(main->SaveData().CooldownLeft, 10);

    test::Frames(4, 1);
    SaveAndRestart();
    engine::Object::DestroyImmediate(main->GetObject());
    main = &Build(261, mechanic);
    EXPECT_FLOAT_EQ(main->SaveData().CooldownLeft, 6);
}

TEST_F(DefensiveBuildingTest, PanelShowsThePriceTheStockOrTheCooldown) {
    CountingMechanic* mechanic = nullptr;
    game::DefensiveBuildingPanel* panel = nullptr;
    DefensiveBuildingMain& main = Build(187, mechanic, [&](engine::Object& child) {
        engine::Object& root = child.GetTransform().Parent()->GetObject();
        engine::Object& board = engine::Object::Create("Panel", &root);
        panel = &board.Add<game::DefensiveBuildingPanel>();
        panel->needResourceParent = &engine::Object::Create("Price", &board);
        panel->buildingPanel = &engine::Object::Create("Stock", &board);
        panel->countText = &panel->buildingPanel->Add<engine::WorldText>();
        root.Get<DefensiveBuildingMain>()->panel = panel;
    });
    main.hidePanelOnWork = true;
    EXPECT_TRUE(panel->IsNeedResourceShown());
    EXPECT_FALSE(panel->IsBuildingPanelShown());

    PayAndBuild(main);
    EXPECT_FALSE(panel->IsNeedResourceShown());
    EXPECT_FALSE(panel->IsBuildingPanelShown()) << "hidden while it works";

    main.SetResource(0, true);
    EXPECT_TRUE(panel->IsBuildingPanelShown());
    EXPECT_EQ(panel->countText->text, "60");
    test::Frames(1, 1);
    EXPECT_EQ(panel->countText->text, "59");
}

} // namespace

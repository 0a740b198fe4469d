/*
 * Runs a pickup through its life: offered in the promo window, taken free, for an ad or after a
 * payment, saved, loaded again and hidden by the culling grid. The fixture builds the window and,
 * through Make, a pickup on an open tile; a test sets further fields, calls Initialize and then
 * plays the hero with OnZoneEnter and button taps. Results are read from the stock, the window's
 * labels, the save records and the analytics port. That port outlives a single test, so the
 * fixture remembers where its own records begin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "../BaseFixture.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/collectables/CollectableResource.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/tiles/Tile.h"
#include "game/core/world/OptimizationCellComponentCollectableResource.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"

namespace {

using game::CollectableResource;

constexpr int kWood = 8000;
constexpr int kStone = 8001;

class CollectableTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // The port keeps every record of the run; this test counts its own.
        sentBefore = engine::AnalyticsPort::Sent().size();
        Define(kWood, game::EntityType::Resource);
        Define(kStone, game::EntityType::Resource);
        // The pickups show their offer in this one window, so it has to exist before a test enters
        // a zone.
        promo = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
    }
    /// A pickup of wood on an open tile 40; the test plays the hero by calling the zone handler.
    CollectableResource& Make(int count = 5) {
        engine::Object& tileObject = engine::Object::Create("Tile");
        tile = &tileObject.Add<game::Tile>();
        tile->TileId = 40;
        tile->State = game::TileState::Open;
        engine::Object& object = engine::Object::Create("Logs", &tileObject);
        CollectableResource& pickup = object.Add<CollectableResource>();
        pickup.unitId = 12;
        pickup.id = kWood;
        pickup.count = count;
        pickup.showWindow = true;
        pickup.blockTargetLocation = true;
        tile->GetUnits();
        // Initialize is left to the caller, because tests still change fields such as
        // rewardXCount, onlyReward or IgnoreTileSaveKey on the returned pickup, and the record is
        // loaded during that call.
        return pickup;
    }
    void Tap(std::string_view path) {
        promo->Find(path)->Get<engine::Button>()->Click();
        test::Frames(5);
    }
    // ActiveInHierarchy takes the parents into account, so a button inside a hidden panel counts
    // as not shown even when it is switched on itself.
    bool Shown(std::string_view path) const { return promo->Find(path)->ActiveInHierarchy(); }
    std::string Label(std::string_view path) const {
        return promo->Find(std::string(path) + "/Label")->Get<engine::Text>()->text;
    }
    // Returns the names that begin with the prefix, in the order they were sent, so a test can
    // check both how many reports went out and their full text.
    static std::vector<std::string> Sent(std::string_view prefix) {
        std::vector<std::string> found;
        // Each report goes to two services; the game's own copy is the one counted.
        const auto& sent = engine::AnalyticsPort::Sent();
        // Skips what was sent before this test. The min keeps the offset within the list should it
        // have become shorter, as subspan must not start past the end.
        for (const auto& record : std::span(sent).subspan(std::min(sentBefore, sent.size()))) {
            const bool game =
                std::find(record.parameters.begin(), record.parameters.end(),
                          std::pair<std::string, std::string>{"service", "game"}) != record.parameters.end();
            if (game && record.name.starts_with(prefix)) found.push_back(record.name);
        }
        return found;
    }

    engine::Object* promo = nullptr;
    // Static because Sent is a static function; SetUp sets it afresh for each test.
    static inline std::size_t sentBefore = 0;
    game::Tile* tile = nullptr;
};

TEST_F(CollectableTest, TheWindowOffersTheTakeAndAWatchedMultiplierScalesIt) {
    struct Case {
        float factor;
        int count;
        const char* button;
        const char* title;
        int wood;
    };
    // A factor of 0 means no ad button at all. With a factor of 2 the free button still gives the
    // plain 5 and the ad gives 10. The last row takes 3 x 1.5 = 4.5 and expects 5, so this half
    // goes up and not to the even 4.
    const Case cases[] = {
        {0, 5, "Panel/Buttons/Free", "CLAIM", 5},
        {2, 5, "Panel/Buttons/Free", "CLAIM", 5},
        {2, 5, "Panel/Buttons/Ad", "x2", 10},
        {1.5f, 3, "Panel/Buttons/Ad", "x1.5", 5},
    };
    for (const Case& c : cases) {
        game::Stock::ResetForTests();
        game::Stock::Initialization();
        CollectableResource& pickup = Make(c.count);
        pickup.rewardXCount = c.factor;
        pickup.Initialize();
        pickup.OnZoneEnter();
        EXPECT_TRUE(Shown("Panel/Single"));
        EXPECT_EQ(Label(c.button), c.title);
        EXPECT_EQ(Shown("Panel/Buttons/Ad"), c.factor != 0);
        Tap(c.button);
        EXPECT_EQ(game::Stock::GetCount(kWood), c.wood) << c.title;
        EXPECT_TRUE(pickup.IsAlreadyTake());
        EXPECT_FALSE(pickup.GetObject().ActiveSelf());
        // The next pass builds another tile 40 with the same unit id, so this one is removed
        // first.
        engine::Object::DestroyImmediate(tile->GetObject());
        test::Frames(1);
    }
}

TEST_F(CollectableTest, AnAdOnlyPickupGivesNothingForATapWithoutAWatchedAd) {
    CollectableResource& pickup = Make();
    pickup.onlyReward = true;
    pickup.Initialize();
    pickup.OnZoneEnter();
    EXPECT_FALSE(Shown("Panel/Buttons/Free"));
    EXPECT_EQ(Label("Panel/Buttons/AdOne"), "FREE");
    engine::AdPort::SetStandInResult(engine::AdResult::Skipped);
    Tap("Panel/Buttons/AdOne");
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_FALSE(pickup.IsAlreadyTake());
    engine::AdPort::SetStandInResult(engine::AdResult::Completed);
    pickup.OnZoneEnter();
    Tap("Panel/Buttons/AdOne");
    EXPECT_EQ(game::Stock::GetCount(kWood), 5);
    // The two prefixes are added up, so the report may carry either name, but the two attempts
    // together must leave exactly one.
    EXPECT_EQ(Sent("RewardedVideo:Collectable_").size() + Sent("RewardedVideo:None").size(), 1u);
}

TEST_F(CollectableTest, ATakenPickupStaysTakenAfterARestartAndKeepsItsQuestValue) {
    CollectableResource* pickup = &Make();
    pickup->Initialize();
    pickup->PlayTakeAnimation();
    pickup->PlayTakeAnimation();
    EXPECT_EQ(game::Stock::GetCount(kWood), 5) << "a second take while the first one lands gives nothing";
    // The name joins the item id 8000, the unit id 12 and the tile's key Tile_40_0. Comparing the
    // whole list also shows that the second take sent no report of its own.
    EXPECT_EQ(Sent("Collectable:8000:12_CollectableResource_Tile_40_0"),
              std::vector<std::string>{"Collectable:8000:12_CollectableResource_Tile_40_0"});
    SaveAndRestart();
    engine::Object::DestroyImmediate(tile->GetObject());
    test::Frames(1);

    pickup = &Make();
    int collected = 0;
    // The listener has to be in place before Initialize, because a pickup loaded as taken raises
    // onCollect during that call.
    pickup->onCollect.Add({pickup, [&collected] { ++collected; }});
    pickup->Initialize();
    EXPECT_TRUE(pickup->IsAlreadyTake());
    EXPECT_FALSE(pickup->GetObject().ActiveSelf());
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(pickup->GetEventValue("Action1"), 1);
    EXPECT_FALSE(pickup->CanComplete("Action1"));
}

TEST_F(CollectableTest, ARecordIsWrittenOnlyWhileItsTileIsOpenAndItsKeyCanLeaveTheTileOut) {
    CollectableResource& pickup = Make();
    // With this key set the record lies under an empty first key, and the second key is the text
    // followed by the unit id: Stash12.
    pickup.IgnoreTileSaveKey = "Stash";
    tile->State = game::TileState::WaitResources;
    pickup.Initialize();
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_EQ(game::SaveLoadDataManager::Load("", "Stash12"), "");
    // The tile's state is read at each save and not remembered from Initialize, so opening the
    // tile afterwards is enough for the record to be written.
    tile->State = game::TileState::Open;
    game::ApplicationLoader::SaveEvent.Raise();
    EXPECT_NE(game::SaveLoadDataManager::Load("", "Stash12"), "");
}

TEST_F(CollectableTest, AListOfRewardsIsReportedAsMany) {
    CollectableResource& pickup = Make();
    // The list replaces the pickup's own five wood: the two wood entries add up to 2 + 1 = 3.
    // SetUp defines no item 9999, yet the take still goes through and gives the others.
    pickup.items.Items = std::vector<game::ItemAndCount>{{kWood, 2}, {kStone, 3}, {kWood, 1}, {9999, 4}};
    pickup.Initialize();
    pickup.OnZoneEnter();
    EXPECT_TRUE(Shown("Panel/Grid"));
    Tap("Panel/Buttons/Free");
    EXPECT_EQ(game::Stock::GetCount(kWood), 3);
    EXPECT_EQ(game::Stock::GetCount(kStone), 3);
    EXPECT_EQ(Sent("Collectable:Many").size(), 1u);
}

TEST_F(CollectableTest, TheBuyButtonShowsTheFirstPriceButPaysExactlyWhatIsMissing) {
    CollectableResource& pickup = Make();
    auto& site = engine::Object::Create("Site", &pickup.GetObject()).Add<game::NeedResources>();
    site.Cost = game::CostData({{kWood, 10}, {kStone, 5}});
    pickup.needResources = &site;
    pickup.Initialize();
    // With 4 of the 10 wood delivered, 6 wood and 5 stone are missing. The 9 wood in stock would
    // not cover the full price but do cover the rest, leaving 9 - 6 = 3, while the button goes on
    // showing 10.
    site.AddResource(kWood, 4);
    game::Stock::Add(kWood, 9);
    game::Stock::Add(kStone, 5);
    pickup.OnZoneEnter();
    EXPECT_TRUE(Shown("Panel/Buttons/Buy"));
    EXPECT_EQ(promo->Find("Panel/Buttons/Buy/Price/Count")->Get<engine::Text>()->text, "10");
    Tap("Panel/Buttons/Buy");
    EXPECT_EQ(game::Stock::GetCount(kWood), 3);
    EXPECT_EQ(game::Stock::GetCount(kStone), 0);
    EXPECT_TRUE(site.IsOpened());
    EXPECT_FALSE(pickup.IsAlreadyTake()) << "paying opens the pickup; taking it is the next step";
}

// Far from the hero a waiting pickup leaves the picture and comes back with its cell; once taken, it stays gone
// however often its cell is shown again.
TEST_F(CollectableTest, TheCullingGridHidesAWaitingPickupButNeverBringsBackATakenOne) {
    CollectableResource& pickup = Make();
    // This puts the pickup about 141 m from the origin, well away from where the hero starts.
    tile->GetTransform().SetPosition({100, 0, 100});
    pickup.GetObject().Add<game::OptimizationCellComponentCollectableResource>();
    pickup.Initialize();
    engine::Object& hero = engine::Object::Create("Hero");
    game::OptimizationCellManager::StartWork(&hero.GetTransform(), true);
    test::Frames(70);
    EXPECT_FALSE(pickup.GetObject().ActiveSelf()) << "far and waiting: out of the picture";

    const auto moveHero = [&hero](engine::Vec3 to) {
        // Moving the transform is followed by an update of the grid by hand, so a few frames are
        // enough here instead of the long wait above.
        hero.GetTransform().SetPosition(to);
        game::OptimizationCellManager::FastUpdatePosition(false);
        test::Frames(4);
    };
    moveHero({100, 0, 100});
    ASSERT_TRUE(pickup.GetObject().ActiveSelf()) << "back in view when the hero comes";
    pickup.PlayTakeAnimation();
    test::Frames(240);
    ASSERT_TRUE(pickup.IsAlreadyTake());
    ASSERT_FALSE(pickup.GetObject().ActiveSelf());
    // Leaving and coming back makes the cell hide and show its contents once more, which is the
    // moment a taken pickup could wrongly reappear.
    moveHero({0, 0, 0});
    moveHero({100, 0, 100});
    EXPECT_FALSE(pickup.GetObject().ActiveSelf()) << "a taken pickup is not shown again";
    // Stopping the grid is checked as well: it must not switch the taken pickup back on.
    game::OptimizationCellManager::StopWork();
    EXPECT_FALSE(pickup.GetObject().ActiveSelf());
}

// A sealed crate stands in the hero's way with no more than its own footprint, and steps aside once its price
// is paid.
TEST_F(CollectableTest, ASealedCrateBlocksTheWayUntilItsPriceIsPaid) {
    constexpr int kGold = 25;
    Define(kGold, game::EntityType::Resource);
    engine::Object& ground = engine::Object::Create("Ground");
    // The slab's centre lies at y = -0.25 and it is 0.5 thick, so its top is at y = 0, the height
    // at which the rays below run.
    ground.Add<engine::NavSurface>().SetSlab({0, -0.25f, 0}, {12, 0.5f, 12});
    engine::Object& tileObject = engine::Object::Create("Tile");
    tile = &tileObject.Add<game::Tile>();
    tile->TileId = 40;
    tile->State = game::TileState::Open;
    engine::Object& crate = engine::Templates::Instantiate("Props/SealedCache", &tileObject);
    auto& pickup = *crate.Get<CollectableResource>();
    pickup.unitId = 12;
    pickup.blockTargetLocation = true;
    crate.Find("Site")->Get<game::NeedResources>()->needTargetLocation = false;
    tile->GetUnits();
    pickup.Initialize();
    test::Frames(2);

    // Casts a ray over the walkable surface from z = -3 to z = 3 at the given x; a hit means a
    // walker could not go straight through there.
    const auto across = [](float x) { return engine::Navigation::Raycast({x, 0, -3}, {x, 0, 3}).hit; };
    EXPECT_TRUE(across(0)) << "sealed, the crate is in the way";
    // Walkers keep half a metre from an obstacle: 1.1 m from the crate's middle is the first line that is free.
    EXPECT_FALSE(across(1.1f)) << "the crate's obstacle is wider than the crate";

    game::Stock::Add(kGold, 100);
    pickup.OnZoneEnter();
    Tap("Panel/Buttons/Buy");
    test::Frames(120); // the price flies into the crate first
    ASSERT_TRUE(crate.Find("Site")->Get<game::NeedResources>()->IsOpened());
    EXPECT_FALSE(across(0)) << "paid, the crate no longer stands in the way";
}

} // namespace

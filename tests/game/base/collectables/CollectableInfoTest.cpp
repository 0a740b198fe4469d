/*
 * Checks the window that offers a collectable for a price: the buy, the ad that adds a share of
 * the price, and a priced pickup that opens and closes the window as the hero comes and goes. The
 * fixture registers one window with the window manager; tests open it either straight through
 * CollectableInfoComponent or through a pickup's zone handlers. Taps go to the window's own
 * buttons by path, and results are read from its labels, the stock and a counter raised by the
 * opener's callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "../BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/collectables/CollectableInfoWindow.h"
#include "game/base/collectables/CollectableResource.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/tiles/Tile.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::CollectableInfoWindow;
using game::WindowType;

constexpr int kGold = 25;
constexpr int kGem = 1002;

// The shipped info window, registered as the interface would, and gold and gems to price and give.
class CollectableInfoTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        Define(kGold, game::EntityType::Resource);
        Define(kGem, game::EntityType::Resource);
        engine::Object& object = engine::Templates::Instantiate("Windows/CollectableInfoWindow");
        window = object.Get<CollectableInfoWindow>();
        ASSERT_NE(window, nullptr);
        game::WindowManager::Register(WindowType::CollectableInfoWindow, *window);
        window->Initialization(WindowType::CollectableInfoWindow);
        test::Frames(1);
    }
    // The callback only counts and takes no gold, so a stock left whole after a buy shows that the
    // window itself charges nothing.
    void Open(int price) {
        game::CollectableInfoComponent::OpenWindow(engine::Unowned([this] { ++collects; }),
                                                   game::CostData({{kGold, price}}), {}, kGem, 3);
        test::Frames(2);
    }
    std::string Text(std::string_view path) const { return window->GetObject().Find(path)->Get<engine::Text>()->text; }
    void Tap(std::string_view path) {
        window->GetObject().Find(path)->Get<engine::Button>()->Click();
        test::Frames(5);
    }
    static bool IsOpen() { return game::WindowManager::IsOpen(WindowType::CollectableInfoWindow); }

    CollectableInfoWindow* window = nullptr;
    int collects = 0;
};

TEST_F(CollectableInfoTest, TheBuyButtonRunsTheOpenerOnlyWhenTheStockHoldsThePrice) {
    game::Stock::Add(kGold, 100);
    // With 100 in stock a price of 120 is out of reach. The 20 added further down make exactly
    // 120, which is enough.
    Open(120);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Text("Panel/Item/Count"), "x3");
    EXPECT_EQ(Text("Panel/Buy/Price/Count"), "120");
    Tap("Panel/Buy");
    EXPECT_EQ(collects, 0);
    EXPECT_TRUE(IsOpen()) << "an unaffordable tap keeps the offer up";

    game::Stock::Add(kGold, 20);
    Tap("Panel/Buy");
    EXPECT_EQ(collects, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game::Stock::GetCount(kGold), 120) << "the opener pays, not the window";
}

// The ad's button promises exactly what the watched ad adds: a tenth of the price, half to even.
TEST_F(CollectableInfoTest, AWatchedAdAddsTheTenthItsButtonShows) {
    struct Case {
        int price;
        int share;
    };
    // A tenth of 25 is 2.5 and goes to the even 2, while 3.5 goes to 4. For a price of 4 the share
    // of 0.4 becomes 0: the ad button is hidden, and even a tap on it adds nothing.
    for (const Case c : {Case{120, 12}, Case{25, 2}, Case{35, 4}, Case{4, 0}}) {
        SCOPED_TRACE(c.price);
        // Each price starts from an empty stock, so the count after the tap is the ad's share
        // alone.
        game::Stock::ResetForTests();
        Open(c.price);
        EXPECT_EQ(window->GetObject().Find("Panel/Ad")->ActiveSelf(), c.share > 0);
        if (c.share > 0) EXPECT_EQ(Text("Panel/Ad/Label"), "+" + std::to_string(c.share));
        Tap("Panel/Ad");
        EXPECT_EQ(game::Stock::GetCount(kGold), c.share);
        game::CollectableInfoComponent::CloseWindow();
        test::Frames(2);
    }
}

// A strongbox that shows its price on the screen: standing at it opens the window, the buy pays the site from
// the stock and opens it, and stepping away closes the window.
TEST_F(CollectableInfoTest, APricedPickupOffersItsPriceOnTheWindowAndIsPaidFromIt) {
    engine::Object& tileObject = engine::Object::Create("Tile");
    auto& tile = tileObject.Add<game::Tile>();
    tile.TileId = 41;
    tile.State = game::TileState::Open;
    auto& pickup = engine::Object::Create("Strongbox", &tileObject).Add<game::CollectableResource>();
    pickup.unitId = 3;
    pickup.id = kGem;
    pickup.count = 3;
    pickup.infoWindow = true;
    pickup.blockTargetLocation = true;
    // The price belongs to the site, a child of the pickup, and not to the pickup itself.
    auto& site = engine::Object::Create("Site", &pickup.GetObject()).Add<game::NeedResources>();
    site.Cost = game::CostData({{kGold, 50}});
    pickup.needResources = &site;
    tile.GetUnits();
    pickup.Initialize();

    pickup.OnZoneEnter();
    test::Frames(2);
    ASSERT_TRUE(IsOpen());
    pickup.OnZoneExit();
    test::Frames(2);
    EXPECT_FALSE(IsOpen());

    // The buy takes the site's 50 from these 60 and leaves 10. Here the opener is the pickup, so
    // this time the stock does go down.
    game::Stock::Add(kGold, 60);
    pickup.OnZoneEnter();
    test::Frames(2);
    Tap("Panel/Buy");
    EXPECT_TRUE(site.IsOpened());
    EXPECT_EQ(game::Stock::GetCount(kGold), 10);
    pickup.OnZoneEnter();
    test::Frames(2);
    EXPECT_FALSE(IsOpen()) << "an open site has nothing left to offer";
}

} // namespace

/*
 * Drives the hero's backpack through deliveries to building sites and checks what it pays, to whom
 * and in which order. A test fills the stock, registers sites with StartCheckPlayerBackPack, lets
 * frames pass, then compares the portions heard by the Recorder, what a site still lacks and which
 * site is current. The portions come through the stock's own event, so their order and size can be
 * checked one by one.
 */
#include <gtest/gtest.h>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "game/base/delivery/NeedResources.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/stock/Stock.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::CostData;
using game::NeedResources;
using game::PlayerBackPack;
using game::Stock;

constexpr int kWood = 7;
constexpr int kStone = 18;
using Portion = std::pair<int, int>;

// Real sites keyed one apart, the hero's backpack, and a record of every portion taken from the stock.
class BackpackTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Object& hero = engine::Object::Create("Player");
        hero.Add<game::DropResourcesAnimation>();
        backpack = &hero.Add<PlayerBackPack>();
        recorder = &engine::Object::Create("Recorder").Add<Recorder>();
        Stock::OnTakeResource.Add({recorder, &Recorder::Taken});
    }
    // The counter goes up before use, so the first key is Tile_1 and no two sites of a test share
    // one. With initialise false the site exists but is never made ready, a state the backpack has
    // to cope with.
    NeedResources& Site(CostData price, bool initialise = true) {
        NeedResources& site = engine::Object::Create("Site").Add<NeedResources>();
        site.Cost = std::move(price);
        const std::string key = "Tile_" + std::to_string(++sites);
        if (initialise) site.Initialization({key, "Tile_"}, {}, game::GameAnalResType::OpenTile, false);
        return site;
    }
    struct Recorder final : engine::Component {
        void Taken(int id, int count) { taken.emplace_back(id, count); }
        std::vector<Portion> taken;
    };
    PlayerBackPack* backpack = nullptr;
    Recorder* recorder = nullptr;
    int sites = 0;
};

// Both resources are paid in the same tick, each with its own remainder. Stone stops after 1
// because the stock holds no more; wood goes 1, 2, 4 and then 3 instead of 8, since 10 - 7 = 3.
// The delivery ends there, with 2 stone still owed.
TEST_F(BackpackTest, PortionsDoubleEveryTickAndStopWhenTheSnapshotIsPaid) {
    Stock::Add(kWood, 50);
    Stock::Add(kStone, 1);
    NeedResources& site = Site(CostData({{kWood, 10}, {kStone, 3}}));
    site.StartCheckPlayerBackPack();
    test::Frames(1, 0.05f);
    EXPECT_TRUE(recorder->taken.empty()) << "a site is chosen only after the backpack has been idle a moment";
    // Five frames make 0.25 s in total: past the idle wait and one tick in, but short of the
    // second tick.
    test::Frames(4, 0.05f);
    ASSERT_EQ(recorder->taken.size(), 2u);
    EXPECT_EQ(recorder->taken[0], Portion(kWood, 1));
    EXPECT_EQ(recorder->taken[1], Portion(kStone, 1));
    test::Frames(40, 0.05f);
    const std::vector<Portion> expected{{kWood, 1}, {kStone, 1}, {kWood, 2}, {kWood, 4}, {kWood, 3}};
    EXPECT_EQ(recorder->taken, expected);
    EXPECT_EQ(site.GetLeftResources(), CostData({{kWood, 0}, {kStone, 2}}));
    EXPECT_EQ(Stock::GetCount(kWood), 40);
    EXPECT_EQ(Stock::GetCount(kStone), 0);
    EXPECT_EQ(backpack->CurrentNeedResources(), nullptr);
}

TEST_F(BackpackTest, OneSiteAtATimeAndUnservableSitesAreSkipped) {
    Stock::Add(kWood, 100);
    NeedResources& stoneOnly = Site(CostData({{kStone, 5}}));
    NeedResources& first = Site(CostData({{kWood, 50}}));
    NeedResources& second = Site(CostData({{kWood, 5}}));
    stoneOnly.StartCheckPlayerBackPack();
    first.StartCheckPlayerBackPack();
    // Registering the same site twice must not make a second entry, hence 3 reached and not 4.
    first.StartCheckPlayerBackPack();
    second.StartCheckPlayerBackPack();
    EXPECT_EQ(backpack->ReachedCount(), 3u);
    test::Frames(10, 0.1f);
    EXPECT_EQ(backpack->CurrentNeedResources(), &first);
    EXPECT_EQ(second.GetLeftResources(), CostData({{kWood, 5}}));
    first.StopCheckPlayerBackPack();
    EXPECT_EQ(backpack->CurrentNeedResources(), nullptr) << "leaving the zone stops the delivery at once";
    EXPECT_FALSE(first.IsOpened());
    // Read after the zone is left, so the last check shows that wood falls by the price of the
    // second site alone.
    const int woodAfterLeaving = Stock::GetCount(kWood);
    test::Frames(30, 0.1f);
    EXPECT_EQ(stoneOnly.GetLeftResources(), CostData({{kStone, 5}}));
    EXPECT_TRUE(second.IsOpened());
    EXPECT_EQ(Stock::GetCount(kWood), woodAfterLeaving - 5);
}

// A finished building's site stays registered when its station unloads; later deliveries must go on.
TEST_F(BackpackTest, DestroyedAndOpenedSitesAreDroppedBeforeChoosing) {
    Stock::Add(kWood, 20);
    NeedResources& gone = Site(CostData({{kWood, 3}}));
    NeedResources& notReady = Site(CostData({{kWood, 3}}), false);
    NeedResources& live = Site(CostData({{kWood, 3}}));
    for (NeedResources* site : {&gone, &notReady, &live}) site->StartCheckPlayerBackPack();
    // Destroyed without StopCheckPlayerBackPack, so the site is still registered and the backpack
    // must notice for itself that it is dead.
    engine::Object::Destroy(gone.GetObject());
    test::Frames(20, 0.1f);
    EXPECT_FALSE(notReady.IsOpened());
    EXPECT_TRUE(live.IsOpened());
    EXPECT_EQ(Stock::GetCount(kWood), 17);
    EXPECT_EQ(backpack->ReachedCount(), 0u) << "the dead, the unready and, once paid, the opened leave the set";
}

TEST_F(BackpackTest, AStalledDeliveryKeepsAPositivePortion) {
    Stock::Add(kWood, 10);
    NeedResources& site = Site(CostData({{kWood, 1000}}));
    site.StartCheckPlayerBackPack();
    test::Frames(3, 0.1f);
    ASSERT_EQ(recorder->taken.size(), 1u);
    // Spent elsewhere mid-delivery: the snapshot stays unpaid and the routine ticks on, far past 31 doublings.
    Stock::Take(kWood, Stock::GetCount(kWood));
    test::Frames(150, 0.1f);
    // The second record is the test's own Take of the 9 wood left, so the stalled ticks have added
    // none.
    EXPECT_EQ(recorder->taken.size(), 2u);
    EXPECT_EQ(backpack->CurrentNeedResources(), &site);
    // A 32-bit int that starts at 1 overflows at the 31st doubling, so a portion that kept
    // doubling while nothing is paid would not stay positive.
    EXPECT_GT(backpack->CurrentResourcePerTick(), 0);
    Stock::Add(kWood, 7);
    test::Frames(4, 0.1f);
    EXPECT_EQ(recorder->taken.back(), Portion(kWood, 7)) << "a refilled stock is paid in one portion";
}

} // namespace

#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::PlayerBackPack;
using game::ResourceAmount;
using game::Stock;

constexpr int kWood = 8000;
constexpr int kStone = 8001;

// A site that records every portion it is paid, and opens once nothing is missing.
class FakeSite final : public engine::Component, public game::DeliverySite {
public:
    std::vector<ResourceAmount> left;
    std::vector<ResourceAmount> paid;
    bool initialized = true;

    std::vector<ResourceAmount> GetLeftResources() const override { return left; }
    void AddResource(int resourceId, int count) override {
        paid.emplace_back(resourceId, count);
        for (auto& [id, amount] : left)
            if (id == resourceId) amount -= count;
    }
    bool Initialized() const override { return initialized; }
    bool IsOpened() const override {
        for (const auto& entry : left)
            if (entry.second > 0) return false;
        return true;
    }
    engine::Vec3 DropPoint() const override { return engine::Vec3(0); }
};

class BackpackTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        backpack = &engine::Object::Create("Player").Add<PlayerBackPack>();
    }
    static FakeSite& Site(std::vector<ResourceAmount> left) {
        FakeSite& site = engine::Object::Create("Site").Add<FakeSite>();
        site.left = std::move(left);
        return site;
    }
    PlayerBackPack* backpack = nullptr;
};

TEST_F(BackpackTest, PortionsDoubleEveryTickAndStopWhenTheSnapshotIsPaid) {
    Stock::Add(kWood, 50);
    Stock::Add(kStone, 1);
    FakeSite& site = Site({{kWood, 10}, {kStone, 3}});
    backpack->OnReachNeedResourcesZone(site);
    test::Frames(1, 0.05f);
    EXPECT_TRUE(site.paid.empty()) << "a site is chosen only after the backpack has been idle a moment";
    test::Frames(4, 0.05f);
    ASSERT_EQ(site.paid.size(), 2u);
    EXPECT_EQ(site.paid[0], ResourceAmount(kWood, 1));
    EXPECT_EQ(site.paid[1], ResourceAmount(kStone, 1));
    test::Frames(40, 0.05f);
    const std::vector<ResourceAmount> expected{{kWood, 1}, {kStone, 1}, {kWood, 2}, {kWood, 4}, {kWood, 3}};
    EXPECT_EQ(site.paid, expected);
    EXPECT_EQ(Stock::GetCount(kWood), 40);
    EXPECT_EQ(Stock::GetCount(kStone), 0);
    EXPECT_EQ(backpack->CurrentNeedResources(), nullptr);
}

TEST_F(BackpackTest, OneSiteAtATimeAndUnservableSitesAreSkipped) {
    Stock::Add(kWood, 100);
    FakeSite& stoneOnly = Site({{kStone, 5}});
    FakeSite& first = Site({{kWood, 50}});
    FakeSite& second = Site({{kWood, 5}});
    backpack->OnReachNeedResourcesZone(stoneOnly);
    backpack->OnReachNeedResourcesZone(first);
    backpack->OnReachNeedResourcesZone(first);
    backpack->OnReachNeedResourcesZone(second);
    EXPECT_EQ(backpack->ReachedCount(), 3u);
    test::Frames(10, 0.1f);
    EXPECT_EQ(backpack->CurrentNeedResources(), &first);
    EXPECT_TRUE(second.paid.empty());
    backpack->RemoveNeedResourcesZone(first);
    EXPECT_EQ(backpack->CurrentNeedResources(), nullptr) << "leaving the zone stops the delivery at once";
    const int woodAfterLeaving = Stock::GetCount(kWood);
    test::Frames(30, 0.1f);
    EXPECT_TRUE(stoneOnly.paid.empty());
    EXPECT_TRUE(second.IsOpened());
    EXPECT_EQ(Stock::GetCount(kWood), woodAfterLeaving - 5);
}

// A finished building's site stays registered when its station unloads; later deliveries must go on.
TEST_F(BackpackTest, DestroyedAndOpenedSitesAreDroppedBeforeChoosing) {
    Stock::Add(kWood, 20);
    FakeSite& gone = Site({{kWood, 3}});
    FakeSite& notReady = Site({{kWood, 3}});
    notReady.initialized = false;
    FakeSite& live = Site({{kWood, 3}});
    for (FakeSite* site : {&gone, &notReady, &live}) backpack->OnReachNeedResourcesZone(*site);
    engine::Object::Destroy(gone.GetObject());
    test::Frames(20, 0.1f);
    EXPECT_TRUE(notReady.paid.empty());
    EXPECT_TRUE(live.IsOpened());
    EXPECT_EQ(backpack->ReachedCount(), 0u) << "the dead, the unready and, once paid, the opened leave the set";
}

TEST_F(BackpackTest, AStalledDeliveryKeepsAPositivePortion) {
    Stock::Add(kWood, 10);
    FakeSite& site = Site({{kWood, 1000}});
    backpack->OnReachNeedResourcesZone(site);
    test::Frames(3, 0.1f);
    ASSERT_EQ(site.paid.size(), 1u);
    // Spent elsewhere mid-delivery: the snapshot stays unpaid and the routine ticks on, far past 31 doublings.
    Stock::Add(kWood, -Stock::GetCount(kWood));
    test::Frames(150, 0.1f);
    EXPECT_EQ(site.paid.size(), 1u);
    EXPECT_EQ(backpack->CurrentNeedResources(), &site);
    EXPECT_GT(backpack->CurrentResourcePerTick(), 0);
    Stock::Add(kWood, 7);
    test::Frames(4, 0.1f);
    EXPECT_EQ(site.paid.back(), ResourceAmount(kWood, 7)) << "a refilled stock is paid in one portion";
}

} // namespace

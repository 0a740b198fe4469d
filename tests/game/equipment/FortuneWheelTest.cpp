/*
 * Exercises the fortune wheel on data built in code: how a random value picks a category, what a
 * roll costs and grants, and how the wheel on screen takes one roll at a time. The managers are
 * static, so the fixture resets them around each of its tests. A test registers wheel data with
 * Data first, then calls FortuneWheelManager::Init, which reads that data and any saved record,
 * and crafts after that. The display tests bypass Craft and hand rolls made by Roll straight to
 * the wheel, whose end callbacks record the order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "../base/BaseFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/equipment/wheel/FortuneWheelWindow.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::FortuneWheelCategory;
using game::FortuneWheelManager;
using game::RarityType;
using game::StaticIds;

// The id the inventory hands out as the starting weapon, so it has to be defined here although no
// test puts it on the wheel.
constexpr int kStaff = 189;
constexpr int kOwnedFamilyWeapon = 400;
// Sniper is a family the hero does not hold yet, so one of these can be won; after that a second
// is refused as well.
constexpr int kOtherFamilyWeapon = 401;
constexpr int kHat = 402;

// Wheel data in code: only the weapon sector weighs anything unless a test says otherwise.
class FortuneWheelTest : public base::BaseTest {
protected:
    // The definitions must stand before InventoryManager::Initialization, because that call hands
    // out the staff by its id.
    void SetUp() override {
        BaseTest::SetUp();
        Reset();
        Weapon(kStaff, game::WeaponType::Pistol);
        Weapon(kOwnedFamilyWeapon, game::WeaponType::Pistol);
        Weapon(kOtherFamilyWeapon, game::WeaponType::Sniper);
        game::EquipmentTypeComponent head;
        head.Type = game::EquipmentType::Head;
        Define(kHat, game::EntityType::Equipment, head, game::RarityTypeComponent{});
        game::InventoryManager::Initialization();
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    // These managers and the refresh event are static and outlive a test object. OnRefreshTime is
    // cleared too, because the wheel's prices answer to it.
    static void Reset() {
        FortuneWheelManager::ResetForTests();
        game::InventoryManager::ResetForTests();
        game::InventoryEquipmentManager::ResetForTests();
        game::PlayerCharacteristicsBoost::ResetForTests();
        game::ServerRefreshTimer::OnRefreshTime.Clear();
    }
    static void Weapon(int id, game::WeaponType family) {
        game::EquipmentTypeComponent kind;
        kind.Type = game::EquipmentType::Weapon;
        game::WeaponTypeDataComponent weapon;
        weapon.WeaponType = family;
        Define(id, game::EntityType::Equipment, kind, game::RarityTypeComponent{}, weapon);
    }
    // Must run before FortuneWheelManager::Init. Weight i belongs to category i + 1, so {0, 0, 1,
    // 0, 0, 0} leaves category 3, Head, as the one in play. A price pair is the first cost and the
    // factor applied after a paid roll: Wood {40, 2} costs 40, then 80, then 160.
    static void Data(std::vector<float> weights, std::vector<int> items) {
        auto data = std::make_unique<game::FortuneWheelDataManager>();
        data->RVCooldown = 600;
        data->CraftCosts.InsertOrAssign(StaticIds::Wood, {40, 2});
        data->CraftCosts.InsertOrAssign(StaticIds::Crystal, {10, 3});
        data->CraftCosts.InsertOrAssign(StaticIds::Ticket, {2, 2});
        for (std::size_t i = 0; i < weights.size(); ++i) {
            game::FortuneWheelCategoryData entry;
            entry.DefaultProbs = weights[i];
            data->CategoryData.InsertOrAssign(static_cast<FortuneWheelCategory>(i + 1), entry);
        }
        data->CraftEquipments = std::move(items);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
    }
    static int Owned(int definitionId) {
        int count = 0;
        for (const auto& [uniqueId, item] : game::InventoryManager::GetInventoryItems())
            count += item.Id == definitionId;
        return count;
    }
    // A wheel with its disc, started; each roll shown on it reports its id to `ended` when its spin ends, then
    // runs `then`.
    static game::FortuneWheel& Wheel() {
        engine::Object& object = engine::Object::Create("Wheel");
        object.Add<engine::RectTransform>();
        engine::Object& disc = engine::Object::Create("Disc", &object);
        game::FortuneWheel& wheel = object.Add<game::FortuneWheel>();
        wheel.wheelTransform = disc.Add<engine::RectTransform>();
        test::Frames(1);
        return wheel;
    }
    // The callback keeps a reference to ended, so that vector must live until the last spin is
    // over, while then is copied. The unique id is just a tag here: no item with that id has to be
    // in the inventory.
    static game::FortuneWheelCraftData Roll(int uniqueId, std::vector<int>& ended, std::function<void()> then = {}) {
        game::FortuneWheelCraftData data;
        data.Category = FortuneWheelCategory::RarityUp;
        data.UniqueId = uniqueId;
        data.OnEndAnim = engine::Unowned([&ended, then](const game::FortuneWheelCraftData& shown) {
            ended.push_back(shown.UniqueId);
            if (then) then();
        });
        return data;
    }
};

// Checks the choice alone, with no fixture or wheel data. The random value is a share of the
// summed weights: 0.5 of a total of 5 is 2.5, which lies inside the third weight, Head. At 0.0 the
// first weighted category wins and at 1.0 the walk ends on Boots. Weights that sum to 0 give Boots
// as well.
TEST(FortuneWheelRules, TheRandomValueWalksTheWeightsInOrder) {
    struct Case {
        std::vector<float> weights;
        float random;
        FortuneWheelCategory expected;
    };
    for (const Case& c : std::vector<Case>{{{1, 1, 1, 1, 1, 0}, 0.5f, FortuneWheelCategory::Head},
                                           {{1, 1, 1, 1, 1, 0}, 0.0f, FortuneWheelCategory::RarityUp},
                                           {{1, 1, 1, 1, 1, 0}, 1.0f, FortuneWheelCategory::Boots},
                                           {{0, 0, 0, 0, 0, 0}, 0.3f, FortuneWheelCategory::Boots},
                                           {{0, 0, 1, 0, 0, 0}, 0.99f, FortuneWheelCategory::Head}})
        EXPECT_EQ(FortuneWheelManager::CategoryFor(c.weights, c.random), c.expected) << c.random;
    // Epic is the top step, above Legendary, and going up from it wraps round to Common.
    EXPECT_EQ(FortuneWheelManager::NextRarity(RarityType::Epic), RarityType::Common);
    EXPECT_EQ(FortuneWheelManager::NextRarity(RarityType::Legendary), RarityType::Epic);
}

TEST_F(FortuneWheelTest, APaidRollRaisesOnlyItsPriceUntilTheDailyRefresh) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    FortuneWheelManager::Init();
    FortuneWheelManager::SetSkipAnimation(true);
    // Held by reference, so the checks after the two rolls read the raised prices without asking
    // for the table again.
    const auto& prices = FortuneWheelManager::GetCraftCosts();
    ASSERT_EQ(prices.Size(), 3u);
    EXPECT_EQ(prices.begin()->first, StaticIds::Wood);
    game::Stock::Add(StaticIds::Wood, 1000);
    FortuneWheelManager::Craft(StaticIds::Wood, RarityType::Common);
    FortuneWheelManager::Craft(StaticIds::Wood, RarityType::Common);
    EXPECT_EQ(*prices.Find(StaticIds::Wood), 160);
    EXPECT_EQ(*prices.Find(StaticIds::Crystal), 10);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 1000 - 40 - 80);
    EXPECT_EQ(Owned(kHat), 2);
    game::ServerRefreshTimer::OnRefreshTime.Raise();
    EXPECT_EQ(*FortuneWheelManager::GetCraftCosts().Find(StaticIds::Wood), 40);
    // 880 Wood is still in stock, enough for a roll at 40, so the stock is emptied before trying a
    // roll that cannot be paid.
    game::Stock::ResetForTests();
    game::Stock::Initialization();
    FortuneWheelManager::Craft(StaticIds::Wood, RarityType::Common);
    EXPECT_EQ(Owned(kHat), 2) << "a roll the stock cannot pay does nothing";
}

TEST_F(FortuneWheelTest, RisingPricesStopAtTheLargestCount) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    // Init reads the record, so it has to be written first. Key 7 is Wood. Doubling 2000000000
    // gives 4000000000, beyond the largest int of 2147483647, so the new price stops at that limit
    // instead of wrapping round to a negative one.
    game::SaveLoadDataManager::Save(
        "FortuneWheel", R"({"CraftCosts":[{"Key":7,"Value":2000000000}],"SkipAnim":true,"NextCooldownTime":0.0})");
    FortuneWheelManager::Init();
    game::Stock::Add(StaticIds::Wood, 2000000000);
    FortuneWheelManager::Craft(StaticIds::Wood, RarityType::Common);
    EXPECT_EQ(*FortuneWheelManager::GetCraftCosts().Find(StaticIds::Wood), std::numeric_limits<int>::max());
}

// A drawn weapon the hero could not own is drawn again among those he could; with none, the wheel lands elsewhere.
TEST_F(FortuneWheelTest, TheWheelNeverGivesAWeaponTheInventoryWouldRefuse) {
    // Two categories weigh the same: weapons, with a pistol the hero may not own and a sniper he
    // may, and Head. A roll that draws the pistol must turn into the sniper; once the sniper is
    // owned, a weapon roll has nothing left to give and ends as a hat.
    Data({0, 1, 1, 0, 0, 0}, {kOwnedFamilyWeapon, kOtherFamilyWeapon, kHat});
    FortuneWheelManager::Init();
    FortuneWheelManager::SetSkipAnimation(true);
    // Twelve rolls at a doubling price cost 2 + 4 and so on up to 4096, 8190 tickets in sum, so
    // the stock cannot run out during the loop.
    game::Stock::Add(StaticIds::Ticket, 100000);
    std::vector<int> given;
    // With no wheel in the scene, this listener does its part and runs the roll's end callback.
    // The item is already in the inventory when OnCraft is raised, so its definition can be looked
    // up by unique id.
    FortuneWheelManager::OnCraft.Add({Listeners(), [&given](const game::FortuneWheelCraftData& roll) {
                                          given.push_back(game::InventoryManager::GetInventoryItemId(roll.UniqueId));
                                          if (roll.OnEndAnim) roll.OnEndAnim(roll);
                                      }});
    for (int i = 0; i < 12; ++i) FortuneWheelManager::Craft(StaticIds::Ticket, RarityType::Common);
    ASSERT_EQ(given.size(), 12u);
    for (int id : given) EXPECT_TRUE(id == kOtherFamilyWeapon || id == kHat) << id;
    EXPECT_EQ(Owned(kOwnedFamilyWeapon), 0);
    EXPECT_EQ(Owned(kOtherFamilyWeapon), 1);
}

TEST_F(FortuneWheelTest, TheFreeRollWaitsOutItsCooldown) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    FortuneWheelManager::Init();
    FortuneWheelManager::SetSkipAnimation(true);
    EXPECT_EQ(FortuneWheelManager::GetRewardCooldown(), 0);
    FortuneWheelManager::OnRewardedComplete();
    // Comes while the 600 second cooldown of the first free roll still runs, so it gives nothing.
    FortuneWheelManager::OnRewardedComplete();
    EXPECT_EQ(Owned(kHat), 1);
    EXPECT_GT(FortuneWheelManager::GetRewardCooldown(), 599);
}

// A roll that reaches the wheel mid-spin is shown after it, and each end runs with its own roll.
TEST_F(FortuneWheelTest, ARollDuringASpinWaitsItsTurn) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    FortuneWheelManager::Init();
    game::FortuneWheel& wheel = Wheel();
    std::vector<int> ended;
    auto roll = [&ended](int uniqueId) { return Roll(uniqueId, ended); };
    wheel.RollCraft(roll(1));
    wheel.RollCraft(roll(2));
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_EQ(wheel.Waiting(), 1u);
    // 60 frames of 0.1 s make 6 seconds, enough for one spin to end but not for two.
    test::Frames(60, 0.1f);
    EXPECT_EQ(ended, std::vector<int>{1});
    test::Frames(60, 0.1f);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    EXPECT_FALSE(wheel.IsSpinning());
}

// Two rolls while the first's reward is on screen: the second waits for the player to close it, spin or no spin.
TEST_F(FortuneWheelTest, AWaitingRollHoldsBackUntilTheLastRewardIsClosed) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    FortuneWheelManager::Init();
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>();
    engine::Object& rewardRoot = engine::Templates::Instantiate("Windows/RewardItemsWindow", &canvas);
    auto* reward = rewardRoot.Get<game::WindowBase>();
    ASSERT_NE(reward, nullptr);
    game::WindowManager::Register(game::WindowType::RewardItemsWindow, *reward);
    game::FortuneWheel& wheel = Wheel();
    std::vector<int> ended;
    auto roll = [&ended](int uniqueId) {
        return Roll(uniqueId, ended, [] { game::WindowManager::OpenWindow(game::WindowType::RewardItemsWindow); });
    };
    wheel.RollCraft(roll(1));
    wheel.RollCraft(roll(2));
    // Set after the first spin has begun, so it matters for the rolls still waiting: once the
    // window closes they are shown without a spin, and two frames are enough.
    FortuneWheelManager::SetSkipAnimation(true);
    test::Frames(60, 0.1f);
    ASSERT_EQ(ended, std::vector<int>{1});
    test::Frames(60, 0.1f);
    EXPECT_EQ(ended, std::vector<int>{1}) << "the first reward is still on screen";
    EXPECT_EQ(wheel.Waiting(), 1u);
    wheel.RollCraft(roll(3));
    EXPECT_EQ(wheel.Waiting(), 2u) << "a new roll queues behind the waiting one";
    // Closing the window lets a single roll through. That roll opens the window again, which is
    // why the third needs another close.
    game::WindowManager::CloseWindow(game::WindowType::RewardItemsWindow);
    test::Frames(2);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}))
        << "skipped, the next roll shows at once, and its reward holds the third";
    game::WindowManager::CloseWindow(game::WindowType::RewardItemsWindow);
    test::Frames(2);
    EXPECT_EQ(ended, (std::vector<int>{1, 2, 3}));
}

TEST_F(FortuneWheelTest, ADamagedRecordLoadsAsAbsent) {
    Data({0, 0, 1, 0, 0, 0}, {kHat});
    // The text breaks off inside the price entry. Nothing before the break is used either: Wood
    // starts at its authored 40 and the animation is not skipped.
    game::SaveLoadDataManager::Save("FortuneWheel", R"({"CraftCosts":[{"Key":7,"Va)");
    FortuneWheelManager::Init();
    EXPECT_EQ(*FortuneWheelManager::GetCraftCosts().Find(StaticIds::Wood), 40);
    EXPECT_FALSE(FortuneWheelManager::GetSkipAnim());
}

} // namespace

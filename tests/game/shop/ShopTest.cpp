/*
 * Tests the shop from its purchase rules up to its windows: grants and prices, the cards, payments
 * through the store, timed offers, the ad pop-up and the content check. The fixtures build on
 * ShopTest, which resets the static managers, defines a few entities and lets a test write its
 * catalogue in code. A purchase goes through a manager call or a card, and its result is read back
 * from the stock, the inventory and the save data. Catalogue and entities have to be in place
 * before a window is built or the offer manager is initialised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/quests/engine/QuestSave.h"
#include "game/shop/PopupRewardAdOffer.h"
#include "game/shop/ShopOfferWindow.h"
#include "game/shop/ShopOfferWindowManager.h"
#include "game/shop/ShopPurchaseAnimation.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowItems.h"
#include "game/shop/ShopWindowManager.h"
#include "game/shop/StoreProductButton.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::ShopWindowManager;
using game::ShopWindowTabType;
using game::ShowWindowTabItemType;
using game::StaticIds;

// Defined by the fixture as head equipment, so gear can be granted without authored content.
constexpr int kHat = 3802;

// Opens and closes within the call, with no animation to wait for. The offer tests use it as the
// other window that keeps the player busy.
class PlainWindow final : public game::WindowBase {
public:
    void OpenWindow() override { ShowImmediately(); }
    void CloseWindow() override { HideImmediately(); }
};

// For a single product, goods and count say what is granted and how much. Packs leave both at zero
// and list their contents in PackIdCount instead.
game::ShopWindowTabItemData Product(std::string id, ShowWindowTabItemType kind, int goods = 0, float count = 0) {
    game::ShopWindowTabItemData item;
    item.ProductId = std::move(id);
    item.Type = kind;
    item.Id = goods;
    item.Count = count;
    return item;
}

// A catalogue in code: one page of the sections a test gives, and a default scale table.
class ShopTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // Resets before the test as well as after it: the managers are static, and anything left
        // in them by earlier tests in the same process would change the counts here.
        Reset();
        game::EquipmentTypeComponent head;
        head.Type = game::EquipmentType::Head;
        Define(kHat, game::EntityType::Equipment, head, game::RarityTypeComponent{});
        for (int id : {StaticIds::Gem, StaticIds::Gold, StaticIds::Wood, StaticIds::Crystal})
            Define(id, game::EntityType::Resource);
        // Comes after the definitions, so the inventory starts with the hat already known.
        game::InventoryManager::Initialization();
    }
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    static void Reset() {
        ShopWindowManager::ResetForTests();
        game::ShopOfferWindowManager::ResetForTests();
        game::ShopPurchaseAnimation::ResetForTests();
        game::InventoryManager::ResetForTests();
        game::QuestManager::Reset();
        game::WindowManager::Reset();
        // Drops the handlers still on the event, so a refresh raised in one test does not reach
        // subscribers from another.
        game::ServerRefreshTimer::OnRefreshTime.Clear();
    }
    // The default scale table serves products that have no ScaleByQuest of their own. The manager
    // data is added, not replaced, so a test that wants another catalogue than its fixture's
    // resets EntitiesDataManager first.
    static void Catalogue(std::vector<game::ShopWindowTabData> sections,
                          engine::OrderedMap<std::string, game::ShopOfferWindowData> offers = {}) {
        auto data = std::make_unique<game::ShopWindowDataManager>();
        data->ShopWindowDatas.push_back({"Page", std::move(sections)});
        data->DefaultScaleByQuest = {{16003, 1.5f}, {86, 1.0f}};
        data->ShopOfferWindowDatas = std::move(offers);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
    }
    // Writes the finished quest straight into the save data and raises no event. Code that reads
    // progress sees it at once, but nothing that listens for a completed quest reacts.
    static void Complete(int questId) {
        game::QuestManager::SaveData()[game::GameManager::WorldId].Quests.push_back({questId, 0, true, true});
    }
    // Each piece of gear is an entry of its own under a unique id, so the number owned is found by
    // counting entries with this definition and not by reading an amount.
    static int Owned(int definitionId) {
        int count = 0;
        for (const auto& [uniqueId, item] : game::InventoryManager::GetInventoryItems())
            count += item.Id == definitionId;
        return count;
    }
};

TEST_F(ShopTest, AProductTakesTheLargestScaleOfItsCompletedQuestsAndItsSmallestBefore) {
    Catalogue({});
    game::ShopWindowTabItemData own = Product("p", ShowWindowTabItemType::Cost);
    // The keys are out of order on purpose of the lookup: the result depends on the values. With
    // nothing done the smallest, 1.0, applies; with 5 and 10 done it is the larger of 1.0 and 1.5;
    // with 20 done it is 2.0.
    own.ScaleByQuest = engine::OrderedMap<int, float>{{10, 1.5f}, {20, 2.0f}, {5, 1.0f}};
    const game::ShopWindowTabItemData plain = Product("q", ShowWindowTabItemType::Cost);
    EXPECT_EQ(ShopWindowManager::GetQuestScale(own), 1.0f);
    EXPECT_EQ(ShopWindowManager::GetQuestScale(plain), 1.0f);
    Complete(5);
    Complete(10);
    EXPECT_EQ(ShopWindowManager::GetQuestScale(own), 1.5f);
    Complete(20);
    Complete(16003);
    EXPECT_EQ(ShopWindowManager::GetQuestScale(own), 2.0f);
    // Quest 16003 is in the default table only, so it raises the plain product and leaves the one
    // with its own table at 2.0.
    EXPECT_EQ(ShopWindowManager::GetQuestScale(plain), 1.5f);
    // An empty table gives 0 and not 1, so a count multiplied by it would vanish.
    EXPECT_EQ(ShopWindowManager::ScaleOf({}), 0.0f);
}

TEST_F(ShopTest, APackScalesAllButGemsAndRaisesGearToWholeItems) {
    Catalogue({});
    const engine::OrderedMap<int, int> pack{{StaticIds::Gem, 100}, {StaticIds::Gold, 1000}};
    ShopWindowManager::PurchaseBig(&pack, 1.5f, false);
    // Gems keep their 100 whatever the scale, while gold goes from 1000 to 1500.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 100);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 1500);
    const engine::OrderedMap<int, int> gear{{kHat, 2}};
    ShopWindowManager::PurchaseBig(&gear, 1.2f, false);
    // 2 hats at 1.2 are 2.4, and a part of a hat cannot be given, so the count goes up to 3.
    EXPECT_EQ(Owned(kHat), 3);
}

TEST_F(ShopTest, AResourcePriceIsTakenOnlyWhenCoveredAndTheSectionsBonusDoublesOnce) {
    Catalogue({});
    int updates = 0;
    ShopWindowManager::OnPurchaseUpdate.Add(engine::Unowned([&updates] { ++updates; }));
    ShopWindowManager::PurchaseCost(ShopWindowTabType::Resources, "", StaticIds::Gold, 38, StaticIds::Gem, 20, true);
    // With no gems in stock the call does nothing at all: no gold, no update event, and the
    // section's first bonus is still there to be used.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 0);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(ShopWindowManager::AlreadyGetX2Bonus(ShopWindowTabType::Resources));

    game::Stock::Add(StaticIds::Gem, 45);
    ShopWindowManager::PurchaseCost(ShopWindowTabType::Resources, "", StaticIds::Gold, 38, StaticIds::Gem, 20, true);
    ShopWindowManager::PurchaseCost(ShopWindowTabType::Resources, "", StaticIds::Gold, 38, StaticIds::Gem, 20, true);
    // The first paid purchase is doubled to 76 and the second gives the plain 38. Each takes 20
    // gems, which leaves 5 of the 45.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 76 + 38);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 5);

    // A pack bought for resources uses its section's bonus up, whatever the pack card shows.
    game::Stock::Add(StaticIds::Gem, 10);
    ShopWindowManager::PurchaseBigCost(ShopWindowTabType::GemPacks, "", {{StaticIds::Wood, 5}}, StaticIds::Gem, 10, 1,
                                       false);
    EXPECT_TRUE(ShopWindowManager::AlreadyGetX2Bonus(ShopWindowTabType::GemPacks));
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 5);
}

TEST_F(ShopTest, TheDaysFreeClaimsCountOnlyTheFourResourcesAndTheRefreshClearsThem) {
    Catalogue({});
    ShopWindowManager::PurchaseFree(StaticIds::Gem, 5);
    ShopWindowManager::PurchaseFree(StaticIds::Gem, 5);
    ShopWindowManager::PurchaseFree(StaticIds::Wood, 30);
    ShopWindowManager::PurchaseFree(kHat, 1);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 10);
    // The hat is not one of the four daily resources, so the claim is turned away and nothing
    // enters the inventory.
    EXPECT_EQ(Owned(kHat), 0);
    // The count is of claims and not of gems: two claims of 5 give 10 gems and a count of 2.
    EXPECT_EQ(ShopWindowManager::GetWatchCountFreeDailyReward(StaticIds::Gem), 2);
    EXPECT_TRUE(ShopWindowManager::IsTakeFreeDailyReward(StaticIds::Wood));
    EXPECT_FALSE(ShopWindowManager::IsTakeFreeDailyReward(StaticIds::Gold));
    game::ServerRefreshTimer::OnRefreshTime.Raise();
    for (int id : {StaticIds::Gem, StaticIds::Gold, StaticIds::Wood, StaticIds::Crystal})
        EXPECT_EQ(ShopWindowManager::GetWatchCountFreeDailyReward(id), 0) << id;
}

TEST_F(ShopTest, OneTimePurchasesSurviveARestartAndADamagedRecordLoadsAsNone) {
    Catalogue({});
    ShopWindowManager::OnlyOnePurchase("noads");
    ShopWindowManager::PurchaseAdditional(game::AdditionalPurchaseType::NoAds, 0);
    ShopWindowManager::PurchaseFree(StaticIds::Gem, 5);
    ShopWindowManager::Save();
    // Forgets what is in memory but not the saved record, so the next question to the manager
    // loads it again, as after a restart.
    ShopWindowManager::ResetForTests();
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("noads"));
    EXPECT_TRUE(ShopWindowManager::GetSave().NoAds);
    EXPECT_EQ(ShopWindowManager::GetWatchCountFreeDailyReward(StaticIds::Gem), 1);

    // The text breaks off inside the list, so the record cannot be parsed. Nothing of it is used,
    // not even the "noads" that is still readable.
    game::SaveLoadDataManager::Save(game::ShopWindowSave::SaveKey, "{\"OnlyOnePurchases\": [\"noads\"");
    game::SaveLoadDataManager::Save("Other", "\"kept\"");
    ShopWindowManager::ResetForTests();
    EXPECT_FALSE(ShopWindowManager::AlreadyPurchase("noads"));
    EXPECT_FALSE(ShopWindowManager::GetSave().NoAds);
    EXPECT_TRUE(ShopWindowManager::IsCorrectResourceId(StaticIds::Gem));
    EXPECT_EQ(ShopWindowManager::GetWatchCountFreeDailyReward(StaticIds::Gem), 0);
    // A damaged shop record must not cost the player the rest of the save, so a value under
    // another key has to come through unchanged.
    EXPECT_EQ(game::SaveLoadDataManager::Load("Other"), "\"kept\"");
}

// A save written before the class pack had its name keeps its purchase and its used bonus under the names of
// today; nothing else in the record changes.
TEST_F(ShopTest, ASaveFromBeforeTheClassPackWasRenamedKeepsItsPurchase) {
    Catalogue({});
    game::SaveLoadDataManager::Save(
        game::ShopWindowSave::SaveKey,
        R"({"OnlyOnePurchases":["noads","necromancer"],"FirstX2BonusPurchases":["NecromancerPack","GemPacks"],"NoAds":true})");
    ShopWindowManager::ResetForTests();
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("ember_knight"));
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("noads"));
    // The entry is renamed and not copied, so the old id no longer counts as bought.
    EXPECT_FALSE(ShopWindowManager::AlreadyPurchase("necromancer"));
    EXPECT_TRUE(ShopWindowManager::AlreadyGetX2Bonus(game::ShopWindowTabType::ClassPack));
    EXPECT_TRUE(ShopWindowManager::AlreadyGetX2Bonus(game::ShopWindowTabType::GemPacks));
    EXPECT_FALSE(ShopWindowManager::AlreadyGetX2Bonus(game::ShopWindowTabType::StarterPack));
    EXPECT_TRUE(ShopWindowManager::GetSave().NoAds);
}

TEST(ShopAnimation, TheFlightHasAPieceForEachOfAFewAndHundredsForMany) {
    struct Case {
        int count, pieces;
    };
    // Up to 9 there is one piece for each unit. From 10 on there is one for each full hundred,
    // held between 9 and 20: 899 would give 8 and is raised to 9, 1500 gives 15, 5000 would give
    // 50 and is cut to 20. Nothing bought means no pieces.
    for (const Case& c : std::vector<Case>{{5, 5},
                                           {9, 9},
                                           {10, 9},
                                           {500, 9},
                                           {899, 9},
                                           {900, 9},
                                           {1500, 15},
                                           {2099, 20},
                                           {2100, 20},
                                           {5000, 20},
                                           {0, 0}})
        EXPECT_EQ(ShopWindowManager::AnimationPieces(c.count), c.pieces) << c.count;
}

// --- the cards, on the shop window as authored ----------------------------------------------------------------------

class ShopCardsTest : public ShopTest {
protected:
    // The catalogue goes in first because the window makes its cards from it. The window comes
    // from its authored template, so tests press the same buttons as a player. After the two
    // frames the cards can be found even while the window is closed, which several tests rely on.
    void Build(std::vector<game::ShopWindowTabData> sections,
               engine::OrderedMap<std::string, game::ShopOfferWindowData> offers = {}) {
        Catalogue(std::move(sections), std::move(offers));
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        root = &engine::Templates::Instantiate("Windows/ShopWindow", &canvas);
        window = root->Get<game::ShopWindow>();
        game::WindowManager::Register(game::WindowType::ShopWindow, *window);
        game::WindowManager::GetWindow(game::WindowType::ShopWindow);
        test::Frames(2);
    }
    // Looks through inactive objects too, so a card hidden by its rules is still found. A card may
    // have no item yet and is passed over; the result is null when no card of this type shows the
    // product.
    template <class Card>
    Card* CardOf(const std::string& productId) {
        for (Card* card : root->GetAllInChildren<Card>(true))
            if (card->Item() && card->Item()->ProductId == productId) return card;
        return nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }

    engine::Object* root = nullptr;
    game::ShopWindow* window = nullptr;
};

TEST_F(ShopCardsTest, AFreeCardGivesTheDaysClaimAndThenOnlyTheAdsAllowed) {
    game::ShopWindowTabItemData gems = Product("gems_free", ShowWindowTabItemType::Free, StaticIds::Gem, 5);
    // The ads allowed on top of the day's one free claim.
    gems.CountAdWatch = 3;
    Build({{"Gems", ShopWindowTabType::GemPacks, {gems}}});
    game::WindowManager::OpenWindow(game::WindowType::ShopWindow);
    auto* card = CardOf<game::ShopWindowItemFree>("gems_free");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->priceText), "FREE");
    card->purchaseButton->Click();
    card->purchaseButton->Click();
    // The second click gives nothing, as the free claim was used by the first. From here the label
    // shows the ads left and the purchase button is gone.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 5);
    EXPECT_EQ(TextOf(card->priceText), "FREE (3)");
    EXPECT_FALSE(card->purchaseButton->GetObject().ActiveSelf());
    // Called directly, as if each ad had been watched to its end. Three ads at 5 gems on top of
    // the first 5 make 20.
    for (int ad = 0; ad < 3; ++ad) card->OnWatchReward();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 20);
    EXPECT_EQ(TextOf(card->priceText), "FREE");
}

TEST_F(ShopCardsTest, AConfirmationWithTheStockGoneMeanwhileGrantsAndMarksNothing) {
    game::ShopWindowTabItemData gold = Product("gold_pack", ShowWindowTabItemType::Cost, StaticIds::Gold, 500);
    gold.Cost = game::Cost(StaticIds::Gem, 20);
    gold.OnlyOnePurchase = true;
    gold.AdditionalPurchaseId.InsertOrAssign(game::AdditionalPurchaseType::NoAds, 0);
    Build({{"Resources", ShopWindowTabType::Resources, {gold}}});
    auto* card = CardOf<game::ShopWindowItemCost>("gold_pack");
    ASSERT_NE(card, nullptr);
    game::Stock::Add(StaticIds::Gem, 10);
    // Confirms with 10 gems against a price of 20, as if the rest had been spent while the
    // question was on screen. The price has to be checked again here: gold, the one-time mark and
    // the extra are given together or not at all.
    card->OnConfirmPurchase();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 0);
    EXPECT_FALSE(ShopWindowManager::AlreadyPurchase("gold_pack"));
    EXPECT_FALSE(ShopWindowManager::GetSave().NoAds);
    game::Stock::Add(StaticIds::Gem, 10);
    card->OnConfirmPurchase();
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 500);
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("gold_pack"));
    EXPECT_TRUE(ShopWindowManager::GetSave().NoAds);
}

// The store's stand-in answers in a later frame; the shop may be shut by then.
TEST_F(ShopCardsTest, ARealMoneyPackIsGrantedOnceEvenWhenTheShopClosedBeforeThePaymentCame) {
    game::ShopWindowTabItemData pack = Product("starterpack_small", ShowWindowTabItemType::BigPrice);
    pack.PackIdCount = {{StaticIds::Gem, 60}, {StaticIds::Gold, 300}};
    pack.AndroidProductId = "duskhold.starterpack_small";
    pack.OnlyOnePurchase = true;
    Build({{"Starter", ShopWindowTabType::StartPackSmall, {pack}}});
    std::vector<std::string> paid;
    ShopWindowManager::OnPurchaseSuccess.Add(engine::Unowned([&paid](const std::string& id) { paid.push_back(id); }));
    game::WindowManager::OpenWindow(game::WindowType::ShopWindow);
    auto* card = CardOf<game::ShopWindowItemBigPrice>("starterpack_small");
    ASSERT_NE(card, nullptr);
    // Sets how the store answers from now on. The answer itself arrives in a later frame, not
    // within the click.
    engine::StorePort::SetStandInResult(engine::PurchaseResult::Purchased);
    card->buttonHelper->OnButtonClick();
    // A second tap while the first payment is still open must not buy again: the stock below shows
    // 60 gems and not 120.
    card->buttonHelper->OnButtonClick();
    // Shut before a frame has run, so the grant cannot depend on the window being open.
    game::WindowManager::CloseWindow(game::WindowType::ShopWindow);
    test::Frames(3);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 60);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 300);
    // Success is announced once, with the shop's own product id and not the store's.
    EXPECT_EQ(paid, std::vector<std::string>{"starterpack_small"});
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("starterpack_small"));
    EXPECT_FALSE(card->buttonHelper->IsPending("duskhold.starterpack_small"));
}

TEST_F(ShopCardsTest, AFailedOrRefusedPaymentGrantsNothingAndMayBeTriedAgain) {
    game::ShopWindowTabItemData gems = Product("gems_small", ShowWindowTabItemType::Price, StaticIds::Gem, 80);
    gems.AndroidProductId = "duskhold.gems_80";
    gems.NeedBonusX2 = true;
    Build({{"Gems", ShopWindowTabType::GemPacks, {gems}}});
    auto* card = CardOf<game::ShopWindowItemPrice>("gems_small");
    ASSERT_NE(card, nullptr);
    engine::StorePort::SetStandInResult(engine::PurchaseResult::Failed);
    card->buttonHelper->OnButtonClick();
    test::Frames(3);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 0);
    engine::StorePort::SetStandInResult(engine::PurchaseResult::Purchased);
    card->buttonHelper->OnButtonClick();
    test::Frames(3);
    card->buttonHelper->OnButtonClick();
    test::Frames(3);
    // The failed payment did not use up the first bonus. The first one that succeeds is doubled to
    // 160, and the next gives the plain 80.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 160 + 80);
}

TEST_F(ShopCardsTest, CardsShowByTheirRulesAndAPageWithNoneShowingIsLocked) {
    game::ShopWindowTabItemData noads = Product("noads", ShowWindowTabItemType::BigPrice);
    noads.OnlyOnePurchase = true;
    noads.AndroidProductId = "duskhold.noads";
    game::ShopWindowTabItemData thanks = Product("thanks", ShowWindowTabItemType::Cost, StaticIds::Gold, 5);
    thanks.Cost = game::Cost(StaticIds::Gem, 1);
    // Two rules have to hold together: the other product bought and quest 86 done. Only the quest
    // is done when the window opens, so the card starts hidden.
    thanks.OpenIfProductPurchase = "noads";
    thanks.OpenByQuestComplete = 86;
    Build({{"No ads", ShopWindowTabType::NoAds, {noads}}, {"Thanks", ShopWindowTabType::Resources, {thanks}}});
    Complete(86);
    game::WindowManager::OpenWindow(game::WindowType::ShopWindow);
    EXPECT_TRUE(CardOf<game::ShopWindowItemBigPrice>("noads")->GetObject().ActiveSelf());
    EXPECT_FALSE(CardOf<game::ShopWindowItemCost>("thanks")->GetObject().ActiveSelf());
    ShopWindowManager::OnlyOnePurchase("noads");
    // Raised by hand because OnlyOnePurchase is called here outside a real purchase; the cards
    // check their rules again on this event.
    ShopWindowManager::OnPurchaseUpdate.Raise();
    EXPECT_FALSE(CardOf<game::ShopWindowItemBigPrice>("noads")->GetObject().ActiveSelf());
    EXPECT_TRUE(CardOf<game::ShopWindowItemCost>("thanks")->GetObject().ActiveSelf());
    EXPECT_TRUE(window->IsCurrentTabTypeIsActive(ShopWindowTabType::Resources));
    // The only card of this page is a one-time product that is now bought, so the page has nothing
    // left to show.
    EXPECT_FALSE(window->IsCurrentTabTypeIsActive(ShopWindowTabType::NoAds));
}

TEST_F(ShopCardsTest, ARunningOfferTakesItsDiscountOffThePackCardsPrice) {
    game::ShopWindowTabItemData gear = Product("equipments_uncomon", ShowWindowTabItemType::BigCost);
    gear.PackIdCount = {{kHat, 1}};
    gear.Cost = game::Cost(StaticIds::Gem, 250);
    game::ShopOfferWindowData offer;
    offer.ShowAfterQuestId = 90;
    offer.ShowTime = 3600;
    offer.Cooldown = 86400;
    offer.ShowCount = 3;
    offer.DiscountPercent = 30;
    offer.NotShowOfferWindow = true;
    Build({{"Gear", ShopWindowTabType::Upgrades, {gear}}}, {{"equipments_uncomon", offer}});
    auto* card = CardOf<game::ShopWindowItemBigCost>("equipments_uncomon");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetDiscountCost(), 250);
    // The running offer is shown by an icon in this strip, so the panel and its icon are made
    // before the offer manager starts.
    engine::Object& strip = engine::Object::Create("Offers");
    strip.Add<engine::RectTransform>();
    strip.Add<game::ShopOfferPanel>();
    engine::Templates::Instantiate("Ui/ShopOfferIcon", &strip);
    test::Frames(1);
    game::ShopOfferWindowManager::Initialization();
    game::QuestData quest;
    quest.QuestId = 90;
    // The event, and not the saved progress, starts the offer: its ShowAfterQuestId is the 90
    // raised here.
    game::QuestManager::OnCompleteQuest.Raise(quest, 0);
    ASSERT_TRUE(game::ShopOfferWindowManager::HasOffer("equipments_uncomon"));
    // 30 percent off 250 leaves 175. Exactly that much is put in stock next, so the purchase goes
    // through only if the discounted price is the one taken.
    EXPECT_EQ(card->GetDiscountCost(), 175);
    game::Stock::Add(StaticIds::Gem, 175);
    card->OnConfirmPurchase();
    EXPECT_EQ(Owned(kHat), 1);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gem), 0);
    EXPECT_FALSE(game::ShopOfferWindowManager::HasOffer("equipments_uncomon"));
    // Buying ends the showing and marks the saved entry, so the offer is known as bought after its
    // icon has gone.
    EXPECT_TRUE(game::ShopOfferWindowManager::GetSave().StartShopOffers.Find("equipments_uncomon")->Purchased);
}

// --- timed offers ----------------------------------------------------------------------------------------------------

class ShopOffersTest : public ShopTest {
protected:
    static constexpr double kNow = 1.8e9;

    void SetUp() override {
        ShopTest::SetUp();
        // The clock is held still, so offer times move only when a test shifts it and the spans
        // can be checked to the second.
        engine::Clock::Hold(kNow);
        offer.ShowAfterQuestId = 90;
        offer.ShowTime = 3600;
        offer.Cooldown = 86400;
        offer.ShowCount = 3;
        offer.NotShowOfferWindow = true;
        game::ShopWindowTabItemData pack = Product("starterpack_small", ShowWindowTabItemType::BigPrice);
        pack.OnlyOnePurchase = true;
        Catalogue({{"Starter", ShopWindowTabType::StartPackSmall, {pack}}}, {{"starterpack_small", offer}});
        engine::Object& strip = engine::Object::Create("Offers");
        strip.Add<engine::RectTransform>();
        strip.Add<game::ShopOfferPanel>();
        engine::Templates::Instantiate("Ui/ShopOfferIcon", &strip);
        test::Frames(1);
    }
    static void CompleteQuest(int id) {
        game::QuestData quest;
        quest.QuestId = id;
        game::QuestManager::OnCompleteQuest.Raise(quest, 0);
    }
    // Reads the saved entry without checking that there is one, so it may be called only after the
    // offer has started once.
    static const game::ShopOfferWindowSaveData& Entry() {
        return *game::ShopOfferWindowManager::GetSave().StartShopOffers.Find("starterpack_small");
    }

    game::ShopOfferWindowData offer;
};

TEST_F(ShopOffersTest, AnOfferShowsForItsTimeComesBackAfterItsCooldownAndAtMostItsShowings) {
    game::ShopOfferWindowManager::Initialization();
    CompleteQuest(90);
    ASSERT_TRUE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    EXPECT_EQ(Entry().ShowCount, 1);
    engine::Clock::Shift(3600);
    // Each of these frames lasts a whole second, which gives the per-second countdown its ticks
    // without running sixty frames for each.
    test::Frames(2, 1.0f);
    EXPECT_FALSE(game::ShopOfferWindowManager::HasOffer("starterpack_small")) << "the countdown ends the showing";
    // Together with the 3600 already passed this makes 82790 seconds since the start, 10 short of
    // 23 hours. The 20 added below cross that mark, still less than the Cooldown of 86400.
    engine::Clock::Shift(82800 - 3600 - 10);
    EXPECT_TRUE(game::ShopOfferWindowManager::HasCooldown("starterpack_small"));
    engine::Clock::Shift(20);
    test::Frames(6, 1.0f);
    EXPECT_TRUE(game::ShopOfferWindowManager::HasOffer("starterpack_small")) << "23 hours on it starts again";
    EXPECT_EQ(Entry().ShowCount, 2);
    // Two more rounds, but the saved count stops at 3: the third showing starts and the fourth is
    // refused, as the offer allows three.
    for (int showing = 3; showing <= 4; ++showing) {
        engine::Clock::Shift(82800);
        test::Frames(6, 1.0f);
    }
    EXPECT_EQ(Entry().ShowCount, 3);
    EXPECT_FALSE(game::ShopOfferWindowManager::CanShow("starterpack_small"));
}

TEST_F(ShopOffersTest, AShowingStillRunningAtARestartComesBackWithoutCountingAnother) {
    game::ShopOfferWindowManager::Initialization();
    CompleteQuest(90);
    game::ShopOfferWindowManager::Save();
    // Saving and then resetting plays the restart: the manager loses its running offer and has
    // only the saved record to go by.
    game::ShopOfferWindowManager::ResetForTests();
    engine::Clock::Shift(600);
    game::ShopOfferWindowManager::Initialization();
    // Initialisation does not bring the offer back by itself; it returns during the ticks that
    // follow.
    EXPECT_FALSE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    test::Frames(6, 1.0f);
    ASSERT_TRUE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    EXPECT_EQ(Entry().ShowCount, 1);
    auto* icon = engine::FindAny<game::ShopOfferHUDItem>();
    ASSERT_NE(icon, nullptr);
    // 600 of the 3600 seconds passed while the game was closed, so about 3000 are left. The
    // tolerance covers the seconds spent on the frames above.
    EXPECT_NEAR(icon->LeftTime(), 3000, 10);
}

TEST_F(ShopOffersTest, ABusyPlayerMakesTheOfferWaitAndABuyEndsIt) {
    game::ShopOfferWindowManager::Initialization();
    engine::Object& settings = engine::Object::Create("Settings");
    settings.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::SettingsWindow, settings.Add<PlainWindow>());
    game::WindowManager::OpenWindow(game::WindowType::SettingsWindow);
    // The quest ends while a window is open. The offer is put off and not dropped: it starts
    // within the six seconds after the window closes.
    CompleteQuest(90);
    EXPECT_FALSE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    game::WindowManager::CloseWindow(game::WindowType::SettingsWindow);
    test::Frames(6, 1.0f);
    ASSERT_TRUE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    // Any purchase of the product ends its offer, not only one made from the offer itself; here
    // just the bookkeeping step after a payment is called.
    ShopWindowManager::SaveGameAfterPurchase("starterpack_small");
    EXPECT_FALSE(game::ShopOfferWindowManager::HasOffer("starterpack_small"));
    EXPECT_TRUE(Entry().Purchased);
}

// The window shows one offer at a time; a payment tapped for one is granted as it was shown, after the window has
// moved on to another, and leaves the other on screen.
TEST_F(ShopOffersTest, APaymentIsGrantedForTheOfferThatWasTappedEvenAfterTheWindowMovedOn) {
    game::ShopWindowTabItemData gems = Product("gems_pack", ShowWindowTabItemType::BigPrice);
    gems.PackIdCount = {{StaticIds::Gold, 100}};
    gems.NeedScale = true;
    gems.ScaleByQuest = engine::OrderedMap<int, float>{{86, 2.0f}};
    gems.AndroidProductId = "duskhold.gems_pack";
    game::ShopWindowTabItemData other = Product("other_pack", ShowWindowTabItemType::BigPrice);
    other.PackIdCount = {{StaticIds::Wood, 5}};
    other.AndroidProductId = "duskhold.other_pack";
    // Clears the fixture's catalogue together with the entity definitions, so the resources this
    // test grants have to be defined again before the new catalogue is added.
    game::EntitiesDataManager::Reset(true);
    for (int id : {StaticIds::Gem, StaticIds::Gold, StaticIds::Wood}) Define(id, game::EntityType::Resource);
    game::ShopOfferWindowData windowOnly = offer;
    windowOnly.ShowOnlyWindow = true;
    Catalogue({{"Packs", ShopWindowTabType::StarterPack, {gems, other}}},
              {{"gems_pack", windowOnly}, {"other_pack", windowOnly}});
    Complete(86);
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>();
    engine::Object& root = engine::Templates::Instantiate("Windows/ShopOfferWindow", &canvas);
    auto* window = root.Get<game::ShopOfferWindow>();
    game::WindowManager::Register(game::WindowType::ShopOfferWindow, *window);
    game::WindowManager::GetWindow(game::WindowType::ShopOfferWindow);
    test::Frames(1);
    engine::StorePort::SetStandInResult(engine::PurchaseResult::Purchased);
    ShopWindowManager::OpenShopOfferWindow("gems_pack", 0);
    ASSERT_EQ(window->Product()->ProductId, "gems_pack");
    // Starts the payment for gems_pack. No frame runs before the window is given the other
    // product, so the answer finds a window that already shows something else.
    window->buttonHelper->OnButtonClick();
    ShopWindowManager::OpenShopOfferWindow("other_pack", 0);
    test::Frames(3);
    // 100 gold at the scale of 2.0 that quest 86 gives. The wood of the pack now on screen stays
    // at 0.
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 200) << "the pack as shown, at its quest scale";
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 0);
    EXPECT_TRUE(game::WindowManager::IsWindowOpen(game::WindowType::ShopOfferWindow));
    EXPECT_EQ(window->Product()->ProductId, "other_pack");
    // More frames show that the same payment is not granted a second time later.
    test::Frames(3);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Gold), 200);
}

// A window-only offer waits for the windows to close, and is not opened for a one-time product bought meanwhile.
TEST_F(ShopOffersTest, AWindowOnlyOfferOfAProductBoughtWhileItWaitedNeverOpens) {
    offer.ShowOnlyWindow = true;
    // The fixture's catalogue is taken out first, so the offer below is the only one quest 90 can
    // start.
    game::EntitiesDataManager::Reset(true);
    Catalogue({{"Starter", ShopWindowTabType::StartPackSmall, {[] {
                    game::ShopWindowTabItemData pack = Product("starterpack_big", ShowWindowTabItemType::BigPrice);
                    pack.OnlyOnePurchase = true;
                    return pack;
                }()}}},
              {{"starterpack_big", offer}});
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>();
    engine::Object& root = engine::Templates::Instantiate("Windows/ShopOfferWindow", &canvas);
    game::WindowManager::Register(game::WindowType::ShopOfferWindow, *root.Get<game::ShopOfferWindow>());
    engine::Object& settings = engine::Object::Create("Settings");
    settings.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::SettingsWindow, settings.Add<PlainWindow>());
    test::Frames(1);
    game::ShopOfferWindowManager::Initialization();
    struct Case {
        bool boughtMeanwhile;
        bool opens;
    };
    // The order matters: a purchase stays marked for the rest of the test, so the round without
    // one has to come first.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        game::WindowManager::OpenWindow(game::WindowType::SettingsWindow);
        CompleteQuest(90);
        EXPECT_FALSE(game::WindowManager::IsWindowOpen(game::WindowType::ShopOfferWindow));
        if (c.boughtMeanwhile) ShopWindowManager::OnlyOnePurchase("starterpack_big");
        game::WindowManager::CloseWindow(game::WindowType::SettingsWindow);
        // A closed window is enough to let the waiting offer through; no long ticks are needed as
        // for the offers with an icon.
        test::Frames(2);
        EXPECT_EQ(game::WindowManager::IsWindowOpen(game::WindowType::ShopOfferWindow), c.opens) << c.boughtMeanwhile;
        // A window-only offer leaves no entry among the started offers, even after it has opened.
        // That lets the same quest event bring it up again in the second round.
        EXPECT_FALSE(game::ShopOfferWindowManager::GetSave().StartShopOffers.Contains("starterpack_big"));
        game::WindowManager::CloseWindow(game::WindowType::ShopOfferWindow);
    }
}

// --- the pop-up offer for an ad --------------------------------------------------------------------------------------

class PopupOfferTest : public ShopTest {
protected:
    static constexpr double kNow = 1.8e9;

    void SetUp() override {
        ShopTest::SetUp();
        engine::Clock::Hold(kNow);
        auto data = std::make_unique<game::SpecialOfferDataManager>();
        game::PopupRewardAdOfferData& popup = data->PopupRewardAdOfferData;
        popup.CooldownTime = 3;
        popup.ShowTime = 10;
        // The player holds at most 3 points and gets one back for each 100 seconds. A claim costs
        // one point.
        popup.MaxRewardPointsCount = 3;
        popup.RewardPointCooldown = 100;
        game::RewardOfferResourceScaleData wood;
        wood.DefaultCount = 7;
        // Keyed by the quest index an entry begins at and written out of order, so the lookup must
        // not rely on position. Index 15 lies between 10 and 20 and takes 1.5.
        wood.ScaleCount = {{20, 2.0f}, {0, 1.0f}, {10, 1.5f}};
        wood.QuestId = 86;
        wood.Priority = 1;
        wood.LimitCount = 2;
        popup.ResourceCountScale.InsertOrAssign(StaticIds::Wood, wood);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
    }
    // The offer reads its saved points as it starts, so a test writes the record or the quest
    // progress it needs there first. The two frames let it start before it is handed back.
    game::PopupRewardAdOffer& Make() {
        engine::Object& offer = engine::Templates::Instantiate("Ui/PopupRewardAdOffer");
        test::Frames(2);
        return *offer.Get<game::PopupRewardAdOffer>();
    }
};

TEST_F(PopupOfferTest, PointsComeBackForTheTimeTheGameWasClosedButNotForAClockSetBack) {
    struct Case {
        double start;
        int points;
        double expectedStart;
    };
    // A start of 0 is long past, so all 3 points are back and the count begins anew from now. 250
    // seconds give 2 points, and the 50 left over still count towards the third, so the start
    // moves to 50 seconds ago. A start in the future gives nothing and is left as it is.
    for (const Case& c : std::vector<Case>{{0, 3, kNow}, {kNow - 250, 2, kNow - 50}, {kNow + 500, 0, kNow + 500}}) {
        // Clears the copy in memory before the stored record is written, so each round begins from
        // its own case.
        game::PopupRewardAdOffer::GetSave() = {};
        game::SaveLoadDataManager::SaveValue(game::PopupRewardAdOffer::SaveKey,
                                             game::PopupRewardAdOfferSave{{}, 0, c.start});
        game::PopupRewardAdOffer& offer = Make();
        EXPECT_EQ(offer.GetRewardsPointsCount(), c.points) << c.start;
        EXPECT_DOUBLE_EQ(game::PopupRewardAdOffer::GetSave().RewardPointStartCooldown, c.expectedStart) << c.start;
        engine::Object::Destroy(offer.GetObject());
        test::Frames(1);
    }
}

TEST_F(PopupOfferTest, TheBundleGrowsWithTheQuestIndexOnlyOnceItsQuestIsDone) {
    game::PopupRewardAdOffer& offer = Make();
    // -1 means there is nothing to offer.
    EXPECT_EQ(offer.GetRandomId(), -1) << "wood is locked behind quest 86";
    EXPECT_FLOAT_EQ(offer.GetScale(StaticIds::Wood), 1.0f);
    Complete(86);
    game::QuestManager::SaveData()[game::GameManager::WorldId].CurrentQuestIndex = 15;
    EXPECT_EQ(offer.GetRandomId(), StaticIds::Wood);
    EXPECT_FLOAT_EQ(offer.GetScale(StaticIds::Wood), 1.5f);
    // 7 pieces at 1.5 are 10.5, and the bundle is rounded up to 11.
    EXPECT_EQ(engine::CeilToInt(offer.GetScale(StaticIds::Wood) * 7), 11);
}

// A watched ad may end after the offer did; the claim is booked under what the button granted.
TEST_F(PopupOfferTest, ALateClaimIsBookedUnderTheGrantedResourceAndTheLimitHolds) {
    Complete(86);
    game::PopupRewardAdOffer& offer = Make();
    game::RewardAdOfferItem& button = *offer.item;
    offer.ShowItem(StaticIds::Wood, 7, 10);
    // Ends the offer before the ad reports back. CurrentId is 0 by then, so the claim can be
    // booked only under the id passed with it.
    offer.OnShowEndItem();
    EXPECT_EQ(offer.CurrentId(), 0);
    button.RewardedAdComplete(true, StaticIds::Wood, 7);
    EXPECT_EQ(game::Stock::GetCount(StaticIds::Wood), 7);
    EXPECT_EQ(*game::PopupRewardAdOffer::GetSave().LimitCountRewardAdOffers.Find(StaticIds::Wood), 1);
    // One of the three points is spent by the claim.
    EXPECT_EQ(offer.GetRewardsPointsCount(), 2);
    // An ad that was not finished costs nothing and grants nothing: after this call and one more
    // finished ad the points fall by just one, to 1.
    button.RewardedAdComplete(false, StaticIds::Wood, 7);
    button.RewardedAdComplete(true, StaticIds::Wood, 7);
    EXPECT_EQ(offer.GetRewardsPointsCount(), 1);
    EXPECT_EQ(offer.GetRandomId(), -1) << "wood's limit of two is reached";
}

// World travel destroys the hero before the next world's initialisation: until then the offer answers "not now"
// without an error, so the shared tick is not cut short.
TEST_F(PopupOfferTest, AHeroGoneWithWorldTravelMeansNotNowUntilTheNextWorld) {
    game::PopupRewardAdOffer& offer = Make();
    engine::Object& hero = engine::Object::Create("Player");
    hero.Add<game::PlayerBackPack>();
    hero.Add<game::PlayerShooting>();
    test::Frames(1);
    // The hero has to exist before this is raised, because it is at the world's initialisation
    // that the offer takes hold of it.
    game::WorldManager::OnInitialization.Raise();
    EXPECT_TRUE(offer.CanShowNow());
    engine::Object::Destroy(hero);
    test::Frames(2);
    EXPECT_FALSE(offer.CanShowNow());
    // Five ticks go past the CooldownTime of 3 set in the fixture. An exception from one of them
    // would fail the test here.
    for (int second = 0; second < 5; ++second) offer.OnSecondTick();
    EXPECT_FALSE(offer.IsOffering());
}

// --- the catalogue as written ----------------------------------------------------------------------------------------

TEST(ShopContentTest, AWeaponInAPackExtrasOnAFreeCardAndAnOfferOfNoSectionAreReportedWhereWritten) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "shop-content-check";
    std::filesystem::create_directories(folder / "Data/Entities/Shop");
    std::ofstream(folder / "Data/Entities/Shop/Bad.yaml") << R"(- Id: 3190
  Type: Equipment
  Components:
    - {type: EquipmentTypeComponent, Type: Weapon}
- ManagerData:
    type: ShopWindowDataManager
    ShopWindowDatas:
      - Name: Page
        TabDatas:
          - Name: Section
            TabType: GemPacks
            TabItemDatas:
              - {ProductId: free, Type: Free, Id: 1002, Count: 5, AdditionalPurchaseId: {NoAds: 0}}
              - {ProductId: pack, Type: BigCost, PackIdCount: {1002: 5, 3190: 1}}
              - {ProductId: fine, Type: BigPrice, PackIdCount: {1002: 5}, AdditionalPurchaseId: {NoAds: 0}}
    ShopOfferWindowDatas:
      pack: {ShowTime: 10}
      lost: {ShowTime: 10}
)";
    const std::string before = engine::Content::Folder();
    engine::Content::SetFolder(folder.string());
    std::vector<engine::ContentError> errors;
    // Runs only the check registered as "Shop", so content errors that belong to other checks
    // cannot add lines. If it were not registered, the list would stay empty and the comparison
    // below would fail.
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (std::string_view(entry->name) == "Shop" && entry->check) entry->check(errors);
    // The old folder is set again before the comparison, so a failed expectation cannot leave
    // later tests reading from a deleted one.
    engine::Content::SetFolder(before);
    std::filesystem::remove_all(folder);
    std::vector<int> lines;
    for (const engine::ContentError& error : errors) lines.push_back(error.Spot().line);
    EXPECT_EQ(lines, (std::vector<int>{13, 14, 18}));
}

} // namespace

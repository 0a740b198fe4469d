/*
 * Drives a site that gathers resources until its price is paid, and two views that show how far it
 * has got. The site tests build a site with a price or a list of stages, start it, pay it with
 * AddResource and read back the stage, what is left, the zone and a log of openings. Prices and
 * waits are set before Initialization, because a site may finish or open inside that call. The
 * quest hooks and the static events outlive a test, so tests that set them also clear them. The
 * view tests need no site and pass costs straight in.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/base/delivery/NeedFewResourcesView.h"
#include "game/base/delivery/NeedOneResourcesView.h"
#include "game/base/delivery/NeedResources.h"
#include "game/quests/QuestEvent.h"

namespace {

using game::CostData;
using game::GameAnalResType;
using game::NeedResources;

constexpr int kWood = 7;
constexpr int kStone = 18;
// The first half names the save and the second is a prefix for entries in it: a site started with
// this key reads its deliveries from "Tile_NeedResources" in "Tile_1_0".
const game::SaveKeyPair kKey{"Tile_1_0", "Tile_"};

class NeedResourcesTest : public base::BaseTest {
protected:
    // The price and the stages go on after the component is added but before it is initialised.
    // With both left out the site has no price of its own and looks for one elsewhere, which the
    // scaling test relies on.
    NeedResources& Site(CostData price = {}, std::vector<CostData> stages = {}) {
        engine::Object& object = engine::Object::Create("Site");
        NeedResources& site = object.Add<NeedResources>();
        site.Cost = std::move(price);
        site.stagesCost = std::move(stages);
        return site;
    }
    // The callback logs "early" when the site opens inside Initialization and "late" when it opens
    // afterwards, so one entry tells both that it opened and when.
    void Start(NeedResources& site, bool isOpen = false) {
        site.Initialization(kKey, {&site, [this, &site] { log.push_back(site.Initialized() ? "late" : "early"); }},
                            GameAnalResType::OpenTile, isOpen, &zone);
    }
    void SetUp() override {
        BaseTest::SetUp();
        // Switched off first, so that an active zone later on can only be the work of the site.
        zone.active = false;
    }
    base::FakeZone zone;
    std::vector<std::string> log;
};

TEST_F(NeedResourcesTest, SavedDeliveriesThatCoverThePriceOpenInsideInitialisation) {
    // Has to be stored before the site starts, as deliveries are read back during initialisation.
    // Ten saved against a price of ten leaves nothing to pay.
    game::SaveLoadDataManager::SaveValue(kKey.first, "Tile_NeedResources", CostData({{kWood, 10}}));
    NeedResources& site = Site(CostData({{kWood, 10}}));
    int initialisations = 0;
    // Added before Start, since the event is raised inside it and a later listener would miss it.
    site.OnInitialization.Add({&site, [&](NeedResources*) { ++initialisations; }});
    Start(site);
    EXPECT_TRUE(site.IsOpened());
    EXPECT_EQ(log, std::vector<std::string>{"early"}) << "the owner hears before the site counts as initialised";
    EXPECT_EQ(initialisations, 1);
}

TEST_F(NeedResourcesTest, StagesCompleteOneByOneAndAnOverpaymentIsNotCarried) {
    NeedResources& site = Site({}, {CostData({{kWood, 6}}), CostData({{kWood, 3}, {kStone, 1}})});
    Start(site);
    EXPECT_TRUE(zone.active);
    // Ten wood against a first stage of six. The four left over must vanish: if they were carried,
    // the three wood of the second stage would already be paid.
    site.AddResource(kWood, 10);
    EXPECT_EQ(site.GetCurrentStage(), 1);
    EXPECT_TRUE(site.GetSave().Cost.empty());
    EXPECT_EQ(site.GetLeftResources(), CostData({{kWood, 3}, {kStone, 1}}));
    site.AddResource(kWood, 3);
    // A paid entry stays in the list at 0 instead of being removed, and the stage waits for the
    // one stone still owed.
    EXPECT_EQ(site.GetLeftResources(), CostData({{kWood, 0}, {kStone, 1}}));
    EXPECT_FALSE(site.IsOpened());
    site.AddResource(kStone, 1);
    EXPECT_TRUE(site.IsOpened());
    EXPECT_EQ(log, std::vector<std::string>{"late"});
    // This is the length of the whole list, not the number of stages still to do, so it is 2 even
    // after both are complete.
    EXPECT_EQ(site.GetStagesCount(), 2);
}

TEST_F(NeedResourcesTest, AnOpenOwnerCompletesOnlyTheCurrentStage) {
    NeedResources& site = Site({}, {CostData({{kWood, 1}}), CostData({{kWood, 2}}), CostData({{kWood, 3}})});
    // Starting as open moves the index from 0 to 1 and no further. With two of three stages unpaid
    // the site is not open, yet its zone stays off.
    Start(site, true);
    EXPECT_EQ(site.GetCurrentStage(), 1);
    EXPECT_FALSE(site.IsOpened());
    EXPECT_FALSE(zone.active);
}

TEST_F(NeedResourcesTest, TheStageAndTheDeliveriesSurviveARestart) {
    NeedResources* site = &Site({}, {CostData({{kWood, 2}}), CostData({{kWood, 5}})});
    Start(*site);
    site->AddResource(kWood, 2);
    // The payment of 2 finished the first stage, so this one counts towards the 5 of the second
    // and leaves 4.
    site->AddResource(kWood, 1);
    SaveAndRestart();
    engine::Object::DestroyImmediate(site->GetObject());
    // The test supplies the same stage list again. What has to come back from the save is the
    // index 1 and the single delivered wood.
    site = &Site({}, {CostData({{kWood, 2}}), CostData({{kWood, 5}})});
    Start(*site);
    EXPECT_EQ(site->GetCurrentStage(), 1);
    EXPECT_EQ(site->GetLeftResources(), CostData({{kWood, 4}}));
}

TEST_F(NeedResourcesTest, ADefinitionsPriceIsScaledIntoACopyAndAnOwnPriceIsNot) {
    Define(40, game::EntityType::Tile, Price({{kWood, 10}}));
    NeedResources& site = Site();
    site.GetObject().Add<game::IDComponent>().ID = 40;
    // Initialised twice on purpose: 10 x 1.5 is 15 both times, while scaling the already scaled
    // price would give 22.5 on the second pass.
    for (int i = 0; i < 2; ++i) {
        site.Initialization(kKey, {}, GameAnalResType::OpenTile, false, nullptr, nullptr, 1.5f);
        EXPECT_EQ(site.GetCost(), CostData({{kWood, 15}}));
    }
    // The definition is shared by whatever carries id 40, so it must still read 10 after the
    // scaling.
    EXPECT_EQ(game::EntitiesDataManager::FindComponent<game::CostList>(40)->Cost, CostData({{kWood, 10}}));

    NeedResources& own = Site(CostData({{kWood, 4}}));
    own.GetObject().Add<game::IDComponent>().ID = 40;
    // The definition scaled by 3 would give 30 and the own price scaled would give 12. Staying at
    // 4 shows that an own price wins and is left alone.
    own.Initialization(kKey, {}, GameAnalResType::OpenTile, false, nullptr, nullptr, 3);
    EXPECT_EQ(own.GetCost(), CostData({{kWood, 4}}));

    // A payment spot under the thing it sells takes that thing's price, rather than opening for nothing.
    engine::Object& sold = engine::Object::Create("Sold");
    sold.Add<game::IDComponent>().ID = 40;
    NeedResources& spot = engine::Object::Create("Spot", &sold).Add<NeedResources>();
    spot.Initialization(kKey, {}, GameAnalResType::OpenTile, false);
    EXPECT_EQ(spot.GetCost(), CostData({{kWood, 10}}));
    EXPECT_FALSE(spot.IsOpened());
}

TEST_F(NeedResourcesTest, AQuestWaitHoldsTheSiteUntilTheQuestAllowsIt) {
    struct Case {
        bool includeCurrent;
        // The expected result once the quest is current but not yet complete. After completion
        // both cases expect a started site.
        bool releasedWhileCurrent;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        int current = 0;
        bool complete = false;
        // The hooks capture nothing, so they reach the locals through static pointers. These are
        // set again on each pass because current and complete are new variables each time.
        static int* currentQuest;
        static bool* questComplete;
        currentQuest = &current;
        questComplete = &complete;
        game::QuestEvent::IsCurrent = [](int id) { return *currentQuest == id; };
        game::QuestEvent::IsComplete = [](int) { return *questComplete; };
        NeedResources& site = Site(CostData({{kWood, 1}}));
        site.waitForQuest = 12;
        site.includeCurrentQuest = c.includeCurrent;
        Start(site);
        EXPECT_FALSE(site.Initialized());
        EXPECT_FALSE(zone.active);
        // Changed before the event is raised, so that a site asking the hooks from its listener
        // sees the new state.
        current = 12;
        game::QuestEvent::OnNewQuest.Raise(12);
        EXPECT_EQ(site.Initialized(), c.releasedWhileCurrent);
        complete = true;
        game::QuestEvent::OnRewardTaken.Raise(12);
        EXPECT_TRUE(site.Initialized());
        EXPECT_TRUE(zone.active);
        engine::Object::DestroyImmediate(site.GetObject());
    }
    // The hooks would otherwise outlive the test and read through pointers to locals that are
    // gone.
    game::QuestEvent::IsCurrent = nullptr;
    game::QuestEvent::IsComplete = nullptr;
}

TEST_F(NeedResourcesTest, ASiteWaitingForAnotherStartsWhenTheOtherOpens) {
    NeedResources& first = Site(CostData({{kWood, 2}}));
    NeedResources& second = Site(CostData({{kStone, 1}}));
    second.waitForAnother = &first;
    // The second site gets its own key, so its save does not mix with that of the first.
    second.Initialization({"A", "b_"}, {}, GameAnalResType::OpenTile, false);
    EXPECT_FALSE(second.Initialized());
    first.Initialization(kKey, {}, GameAnalResType::OpenTile, false);
    // Starting the first site is not enough. The second is released only when the payment of 2
    // wood opens the first.
    EXPECT_FALSE(second.Initialized());
    first.AddResource(kWood, 2);
    EXPECT_TRUE(second.Initialized());
    EXPECT_TRUE(second.IsWaitForResources());
}

TEST_F(NeedResourcesTest, TheHeroAtTheSiteIsAnnouncedToTheBackpackAndTheCounter) {
    std::vector<std::string> heard;
    NeedResources& site = Site(CostData({{kStone, 3}, {kWood, 1}}));
    NeedResources::OnPlayerReached.Add({Listeners(), [&](NeedResources*) { heard.push_back("reached"); }});
    NeedResources::OnPlayerLeft.Add({Listeners(), [&](NeedResources*) { heard.push_back("left"); }});
    NeedResources::OnCheckResource.Add({Listeners(), [&](int id) { heard.push_back(std::to_string(id)); }});
    Start(site);
    site.StartCheckPlayerBackPack();
    site.StartCheckPlayerBackPack();
    site.StopCheckPlayerBackPack();
    // Id 18 is heard once and is the stone, the first entry of the price. The second start repeats
    // "reached" but not the id, and the wood is not announced.
    EXPECT_EQ(heard, (std::vector<std::string>{"18", "reached", "reached", "left"}));
    // The listeners hold a reference to the local list, so they must be gone before it is.
    NeedResources::OnPlayerReached.Clear();
    NeedResources::OnPlayerLeft.Clear();
    NeedResources::OnCheckResource.Clear();
}

} // namespace

namespace {

TEST(NeedOneResourcesViewTest, TheLabelShowsDeliveredOutOfNeededOrWhatIsMissing) {
    using game::NeedOneResourcesView;
    // No definition has this id, so the label carries no name.
    constexpr int kUnnamed = 7777;
    struct Case {
        CostData needed, delivered;
        bool separate;
        std::string text;
    };
    // Without the separate form the label shows the remainder, 100 - 30 = 70. With it, both
    // numbers are shown and thousands are shortened, so 2500 reads 2.5K. An empty price gives an
    // empty label and not "0/0".
    for (const Case& c : {Case{CostData({{kUnnamed, 100}}), CostData({{kUnnamed, 30}}), false, "70"},
                          Case{CostData({{kUnnamed, 100}}), CostData{}, true, "0/100"},
                          Case{CostData({{kUnnamed, 2500}}), CostData({{kUnnamed, 1000}}), true, "1K/2.5K"},
                          Case{CostData{}, CostData{}, true, ""}})
        EXPECT_EQ(NeedOneResourcesView::LabelText(c.needed, c.delivered, c.separate), c.text);
}

} // namespace

namespace {

class NeedFewResourcesViewTest : public test::EngineTest {};

TEST_F(NeedFewResourcesViewTest, OneRowPerPriceEntryWithWhatWasDeliveredOfIt) {
    engine::Object& board = engine::Object::Create("Board");
    game::NeedFewResourcesView& view = board.Add<game::NeedFewResourcesView>();
    view.backSprite = &board.Add<engine::SpriteRenderer>();
    engine::Object& grid = engine::Object::Create("Grid", &board);
    view.grid = &grid;
    std::vector<game::NeedFewResourceItem*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::Object& row = engine::Object::Create("Row", &grid);
        game::NeedFewResourceItem& item = row.Add<game::NeedFewResourceItem>();
        item.count = &row.Add<engine::WorldText>();
        rows.push_back(&item);
    }
    rows[2]->GetObject().SetActive(false);
    // Deliveries are matched by id and not by position: 7778 is the first delivered entry but
    // belongs to the second row, while 7777 has no delivery and counts as 0. Two entries leave the
    // third row unused.
    view.UpdateView(CostData({{7777, 20}, {7778, 6}}), CostData({{7778, 2}}), 0);
    EXPECT_EQ(rows[0]->count->text, "0/20");
    EXPECT_EQ(rows[1]->count->text, "2/6");
    EXPECT_FALSE(rows[2]->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.backSprite->size.y, 1.5f);
    view.UpdateView(CostData({{7777, 1}, {7778, 1}, {7779, 1}}), CostData{}, 0);
    EXPECT_TRUE(rows[2]->GetObject().ActiveSelf()) << "rows hidden at first are found too";
}

} // namespace

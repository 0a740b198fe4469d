/*
 * Checks the player's spells end to end: runes become a key, the key finds a recipe, a bench takes
 * the price and runs the craft on the clock, and the finished spell is learned, put in a slot and
 * levelled. The fixture writes recipes, prices and a bench in code, so level prices, slot counts
 * and craft times can be worked out from SetUp. The managers hold static state, so Reset runs
 * around each test and again where values must come back from the save. Later tests drive a bench
 * through its window, and the last ones run the content check over recipe files.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "../core/CoreFixture.h"
#include "ContentCheck.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/crafting/Craft.h"
#include "game/base/crafting/SpellCraftBuilding.h"
#include "game/base/warehouse/Warehouse.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/data/SpellRunesDataManager.h"
#include "game/progression/spells/PlayerSpellCraftAnim.h"
#include "game/progression/spells/PlayerSpellCraftWindow.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/progression/spells/PlayerSpellSaveManager.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::CombId;
using game::PlayerSpellManager;
using game::PlayerSpellSaveManager;
using game::Stock;

// SetUp holds the clock here, so a craft test moves time by plain offsets such as kNoon + 45.
constexpr double kNoon = 1'800'000'000;
// Named in the same order as SetUp fills Runes, which is the order a key's runes are expected in.
constexpr int kFire = 390, kFrost = 391, kLife = 392, kLightning = 2128, kWind = 2130, kDark = 2171;
constexpr int kScroll = 395;
constexpr int kBolt = 4770, kLance = 4771, kBloom = 4772, kStorm = 4773;
constexpr int kDust = 1003, kGem = 1002;
constexpr int kBench = 10776;

// Fills the places from A onward and leaves the rest at their default. There are four places and
// no bounds check, so a caller must pass at most four runes.
game::SpellRuneCombination Recipe(std::vector<int> runes, int spell) {
    game::SpellRuneCombination recipe;
    game::RunesCombinationStruct* places[] = {&recipe.A, &recipe.B, &recipe.C, &recipe.D};
    for (std::size_t i = 0; i < runes.size(); ++i) places[i]->Value = runes[i];
    recipe.ResultSpell.Value = spell;
    return recipe;
}

// Four spells: two of two runes, one needing a rune twice, one of three; a duplicate of the first recipe in other
// places teaches another spell and must lose. Spell levels cost dust up to level 4, gems after, up to 6.
class PlayerSpellsTest : public base::BaseTest {
protected:
    // The base fixture comes first, then the held clock and the cleared managers, and only then
    // the content, so that nothing cached by an earlier test is read against the new recipes.
    void SetUp() override {
        BaseTest::SetUp();
        engine::Clock::Hold(kNoon);
        Reset();
        for (int id : {kFire, kFrost, kLife, kLightning, kWind, kDark, kScroll, kDust, kGem})
            Define(id, game::EntityType::Resource);
        // Each spell is an entity of type Spell with spell data. A slot accepts these ids and
        // refuses kScroll, which is defined as a resource.
        for (int id : {kBolt, kLance, kBloom, kStorm}) {
            game::SpellData spell;
            spell.Cooldown = 5;
            Define(id, game::EntityType::Spell, spell);
        }
        auto data = std::make_unique<game::SpellRunesDataManager>();
        data->Runes = {kFire, kFrost, kLife, kLightning, kWind, kDark};
        // The order matters: fire and wind appear twice in different places, and the earlier
        // entry, the bolt, is the one that must be found. The storm stays reachable through its
        // second recipe of lightning, wind and lightning.
        data->Combinations = {Recipe({kFire, kWind}, kBolt), Recipe({kFrost, kFrost}, kLance),
                              Recipe({kWind, kFire}, kStorm), Recipe({kLife, kLightning, kDark}, kBloom),
                              Recipe({kLightning, kWind, kLightning}, kStorm)};
        data->SpellUpgradeData.PowerBySpellLevel = 10;
        data->SpellUpgradeData.MaxSpellLevel = 6;
        data->SpellUpgradeData.DefaultCostCount = 10;
        data->SpellUpgradeData.CostMultiplierPerLevelInTier = 2.5f;
        // Each pair is the level a tier starts at and the resource it costs. The count starts
        // again from DefaultCostCount in each tier, so level 5 costs 10 gems and not a
        // continuation of the dust price.
        data->SpellUpgradeData.NeedResourceOnlevel = {{0, kDust}, {5, kGem}};
        // The data is moved away here, so it has to be complete before this call.
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));

        game::BuildingUpgradeComponent upgrades;
        game::BuildingUpgrade slots;
        slots.MainCostResourceId = kDust;
        slots.AdditionalCostResourceId = kScroll;
        // Two rune slots are open without any purchase. The single level below opens the third for
        // 5 dust and 1 scroll, and with no further level there is no fourth to buy.
        slots.DefaultValue = 2;
        game::WorkerBuildingUpgradeLevelData third;
        third.SoftCost = 5;
        third.AdditionalCost = 1;
        third.Value = 3;
        slots.Levels.push_back(third);
        upgrades.Upgrades = {slots};
        game::SpellCraftBuildingComponentData craft;
        craft.CraftTimeInSeconds = 30;
        craft.TutorialCraft = {403};
        Define(kBench, game::EntityType::Building, craft, std::move(upgrades));
    }
    // The static state and the listeners go before the base fixture is torn down. Listeners in
    // these tests capture locals of the test body, so none may stay subscribed into the next test.
    void TearDown() override {
        Reset();
        BaseTest::TearDown();
    }
    // Resetting the manager alone is not relied on to drop listeners, so each event the tests
    // could leave a listener on is cleared by name.
    static void Reset() {
        PlayerSpellManager::ResetForTests();
        PlayerSpellManager::OnSpellChange.Clear();
        PlayerSpellManager::OnAddCombSpell.Clear();
        PlayerSpellManager::OnStartCraftCombSpell.Clear();
        PlayerSpellManager::OnUpgradeSpell.Clear();
        PlayerSpellManager::OnAddScrollSpell.Clear();
    }
    // The warehouse and the craft component are added before the building, and the unit id is set
    // before Initialize. The restart test makes a second bench with the same default unit and
    // expects to find the first one's craft in it.
    static game::SpellCraftBuilding& Bench(int unit = 9) {
        engine::Object& object = engine::Object::Create("Bench");
        object.Add<game::IDComponent>().ID = kBench;
        object.Add<game::Warehouse>();
        object.Add<game::Craft>();
        auto& bench = object.Add<game::SpellCraftBuilding>();
        bench.unitId = unit;
        bench.Initialize();
        return bench;
    }
    /// The bench's craft window on a canvas of its own, set up as the window manager sets it up.
    static game::PlayerSpellCraftWindow* CraftWindow() {
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>();
        auto* window = engine::Templates::Instantiate("Windows/PlayerSpellCraftWindow", &canvas)
                           .Get<game::PlayerSpellCraftWindow>();
        // Callers assert on the result, so a template without the window component fails the test
        // cleanly and is not dereferenced here.
        if (!window) return nullptr;
        // One frame lets the new objects start before the window is initialised.
        test::Frames(1);
        window->Initialization(game::WindowType::PlayerSpellCraftWindow);
        return window;
    }
    /// The window's way: the runes saved as the craft, then the bench takes the price.
    static bool Craft(game::SpellCraftBuilding& bench, const std::vector<int>& runes) {
        // The runes are saved before the bench answers, so they replace the previously saved ones
        // even when the bench then refuses. The result is the bench's own answer.
        PlayerSpellManager::StartCraftNewSpell(runes);
        return bench.StartCraft(PlayerSpellManager::GetSpellIdByCombinationRunes(runes),
                                PlayerSpellManager::GetCraftCostData(runes));
    }
    // Learns a recipe with no bench, no waiting and no stock: the runes are saved, then the spell
    // they make is reported as finished. Runes that match no recipe would report spell 0.
    static void Learn(const std::vector<int>& runes) {
        PlayerSpellManager::StartCraftNewSpell(runes);
        PlayerSpellManager::CraftNewSpell(PlayerSpellManager::GetSpellIdByCombinationRunes(runes));
    }
};

TEST_F(PlayerSpellsTest, AKeyIsTheRunesInRuneOrderWhateverTheirPlaces) {
    // A key has four places, filled in rune order and padded with 0. A repeated rune keeps its
    // count, a fifth rune is dropped, and 12345, which is not among Runes, is left out, so dark,
    // 12345 and fire give fire, dark, 0, 0.
    const struct {
        std::vector<int> runes;
        CombId key;
    } cases[] = {
        {{kFrost, kFire}, {kFire, kFrost, 0, 0}},
        {{kWind, kFire, kWind}, {kFire, kWind, kWind, 0}},
        {{kFire, kFire, kFrost, kLife, kDark}, {kFire, kFire, kFrost, kLife}},
        {{kDark, 12345, kFire}, {kFire, kDark, 0, 0}},
        {{}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerSpellManager::ConvertToCombId(c.runes), c.key);
    // The same runes in other places were written later: the first recipe keeps the key.
    EXPECT_EQ(PlayerSpellManager::GetSpellIdByCombinationRunes({kWind, kFire}), kBolt);
    // Spell 0 is the answer for runes that match no recipe.
    EXPECT_EQ(PlayerSpellManager::GetSpellIdByCombinationRunes({kLife, kFire}), 0);
    EXPECT_FALSE(PlayerSpellManager::IsCombinationCorrect({kLife, kFire}));
}

TEST_F(PlayerSpellsTest, LevelPricesFollowTheirTierAndPowerStaysWithinTheLevels) {
    const game::SpellUpgradeData& rules = PlayerSpellManager::UpgradeData();
    // A level's price is that of the step to the next one: 10 plus 2.5 for each level since the
    // tier began, made whole. Level 3 gives 17.5, charged as 18, and level 5 starts the gem tier
    // at 10. A negative level still lands in the first tier: -2 gives 10 - 5 = 5.
    const struct {
        int level;
        int resource;
        int count;
    } prices[] = {{0, kDust, 10}, {3, kDust, 18}, {4, kDust, 20}, {5, kGem, 10}, {-2, kDust, 5}};
    for (const auto& p : prices) {
        const std::optional<game::Cost> cost = rules.GetCost(p.level);
        // Stops the test when there is no price, because the lines below read through the
        // optional.
        ASSERT_TRUE(cost) << p.level;
        EXPECT_EQ(cost->ResourceType, p.resource) << p.level;
        EXPECT_EQ(cost->Count, p.count) << p.level;
    }
    // With a top level of 6, the last step on sale is the one from 5 to 6.
    EXPECT_TRUE(rules.GetCost(5).has_value());
    EXPECT_FALSE(rules.GetCost(6).has_value()) << "the top level has no next one";
    // Power is 10 a level with the level held between 0 and 6, so level 9 gives the same 60 as
    // level 6.
    EXPECT_EQ(rules.GetPower(-1), 0);
    EXPECT_EQ(rules.GetPower(3), 30);
    EXPECT_EQ(rules.GetPower(9), rules.GetPower(6));
}

TEST_F(PlayerSpellsTest, ASpellMovesToAnEmptySlotOrSwapsWithTheSpellThere) {
    Learn({kFire, kWind});
    Learn({kFrost, kFrost});
    // Records each announcement in order, since the HUD and other listeners can only follow a move
    // through the slots it names.
    std::vector<std::pair<int, int>> changes;
    PlayerSpellManager::OnSpellChange.Add(
        {Listeners(), [&changes](int slot, int spell) { changes.emplace_back(slot, spell); }});
    PlayerSpellManager::ChangeSpell(0, kBolt);
    PlayerSpellManager::ChangeSpell(2, kLance);
    // The bolt already sits in slot 0 and slot 1 is empty, so this is a move. It is announced as
    // two changes, the old slot emptied first and the new one filled second.
    PlayerSpellManager::ChangeSpell(1, kBolt);
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(0), 0) << "moved, not copied";
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(1), kBolt);
    // Slot 2 holds the lance, so the two trade places: the lance goes to slot 1, where the bolt
    // came from, and that change is announced before slot 2 gets the bolt.
    PlayerSpellManager::ChangeSpell(2, kBolt);
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(1), kLance) << "swapped";
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(2), kBolt);
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, int>>{{0, kBolt}, {2, kLance}, {0, 0}, {1, kBolt}, {1, kLance}, {2, kBolt}}));
    // There are three slots, so 7 is out of range: reading it gives 0 and a change to it is
    // refused.
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(7), 0);
    EXPECT_FALSE(PlayerSpellManager::IsCanChangeSpell(7, kBolt));
    EXPECT_FALSE(PlayerSpellManager::IsCanChangeSpell(0, kScroll)) << "not a spell";
}

TEST_F(PlayerSpellsTest, EachLearnedRecipeRaisesTheScrollPriceAndIsLearnedOnce) {
    // The price is the scrolls plus one rune for each place used, so a recipe with the same rune
    // twice pays for it twice.
    EXPECT_EQ(PlayerSpellManager::GetCraftCostData({kFrost, kFrost}),
              game::CostData({{kScroll, 1}, {kFrost, 1}, {kFrost, 1}}));
    Learn({kFire, kWind});
    EXPECT_EQ(PlayerSpellManager::CurrentCraftCost().ResourceType, kScroll);
    // The scroll price is one more than the number of recipes learned: 1 at the start, 2 after the
    // first.
    EXPECT_EQ(PlayerSpellManager::CurrentCraftCost().Count, 2);
    // The same two runes in other places give the same key, so this counts as the recipe already
    // known and the scroll price does not move.
    Learn({kWind, kFire});
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellCraftCount(), 1) << "a known recipe teaches nothing again";
    EXPECT_EQ(PlayerSpellSaveManager::GetLearnedCombSpells().Size(), 1u);
    PlayerSpellManager::StartCraftNewSpell({kFrost, kFrost});
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellCraftCount(), 1) << "starting a craft counts nothing";
}

// Two benches crafting at once: the runes saved belong to the craft started last, so the first spell to finish
// says which recipe it came from, and the second is still learned when it finishes.
TEST_F(PlayerSpellsTest, TwoCraftsAtOnceEachLearnTheirOwnRecipe) {
    PlayerSpellManager::StartCraftNewSpell({kFire, kWind});
    // This overwrites the runes saved for the bolt. When the bolt finishes, the saved runes make a
    // lance, so its recipe has to be found from the spell id.
    PlayerSpellManager::StartCraftNewSpell({kFrost, kFrost});
    PlayerSpellManager::CraftNewSpell(kBolt);
    PlayerSpellManager::CraftNewSpell(kLance);
    const auto& learned = PlayerSpellSaveManager::GetLearnedCombSpells();
    // The lookups below mean little if a craft was lost, so the count is settled first.
    ASSERT_EQ(learned.Size(), 2u);
    EXPECT_EQ(PlayerSpellManager::GetSpellIdByCombId({kFire, kWind, 0, 0}), kBolt);
    EXPECT_EQ(PlayerSpellManager::GetSpellIdByCombId({kFrost, kFrost, 0, 0}), kLance);
}

TEST_F(PlayerSpellsTest, ARuneMayGoInOnlyTowardAnUnlearnedRecipeThatFitsTheSlotsAndTheStock) {
    // The bench must exist before any rune is tried, since the number of open slots is read from
    // it.
    game::SpellCraftBuilding& bench = Bench();
    EXPECT_EQ(bench.OpenRuneSlots(), 2);
    Stock::Add(kFrost, 1);
    Stock::Add(kFire, 1);
    Stock::Add(kWind, 1);
    // The rune test looks at the whole recipe and not just the rune in hand: one frost is in
    // stock, but the only recipe using frost takes two.
    EXPECT_FALSE(PlayerSpellManager::HasCombinationWithRune({}, kFrost)) << "the lance needs two frost runes";
    Stock::Add(kFrost, 1);
    // No scroll has been added yet, so the answer concerns runes and slots and not the scroll
    // price.
    EXPECT_TRUE(PlayerSpellManager::HasCombinationWithRune({kFrost}, kFrost));
    EXPECT_FALSE(PlayerSpellManager::HasCombinationWithRune({kFrost, kFrost}, kFrost)) << "no third frost";
    Stock::Add(kLife, 1);
    Stock::Add(kLightning, 1);
    Stock::Add(kDark, 1);
    // Life, lightning and dark are all in stock, so only the slot count stands in the way. The
    // same call succeeds below once the third slot is open.
    EXPECT_FALSE(PlayerSpellManager::HasCombinationWithRune({kLife}, kDark)) << "three runes, two slots";
    Stock::Add(kDust, 5);
    Stock::Add(kScroll, 1);
    // Buys the third slot with the 5 dust and the 1 scroll just added, which leaves no scroll for
    // a craft.
    bench.OnUpgradeButtonClick(0);
    EXPECT_EQ(bench.OpenRuneSlots(), 3);
    EXPECT_TRUE(PlayerSpellManager::HasCombinationWithRune({kLife}, kDark));
    EXPECT_FALSE(PlayerSpellManager::CanSomeCraft()) << "the slot took the scroll";
    // Nothing is learned yet, so a single scroll covers the price of a craft.
    Stock::Add(kScroll, 1);
    EXPECT_TRUE(PlayerSpellManager::CanSomeCraft());
    Learn({kFire, kWind});
    EXPECT_FALSE(PlayerSpellManager::HasCombinationWithRune({kFire}, kWind)) << "learned";
    // This form takes only the rune and does not weigh the stock of the others: the storm needs
    // two lightning runes and just one was added.
    EXPECT_TRUE(PlayerSpellManager::HasCombinationWithRune(kWind)) << "wind still belongs to the storm";
}

// With no bench left in the loaded scenes (the bed took the station), the rune tests read no open slots.
TEST_F(PlayerSpellsTest, WithoutALiveBenchNoRuneFits) {
    // Enough stock for the bolt and more scrolls than it costs, so losing the bench is the only
    // thing that can change the answer.
    Stock::Add(kFire, 1);
    Stock::Add(kWind, 1);
    Stock::Add(kScroll, 3);
    game::SpellCraftBuilding& bench = Bench();
    // Called after the bench is made, as at the end of a world's start, so the manager has a bench
    // to find.
    PlayerSpellManager::OnAfterAllInitialization();
    EXPECT_TRUE(PlayerSpellManager::CanSomeCraft());
    engine::Object::Destroy(bench.GetObject());
    // Destroy is not the immediate form, so frames are run to let it take effect before the
    // manager is asked again.
    test::Frames(2);
    EXPECT_EQ(PlayerSpellManager::GetCraftBuilding(), nullptr);
    EXPECT_FALSE(PlayerSpellManager::CanSomeCraft());
}

TEST_F(PlayerSpellsTest, TheBenchCraftsOneSpellOnTheClockAndHoldsItForTheWindow) {
    Stock::Add(kFire, 2);
    Stock::Add(kWind, 2);
    Stock::Add(kScroll, 1);
    // A pointer and not a reference, because the restart below replaces the bench.
    game::SpellCraftBuilding* bench = &Bench();
    // With no craft running both times are zero, so a caller must not divide by the duration
    // without checking it.
    EXPECT_EQ(bench->GetCraftTime(), (std::pair<float, float>{0, 0}));
    EXPECT_TRUE(bench->CanComplete("Action1")) << "a craft could start";
    // The first recipe costs 1 scroll, 1 fire and 1 wind. One fire and one wind are left over and
    // pay for the second craft at the end.
    ASSERT_TRUE(Craft(*bench, {kFire, kWind}));
    EXPECT_EQ(Stock::GetCount(kScroll), 0);
    EXPECT_EQ(Stock::GetCount(kFire), 1);
    EXPECT_FALSE(bench->CanComplete("Action1")) << "busy";
    // The two actions answer opposite states: the first asks whether a craft could start, the
    // second is open once one has been started.
    EXPECT_TRUE(bench->CanComplete("Action2"));
    EXPECT_FALSE(Craft(*bench, {kFire, kWind})) << "one at a time";
    engine::Clock::Hold(kNoon + 10);
    test::Frames(2, 1);
    // The first value is the whole duration from CraftTimeInSeconds.
    EXPECT_EQ(bench->GetCraftTime().first, 30);
    EXPECT_GE(bench->GetCraftTime().second, 10);

    // The order stands for closing the game: save, remove the old bench, let the clock run to 45,
    // past the 30 seconds, and only then make the new bench, so that it meets a craft already over
    // when it initialises.
    SaveAndRestart();
    engine::Object::DestroyImmediate(bench->GetObject());
    engine::Clock::Hold(kNoon + 45);
    // The listener is added after the new bench has initialised. The final count of 1 therefore
    // belongs to the craft that is sped up, and taking the restored spell must not raise the
    // event.
    int completions = 0;
    bench = &Bench();
    bench->OnCraftComplete.Add(engine::Unowned([&completions] { ++completions; }));
    EXPECT_TRUE(bench->IsCraftReady()) << "finished while the game was closed";
    EXPECT_FALSE(bench->IsCraftingNow());
    // Taking the spell empties the bench, so a second take gives 0 and there is nothing left to
    // speed up.
    EXPECT_EQ(bench->TakeCraft(), kBolt);
    EXPECT_EQ(bench->TakeCraft(), 0);
    EXPECT_FALSE(bench->SpeedUp());
    // Two scrolls cover the price whether or not the first spell has been counted as learned by
    // now.
    Stock::Add(kScroll, 2);
    ASSERT_TRUE(Craft(*bench, {kFire, kWind}));
    EXPECT_TRUE(bench->SpeedUp());
    // Checked with no frame in between: speeding up completes the craft within the call.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bench->IsCraftReady());
}

TEST_F(PlayerSpellsTest, LevelsAreBoughtUpToTheTopAndEverythingSurvivesARestart) {
    Learn({kFire, kWind});
    PlayerSpellManager::ChangeSpell(1, kBolt);
    EXPECT_FALSE(PlayerSpellManager::TryUpgradeSpell(kBolt)) << "no dust";
    // Far more than all levels cost together, so the refusal at the top cannot come from a lack of
    // stock.
    Stock::Add(kDust, 200);
    Stock::Add(kGem, 200);
    // Six purchases take the spell from level 0 to 6: five paid in dust at 10, 13, 15, 18 and 20,
    // and the last one in gems at 10.
    for (int level = 0; level < 6; ++level) EXPECT_TRUE(PlayerSpellManager::TryUpgradeSpell(kBolt)) << level;
    const int dust = Stock::GetCount(kDust);
    EXPECT_FALSE(PlayerSpellManager::TryUpgradeSpell(kBolt)) << "at the top";
    // A refused purchase must not take anything.
    EXPECT_EQ(Stock::GetCount(kDust), dust);
    EXPECT_EQ(PlayerSpellManager::GetSpellUpgradedAdditionalPower(kBolt), 60);
    // The five dust steps add up to 76, which leaves 124. The 12.5 and 17.5 of levels 1 and 3 are
    // charged as 13 and 18.
    EXPECT_EQ(Stock::GetCount(kDust), 200 - (10 + 13 + 15 + 18 + 20));
    EXPECT_EQ(Stock::GetCount(kGem), 200 - 10);

    SaveAndRestart();
    // Drops what the manager holds in memory, so the values below can only come from the saved
    // record.
    Reset();
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellLevel(kBolt), 6);
    EXPECT_EQ(PlayerSpellSaveManager::GetSpellInSlot(1), kBolt);
    EXPECT_EQ(PlayerSpellManager::GetSpellIdByCombId({kFire, kWind, 0, 0}), kBolt);
    // The count of learned recipes came back too: 1 + 1 scrolls.
    EXPECT_EQ(PlayerSpellManager::CurrentCraftCost().Count, 2);
}

TEST_F(PlayerSpellsTest, ADamagedRecordLoadsAsNothingLearnedAndTheRestOfTheSaveStays) {
    // A neighbour in the same save, there to show that refusing one record does not cost the
    // others.
    game::SaveLoadDataManager::Save("Unrelated", "kept");
    // Three kinds of damage: a slot number outside the three slots, a negative count, and text
    // that cannot be parsed. The first also carries a valid count of 1, yet 0 is expected, so a
    // record is refused as a whole and not repaired field by field.
    for (const char* text :
         {R"({"SlotSpells":{"9":4770},"SpellCraftCount":1})", R"({"SpellCraftCount":-3})", "not a record"}) {
        game::SaveLoadDataManager::Save("PlayerSpellSave", text);
        // Forgets the record loaded in the previous round, so the next read goes to the new text.
        Reset();
        EXPECT_TRUE(PlayerSpellSaveManager::GetLearnedCombSpells().Empty()) << text;
        EXPECT_EQ(PlayerSpellSaveManager::GetSlotSpells().Size(), 3u) << text;
        EXPECT_EQ(PlayerSpellSaveManager::GetSpellCraftCount(), 0) << text;
    }
    EXPECT_EQ(game::SaveLoadDataManager::Load("Unrelated"), "kept");
}

// The craft window over a bench: a finished craft leaves its bar full, never a fill that is not a number, and the
// price of the next slot shows at once what the next press charges.
TEST_F(PlayerSpellsTest, TheCraftWindowFillsItsBarOnCompletionAndShowsTheNextSlotsPriceAtOnce) {
    game::PlayerSpellCraftWindow* window = CraftWindow();
    ASSERT_NE(window, nullptr);
    game::SpellCraftBuilding& bench = Bench();
    Stock::Add(kFire, 1);
    Stock::Add(kWind, 1);
    // One scroll pays for the craft and the other for the third slot, which also takes the 5 dust.
    Stock::Add(kScroll, 2);
    Stock::Add(kDust, 5);
    // The window is given its bench before it opens, since what it shows depends on it.
    window->OpenWindowData(bench);
    window->OpenWindow();
    window->OnRuneButtonItemClick(kFire);
    window->OnRuneButtonItemClick(kWind);
    ASSERT_TRUE(window->IsCanSpellCraft());
    window->OnCraftButtonClick();
    EXPECT_TRUE(bench.IsCraftingNow());
    bench.SpeedUp();
    test::Frames(3, 0.1f);
    const float fill = window->spellFillBar->fillAmount;
    // A bench without a craft reports 0 for both times, and 0 / 0 in floats is not a number.
    // Checked apart from the value, so that this failure is named when it happens.
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_FLOAT_EQ(fill, 1);
    EXPECT_EQ(game::PlayerSpellSaveManager::GetSpellCraftCount(), 1) << "learned at completion";

    // The 5 dust of the only level for sale. It is read before the press, which then has to open
    // the slot for that price.
    EXPECT_EQ(window->upgradeCostItem->Text(), "5");
    window->OnUpgradeButtonClick();
    EXPECT_EQ(bench.OpenRuneSlots(), 3);
    EXPECT_FALSE(window->upgradeButton->GetObject().ActiveSelf()) << "no fourth slot to buy";
}

// The finished spell stays on the orb once its panel is gone, where a touch reaches it, until the next rune goes in.
TEST_F(PlayerSpellsTest, TheCraftedSpellStaysOnTheOrbPastItsPanelUntilTheNextRune) {
    game::PlayerSpellCraftWindow* window = CraftWindow();
    ASSERT_NE(window, nullptr);
    game::SpellCraftBuilding& bench = Bench();
    // One fire rune goes into the craft and the second is left for the click that clears the orb.
    Stock::Add(kFire, 2);
    Stock::Add(kWind, 1);
    Stock::Add(kScroll, 2);
    window->OpenWindowData(bench);
    window->OpenWindow();
    window->OnRuneButtonItemClick(kFire);
    window->OnRuneButtonItemClick(kWind);
    window->OnCraftButtonClick();
    bench.SpeedUp();
    // Long enough for the completion animation to run out and bring up the panel. Fewer frames
    // could stop in the middle of it.
    test::Frames(40, 0.1f);
    ASSERT_TRUE(window->craftComplete->IsShown()) << "the panel comes up over the orb";
    game::ShowableComponent& orb = *window->finalSpell->showable;

    window->craftComplete->OnContinueButtonClick();
    test::Frames(20, 0.1f);
    EXPECT_FALSE(window->craftComplete->GetObject().ActiveSelf());
    EXPECT_TRUE(orb.IsShow());
    // The flag and the alpha are checked separately, because a component can count as shown while
    // its canvas group has been faded out along with the panel.
    EXPECT_FLOAT_EQ(orb.CanvasGroup().alpha, 1) << "the spell is still drawn on the orb";

    window->OnRuneButtonItemClick(kFire);
    test::Frames(20, 0.1f);
    EXPECT_FALSE(orb.IsShow());
    EXPECT_FLOAT_EQ(orb.CanvasGroup().alpha, 0);
}

// Reads the content as it is at the moment of the call, so a test must write its files first.
std::vector<std::string> SpellContentErrors() { return test::Texts(test::RunContentCheck("SpellRunes")); }

// Gives each test a fresh content folder, so only the files it writes are checked and the errors
// can be counted exactly.
class SpellRunesContent : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshContentFolder();
    }
};

// Uses no fixture, so the check runs over the game's own content. Comparing with an empty list
// makes a failure print the errors themselves.
TEST(SpellRunesAuthored, TheGamesRecipesPassTheirChecks) {
    EXPECT_EQ(SpellContentErrors(), std::vector<std::string>{});
}

TEST_F(SpellRunesContent, ChecksNameTheLineOfADuplicateAnUnknownRuneOrSpellAndTiersOutOfOrder) {
    // Defines two runes and one spell. Ids 392 and 999 are left out on purpose, so that the
    // recipes below can refer to something unknown.
    core::WriteContent("Data/Entities/Resource/Runes.yaml", R"(
- {Id: 390, Type: Resource, ItemNameShort: RuneFire}
- {Id: 391, Type: Resource, ItemNameShort: RuneFrost}
- {Id: 4770, Type: Spell, ItemNameShort: Bolt}
)");
    core::WriteContent("Data/Entities/Spell/Recipes.yaml", R"(
- ManagerData:
    type: SpellRunesDataManager
    Runes: [390, 391]
    Combinations:
      - {A: {Value: 390}, B: {Value: 391}, ResultSpell: {Value: 4770}}
      - {A: {Value: 391}, B: {Value: 390}, ResultSpell: {Value: 4770}}
      - {A: {Value: 392}, ResultSpell: {Value: 4770}}
      - {A: {Value: 390}, ResultSpell: {Value: 999}}
    SpellUpgradeData:
      NeedResourceOnlevel: [[0, 390], [5, 391], [3, 390]]
)");
    const std::vector<std::string> errors = SpellContentErrors();
    // Both parts must be in the same error, so a right message on the wrong line does not pass.
    auto names = [&](std::string_view line, std::string_view what) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(line) != std::string::npos && error.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(names("Recipes.yaml:7", "once")) << ::testing::PrintToString(errors);
    EXPECT_TRUE(names("Recipes.yaml:8", "rune of Runes, found 392"));
    EXPECT_TRUE(names("Recipes.yaml:9", "spell as ResultSpell, found 999"));
    EXPECT_TRUE(names("Recipes.yaml:11", "ascending"));
    // One error for each mistake and none besides: the first, correct recipe must not be blamed
    // for its duplicate.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
}

} // namespace

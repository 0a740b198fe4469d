/*
 * Brews potions at a hut under a held clock and checks price, duration, pickup and what survives a
 * restart. The tests fill the stock, build huts through Hut, start a brew with OnCraftButton, move
 * time with Clock::Shift and run frames so that the hut notices. A finished potion reaches the
 * inventory only once the hero stands at the hut. Whether the cheap first brew is used up is kept
 * in FastAlchemistGlobal for all huts together, so it is reset around every test.
 */
#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/alchemist/FastAlchemist.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace {

using game::FastAlchemist;
using game::FastAlchemistGlobal;
using game::InventoryManager;

constexpr double kNoon = 1'800'000'000;
constexpr int kHut = 10760;
constexpr int kGold = 25;
constexpr int kHerb = 130;

// Alchemists built from the start (no site), a hero who stands where he is put, and the default brews.
class AlchemistTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Clock::Hold(kNoon);
        FastAlchemistGlobal::ResetForTests();
        InventoryManager::ResetForTests();
        // Defined only after the base set-up, which resets the registry that holds these
        // definitions.
        Define(kHut, game::EntityType::Building);
        for (int potion : {133, 1026, 1029}) {
            game::EquipmentTypeComponent kind;
            kind.Type = game::EquipmentType::Chest;
            Define(potion, game::EntityType::Equipment, kind);
        }
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        Away();
    }
    void TearDown() override {
        FastAlchemistGlobal::ResetForTests();
        InventoryManager::ResetForTests();
        BaseTest::TearDown();
    }
    // All huts share the definition kHut and differ by unitId: building one again with the same id
    // picks up the brew saved for it, which the restart test relies on. The trigger and the id are
    // set before Initialize runs.
    FastAlchemist& Hut(int unitId = 7, float x = 0) {
        engine::Object& object = engine::Object::Create("Alchemist");
        object.GetTransform().SetPosition({x, 0, 0});
        object.Add<game::IDComponent>().ID = kHut;
        engine::Object& zone = engine::Object::Create("Zone", &object);
        FastAlchemist& hut = object.Add<FastAlchemist>();
        hut.playerTrigger = &zone.Add<game::ActiveZonePlayerTrigger>();
        hut.unitId = unitId;
        hut.Initialize();
        test::Frames(1);
        return hut;
    }
    void StandAt(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        test::Frames(3, 0.3f);
    }
    // Near enough that the zones keep looking often.
    void Away() { StandAt(5); }
    static int Potions() { return static_cast<int>(InventoryManager::GetInventoryItems().Size()); }
    static int Owned(int potion) {
        int found = 0;
        for (const auto& [uniqueId, item] : InventoryManager::GetInventoryItems())
            if (item.Id == potion) ++found;
        return found;
    }
    engine::Object* hero = nullptr;
};

// Markers are asked for (the first brew is affordable; a brew is ready with nobody there), and these tests have no
// interface to hold them: each such request is logged.
TEST_F(AlchemistTest, TheFirstBrewIsCheapAndQuickAndEveryLaterOneCostsTheRegularPrice) {
    engine::Log::ExpectErrors(2);
    game::Stock::Add(kGold, 200);
    game::Stock::Add(kHerb, 100);
    FastAlchemist& hut = Hut();
    hut.OnCraftButton();
    EXPECT_EQ(game::Stock::GetCount(kGold), 195);
    EXPECT_EQ(game::Stock::GetCount(kHerb), 98);
    hut.OnCraftButton();
    EXPECT_EQ(game::Stock::GetCount(kGold), 195) << "one brew at a time";

    engine::Clock::Shift(3);
    test::Frames(1);
    EXPECT_TRUE(hut.IsCraftReady());
    EXPECT_EQ(Potions(), 0) << "nobody was there to take it";
    StandAt(0);
    EXPECT_EQ(Owned(133), 1);
    EXPECT_TRUE(FastAlchemistGlobal::GetSave());
    EXPECT_FALSE(hut.IsCraftNow());

    hut.OnCraftButton();
    // The regular price is 150 gold and 60 herbs: 195 - 150 = 45 and 98 - 60 = 38.
    EXPECT_EQ(game::Stock::GetCount(kGold), 45);
    EXPECT_EQ(game::Stock::GetCount(kHerb), 38);
    // The hero waits at the table: the regular brew lands in his bag the moment it is done.
    engine::Clock::Shift(299);
    // One second short of the regular 300, so nothing may arrive yet; the next shift brings the
    // total to 301.
    test::Frames(1);
    EXPECT_EQ(Potions(), 1);
    engine::Clock::Shift(2);
    test::Frames(1);
    EXPECT_EQ(Potions(), 2);
    // The regular brew may give any of the three potions, 133 included, so only the sum is
    // certain.
    EXPECT_EQ(Owned(133) + Owned(1026) + Owned(1029), 2);
    EXPECT_EQ(game::Stock::GetCount(kGold), 45) << "taking a potion costs nothing more";
}

// The gold is exactly the first price of 5, but the one herb is short of the 2 needed. Neither may
// be taken, so the whole price has to be checked before anything is deducted.
TEST_F(AlchemistTest, NothingIsPaidWithoutTheWholePrice) {
    game::Stock::Add(kGold, 5);
    game::Stock::Add(kHerb, 1);
    FastAlchemist& hut = Hut();
    hut.OnCraftButton();
    EXPECT_FALSE(hut.IsCraftNow());
    EXPECT_EQ(game::Stock::GetCount(kGold), 5);
    EXPECT_EQ(game::Stock::GetCount(kHerb), 1);
}

TEST_F(AlchemistTest, ABrewLeftAtQuittingIsReadyOnReturnAndTheBuildingKeepsItsOwnRecord) {
    game::Stock::Add(kGold, 300);
    game::Stock::Add(kHerb, 100);
    // Uses up the cheap first brew, so this one costs 150 gold and lasts 300 seconds, long enough
    // to be interrupted.
    FastAlchemistGlobal::TakeFistCraft();
    engine::Log::ExpectErrors(1);
    FastAlchemist* hut = &Hut();
    hut->OnCraftButton();
    ASSERT_TRUE(hut->IsCraftNow());
    const int level = hut->Level();
    SaveAndRestart();
    // The save was made while the hut still existed; now the shared flag and the hut are dropped,
    // so the rebuilt hut has to resume from the store.
    FastAlchemistGlobal::ResetForTests();
    engine::Object::DestroyImmediate(hut->GetObject());

    engine::Clock::Shift(120);
    hut = &Hut();
    EXPECT_TRUE(hut->IsCraftNow()) << "the brew resumes with the time already spent";
    EXPECT_FALSE(hut->IsCraftReady());
    EXPECT_EQ(hut->Level(), level) << "the brew's record must not replace the building's";
    EXPECT_TRUE(FastAlchemistGlobal::GetSave()) << "the first-brew flag survives the restart";
    SaveAndRestart();
    engine::Object::DestroyImmediate(hut->GetObject());

    // With the earlier 120 seconds this makes 720, well past the 300 the brew needs.
    engine::Clock::Shift(600);
    hut = &Hut();
    EXPECT_TRUE(hut->IsCraftReady());
    EXPECT_EQ(game::Stock::GetCount(kGold), 150) << "paid once, before quitting";
    StandAt(0);
    EXPECT_EQ(Potions(), 1);
    EXPECT_EQ(hut->Brew().StartTime, 0);
}

TEST_F(AlchemistTest, TakingTheFirstPotionAtOneHutRaisesThePriceAtEvery) {
    engine::Log::ExpectErrors(3);
    game::Stock::Add(kGold, 200);
    game::Stock::Add(kHerb, 100);
    FastAlchemist& first = Hut(7, 0);
    FastAlchemist& second = Hut(8, -5);
    EXPECT_EQ(second.CurrentCost().Cost.front().Count, 5);
    first.OnCraftButton();
    engine::Clock::Shift(3);
    StandAt(0);
    ASSERT_EQ(Potions(), 1);
    // The second hut has brewed nothing itself; its price goes from 5 to 150 because the
    // first-brew flag is shared.
    EXPECT_EQ(second.CurrentCost().Cost.front().Count, 150);
    EXPECT_EQ(second.CurrentTime(), 300);
}

} // namespace

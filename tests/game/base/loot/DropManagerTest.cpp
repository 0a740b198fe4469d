/*
 * Follows loot from its roll to the player: how much falls, who grants it, which pieces are shown
 * and what is remembered. A drop joins a definition with a source, is rolled by the manager for
 * its slot type and then released, which either grants it at once or leaves that to the pieces.
 * The fixture writes releases, spawns and grants down from static events. The manager's state is
 * static too, so the fixture resets it before and after each of its tests. The DropRolls tests
 * call the calculations directly, and the later tests build whole chests and spawn real pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../BaseFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "game/base/loot/DropContainer.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropObject.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropTypeManagers.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/tiles/Tile.h"
#include "game/core/boot/LevelsManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/outline/Outline.h"

namespace {

using game::DropLootData;
using game::DropLootSourceData;
using game::DropManager;
using game::DropSlotType;

constexpr int kWood = 501;
constexpr int kStone = 502;

// A started drop manager, with every release, spawn and equipment grant written down.
class DropManagerTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        DropManager::ResetForTests();
        DropManager::Initialization();
        // Comes after the reset and the initialisation, so that the listeners join a manager that
        // is ready.
        Listen();
    }
    void TearDown() override {
        DropManager::ResetForTests();
        BaseTest::TearDown();
    }
    // The restart test calls this a second time. Were the old listeners still attached then, each
    // grant would be written down twice.
    void Listen() {
        DropManager::OnDropRelease.Add(
            {Listeners(), [this](const game::DropReleaseData& data) { releases.push_back(data.Loot); }});
        game::DropObjectManager::OnSpawned.Add(
            {Listeners(), [this](int id, const std::vector<int>& counts) { spawned.emplace_back(id, counts); }});
        game::DropManagerEquipments::OnGrant.Add(
            {Listeners(), [this](int id, int count) { granted.emplace_back(id, count); }});
    }
    // A drop needs two components, the data and the slot type that picks the manager to roll it. A
    // test that wants a drop nobody can roll uses Define and leaves the type out.
    static void DefineDrop(int id, DropSlotType slot, game::DropDataComponent data) {
        game::DropLootSlotTypeComponent type;
        type.DropSlotType = slot;
        Define(id, game::EntityType::DropLoot, std::move(data), type);
    }
    // Serves equipment as well as resources, as it only fills in ids and a count. It returns a
    // copy, so a test can set more flags before defining the drop.
    static game::DropDataComponent Resources(std::vector<int> ids, int defaultCount) {
        game::DropDataComponent data;
        data.Ids = std::move(ids);
        data.DefaultCount = defaultCount;
        return data;
    }
    // The entity data takes ownership of the order. A test calls this before its first drop so
    // that the order is there to be handed out.
    static void StartOrder(std::vector<int> ids) {
        auto order = std::make_unique<game::StartGameDropLootDataManager>();
        order->EquipmentsIds = std::move(ids);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(order)));
    }
    // The drop id is repeated inside the source, and both worths default to 0, which a resource
    // roll treats as 1.
    static DropLootSourceData Source(int dropId, float unitNetWorth = 0, float zoneNetWorth = 0) {
        DropLootSourceData source;
        source.Type = game::DropLootSourceType::Local;
        source.DropLootData.DropId = dropId;
        source.UnitNetWorth = unitNetWorth;
        source.ZoneNetWorth = zoneNetWorth;
        return source;
    }
    static void Drop(int dropId, float unitNetWorth = 0, float zoneNetWorth = 0) {
        DropManager::DropLoot(DropLootData{dropId}, Source(dropId, unitNetWorth, zoneNetWorth));
    }

    std::vector<game::DropLoot> releases;
    std::vector<std::pair<int, std::vector<int>>> spawned;
    std::vector<std::pair<int, int>> granted;
};

TEST(DropRolls, ResourceCountsRoundHalfToEvenAndTreatMissingWorthAsOne) {
    struct Case {
        int defaultCount;
        float countCoef, unitNetWorth, resourceCoef;
        int expected;
    };
    // The count is the product of the three factors, rounded half to even: 2.5 gives 2, 3.5 gives
    // 4 and 1.5 x 2 x 3 gives 9. A default count above 0 replaces the product, so the fourth case
    // is 7 and not 2500.
    const Case cases[] = {
        {0, 2.5f, 0, 0, 2}, {0, 3.5f, 0, 0, 4}, {0, 1.5f, 2, 3, 9}, {7, 100, 5, 5, 7}, {0, 0.2f, 1, 1, 0},
    };
    game::DropManagerResources manager;
    for (const Case& c : cases) {
        game::DropDataComponent data;
        data.Ids = {kWood, kStone};
        data.DefaultCount = c.defaultCount;
        data.CountCoef = c.countCoef;
        DropLootSourceData source;
        source.UnitNetWorth = c.unitNetWorth;
        source.ResourceCoef = c.resourceCoef;
        const auto [success, loot] = manager.CalculateDrop(data, source);
        // A roll that rounds to 0 is still a success, and its ids stay in the loot with a count of
        // 0.
        EXPECT_TRUE(success);
        ASSERT_EQ(loot.Size(), 2u);
        EXPECT_EQ(*loot.Find(kWood), c.expected) << c.countCoef << " x " << c.unitNetWorth << " x " << c.resourceCoef;
        // Each id gets the full count; it is not divided between them.
        EXPECT_EQ(*loot.Find(kStone), c.expected);
    }
}

TEST(DropRolls, PiecesShareAPackSoThatNothingIsShownTwiceOrLost) {
    struct Case {
        int count;
        bool pack, countEquals;
        int packCountOverride;
        std::vector<int> pieces;
    };
    // Twenty over fifteen pieces is 1 each with 5 left over, and the last five pieces carry one
    // more: 10 x 1 + 5 x 2 = 20.
    const std::vector<int> twenty = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    // A pack shares its count, as 750 does in two pieces of 375. Two shared over five pieces gives
    // each at least 1, so the pieces may add up to more than the count. Without a pack, ten pieces
    // each carry the whole 25, unless they grant on pickup: then they share it as five 2s and five
    // 3s. A count of 0 or less makes no pieces.
    const Case cases[] = {
        {750, true, false, 0, {375, 375}},
        {7, true, true, 0, {1, 1, 1, 1, 1, 1, 1}},
        {20, true, true, 0, twenty},
        {2, true, false, 5, {1, 1, 1, 1, 1}},
        {25, false, false, 0, std::vector<int>(10, 25)},
        {25, false, false, -1, {2, 2, 2, 2, 2, 3, 3, 3, 3, 3}},
        {10, true, false, 0, {10}},
        {0, true, false, 0, {}},
        {-3, false, false, 0, {}},
    };
    for (const Case& c : cases) {
        game::DropObjectData data;
        data.DropPack = c.pack;
        data.DropPackCountEqualsCount = c.countEquals;
        // -1 marks a drop whose pieces grant on pickup: they share the count rather than each granting it.
        data.DropAddOnlyWhenTake = c.packCountOverride < 0;
        // The marker is not a real pack count, so it is turned into 0 before the call.
        const int packCount = std::max(c.packCountOverride, 0);
        EXPECT_EQ(game::DropObjectManager::PieceCounts(c.count, data, packCount), c.pieces) << c.count;
    }
}

TEST(DropRolls, ReleasePieceCountFollowsTheSourceWorth) {
    game::DropObjectData pickupPack;
    pickupPack.DropPack = pickupPack.DropAddOnlyWhenTake = true;
    game::DropObjectData grantedPack;
    grantedPack.DropPack = true;
    DropLootSourceData source;
    source.ResourceCoef = 3;
    source.UnitNetWorth = 2;
    // These results are numbers of pieces, not amounts. The same 40 gives 4 for a pack granted on
    // pickup, 3 for a pack granted at release and 0 for a drop that is no pack.
    EXPECT_EQ(game::DropTypeManagerBase::ReleasePieceCount(40, pickupPack, source), 4);
    EXPECT_EQ(game::DropTypeManagerBase::ReleasePieceCount(40, grantedPack, source), 3);
    EXPECT_EQ(game::DropTypeManagerBase::ReleasePieceCount(40, game::DropObjectData{}, source), 0);
    source.ResourceCoef = 0;
    // With the coefficient at 0 and the unit worth still 2, the pack shrinks to 2 pieces but does
    // not disappear.
    EXPECT_EQ(game::DropTypeManagerBase::ReleasePieceCount(40, pickupPack, source), 2);
    EXPECT_EQ(game::DropTypeManagerBase::GetDropPackCount(1), 1);
    EXPECT_EQ(game::DropTypeManagerBase::GetDropPackCount(10), 3);
    // More loot does not always mean more pieces: the number rises from 1 to 3 between counts of 1
    // and 10, and is back at 1 for five million.
    EXPECT_EQ(game::DropTypeManagerBase::GetDropPackCount(5000000), 1);
}

TEST_F(DropManagerTest, AResourceDropIsGrantedOnceAtReleaseOrLeftToItsPieces) {
    DefineDrop(900, DropSlotType::Resource, Resources({kWood, kStone}, 3));
    auto onPickup = Resources({kWood}, 4);
    // Leaves the granting to whoever picks the pieces up, so the release must not add the same
    // wood as well.
    onPickup.DropObjectData.DropAddOnlyWhenTake = true;
    DefineDrop(901, DropSlotType::Resource, onPickup);

    Drop(900);
    EXPECT_EQ(game::Stock::GetCount(kWood), 3);
    EXPECT_EQ(game::Stock::GetCount(kStone), 3);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0], (game::DropLoot{{kWood, 3}, {kStone, 3}}));
    ASSERT_EQ(spawned.size(), 2u);
    // There is one spawn for each id. The three pieces carry 3 each, yet the stock grew by 3 and
    // not by 9, because these pieces are only for show.
    EXPECT_EQ(spawned[0], (std::pair<int, std::vector<int>>{kWood, {3, 3, 3}}));

    Drop(901);
    EXPECT_EQ(game::Stock::GetCount(kWood), 7) << "no piece template here, so the release grants what pieces would";
    EXPECT_EQ(releases.size(), 2u);
}

TEST_F(DropManagerTest, DropsThatNoPieceWouldGrantAreGrantedAtRelease) {
    auto flyToHero = Resources({kWood}, 5);
    // The first flag leaves the granting to the pickup and the second sends the pieces straight to
    // the hero. With both set no piece would grant the wood, so the release has to do it.
    flyToHero.DropObjectData.DropAddOnlyWhenTake = flyToHero.DropObjectData.DropAndTake = true;
    DefineDrop(902, DropSlotType::Resource, flyToHero);
    auto equipment = Resources({3001}, 1);
    equipment.DropObjectData.DropAddOnlyWhenTake = true;
    DefineDrop(903, DropSlotType::Equipment, equipment);

    Drop(902);
    Drop(903);
    EXPECT_EQ(game::Stock::GetCount(kWood), 5);
    // Equipment is reported through its own grant event and does not go through the stock count.
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3001, 1}}));
}

TEST_F(DropManagerTest, UnrollableDefinitionsAndEmptyRollsReleaseNothing) {
    Define(904, game::EntityType::DropLoot, Resources({kWood}, 3));
    DefineDrop(905, DropSlotType::Equipment, Resources({3001}, 0));
    // Has to stand before the drops. Drop 904 lacks a slot type and 999 has no definition, which
    // accounts for the two errors.
    engine::Log::ExpectErrors(2);
    Drop(904);
    Drop(999);
    // This drop is well defined, so it logs nothing. At a zone net worth of 0.9 the roll simply
    // comes up empty.
    Drop(905, 1, 0.9f);
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_TRUE(releases.empty());
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(granted.empty());
}

TEST_F(DropManagerTest, TheStartOrderIsHandedOutOnceAndSurvivesARestart) {
    StartOrder({3001, 3002, 3003});
    // The drop's own id, 3009, is only the fallback for when the start order has run out.
    auto fromOrder = Resources({3009}, 1);
    fromOrder.DropFromManager = true;
    DefineDrop(906, DropSlotType::Equipment, fromOrder);

    Drop(906);
    Drop(906);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3001, 1}, {3002, 1}}));
    // Cleared so that the next comparison sees only what is granted after the restart.
    granted.clear();
    SaveAndRestart();
    DropManager::ResetForTests();
    DropManager::Initialization();
    Listen();
    Drop(906);
    Drop(906);
    // The order goes on at its third item, so the position was saved. The drop after that finds it
    // used up and takes 3009.
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{3003, 1}, {3009, 1}}));
    // An exhausted order answers with false and 0, so the flag must be read before the id.
    EXPECT_EQ(DropManager::GetNextDropItem(), (std::pair<bool, int>{false, 0}));
}

TEST_F(DropManagerTest, AKeptRollIsReleasedExactlyOnce) {
    DefineDrop(907, DropSlotType::Resource, Resources({kWood}, 2));
    DefineDrop(908, DropSlotType::Resource, Resources({kStone}, 6));
    DropManager::CalculateDrop(DropLootData{907}, Source(907));
    // Only one roll is kept at a time: this one replaces the wood rolled just before, which is why
    // no wood ever arrives.
    const auto kept = DropManager::CalculateDrop(DropLootData{908}, Source(908));
    EXPECT_TRUE(kept.first);
    // Rolling alone releases nothing; that waits for DropTempLoot.
    EXPECT_TRUE(releases.empty());

    DropManager::DropTempLoot(DropLootData{908}, Source(908));
    // The first call used up the kept roll, so this one finds none and neither grants nor reports.
    DropManager::DropTempLoot(DropLootData{908}, Source(908));
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_EQ(game::Stock::GetCount(kStone), 6);
    EXPECT_EQ(releases.size(), 1u);
}

TEST_F(DropManagerTest, PrecalculatedLootPicksOnlyAvailableIdsUnlockedByTheZone) {
    using Lab = game::DropManagerPrecalculateUpgradeResources;
    DefineDrop(910, DropSlotType::PrecalculateUpgradeResources, Resources({601, 602, 603, 604, 605}, 0));
    DefineDrop(911, DropSlotType::Resource, Resources({kWood}, 1));
    game::DropLootSlotDataComponent slots;
    // The wood drop comes first but has another slot type. The lookup has to pass over it and find
    // 910, or the rolls below would yield wood.
    slots.DropLootDatas = {DropLootData{911}, DropLootData{910}};
    Define(1200, game::EntityType::Enemy, slots);
    Define(1201, game::EntityType::Enemy, game::DropLootSlotDataComponent{});
    // No value at all means that the enemy has no slot of this type. Enemy 1200 does have one, so
    // a roll that gives nothing returns an empty loot instead.
    EXPECT_FALSE(Lab::GetCalculatedLoot(1201, 8, 5, 1).has_value());

    // A boss always drops, but nothing before the lab has said what may drop.
    EXPECT_EQ(Lab::GetCalculatedLoot(1200, 8, 2.5f, 1), game::DropLoot{});
    // Ids 603 and 604 are left out, so they cannot fall. Id 605 is available, but it stands last
    // in the drop's list and this zone does not reach it yet.
    Lab::SetAvailableDrop({601, 602, 605});
    // A set seed makes the 200 picks the same on each run, so the two counts below cannot fail by
    // chance.
    engine::Random::Global().Seed(7);
    int picked[2] = {0, 0};
    for (int roll = 0; roll < 200; ++roll) {
        const auto loot = Lab::GetCalculatedLoot(1200, 8, 2.5f, 1);
        ASSERT_TRUE(loot.has_value());
        ASSERT_EQ(loot->Size(), 1u);
        const auto& [id, count] = *loot->begin();
        ASSERT_TRUE(id == 601 || id == 602) << id << " is not unlocked at zone net worth 2.5";
        EXPECT_EQ(count, 1);
        // Id 601 is counted in slot 0 and 602 in slot 1. The assertion above keeps the index in
        // range.
        ++picked[id - 601];
    }
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], 0);

    // Below a hundredth of a percent nothing ever drops.
    for (int roll = 0; roll < 50; ++roll) EXPECT_EQ(Lab::GetCalculatedLoot(1200, 0.005f, 2.5f, 1), game::DropLoot{});
}

} // namespace

namespace {

// A chest built as the content builds one, on an open tile 30 of the station at the current level, and started
// as the world starts its tile's units.
game::DropContainer& Chest(int unitId, bool started = true) {
    engine::Object& tileObject = engine::Object::Create("Tile");
    auto& tile = tileObject.Add<game::Tile>();
    tile.TileId = 30;
    tile.State = game::TileState::Open;
    engine::Object& object = engine::Object::Create("Chest", &tileObject);
    // Held inactive until the entity id and the unit id are set, so the chest does not wake
    // without them.
    object.SetActive(false);
    object.Add<game::IDComponent>().ID = 950;
    auto& chest = object.Add<game::DropContainer>();
    chest.unitId = unitId;
    object.SetActive(true);
    // The result is not used. The call is made so that the tile gathers its units, the chest among
    // them, before the chest is started.
    tile.GetUnits();
    if (started) chest.Initialize();
    return chest;
}

TEST_F(DropManagerTest, AChestDropsOnceAndStaysTakenOnlyOnceSavedAtItsLevel) {
    DefineDrop(920, DropSlotType::Resource, Resources({kWood}, 5));
    game::DropLootSlotDataComponent slots;
    slots.DropLootDatas = {DropLootData{920}};
    Define(950, game::EntityType::DropContainer, slots);

    game::DropContainer& chest = Chest(1);
    const engine::Ref<engine::Object> chestObject(&chest.GetObject());
    chest.OnOpenContainer();
    // The second opening must add nothing: the stock stays at 5, not 10.
    chest.OnOpenContainer();
    EXPECT_EQ(game::Stock::GetCount(kWood), 5);
    EXPECT_FALSE(chest.CanOpen());
    test::Frames(5, 1.0f);
    EXPECT_FALSE(chestObject->ActiveInHierarchy()) << "hidden once it has closed";

    // Opened and quit before any save: the chest is there again.
    game::SaveLoadDataManager::SaveAll(true);
    game::SaveLoadDataManager::Reset();
    EXPECT_TRUE(Chest(1).CanOpen());

    // A different unit from the chest above, so it is still full. Its 5 wood bring the stock to
    // 10, the figure the later lines must not exceed.
    Chest(2).OnOpenContainer();
    SaveAndRestart();
    // The same unit after the restart, awake but not yet initialised. It has to know that it was
    // taken before its tile starts it.
    game::DropContainer& early = Chest(2, false);
    test::Frames(1);
    early.OnOpenContainer();
    EXPECT_EQ(game::Stock::GetCount(kWood), 10) << "a chest its tile has not started yet cannot spill again";
    game::DropContainer& reloaded = Chest(2);
    EXPECT_FALSE(reloaded.CanOpen());
    EXPECT_FALSE(reloaded.GetObject().ActiveInHierarchy());
    EXPECT_EQ(game::Stock::GetCount(kWood), 10);

    // The station comes round again at a later level: its chest is closed and full again.
    game::LevelsManager::SetLevel(3);
    // Unit, tile and definition are the same as before and only the level differs, so the level is
    // part of what a taken chest is remembered by.
    EXPECT_TRUE(Chest(2).CanOpen());
    game::LevelsManager::SetLevel(0);
    EXPECT_FALSE(Chest(2).CanOpen()) << "and still taken at the level it was opened at";
}

} // namespace

namespace {

// The rolled rarity picks among the ids of that rarity: a zone too poor for anything above common only ever
// drops the common item, and a rich one drops the rarer item too.
TEST_F(DropManagerTest, AnEquipmentRollDropsAnItemOfTheRarityItRolled) {
    constexpr int kCommonHat = 3501;
    constexpr int kUncommonHat = 3502;
    game::RarityTypeComponent common;
    common.RarityType = game::RarityType::Common;
    game::RarityTypeComponent uncommon;
    uncommon.RarityType = game::RarityType::Uncommon;
    Define(kCommonHat, game::EntityType::Equipment, common);
    Define(kUncommonHat, game::EntityType::Equipment, uncommon);
    game::DropDataComponent data;
    // The uncommon item is listed first, so a roll that simply took the first id would show up at
    // once in the poor zone.
    data.Ids = {kUncommonHat, kCommonHat};
    game::DropManagerEquipments manager;
    int rarer = 0;
    for (int roll = 0; roll < 200; ++roll) {
        // The manager is called directly, so nothing is released or granted and only the rolled
        // loot is examined. Unit worth 100 makes the common roll certain, and the zone worth of
        // 1.5 is too low for the next rarity.
        const auto [success, loot] = manager.CalculateDrop(data, Source(0, 100, 1.5f));
        ASSERT_TRUE(success) << "a certain common chance";
        EXPECT_TRUE(loot.Size() == 1 && loot.Contains(kCommonHat)) << "zone net worth 1.5 tries no rarer item";
        const auto [rich, richLoot] = manager.CalculateDrop(data, Source(0, 200, 2.5f));
        ASSERT_TRUE(rich);
        if (richLoot.Contains(kUncommonHat)) ++rarer;
    }
    EXPECT_EQ(rarer, 200) << "at a certain uncommon chance the uncommon success overrides the common one";
}

} // namespace

namespace {

// The spawns that only show loot: the option form shares a pack by plain division and drops what is left over; a
// drop that flies straight in counts itself once, with its tenth piece, or not at all when fewer are allowed.
TEST_F(DropManagerTest, ShowOnlySpawnsMakeThePiecesAndTheCountThePlayerSees) {
    // Registers a default piece, so that the spawns here make real objects. The earlier tests have
    // no such template and see only the reported counts.
    auto record = std::make_unique<game::DropObjectDataManager>();
    record->Default = "Props/Loot/DropPiece";
    game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(record)));
    Define(kWood, game::EntityType::Resource);
    const auto counts = [](const game::ResourceView* view) { return view->countText ? view->countText->text : ""; };
    // Looks through the whole scene, so the length of the list is the number of count labels now
    // present, including any left from an earlier spawn.
    const auto shownCounts = [&counts] {
        std::vector<std::string> shown;
        for (const game::ResourceView* view : engine::FindAll<game::ResourceView>()) shown.push_back(counts(view));
        return shown;
    };

    game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, false, 10, false, true, 4, false, "", {0, 0, 0, 0});
    ASSERT_EQ(spawned.size(), 1u);
    // Plain division gives 10 / 4 = 2 for each piece. PieceCounts would hand the remainder to the
    // last pieces, but this form lets it go.
    EXPECT_EQ(spawned.back().second, (std::vector<int>{2, 2, 2, 2})) << "ten in four pieces: two are not shown";
    game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, false, 10, false, true, 0, false, "", {0, 0, 0, 0});
    EXPECT_EQ(spawned.back().second, (std::vector<int>{10})) << "500 is the first bound at least 10: one piece";

    game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, true, 3, 10, game::DropObjectAnim::DropAndTake);
    EXPECT_EQ(spawned.back().second.size(), 3u);
    EXPECT_EQ(shownCounts(), std::vector<std::string>{"+3"}) << "one number for the whole drop";
    // Four seconds for the first label to go away. If it were still there, the empty list expected
    // below would hold "+3".
    test::Frames(40, 0.1f);
    game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, true, 30, 5, game::DropObjectAnim::DropAndTake);
    EXPECT_TRUE(shownCounts().empty()) << "five pieces never reach the tenth, which would count";
}

// An item lying on the ground wears its rarity's rim; one that flies straight into the hero is never seen lying.
TEST_F(DropManagerTest, OnlyEquipmentThatLiesOnTheGroundWearsItsRarityRim) {
    auto record = std::make_unique<game::DropObjectDataManager>();
    record->Default = "Props/Loot/DropPiece";
    game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(record)));
    constexpr int kRareHat = 3601;
    game::RarityTypeComponent rare;
    rare.RarityType = game::RarityType::Rare;
    Define(kRareHat, game::EntityType::Equipment, game::EquipmentTypeComponent{}, rare);
    Define(kWood, game::EntityType::Resource);
    // Only outlines that are active and enabled are counted, so a piece that has one switched off
    // does not pass for a rimmed item.
    const auto rims = [] {
        std::vector<engine::Color> shown;
        for (const game::Outline* rim : engine::FindAll<game::Outline>())
            if (rim->IsActiveAndEnabled()) shown.push_back(rim->color);
        return shown;
    };
    // Asked of DropObject and not written out as numbers, so the test ties the rim to the rarity
    // and leaves the shade free to change.
    const engine::Color rareRim = game::DropObject::BorderColor(game::RarityType::Rare);

    game::DropObjectManager::SpawnDropObject(kRareHat, {0, 0, 0}, 1, false, 2, true, false, 0, false, "", {0, 0, 0, 0});
    game::DropObjectManager::SpawnDropObject(kWood, {0, 0, 0}, 1, false, 2, false, false, 0, false, "", {0, 0, 0, 0});
    EXPECT_TRUE(rims().empty()) << "flying in, or not an item";
    // The sixth argument is false here and was true for the first hat. That alone decides between
    // lying on the ground and flying in, and so whether the rim is shown.
    game::DropObjectManager::SpawnDropObject(kRareHat, {0, 0, 0}, 1, false, 1, false, false, 0, false, "",
                                             {0, 0, 0, 0});
    EXPECT_EQ(rims(), std::vector<engine::Color>{rareRim}) << "lying in wait for the hero";
    game::DropObjectManager::SpawnDropObject(kRareHat, {0, 0, 0}, 1, true, 1, 10, game::DropObjectAnim::DropAndTake);
    // The hat from the spawn before is still lying there with its rim, so the flying one makes
    // two.
    EXPECT_EQ(rims().size(), 2u) << "the shows that throw an item rim it whatever their flight";
}

} // namespace

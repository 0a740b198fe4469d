/*
 * Checks what the player sees of mining and paying: flying pieces, rising counts, capacity bars
 * and the pools they return to. SetUp writes small poolable templates into a fresh content folder
 * and points wood and stone at the same piece template. The tests then hit a node or start a drop,
 * step frames, and count what is in flight, on show or idle in the pool. Pieces and counts live
 * apart from the node that caused them, so they must finish even when it is gone. Pools and the
 * turn of the sideways slots are shared state that can outlast an effect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../BaseFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/pieces/ResorceCapacityShowTrigger.h"
#include "game/base/pieces/ResourceCapacityView.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/pieces/ResourceView.h"
#include "game/base/pieces/ResourceViewAnimation.h"
#include "game/base/pieces/ResourcesPool.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::Cost;
using game::CostData;
using game::ResourcePiece;

constexpr int kWood = 7;
constexpr int kStone = 18;
constexpr const char* kPieceKey = "7101700000001";

// Pieces of wood and stone from a poolable template, and a hero standing next to the work.
class PiecesTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // Prefabs are dropped before the content is written, so that nothing loaded from other
        // content stands in for these templates.
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        core::WriteContent("Templates/Props/Resources/TestPiece.yaml",
                           std::string("name: Props/Resources/TestPiece\nkey: \"") + kPieceKey +
                               "\"\ncomponents:\n  PrefabComponent: {UniqueId: \"" + kPieceKey +
                               "\", CanPool: true}\n");
        core::WriteContent("Templates/Props/ResourceView.yaml",
                           "name: ResourceView\nkey: \"2321687890944\"\ncomponents:\n"
                           "  PrefabComponent: {UniqueId: \"2321687890944\", CanPool: true}\n"
                           "  ResourceView: {countText: Count}\nchildren:\n"
                           "  - {name: Count, components: {WorldText: {size: 0.5}}}\n");
        core::WriteContent("Templates/Props/CapacityBar.yaml",
                           "name: CapacityBar\nkey: \"651708963200\"\ncomponents:\n"
                           "  PrefabComponent: {UniqueId: \"651708963200\", CanPool: true}\n"
                           "  ResourceCapacityView: {resourceCountText: Count}\nchildren:\n"
                           "  - {name: Count, components: {WorldText: {size: 0.4}}}\n");
        game::PrefabData piece;
        piece.PrefabComponent = "Props/Resources/TestPiece";
        Define(kWood, game::EntityType::Resource, piece);
        // Both resources use one template, so idle pieces of either are counted under the same
        // key.
        Define(kStone, game::EntityType::Resource, piece);
        hero = &engine::Object::Create("Hero");
        hero->Add<game::PlayerBackPack>();
    }
    void TearDown() override {
        game::PrefabsManager::Reset();
        BaseTest::TearDown();
    }
    // Counts the pieces lying unused in the pool, which tells a piece handed back from one that
    // has merely stopped flying.
    static int Idle() { return game::PrefabsManager::Pool().IdleCount(kPieceKey); }
    engine::Object* hero = nullptr;
};

TEST_F(PiecesTest, EachResourceGetsItsShareOfThePiecesAndAtLeastOne) {
    struct Case {
        std::vector<Cost> costs;
        int max;
        std::vector<int> pieces;
    };
    // Shares are rounded down, then raised to at least 1. For 30 and 10 with at most 5 pieces,
    // 3.75 gives 3 and 1.25 gives 1. For 1000 and 1 with 100, 99.9 gives 99 and 0.1 is raised to
    // 1. A cost of 2 stays at 2 pieces, however high the limit.
    for (const Case& c : {Case{{{kWood, 30}, {kStone, 10}}, 5, {3, 1}},
                          Case{{{kWood, 1000}, {kStone, 1}}, 100, {99, 1}}, Case{{{kWood, 2}}, 100, {2}}}) {
        std::vector<int> pieces;
        for (const Cost& share : game::DropResourcesAnimation::Share(CostData(c.costs), c.max))
            pieces.push_back(share.Count);
        EXPECT_EQ(pieces, c.pieces) << "at most " << c.max;
    }
}

TEST_F(PiecesTest, PiecesSpilledByAHitGoHomeEvenWhenTheNodeIsGoneFirst) {
    game::ResourceObjectData tree;
    tree.CollectResourceID = kWood;
    tree.Capacity = 20;
    Define(620, game::EntityType::ResourceObject, tree);
    engine::Object& tileObject = engine::Object::Create("Tile");
    tileObject.Add<game::Tile>().State = game::TileState::Open;
    engine::Object& object = engine::Object::Create("Tree", &tileObject);
    // The tree stands 2 units from the hero, near enough for a hit to spill pieces.
    object.GetTransform().SetPosition({2, 0, 0});
    object.Add<game::IDComponent>().ID = 620;
    object.Add<game::ResourceViewAnimation>();
    game::TileResource& node = object.Add<game::TileResource>();
    tileObject.Get<game::Tile>()->GetUnits();
    node.Initialize();

    EXPECT_EQ(node.OnHit(12, hero, nullptr).collected, 12);
    auto counts = [] { return engine::FindAll<game::ResourceView>(); };
    // The 12 wood are shown by 5 pieces, so the number in flight is not the amount collected; the
    // count tells the full 12.
    EXPECT_EQ(ResourcePiece::InFlight(), 5);
    // The station unloads within the second the pieces wait before they fly.
    engine::Object::DestroyImmediate(tileObject);
    test::Frames(45);
    ASSERT_EQ(counts().size(), 1u) << "the count rises once the pieces have arrived, node or no node";
    EXPECT_EQ(counts().front()->countText->text, "+12");
    test::Frames(75);
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
    // A piece leaves flight a little before it is back in the pool, so some more frames pass
    // before the idle ones are counted.
    test::Frames(12);
    EXPECT_EQ(Idle(), 5);
    test::Frames(150);
    EXPECT_TRUE(counts().empty()) << "the faded count went back to its pool";
}

// A hero who keeps chopping has one count over him: the one before fades at once when the next pops.
TEST_F(PiecesTest, ACountMakesWayForTheNextInsteadOfPilingUp) {
    game::ResourceView::Show(2, {0, 0, 0}, kWood);
    // The second count pops six frames after the first, while that one is still on show, so both
    // exist for a moment.
    test::Frames(6);
    game::ResourceView::Show(2, {0, 0, 0}, kWood);
    const auto counts = engine::FindAll<game::ResourceView>();
    ASSERT_EQ(counts.size(), 2u);
    // The make-way time is turned into frames at 60 a second, with two to spare.
    test::Frames(int(game::ResourceView::kMakeWaySeconds * 60) + 2);
    int shown = 0;
    // Views are looked up again and judged by their alpha, since the older one may be faded out or
    // already back in its pool.
    for (const game::ResourceView* view : engine::FindAll<game::ResourceView>())
        if (view->countText->color.a > 0.01f) ++shown;
    EXPECT_EQ(shown, 1);
}

TEST_F(PiecesTest, AFarHitSpillsNothing) {
    game::ResourceObjectData rock;
    rock.CollectResourceID = kStone;
    rock.Capacity = 5;
    Define(621, game::EntityType::ResourceObject, rock);
    engine::Object& object = engine::Object::Create("Rock");
    object.Add<game::IDComponent>().ID = 621;
    object.Add<game::ResourceViewAnimation>();
    game::Resource& node = object.Add<game::Resource>();
    node.Initialize();
    engine::Object& farMiner = engine::Object::Create("Worker");
    // Ten units away is too far for the show but not for the yield: the hit still collects 2.
    farMiner.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(node.OnHit(2, &farMiner, nullptr).collected, 2) << "a node without a record starts full";
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
}

TEST_F(PiecesTest, AOneByOneDropEndsWhenTheStockOfTheShownResourceRunsOut) {
    engine::Object& site = engine::Object::Create("Site");
    site.GetTransform().SetPosition({0, 0, 5});
    game::DropResourcesAnimation& drop = hero->Add<game::DropResourcesAnimation>();
    // The cost asks for 4 wood, but the pieces leave one at a time and the stock is looked at on
    // the way, so an empty stock ends the run early.
    drop.StartAnimation(CostData({{kWood, 4}}), site, {0, 0, 5}, game::DropResourcesAnimationType::OneByOneWithDelay,
                        false, 100);
    test::Frames(10);
    EXPECT_EQ(ResourcePiece::InFlight(), 1) << "the hero holds no wood: one piece, then the show ends";

    game::Stock::Add(kWood, 50);
    drop.StartAnimation(CostData({{kWood, 3}, {kStone, 1}}), site, {0, 0, 5}, game::DropResourcesAnimationType::All,
                        true, 10);
    // The piece from the first drop is still in the air; with 3 wood and 1 stone leaving at once,
    // that makes 5.
    EXPECT_EQ(ResourcePiece::InFlight(), 5);
    test::Frames(120);
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
}

TEST_F(PiecesTest, TheHeroNearANodeSeesItsBarUntilItLeavesOrTheNodeIsEmptied) {
    // The layer gets its name before the rock is put on it, so the rock can be found as a
    // resource.
    engine::Physics::SetLayerName(9, "Resource");
    game::ResourceObjectData rock;
    rock.CollectResourceID = kStone;
    rock.Capacity = 3;
    rock.ResourcesPerCapacity = 2;
    Define(622, game::EntityType::ResourceObject, rock);
    engine::Object& object = engine::Object::Create("Rock");
    object.SetLayer(9);
    object.Add<engine::SphereCollider>();
    object.Add<game::IDComponent>().ID = 622;
    game::Resource& node = object.Add<game::Resource>();
    node.capacityView = &engine::Object::Create("Bar", &object).Add<game::ResourceCapacityViewContaier>();
    hero->GetTransform().SetPosition({2, 0, 0});
    hero->Add<game::ResorceCapacityShowTrigger>();
    const auto bars = [] { return engine::FindAll<game::ResourceCapacityView>(); };

    // The hero is already in range here and does not move until the bar has appeared, so the
    // trigger has to notice a node that starts later, not just one that comes into range.
    test::Frames(70);
    EXPECT_TRUE(bars().empty()) << "a node that has not started shows no bar";
    node.Initialize();
    test::Frames(70);
    ASSERT_EQ(bars().size(), 1u) << "once started, its bar shows to the hero who stood by all along";
    // The bar counts resources, not capacity: 3 units of 2 make 6, and one unit mined leaves 4.
    // The new number shows right after the hit, with no frame in between.
    EXPECT_EQ(bars().front()->resourceCountText->text, "6");
    node.OnHit(1, nullptr, nullptr);
    EXPECT_EQ(bars().front()->resourceCountText->text, "4");

    hero->GetTransform().SetPosition({10, 0, 0});
    // The first wait lets the trigger notice that the hero has gone, the second lets the bar fade
    // and return to its pool.
    test::Frames(70);
    test::Frames(60);
    EXPECT_TRUE(bars().empty()) << "out of range: faded and handed back";

    hero->GetTransform().SetPosition({2, 0, 0});
    test::Frames(70);
    ASSERT_EQ(bars().size(), 1u);
    // Power 5 is more than the 2 units left, so this empties the node while the hero stays in
    // range.
    node.OnHit(5, nullptr, nullptr);
    test::Frames(60);
    EXPECT_TRUE(bars().empty()) << "an emptied node hides its bar";
}

TEST_F(PiecesTest, TheResourcesPoolHandsBackWhatWasParkedBeforeMakingCopies) {
    engine::Object& holder = engine::Object::Create("Hidden");
    // Parked objects hang under this inactive holder, so they are neither shown nor updated while
    // they wait.
    holder.SetActive(false);
    engine::Object& wood = engine::Object::Create("WoodTemplate", &holder);
    wood.Add<game::ResourcePoolObject>().type = kWood;
    game::ResourcesPool* pool = nullptr;
    {
        engine::Object& object = engine::Object::Create("Pool");
        // The object stays inactive until the templates and the holder are set, so the pool does
        // not start up without them.
        object.SetActive(false);
        pool = &object.Add<game::ResourcesPool>();
        pool->templates = {&wood};
        pool->hidedTransform = &holder;
        object.SetActive(true);
    }
    // The first request finds nothing parked and must return a copy, not the template itself.
    engine::Object* made = game::ResourcesPool::GetObject(kWood);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, &wood);
    game::ResourcesPool::AddToPool(*made);
    EXPECT_EQ(made->Parent(), &holder);
    EXPECT_EQ(game::ResourcesPool::GetObject(kWood), made);
    // The parked object was handed out again just above, so this request has to yield a different
    // one.
    EXPECT_NE(game::ResourcesPool::GetObject(kWood, true), made);
    // No template has the type of stone, so there is nothing to copy and the answer is null.
    EXPECT_EQ(game::ResourcesPool::GetObject(kStone), nullptr);
}

// The turn goes on for the whole run, so an earlier test in the process may have taken slots already.
TEST_F(PiecesTest, CountsNearbyTakeTheSidewaysSlotsInTurn) {
    const std::vector<int> turn = {1, -1, 0};
    // The first call only finds out where the turn stands. If it returns -1, the next four must be
    // 0, 1, -1 and 0, with the remainder wrapping past the end of the list.
    const auto at = std::find(turn.begin(), turn.end(), game::ResourceView::NextSideSlot());
    ASSERT_NE(at, turn.end());
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(game::ResourceView::NextSideSlot(), turn[(std::size_t(at - turn.begin()) + i) % turn.size()]) << i;
}

} // namespace

#include <gtest/gtest.h>

#include "../BaseFixture.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/pieces/DropResourcesAnimation.h"
#include "game/base/pieces/ResourcePiece.h"
#include "game/base/pieces/ResourceViewAnimation.h"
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
        game::PrefabsManager::Reset();
        core::FreshContentFolder();
        core::WriteContent("Templates/Props/Resources/TestPiece.yaml",
                           std::string("name: Props/Resources/TestPiece\nkey: \"") + kPieceKey +
                               "\"\ncomponents:\n  PrefabComponent: {UniqueId: \"" + kPieceKey +
                               "\", CanPool: true}\n");
        game::PrefabData piece;
        piece.PrefabComponent = "Props/Resources/TestPiece";
        Define(kWood, game::EntityType::Resource, piece);
        Define(kStone, game::EntityType::Resource, piece);
        hero = &engine::Object::Create("Hero");
        hero->Add<game::PlayerBackPack>();
    }
    void TearDown() override {
        game::PrefabsManager::Reset();
        BaseTest::TearDown();
    }
    static int Idle() { return game::PrefabsManager::Pool().IdleCount(kPieceKey); }
    engine::Object* hero = nullptr;
};

TEST_F(PiecesTest, EachResourceGetsItsShareOfThePiecesAndAtLeastOne) {
    struct Case {
        std::vector<Cost> costs;
        int max;
        std::vector<int> pieces;
    };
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
    object.GetTransform().SetPosition({2, 0, 0});
    object.Add<game::IDComponent>().ID = 620;
    object.Add<game::ResourceViewAnimation>();
    game::TileResource& node = object.Add<game::TileResource>();
    tileObject.Get<game::Tile>()->GetUnits();
    node.Initialize();

    EXPECT_EQ(node.OnHit(12, hero, nullptr).collected, 12);
    EXPECT_EQ(ResourcePiece::InFlight(), 5);
    // The station unloads within the second the pieces wait before they fly.
    engine::Object::DestroyImmediate(tileObject);
    test::Frames(120);
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
    test::Frames(12);
    EXPECT_EQ(Idle(), 5);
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
    farMiner.GetTransform().SetPosition({10, 0, 0});
    node.OnHit(2, &farMiner, nullptr);
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
}

TEST_F(PiecesTest, AOneByOneDropEndsWhenTheStockOfTheShownResourceRunsOut) {
    engine::Object& site = engine::Object::Create("Site");
    site.GetTransform().SetPosition({0, 0, 5});
    game::DropResourcesAnimation& drop = hero->Add<game::DropResourcesAnimation>();
    drop.StartAnimation(CostData({{kWood, 4}}), site, {0, 0, 5}, game::DropResourcesAnimationType::OneByOneWithDelay,
                        false, 100);
    test::Frames(10);
    EXPECT_EQ(ResourcePiece::InFlight(), 1) << "the hero holds no wood: one piece, then the show ends";

    game::Stock::Add(kWood, 50);
    drop.StartAnimation(CostData({{kWood, 3}, {kStone, 1}}), site, {0, 0, 5}, game::DropResourcesAnimationType::All,
                        true, 10);
    EXPECT_EQ(ResourcePiece::InFlight(), 5);
    test::Frames(120);
    EXPECT_EQ(ResourcePiece::InFlight(), 0);
}

} // namespace

#include <gtest/gtest.h>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/mining/PlayerMining.h"

namespace {

using game::PlayerMining;
using game::Resource;
using game::Stock;

constexpr int kWood = 7;
constexpr int kFirstNode = 610;

// A node outside any tile: it starts full, where a tile's node would read its save.
class FreeNode final : public Resource {
protected:
    void LoadSave() override { currentCapacity = defaultCapacity; }
};

// The hero at the origin facing +z, with an animator to send "Hit" and a tool in the hand.
class MiningTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        engine::Object& hero = engine::Object::Create("Player");
        animator = &hero.Add<engine::Animator>();
        tool = &engine::Object::Create("Tool", &hero);
        tool->SetActive(false);
        game::PlayerMiningInstrument& instrument = hero.Add<game::PlayerMiningInstrument>();
        instrument.tool = tool;
        mining = &hero.Add<PlayerMining>();
        mining->instrument = &instrument;
    }
    // A real node from a definition of its own: `capacity` units of `perCapacity` resources each.
    Resource& Node(engine::Vec3 at, int type = kWood, int capacity = 100, int perCapacity = 1) {
        game::ResourceObjectData data;
        data.CollectResourceID = type;
        data.Capacity = capacity;
        data.ResourcesPerCapacity = perCapacity;
        const int id = kFirstNode + nodes++;
        Define(id, game::EntityType::ResourceObject, data);
        engine::Object& object = engine::Object::Create("Tree");
        object.GetTransform().SetPosition(at);
        object.SetTag("ResourceWood");
        object.Add<game::IDComponent>().ID = id;
        engine::SphereCollider& collider = object.Add<engine::SphereCollider>();
        Resource& node = object.Add<FreeNode>();
        node.Initialize();
        mining->ZoneEntered(collider);
        return node;
    }
    void Hit() { animator->ClipEvents().Raise("Hit"); }
    void Face(float yaw) { mining->GetTransform().SetEulerAngles(engine::Vec3(0, yaw, 0)); }

    engine::Animator* animator = nullptr;
    engine::Object* tool = nullptr;
    PlayerMining* mining = nullptr;
    int nodes = 0;
};

// Mining starts only at a node the hero faces; one who stopped with the tree beside or behind him turns to it.
TEST_F(MiningTest, AHeroStandingBesideATreeTurnsToItAndStartsOnceHeFacesIt) {
    Resource& tree = Node({0, 0, -1.5f});
    Face(10);
    test::Frames(31, 1.0f / 60);
    EXPECT_FALSE(mining->IsMiningNow()) << "the first check finds him facing away";
    EXPECT_EQ(mining->TurningTo(), &tree);
    test::Frames(40, 1.0f / 60);
    EXPECT_TRUE(mining->IsMiningNow());
    EXPECT_EQ(mining->CurrentResource(), &tree);
    EXPECT_TRUE(PlayerMining::FacesAny(mining->GetTransform(), {&tree}));
    EXPECT_TRUE(tool->ActiveSelf());
    Hit();
    Hit();
    EXPECT_EQ(Stock::GetCount(kWood), 2);
}

TEST_F(MiningTest, TheFacingNeededNarrowsWithDistance) {
    struct Case {
        float distance, degreesOff;
        bool faced;
    };
    for (const Case& c : {Case{0.5f, 50, true}, Case{0.5f, 60, false}, Case{2.5f, 22, true}, Case{2.5f, 30, false},
                          Case{3.2f, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, " << c.degreesOff << " degrees");
        Resource& node = Node(engine::Vec3(0, 0, c.distance));
        Face(c.degreesOff);
        EXPECT_EQ(PlayerMining::FacesAny(mining->GetTransform(), {&node}), c.faced);
        engine::Collider& collider = *node.GetObject().Get<engine::Collider>();
        mining->ZoneExited(collider);
        engine::Object::Destroy(node.GetObject());
        test::Frames(1, 0.01f);
    }
}

// Several nodes share one tool; stopping the current one hands the hits to the one started before it.
TEST_F(MiningTest, SeveralNodesShareOneToolAndAStopHandsTheHitsOn) {
    mining->maxTools = 2;
    Resource& near = Node({0, 0, 1});
    Resource& far = Node({0.3f, 0, 1.5f}, kWood, 1);
    test::Frames(2, 0.5f);
    ASSERT_EQ(mining->MinedCount(), 2u);
    EXPECT_EQ(mining->CurrentResource(), &far) << "the node started last is current";
    Hit();
    EXPECT_EQ(mining->MinedCount(), 1u) << "an emptied node is released";
    EXPECT_EQ(mining->CurrentResource(), &near);
    EXPECT_TRUE(tool->ActiveSelf()) << "the hand keeps its tool while anything is mined";
    Hit();
    EXPECT_EQ(near.CurrentCapacity(), 99) << "hits go to the current node only";
    EXPECT_EQ(Stock::GetCount(kWood), 2);
    mining->StopMineResource(near);
    EXPECT_FALSE(mining->IsMiningNow());
    EXPECT_FALSE(tool->ActiveSelf());
    EXPECT_EQ(mining->CurrentResource(), nullptr);
    Hit();
    EXPECT_EQ(near.CurrentCapacity(), 99);
}

// The cap is soft: the last hit may carry the stock past it, and then mining of that node stops.
TEST_F(MiningTest, ScrapNearItsCapTakesOneLastHit) {
    Stock::Add(PlayerMining::kScrapId, 38);
    Node({0, 0, 1}, PlayerMining::kScrapId, 100, 5);
    test::Frames(2, 0.5f);
    ASSERT_TRUE(mining->IsMiningNow());
    Hit();
    EXPECT_EQ(Stock::GetCount(PlayerMining::kScrapId), 48);
    EXPECT_FALSE(mining->IsMiningNow());
    test::Frames(2, 0.5f);
    EXPECT_FALSE(mining->IsMiningNow()) << "at the cap a scrap node is not started again";
    EXPECT_FALSE(mining->CanMining(PlayerMining::kScrapId));
    EXPECT_TRUE(mining->CanMining(kWood));
}

} // namespace

namespace {

// The wizard as authored: its zone's contacts reach mining, and the axe comes out of the hand.
TEST_F(MiningTest, TheAuthoredWizardChopsATreeInFrontOfIt) {
    // The wizard's own definition, as the shipped content has it: without it his health would be 0.
    game::CharacteristicBoostList stats;
    stats.Boosts = {{1, 3, 0}, {11, 1, 0}, {24, 1, 0}, {119, 1, 0}, {2002, 4.5f, 0}};
    Define(5000, game::EntityType::Personage, std::move(stats));
    engine::Object& wizard = engine::Templates::Instantiate("Hero");
    wizard.GetTransform().SetPosition(engine::Vec3(20, 0, 0));
    PlayerMining& own = *wizard.Get<PlayerMining>();
    Resource& tree = Node({20, 0, 1.2f});
    test::Frames(40, 1.0f / 30);
    EXPECT_TRUE(own.IsMiningNow());
    EXPECT_EQ(own.CurrentResource(), &tree);
    EXPECT_TRUE(wizard.Find("Model/Tool/Axe")->ActiveSelf()) << "the chop clip takes the axe";
    EXPECT_FALSE(wizard.Find("Model/Tool/Pick")->ActiveSelf());
    test::Frames(60, 1.0f / 30);
    EXPECT_GT(Stock::GetCount(kWood), 0) << "the chop clip's Hit events strike the tree";
}

} // namespace

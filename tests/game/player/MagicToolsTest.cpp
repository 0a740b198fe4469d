/*
 * Puts resource nodes into the zone of a hero's flying tools and plays frames until the tools
 * chop, then drives two timing games whose points change the tools' speed. The fixtures build on
 * each other: those of the two games inherit the hero and the node helper, add a zone, call
 * TakeOver and raise the initialization event. Nodes enter through a direct ZoneEntered call, not
 * through physics contacts. The games are mostly advanced through Step, which takes a time, a
 * press flag and a release flag, while test::Frames moves the tools.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "game/base/nodes/Resource.h"
#include "game/base/stock/Stock.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/combos/MagickToolsCombo.h"
#include "game/player/combos/MagickToolsComboCircles.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/tools/MagickTool.h"
#include "game/player/tools/MagickTools.h"

namespace {

using game::MagickTool;
using game::MagickTools;
using game::Resource;
using game::Stock;

constexpr int kWood = 7;
constexpr int kStone = 18;
// The first definition ID for nodes. Each call of Node takes the next one, so two nodes in a test
// never share a definition.
constexpr int kFirstNode = 640;

// Starts at its default capacity instead of loading a saved one, so a node's state does not depend
// on a save.
class FreeNode final : public Resource {
protected:
    void LoadSave() override { currentCapacity = defaultCapacity; }
};

// The hero at the origin facing +z with the authored flying tools; nodes are put in its zone by hand.
class MagicToolsTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        health = &hero->Add<game::Health>();
        tools = &hero->Add<MagickTools>();
        tools->axeTemplate = engine::TemplateRef{"Props/MagicAxe"};
        tools->pickaxeTemplate = engine::TemplateRef{"Props/MagicPick"};
    }
    // Builds a node and puts it in the tools' zone. The definition is registered before the object
    // carrying its ID is initialized, and the zone is told last, when the node is complete. One
    // resource per unit of capacity makes the stock gained equal to the units mined.
    Resource& Node(engine::Vec3 at, bool wood = true, int capacity = 100) {
        game::ResourceObjectData data;
        data.CollectResourceID = wood ? kWood : kStone;
        data.Capacity = capacity;
        data.ResourcesPerCapacity = 1;
        const int id = kFirstNode + nodes++;
        Define(id, game::EntityType::ResourceObject, data);
        engine::Object& object = engine::Object::Create(wood ? "Tree" : "Rock");
        object.GetTransform().SetPosition(at);
        object.SetTag(wood ? "ResourceWood" : "ResourceOre");
        object.Add<game::IDComponent>().ID = id;
        engine::SphereCollider& collider = object.Add<engine::SphereCollider>();
        Resource& node = object.Add<FreeNode>();
        node.Initialize();
        tools->ZoneEntered(collider);
        return node;
    }
    // Gives an empty name when the node has no tool or the tool has no renderer, so a missing tool
    // shows up as a failed comparison and not as a null access.
    std::string ModelOf(const Resource& node) const {
        const MagickTool* tool = tools->ToolOf(node);
        return tool && tool->meshRenderer ? tool->meshRenderer->ModelName() : "";
    }

    engine::Object* hero = nullptr;
    game::Health* health = nullptr;
    MagickTools* tools = nullptr;
    int nodes = 0;
};

TEST_F(MagicToolsTest, EachNodeGetsItsOwnToolUpToTheCountNearestFirst) {
    tools->maxTools = 3;
    // The farthest node enters first, so serving nodes in order of entry would give a different
    // result. The distances are 3.0, 1.5, about 1.97 and about 2.15, and with three tools the node
    // at 3.0 is left over.
    Resource& far = Node({0, 0, 3.0f});
    Resource& tree = Node({0, 0, 1.5f});
    Resource& rock = Node({0.8f, 0, 1.8f}, false);
    Resource& pine = Node({-0.8f, 0, 2.0f});
    test::Frames(2, 0.5f);
    EXPECT_EQ(tools->MinedCount(), 3u);
    EXPECT_EQ(ModelOf(tree), "MagicAxe");
    EXPECT_EQ(ModelOf(rock), "MagicPick");
    EXPECT_EQ(ModelOf(pine), "MagicAxe");
    EXPECT_EQ(tools->ToolOf(far), nullptr) << "the farthest waits for a free tool";

    // Flying, then chopping on the tools' own clip.
    test::Frames(60, 1.0f / 20);
    EXPECT_GT(Stock::GetCount(kWood), 0);
    EXPECT_GT(Stock::GetCount(kStone), 0);
}

TEST_F(MagicToolsTest, AnEmptiedNodeHandsItsToolBackAndTheNextTakesItsPlace) {
    // Two units at one resource each, so this node is used up after 2 wood. It is also the nearer
    // one, at 1.2 against 2.2, and is therefore served first.
    Resource& small = Node({0, 0, 1.2f}, true, 2);
    Resource& next = Node({0, 0, 2.2f});
    test::Frames(2, 0.5f);
    MagickTool* first = tools->ToolOf(small);
    ASSERT_NE(first, nullptr);
    test::Frames(80, 1.0f / 20);
    EXPECT_EQ(tools->ToolOf(small), nullptr);
    EXPECT_NE(tools->ToolOf(next), nullptr) << "the freed place is filled at a later check";
    // A lower bound, because the tool on the next node may already have added wood to the 2 from
    // the small one.
    EXPECT_EQ(Stock::GetCount(kWood) >= 2, true);
    test::Frames(30, 1.0f / 20);
    // The pointer taken before the node ran out can still be used here, because a returned tool is
    // switched off and kept, not destroyed.
    EXPECT_FALSE(first->GetObject().ActiveInHierarchy()) << "the faded tool is parked in the pool";
}

TEST_F(MagicToolsTest, DeathReleasesEveryToolAtTheNextCheck) {
    tools->maxTools = 2;
    Node({0, 0, 1.5f});
    Node({0.5f, 0, 1.5f});
    test::Frames(2, 0.5f);
    ASSERT_EQ(tools->MinedCount(), 2u);
    health->SetDeathState(true);
    test::Frames(2, 0.5f);
    EXPECT_FALSE(tools->IsMiningNow());
}

TEST_F(MagicToolsTest, SpeedAndColourReachWorkingToolsAndPowerOnlyLaterOnes) {
    tools->maxTools = 2;
    Resource& tree = Node({0, 0, 1.5f});
    test::Frames(2, 0.5f);
    MagickTool* working = tools->ToolOf(tree);
    ASSERT_NE(working, nullptr);
    tools->SetAttackSpeed(2.5f);
    tools->SetToolsColor({0.8f, 0, 0, 1});
    EXPECT_FLOAT_EQ(working->animator->GetFloat("AttackSpeed"), 2.5f);
    EXPECT_EQ(working->meshRenderer->emissionColor, engine::Color(0.8f, 0, 0, 1));
    // Set while the first tool is at work. That tool keeps the 1 it has, and the one sent out
    // afterwards carries 4.
    tools->power = 4;
    Resource& later = Node({0.6f, 0, 1.6f});
    test::Frames(2, 0.5f);
    EXPECT_EQ(working->Power(), 1);
    ASSERT_NE(tools->ToolOf(later), nullptr);
    EXPECT_EQ(tools->ToolOf(later)->Power(), 4);
    EXPECT_FLOAT_EQ(tools->ToolOf(later)->animator->GetFloat("AttackSpeed"), 2.5f);
}

// The timing game with a bar and a mark of its own, driven frame by frame.
class ComboTest : public MagicToolsTest {
protected:
    // The zone is assigned before TakeOver, and the container and both sliders are in place before
    // the first frame. The initialization event comes last, once the game has had that frame.
    void SetUp() override {
        MagicToolsTest::SetUp();
        tools->zone = &engine::Object::Create("Zone", hero);
        tools->TakeOver();
        controller = &hero->Add<game::PlayerController>();
        engine::Object& panel = engine::Object::Create("Combo");
        combo = &panel.Add<game::MagickToolsCombo>();
        engine::Object& container = engine::Object::Create("Panel", &panel);
        combo->container = &container;
        combo->slider = &engine::Object::Create("Bar", &container).Add<engine::Slider>();
        combo->targetSlider = &engine::Object::Create("Mark", &container).Add<engine::Slider>();
        test::Frames(1);
        game::WorldManager::OnAfterAllInitialization.Raise();
    }
    void Points(int count) {
        for (int i = 0; i < count; ++i) combo->AddComboPoint();
    }
    game::PlayerController* controller = nullptr;
    game::MagickToolsCombo* combo = nullptr;
};

TEST_F(ComboTest, PointsSpeedTheToolsUpAndRecolourThem) {
    struct Case {
        int points;
        float speed;
        engine::Color color;
    };
    const engine::Color teal{0, 0.8f, 0, 1};
    // Up to 15 points the speeds fit 0.7 plus 0.06 a point: 10 points give 1.3. The 20th point
    // also starts the top combo, which brings 3.1 where the same line would give 1.9. The inner
    // loop only adds points, so the cases must stay in rising order.
    for (const Case& c : {Case{1, 0.76f, MagickTools::kDefaultColor}, Case{5, 1.0f, {0.83f, 0.8f, 0, 1}},
                          Case{10, 1.3f, teal}, Case{15, 1.6f, {0.8f, 0, 0.8f, 1}}, Case{20, 3.1f, {0.8f, 0, 0, 1}}}) {
        while (combo->ComboCount() < c.points) combo->AddComboPoint();
        EXPECT_NEAR(tools->CurrentAttackSpeed(), c.speed, 1e-4f) << c.points << " points";
        EXPECT_EQ(tools->ToolsColor(), c.color) << c.points << " points";
    }
    EXPECT_TRUE(combo->IsMaxComboMode());
    EXPECT_FLOAT_EQ(combo->ComboTime(), 30);
}

TEST_F(ComboTest, QuietTimeTakesPointsAndTheTopComboEndsAllAtOnce) {
    Points(3);
    // 7.5 s without a tap costs one point. The two that remain give 1.0 + 2 * 0.06 = 1.12, not the
    // 0.82 that two points would give on the way up.
    combo->Step(7.5f, false, false);
    EXPECT_EQ(combo->ComboCount(), 2);
    EXPECT_NEAR(tools->CurrentAttackSpeed(), 1.12f, 1e-4f) << "a point lost falls back from 1.0";
    Points(18);
    ASSERT_TRUE(combo->IsMaxComboMode());
    // The top combo lasts 30 s and no point is lost within it, although 7.5 s cost one before. The
    // 1.5 s that follow bring the total to 30.5 s and take all 20 points at once.
    combo->Step(29, false, false);
    EXPECT_EQ(combo->ComboCount(), 20);
    combo->Step(1.5f, false, false);
    EXPECT_EQ(combo->ComboCount(), 0);
    EXPECT_FALSE(combo->IsMaxComboMode());
    EXPECT_FLOAT_EQ(tools->CurrentAttackSpeed(), 1.0f);
    EXPECT_EQ(tools->ToolsColor(), MagickTools::kDefaultColor);
}

TEST_F(ComboTest, TapsCountOnTheMarkAtThePressOrTheRelease) {
    combo->Step(0.01f, false, false);
    EXPECT_FALSE(combo->IsUiNow()) << "no panel while the tools are idle";
    Node({0, 0, 1.5f});
    test::Frames(2, 0.5f);
    // A step of no time lets the game notice the working tools without using up any of its clock.
    combo->Step(0, false, false);
    ASSERT_TRUE(combo->IsUiNow());

    struct Case {
        const char* what;
        float pressAt, releaseAt;
        int points;
    };
    // In the first case the release at 0.0 follows a hit and must not take the point away again.
    // By the third case two points have been won, so its miss shows as a real loss, from 2 to 1.
    for (const Case& c : {Case{"pressed on the mark", 0.5f, 0.0f, 1}, Case{"pressed off, released on", 0.0f, 0.5f, 1},
                          Case{"pressed and released off", 0.0f, 0.9f, -1}}) {
        const int before = combo->ComboCount();
        // Put back for each case, because a hit moves the mark.
        combo->targetSlider->SetValue(0.5f, false);
        combo->slider->SetValue(c.pressAt, false);
        // Press and release are separate steps of no time, so the bar is judged exactly where the
        // test has put it.
        combo->Step(0, true, false);
        combo->slider->SetValue(c.releaseAt, false);
        combo->Step(0, false, true);
        // The count does not go below zero, so a miss with no points is expected to change
        // nothing.
        EXPECT_EQ(combo->ComboCount() - before, before == 0 && c.points < 0 ? 0 : c.points) << c.what;
        if (c.points > 0) EXPECT_NE(combo->targetSlider->Value(), 0.5f) << "a hit moves the mark: " << c.what;
    }
}

} // namespace

namespace {

// The world version with the authored rings (0.07 inside, 0.18 outside) over the hero's own tools.
class RingsTest : public MagicToolsTest {
protected:
    // The rings are switched off last, so the first frame and the initialization event still find
    // them enabled.
    void SetUp() override {
        MagicToolsTest::SetUp();
        tools->zone = &engine::Object::Create("Zone", hero);
        tools->TakeOver();
        rings = engine::Templates::Instantiate("Props/ComboRings").Get<game::MagickToolsComboCircles>();
        test::Frames(1);
        game::WorldManager::OnAfterAllInitialization.Raise();
        // The test steps the game itself, so frames played for the tools leave it alone.
        rings->SetEnabled(false);
    }
    game::MagickToolsComboCircles* rings = nullptr;
};

TEST_F(RingsTest, PointsFollowTheRingsOwnPace) {
    struct Case {
        int points;
        float speed;
    };
    // Here the speeds fit 0.7 plus 0.1 a point: 19 points give 2.6. The 20th starts the top combo
    // and brings 4.7 instead of 2.7.
    for (const Case& c : {Case{1, 0.8f}, Case{10, 1.7f}, Case{19, 2.6f}, Case{20, 4.7f}}) {
        while (rings->ComboCount() < c.points) rings->AddComboPoint();
        EXPECT_NEAR(tools->CurrentAttackSpeed(), c.speed, 1e-4f) << c.points << " points";
    }
    rings->Step(30.5f, false, false);
    EXPECT_EQ(rings->ComboCount(), 0);
    EXPECT_NEAR(tools->CurrentAttackSpeed(), 0.7f, 1e-4f) << "after the top combo the speed is the base's";
}

// A tap as the rings meet wins a point; the next ring, left unanswered, passes and costs nothing.
TEST_F(RingsTest, ATapAsTheRingsMeetWinsAndAnUnansweredRingCostsNothing) {
    rings->Step(0.01f, false, false);
    EXPECT_FALSE(rings->IsShown()) << "no cycle while the tools are idle";
    Resource& tree = Node({0, 0, 1.5f});
    test::Frames(2, 0.5f);
    rings->Step(0.01f, false, false);
    ASSERT_TRUE(rings->IsShown());
    EXPECT_NEAR(rings->container->GetTransform().Position().y, tree.GetTransform().Position().y + 1, 1e-4f);
    // The 0.01 s step has taken the ring from 0.18 to 0.179, a pace of about 0.1 a second.
    EXPECT_NEAR(rings->OuterScale(), 0.179f, 1e-4f) << "it shrinks from the outer ring's own scale";
    rings->Step(0, true, false);
    EXPECT_EQ(rings->ComboCount(), 0);
    EXPECT_TRUE(rings->IsShown()) << "a press off the mark waits for its release";
    while (rings->OuterScale() > 0.085f) rings->Step(0.02f, false, false);
    // The loop stops at the first scale not above 0.085, slightly outside the inner ring's 0.07.
    // The release still wins, so the rings need not match exactly.
    rings->Step(0, false, true);
    EXPECT_EQ(rings->ComboCount(), 1) << "released as the rings met";
    EXPECT_FALSE(rings->IsShown());
    EXPECT_NEAR(tools->CurrentAttackSpeed(), 0.8f, 1e-4f);
    EXPECT_GE(rings->CurrentDelay(), 3.0f);
    EXPECT_LE(rings->CurrentDelay(), 10.0f);

    while (!rings->IsShown()) rings->Step(0.25f, false, false);
    // At most 100 steps of 0.05 s, or 5 s, so a ring that never went away would fail the next
    // check instead of looping forever. At about 0.1 a second the ring needs less than 2 s to
    // pass.
    for (int i = 0; i < 100 && rings->IsShown(); ++i) rings->Step(0.05f, false, false);
    EXPECT_FALSE(rings->IsShown()) << "the ring passed the inner one";
    EXPECT_EQ(rings->ComboCount(), 1) << "a ring left unanswered is only a miss";
}

} // namespace

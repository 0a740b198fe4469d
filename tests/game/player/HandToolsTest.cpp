/*
 * Checks the tools in the hero's hands at two levels. The first fixture builds a bare body with
 * mount points and drives PlayerWeapon directly: a tag picks a tool, which grows in, and hiding
 * shrinks it after a pause, with the shield and the trail following along. The second takes the
 * hero from his template and lets mining choose the tool and his characteristics choose its model.
 * Timing is counted in frames, so the frame length and the frame counts belong together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../base/BaseFixture.h"
#include "Support.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/registry/IDComponent.h"
#include "game/player/look/PlayerUpgradeContainer.h"
#include "game/player/look/PlayerUpgradePrefabs.h"
#include "game/player/mining/PlayerMining.h"
#include "game/player/weapons/PlayerWeapon.h"
#include "game/player/weapons/PlayerWeaponTrailEffect.h"

namespace {

using game::PlayerUpgradeContainer;
using game::PlayerUpgradeItem;
using game::PlayerUpgradeType;
using game::PlayerWeapon;
using game::UpgradeContainerType;

// At this length the 0.3 s of growth take 6 frames. A change here shifts the moments that the
// frame counts below are aimed at.
constexpr float kFrame = 0.05f;

// One axis is enough, because tools and shields are scaled evenly.
float ScaleOf(const engine::Object& object) { return object.GetTransform().LocalScale().x; }

// A body with the axe, pick and sword mount points, each with its model and a hidden trail, a shield in the hand
// (hidden) and one resting on the back.
class HandToolsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        body = &engine::Object::Create("Model");
        axe = &Mount(*body, "Axe", UpgradeContainerType::Axe, PlayerUpgradeType::Axe);
        pick = &Mount(*body, "Pick", UpgradeContainerType::Pick, PlayerUpgradeType::Pick);
        sword = &Mount(*body, "Sword", UpgradeContainerType::Sword, PlayerUpgradeType::Sword);
        // The shields are no tools, so their kind is None and only the slot type tells the one in
        // the hand from the one on the back.
        hand = &Mount(*body, "Shield", UpgradeContainerType::ShieldHand, PlayerUpgradeType::None).GetObject();
        hand->GetTransform().SetLocalScale(engine::Vec3(0));
        back = &engine::Object::Create("Back", body);
        back->GetTransform().SetLocalScale(engine::Vec3(PlayerWeapon::kBackShieldScale));
        // Mount makes its points hidden, so the shield on the back has to be switched on. Its
        // scale sits on the parent object Back, and that parent is what PlayerWeapon later hides
        // and shows.
        Mount(*back, "Shield", UpgradeContainerType::ShieldBack, PlayerUpgradeType::None).GetObject().SetActive(true);
        // Added after the mount points and given none of them: it has to find them under the body
        // by itself, hidden ones included.
        weapon = &body->Add<PlayerWeapon>();
        PlayerWeapon::OnChangeWeapon.Add({body, [this](PlayerUpgradeType kind) { changes.push_back(kind); }});
        test::Frames(1, kFrame);
    }
    // Builds a hidden point with a model and a trail beside it. The trail starts as the model's
    // sibling; the mount later hangs it on the model at trailPos, which is why the position is set
    // on the item and not on the trail.
    PlayerUpgradeContainer& Mount(engine::Object& parent, const char* name, UpgradeContainerType slot,
                                  PlayerUpgradeType kind) {
        engine::Object& point = engine::Object::Create(name, &parent);
        point.SetActive(false);
        engine::Object& model = engine::Object::Create("Model", &point);
        PlayerUpgradeItem& item = model.Add<PlayerUpgradeItem>();
        item.type = kind;
        item.slotType = slot;
        item.trailPos = {0, 0.5f, 0.25f};
        engine::Object& trail = engine::Object::Create("Trail", &point);
        trail.SetActive(false);
        PlayerUpgradeContainer& mount = point.Add<PlayerUpgradeContainer>();
        mount.type = slot;
        mount.trailEffect = &trail.Add<game::PlayerWeaponTrailEffect>();
        return mount;
    }
    engine::Object& Trail(PlayerUpgradeContainer& mount) { return mount.GetTrailEffect()->GetObject(); }

    engine::Object* body = nullptr;
    engine::Object* hand = nullptr;
    engine::Object* back = nullptr;
    PlayerUpgradeContainer* axe = nullptr;
    PlayerUpgradeContainer* pick = nullptr;
    PlayerUpgradeContainer* sword = nullptr;
    PlayerWeapon* weapon = nullptr;
    std::vector<PlayerUpgradeType> changes;
};

// The order of the cases matters. Animal follows Enemy, so the sword is already the current tool
// and no change is announced, though it still has to grow in again because it was hidden. The last
// case returns to the axe after the sword and must be announced.
TEST_F(HandToolsTest, EachTagGrowsItsToolAndAnyOtherTagTheSword) {
    struct Case {
        const char* tag;
        PlayerUpgradeContainer* mount;
        PlayerUpgradeType kind;
    };
    const Case cases[] = {{"ResourceWood", axe, PlayerUpgradeType::Axe},
                          {"ResourceOre", pick, PlayerUpgradeType::Pick},
                          {"Enemy", sword, PlayerUpgradeType::Sword},
                          {"Animal", sword, PlayerUpgradeType::Sword},
                          {"ResourceWood", axe, PlayerUpgradeType::Axe}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        PlayerUpgradeContainer& mount = *c.mount;
        changes.clear();
        // Read before TakeWeapon, which would make the answer always true.
        const bool same = weapon->CurrentWeapon() == &mount;
        weapon->TakeWeapon(c.tag);
        EXPECT_EQ(weapon->CurrentWeapon(), &mount);
        EXPECT_EQ(changes, same ? std::vector<PlayerUpgradeType>{} : std::vector{c.kind});
        EXPECT_TRUE(mount.GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(ScaleOf(mount.GetObject()), 0) << "it grows from nothing";
        // Three frames are 0.15 s, half of the growth, so the scale is 0.5. Four more bring it to
        // 0.35 s, just past the end.
        test::Frames(3, kFrame);
        EXPECT_NEAR(ScaleOf(mount.GetObject()), 0.5f, 0.01f) << "linearly over 0.3 s";
        test::Frames(4, kFrame);
        EXPECT_FLOAT_EQ(ScaleOf(mount.GetObject()), 1);
        weapon->HideWeapon();
        // 0.7 s covers the pause and the shrinking, so the next case starts with the tool put
        // away.
        test::Frames(14, kFrame);
        EXPECT_FALSE(mount.GetObject().ActiveSelf());
    }
}

// A looping swing takes its tool at every stroke: the tool already in the hand must not blink.
TEST_F(HandToolsTest, TakingTheToolAlreadyInTheHandLeavesItThere) {
    weapon->TakeWeapon("ResourceWood");
    // 0.4 s, enough for the axe to be fully grown. A restart of the growth would then show as a
    // scale of 0 right after the second call.
    test::Frames(8, kFrame);
    changes.clear();
    weapon->TakeWeapon("ResourceWood");
    EXPECT_FLOAT_EQ(ScaleOf(axe->GetObject()), 1);
    EXPECT_TRUE(changes.empty());
}

// On the axe's clock: taken at 0, hide asked for at 0.1 s, fully grown at 0.3 s, still whole at
// 0.55 s, shrinking at 0.7 s and gone by 0.9 s. The pause is counted from the end of the growth,
// not from the call to HideWeapon.
TEST_F(HandToolsTest, HidingWaitsForTheGrowthThenShrinksAfterAPause) {
    weapon->TakeWeapon("ResourceWood");
    test::Frames(2, kFrame);
    weapon->HideWeapon();
    // The pick is taken meanwhile: the hide still belongs to the axe.
    test::Frames(4, kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(axe->GetObject()), 1) << "it finishes growing first";
    // Taken while the axe is still waiting to shrink. A hide that looked up the current tool when
    // its pause ends would put away the pick instead.
    weapon->TakeWeapon("ResourceOre");
    test::Frames(5, kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(axe->GetObject()), 1) << "and waits 0.3 s before it shrinks";
    test::Frames(3, kFrame);
    EXPECT_LT(ScaleOf(axe->GetObject()), 1);
    test::Frames(4, kFrame);
    EXPECT_FALSE(axe->GetObject().ActiveSelf());
    EXPECT_TRUE(pick->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(pick->GetObject()), 1);
    // A put-away tool still counts as taken, so that hiding it again runs.
    weapon->HideWeapon();
    test::Frames(14, kFrame);
    EXPECT_FALSE(pick->GetObject().ActiveSelf());
    EXPECT_TRUE(weapon->IsTakeWeapon());
    // A second hide on a tool already put away must run through without bringing it back.
    weapon->HideWeapon();
    test::Frames(14, kFrame);
    EXPECT_FALSE(pick->GetObject().ActiveSelf());
}

// The two shields are separate objects that trade places: one is hidden while the other shows.
// Hiding the sword must also give the one on the back its own scale again, not 1.
TEST_F(HandToolsTest, TheSwordBringsTheShieldFromTheBackAndHidingPutsItBack) {
    weapon->TakeWeapon("Enemy");
    EXPECT_TRUE(weapon->IsTakeShield());
    test::Frames(14, kFrame);
    EXPECT_FLOAT_EQ(ScaleOf(*hand), 1);
    EXPECT_FALSE(back->ActiveSelf());
    weapon->HideWeapon();
    test::Frames(14, kFrame);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(*back), PlayerWeapon::kBackShieldScale);
    weapon->TakeWeapon("ResourceWood");
    // The current tool decides this, so taking the axe is enough to end it.
    EXPECT_FALSE(weapon->IsTakeShield()) << "only the sword takes the shield";
}

// ShowTrail acts on the current tool alone: with none taken it does nothing, and with the axe in
// hand the pick's trail stays dark.
TEST_F(HandToolsTest, TheTrailRidesOnTheModelAndLightsOnlyForTheToolInHand) {
    weapon->ShowTrail();
    EXPECT_FALSE(Trail(*axe).ActiveSelf()) << "no tool taken";
    weapon->TakeWeapon("ResourceWood");
    test::Frames(1, kFrame);
    engine::Object& trail = Trail(*axe);
    // By now the trail has moved from beside the model to under it, and its local position is the
    // item's trailPos.
    EXPECT_EQ(trail.Parent(), &axe->GetItem()->GetObject());
    EXPECT_EQ(trail.GetTransform().LocalPosition(), engine::Vec3(0, 0.5f, 0.25f));
    weapon->ShowTrail();
    EXPECT_TRUE(trail.ActiveSelf());
    EXPECT_FALSE(Trail(*pick).ActiveSelf());
    weapon->HideTrail();
    EXPECT_FALSE(trail.ActiveSelf());
}

TEST_F(HandToolsTest, AMountPointWithoutChildrenHoldsNoModel) {
    engine::Object& empty = engine::Object::Create("Head", body);
    PlayerUpgradeContainer& head = empty.Add<PlayerUpgradeContainer>();
    head.type = UpgradeContainerType::Head;
    test::Frames(1, kFrame);
    EXPECT_EQ(head.GetItem(), nullptr);
    EXPECT_FALSE(head.IsIgnoreViewUpgrade());
    // No frame passes before the next check, so the marker has to be found when it is asked for
    // and not remembered from the start.
    empty.Add<game::PlayerUpgradeIgnoreItem>();
    EXPECT_TRUE(head.IsIgnoreViewUpgrade());
    EXPECT_NE(axe->GetItem(), nullptr) << "a hidden mount point still knows its model";
}

// The wizard as shipped: his definition, his catalogue and the nodes he swings at.
class WizardToolsTest : public base::BaseTest {
protected:
    // Starts with full capacity instead of reading saved state, so what an earlier run left behind
    // cannot change the result.
    class FreeNode final : public game::Resource {
    protected:
        void LoadSave() override { currentCapacity = defaultCapacity; }
    };
    // The personage is defined before the template is instantiated, so that his characteristics
    // are there when his parts come to life.
    void SetUp() override {
        BaseTest::SetUp();
        game::CharacteristicBoostList stats;
        stats.Boosts = {{1, 3, 0}, {11, 1, 0}, {24, 1, 0}, {119, 1, 0}, {2002, 4.5f, 0}};
        Define(5000, game::EntityType::Personage, std::move(stats));
        wizard = &engine::Templates::Instantiate("Hero");
        wizard->GetTransform().SetPosition(engine::Vec3(20, 0, 0));
    }
    // Puts a node in the world and hands its collider straight to the wizard's mining, in place of
    // a physics trigger. Its tag and id are set before Initialize; the tag is also what decides
    // the tool he swings.
    game::Resource& Node(engine::Vec3 at, const char* tag) {
        game::ResourceObjectData data;
        data.CollectResourceID = 8000;
        data.Capacity = 100;
        Define(620, game::EntityType::ResourceObject, data);
        engine::Object& object = engine::Object::Create("Node");
        object.GetTransform().SetPosition(at);
        object.SetTag(tag);
        object.Add<game::IDComponent>().ID = 620;
        engine::SphereCollider& collider = object.Add<engine::SphereCollider>();
        game::Resource& node = object.Add<FreeNode>();
        node.Initialize();
        wizard->Get<game::PlayerMining>()->ZoneEntered(collider);
        return node;
    }
    const std::string& AxeModel() {
        return wizard->Find("Model/Tool/Axe")
            ->Get<PlayerUpgradeContainer>()
            ->GetItem()
            ->GetObject()
            .Get<engine::MeshRenderer>()
            ->ModelName();
    }

    engine::Object* wizard = nullptr;
};

TEST_F(WizardToolsTest, AtABoulderTheWizardSwingsThePick) {
    Node({20, 0, 1.2f}, "ResourceOre");
    // 40 frames of a thirtieth are about 1.3 s, time enough for mining to begin a swing and for
    // the clip to bring out the tool.
    test::Frames(40, 1.0f / 30);
    EXPECT_TRUE(wizard->Find("Model/Tool/Pick")->ActiveSelf());
    EXPECT_FALSE(wizard->Find("Model/Tool/Axe")->ActiveSelf());
    EXPECT_EQ(wizard->Get<PlayerWeapon>(), nullptr) << "the clips call the hands on the model";
    EXPECT_EQ(wizard->Find("Model")->Get<PlayerWeapon>()->CurrentWeapon()->GetType(), UpgradeContainerType::Pick);
}

TEST_F(WizardToolsTest, TheCatalogueFindsTheBestModelReached) {
    game::PlayerUpgradePrefabs* catalogue = game::PlayerUpgradePrefabs::Instance();
    ASSERT_NE(catalogue, nullptr);
    // Starts below zero so that a first item of level 0 passes.
    int last = -1;
    for (const engine::Ref<PlayerUpgradeItem>& item : catalogue->GetPrefabs()) {
        EXPECT_GE(item->GetLevel(), last) << "kept lowest level first";
        last = item->GetLevel();
    }
    struct Case {
        PlayerUpgradeType kind;
        int level;
        const char* model;
    };
    // The best model is the one with the highest level not above the level asked for. The steel
    // axe starts at 3, so 2 still gives the plain axe, while 9 stays with steel because nothing
    // better exists. A level below the lowest model, or a kind without models, gives null and no
    // substitute.
    const Case cases[] = {{PlayerUpgradeType::Axe, 0, "HeroAxe"},        {PlayerUpgradeType::Axe, 2, "HeroAxe"},
                          {PlayerUpgradeType::Axe, 3, "HeroAxeSteel"},   {PlayerUpgradeType::Axe, 9, "HeroAxeSteel"},
                          {PlayerUpgradeType::Pick, 4, "HeroPickSteel"}, {PlayerUpgradeType::Sword, 7, "HeroSword"},
                          {PlayerUpgradeType::Sword, -1, nullptr},       {PlayerUpgradeType::Bow, 5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.level);
        PlayerUpgradeItem* found = catalogue->GetPrefab(c.kind, c.level);
        if (!c.model) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetObject().Get<engine::MeshRenderer>()->ModelName(), c.model);
        EXPECT_EQ(catalogue->GetPrefab(found->GetContainerType(), c.level), found) << "the same by mount point";
    }
}

TEST_F(WizardToolsTest, AStrongerMinerCarriesTheSteelAxeWithItsTrail) {
    test::Frames(2, 1.0f / 30);
    EXPECT_EQ(AxeModel(), "HeroAxe");
    game::Characteristics& stats = *wizard->Get<game::Characteristics>();
    // Two more power are enough to reach the steel axe, which the catalogue gives from level 3.
    // The boost carries a name so that it can be taken back below.
    stats.AddBoost("Test", {{game::PlayerMining::POWER_CHARACTERISTIC_ID, 2, 0}});
    test::Frames(2, 1.0f / 30);
    EXPECT_EQ(AxeModel(), "HeroAxeSteel");
    // The trail hangs under the model and is not counted here, so one child means one model.
    EXPECT_EQ(wizard->Find("Model/Tool/Axe")->ChildCount(), 1u) << "the old model is gone";
    engine::Object& trail =
        wizard->Find("Model/Tool/Axe")->Get<PlayerUpgradeContainer>()->GetTrailEffect()->GetObject();
    // The trail has to move to the new model before the old one goes, or it would be destroyed
    // along with its parent.
    EXPECT_EQ(trail.Parent(), &wizard->Find("Model/Tool/Axe")->Get<PlayerUpgradeContainer>()->GetItem()->GetObject());
    // The steel axe is the one that swings.
    Node({20, 0, 1.2f}, "ResourceWood");
    test::Frames(40, 1.0f / 30);
    EXPECT_TRUE(wizard->Find("Model/Tool/Axe")->ActiveSelf());
    EXPECT_EQ(AxeModel(), "HeroAxeSteel");
    // The model follows the characteristic down as well as up: without the boost the plain axe
    // must come back.
    stats.RemoveBoost("Test");
    test::Frames(2, 1.0f / 30);
    EXPECT_EQ(AxeModel(), "HeroAxe");
}

} // namespace

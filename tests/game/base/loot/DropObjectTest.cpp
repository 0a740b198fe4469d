#include <gtest/gtest.h>

#include <vector>

#include "../BaseFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropContainer.h"
#include "game/base/loot/DropObject.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/pieces/ResourceView.h"
#include "game/core/data/StaticIds.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/equipment/items/EquipmentData.h"

namespace {

constexpr int kGold = 77;

// A hero far away and a piece at the origin with a body and a collider, as the piece templates have.
class DropObjectTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        hero = &engine::Object::Create("Hero");
        hero->GetTransform().SetPosition({50, 0, 0});
        game::DropObject::SetHero(&hero->GetTransform());
    }
    void TearDown() override {
        game::DropObject::SetHero(nullptr);
        BaseTest::TearDown();
    }
    game::DropObject& Piece(std::optional<game::DropObjectData> data) {
        engine::Object& object = engine::Object::Create("Piece");
        object.Add<engine::Rigidbody>();
        object.Add<engine::BoxCollider>();
        auto& piece = object.Add<game::DropObject>();
        piece.Spawned(kGold, 3, std::move(data));
        Listen(piece);
        return piece;
    }
    void Listen(game::DropObject& piece) {
        engine::Object& object = piece.GetObject();
        piece.OnTakeAction.Add(engine::Unowned([this, &object](int id) {
            takes.push_back(id);
            handedBackFirst.push_back(object.IsDestroying());
        }));
    }
    static game::DropObjectData GrantedOnPickup() {
        game::DropObjectData data;
        data.DropAddOnlyWhenTake = true;
        return data;
    }

    engine::Object* hero = nullptr;
    std::vector<int> takes;
    std::vector<bool> handedBackFirst;
};

TEST_F(DropObjectTest, APieceWaitsForTheHeroAndIsTakenAndGrantedOnce) {
    game::DropObject& piece = Piece(GrantedOnPickup());
    piece.PlayDropAnimation(0, true);
    test::Frames(5, 0.1f);
    EXPECT_TRUE(takes.empty());
    EXPECT_EQ(game::Stock::GetCount(kGold), 0);

    hero->GetTransform().SetPosition(piece.GetTransform().Position() + engine::Vec3{2, 0, 0});
    test::Frames(2, 0.1f);
    EXPECT_TRUE(piece.Taking()) << "seen: it flies into the hero";
    EXPECT_TRUE(takes.empty()) << "and counts only once it has arrived";
    EXPECT_EQ(game::Stock::GetCount(kGold), 0);
    test::Frames(6, 0.1f);
    EXPECT_EQ(takes, std::vector<int>{kGold});
    EXPECT_EQ(handedBackFirst, std::vector<bool>{true});
    EXPECT_EQ(game::Stock::GetCount(kGold), 3);
}

TEST_F(DropObjectTest, AReusedPieceStandsOnItsColliderAndForgetsWhatItUsedToGrant) {
    game::DropObject& piece = Piece(GrantedOnPickup());
    piece.GetObject().Get<engine::BoxCollider>()->SetEnabled(false);

    piece.Spawned(kGold, 9, std::nullopt);
    std::vector<int> secondLife;
    piece.OnTakeAction.Add(engine::Unowned([&](int id) { secondLife.push_back(id); }));
    EXPECT_TRUE(piece.GetObject().Get<engine::BoxCollider>()->Enabled());
    piece.DropAndTakeClearAnimation();
    test::Frames(10, 0.1f);
    EXPECT_EQ(game::Stock::GetCount(kGold), 0) << "pieces spawned without data only show the loot";
    EXPECT_TRUE(takes.empty()) << "the listeners of the piece's last life are gone";
    EXPECT_EQ(secondLife, std::vector<int>{kGold});
}

TEST_F(DropObjectTest, APieceThatIsNotAutoTakenLiesUntilItsLifetimeEnds) {
    game::DropObject& piece = Piece(GrantedOnPickup());
    const engine::Ref<engine::Object> object(&piece.GetObject());
    hero->GetTransform().SetPosition({0, 0, 0});
    piece.PlayDropAnimation(1, false);
    test::Frames(5, 0.1f);
    EXPECT_TRUE(object);
    test::Frames(8, 0.1f);
    EXPECT_FALSE(object) << "handed back when its lifetime ends";
    EXPECT_TRUE(takes.empty());
    EXPECT_EQ(game::Stock::GetCount(kGold), 0);
}

// The take, as the player sees it: the piece shrinks as it flies to the hero's chest, then counts what it brought;
// gold counts on the HUD's panel instead, and an equipment item counts as one whatever it stands for.
TEST_F(DropObjectTest, ATakenPieceFliesIntoTheHeroAndShowsWhatItBrought) {
    constexpr int kWood = 78;
    constexpr int kHat = 3901;
    Define(kWood, game::EntityType::Resource);
    game::EquipmentTypeComponent kind;
    kind.Type = game::EquipmentType::Head;
    Define(kHat, game::EntityType::Equipment, kind);
    struct Case {
        int id;
        int count;
        std::vector<int> shown;
    };
    constexpr int kPanelGold = game::StaticIds::Gold;
    Define(kPanelGold, game::EntityType::Resource);
    const Case cases[] = {{kPanelGold, 3, {}}, {kWood, 3, {3}}, {kHat, 4, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        game::DropObject& piece = Piece(std::nullopt);
        const engine::Ref<game::DropObject> held = piece;
        piece.Spawned(c.id, c.count, std::nullopt);
        hero->GetTransform().SetPosition({0, 0, 0});
        piece.PlayTakeAnimation();
        test::Frames(2, 0.1f);
        EXPECT_LT(piece.GetTransform().LocalScale().x, 1.0f) << "it shrinks on the way";
        EXPECT_GT(piece.GetTransform().Position().y, 0.3f) << "toward the hero's chest";
        test::Frames(6, 0.1f);
        // A taken piece is gone once its count has shown, so it is asked only while it is still there.
        EXPECT_TRUE(!held || held->Taken());
        std::vector<std::string> shown;
        for (const game::ResourceView* view : engine::FindAll<game::ResourceView>())
            if (view->countText) shown.push_back(view->countText->text);
        std::vector<std::string> expected;
        for (int count : c.shown) expected.push_back("+" + std::to_string(count));
        EXPECT_EQ(shown, expected);
        test::Frames(30, 0.1f);
        hero->GetTransform().SetPosition({50, 0, 0});
    }
}

} // namespace

namespace {

// A pack granted on pickup, from the bouncing piece template: every piece is taken once and the stock gets the
// pack's count exactly once, also when the pieces come out of the pool for a second drop.
TEST_F(DropObjectTest, APackGrantedOnPickupReachesTheStockExactlyOnceAlsoFromReusedPieces) {
    auto record = std::make_unique<game::DropObjectDataManager>();
    record->Default = "Props/Loot/DropPiece";
    game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(record)));
    game::DropObjectData data = GrantedOnPickup();
    data.DropPack = true;
    hero->GetTransform().SetPosition({0, 0, 0});

    for (int drop = 1; drop <= 2; ++drop) {
        game::DropObjectManager::SpawnDropObject(kGold, 750, {0, 0, 0}, data, 0);
        test::Frames(30, 0.1f);
        EXPECT_EQ(game::Stock::GetCount(kGold), 750 * drop) << "drop " << drop;
    }
}

} // namespace

namespace {

// The shipped drop tables load, and their pieces and chests come from templates that can show and open them.
class ShippedLoot : public test::EngineTest {};

TEST_F(ShippedLoot, DropsAndTheirTemplatesFitTogether) {
    game::EntitiesDataManager::Reset();
    ASSERT_TRUE(game::EntitiesDataManager::GetEntity(7101));
    const auto* drop = game::EntitiesDataManager::FindComponent<game::DropDataComponent>(7101);
    ASSERT_TRUE(drop);
    EXPECT_EQ(game::EntitiesDataManager::GetComponent<game::DropLootSlotTypeComponent>(7101).DropSlotType,
              game::DropSlotType::Resource);
    const auto* chest = game::EntitiesDataManager::FindComponent<game::DropLootSlotDataComponent>(7201);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->DropLootDatas.size(), 2u) << "gold and a piece of gear";

    for (int id : drop->Ids) {
        const std::vector<std::string> candidates = game::DropObjectManager::GetPrefabComponents(id);
        ASSERT_FALSE(candidates.empty()) << id;
        EXPECT_EQ(candidates.back(), "Props/Loot/DropPiece");
    }
    game::PrefabComponent* piece = game::PrefabsManager::Instantiate("Props/Loot/DropPiece");
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->GetObject().Get<game::DropObject>());
    EXPECT_TRUE(piece->GetObject().Get<engine::Rigidbody>());
    engine::Object& placed = engine::Templates::Instantiate("Props/Loot/Chest");
    EXPECT_TRUE(placed.Get<game::DropContainer>());
}

} // namespace

namespace {

// Loot that only its pieces grant must not vanish when there is no piece to carry it: none at all, or a template
// that cannot carry one. The spawn hands it back to the caller, the only one left who can grant it.
TEST_F(DropObjectTest, LootThatNoPieceCanCarryIsHandedBackToTheCaller) {
    struct Case {
        const char* name;
        const char* defaultTemplate;
        bool pack;
        bool grantedOnPickup;
        int count;
        int handedBack;
        int errors;
    };
    const Case cases[] = {
        {"no template", "", false, true, 7, 7, 0},
        {"no template, pack", "", true, true, 1200, 1200, 0},
        {"a template without a piece", "Props/Loot/NotAPiece", false, true, 4, 4, 1},
        {"a piece for the show only", "", false, false, 4, 0, 0},
        {"pieces that carry it", "Props/Loot/DropPiece", true, true, 750, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EntitiesDataManager::Reset(true);
        auto record = std::make_unique<game::DropObjectDataManager>();
        record->Default = c.defaultTemplate;
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(record)));
        game::DropObjectData data;
        data.DropAddOnlyWhenTake = c.grantedOnPickup;
        data.DropPack = c.pack;
        engine::Log::ExpectErrors(c.errors);
        EXPECT_EQ(game::DropObjectManager::SpawnDropObject(kGold, c.count, {0, 0, 0}, data, 0), c.handedBack);
    }
}

} // namespace

/*
 * Hurts a hero of five hearts and measures what a camp fire and a HealthBooster give back. Hurt
 * takes the hearts and MakeBooster builds the pickup under a tile; the tests then run frames, call
 * Pickup or move colliders, and read the hero's health. The pickup's rest is also followed through
 * a save and a rebuilt tile with the same ids. His own regeneration is switched off, so each gain
 * comes from the thing tested.
 */
#include <gtest/gtest.h>

#include "../../combat/CombatFixture.h"
#include "../../core/CoreFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/boosters/HealthBooster.h"
#include "game/base/campfire/CampFireBuilding.h"
#include "game/base/tiles/Tile.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"

namespace {

constexpr int kHealth = 1;
constexpr int kHero = 5001;

// The camp fire and the healing pickup, both of which mend a hurt hero of five hearts.
class HealingTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The pickup tests share tile 45 and unit 2, so a used-up state left behind by one would
        // otherwise meet the next.
        core::FreshDataFolder();
        // No regeneration of his own: only the fire and the pickup mend him here.
        Entity(kHero, {{kHealth, 5, 0}, {game::Health::REGEN_CHARACTERISTIC_ID, 0, 0}});
        hero = &engine::Object::Create("Player");
        hero->Add<game::PlayerBackPack>();
        hero->Add<game::IDComponent>().ID = kHero;
        hero->Add<game::Characteristics>();
        health = &hero->Add<game::Health>();
        health->SetHealthType(game::HealthType::Ally);
        // The hero's own mending after a hit would hide what the fire and the pickup give.
        health->autoHeal = false;
        // The body's radius decides contact in the fire and herb tests; their distances are chosen
        // around this 0.4.
        hero->Add<engine::SphereCollider>().SetRadius(0.4f);
        test::Frames(1);
    }
    void TearDown() override {
        // The event is static and outlives the test, so its listeners are dropped before the base
        // tears the rest down.
        game::ApplicationLoader::SaveEvent.Clear();
        CombatTest::TearDown();
    }
    /// A heart a hit, waiting out the moment of grace after each.
    void Hurt(int hearts) {
        for (int i = 0; i < hearts; ++i) {
            health->ChangeHealth(-1, nullptr);
            test::Frames(4, 1);
        }
    }
    // Tile and unit ids are the same at each call, which lets a second booster find the state
    // saved by the first. The earlier tile must be destroyed before that.
    game::HealthBooster& MakeBooster(float cooldown) {
        engine::Object& tileObject = engine::Object::Create("Tile");
        tile = &tileObject.Add<game::Tile>();
        tile->TileId = 45;
        tile->State = game::TileState::Open;
        engine::Object& object = engine::Object::Create("Herb", &tileObject);
        auto& booster = object.Add<game::HealthBooster>();
        booster.unitId = 2;
        booster.cooldown = cooldown;
        booster.view = &engine::Object::Create("View", &object);
        tile->GetUnits();
        booster.Initialize();
        return booster;
    }
    engine::Object* hero = nullptr;
    game::Health* health = nullptr;
    game::Tile* tile = nullptr;
};

TEST_F(HealingTest, TheFireHealsATenthOfTheHeartsEachSecondOnlyWithinItsReach) {
    Hurt(3);
    ASSERT_FLOAT_EQ(health->CurrentHealth(), 2);
    engine::Object& fire = engine::Object::Create("Fire");
    // The body's near edge is 5.6 m away here and 4.1 m away at the second place, so the fire's
    // reach has to end between the two.
    fire.GetTransform().SetPosition({6, 0, 0});
    fire.Add<game::CampFireBuilding>().Initialize();
    test::Frames(3, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 2) << "the hero's collider lies wholly outside the warmth";
    fire.GetTransform().SetPosition({4.5f, 0, 0});
    // A tenth of five hearts is half a heart a second, so two seconds take him from 2 to 3.
    test::Frames(2, 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 3);
}

TEST_F(HealingTest, ThePickupHealsAHurtHeroThenRestsAndItsRestSurvivesARestart) {
    game::HealthBooster* booster = &MakeBooster(120);
    booster->Pickup();
    EXPECT_FLOAT_EQ(booster->CooldownLeft(), 0) << "at full health it keeps its charge";
    Hurt(2);
    booster->Pickup();
    // The first pickup heals from 3 to 4 and starts the rest; this one falls within it and must
    // add nothing.
    booster->Pickup();
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 4);
    EXPECT_FALSE(booster->view->ActiveSelf());
    test::Frames(20, 1);
    EXPECT_FLOAT_EQ(booster->CooldownLeft(), 100);

    // The order matters: the booster must still be alive to answer the event, and its answer must
    // be in before SaveAll writes. Reset then makes the next booster depend on what was saved.
    game::ApplicationLoader::SaveEvent.Raise();
    game::SaveLoadDataManager::SaveAll(true);
    game::SaveLoadDataManager::Reset();
    engine::Object::DestroyImmediate(tile->GetObject());
    test::Frames(1);
    booster = &MakeBooster(120);
    EXPECT_FLOAT_EQ(booster->CooldownLeft(), 100);
    // The rebuilt booster goes on from the 100 s left instead of starting the full 120 again.
    test::Frames(100, 1);
    EXPECT_TRUE(booster->IsReady());
    EXPECT_TRUE(booster->view->ActiveSelf());
}

TEST_F(HealingTest, ASingleUsePickupIsGoneForGood) {
    Hurt(1);
    // The constant goes in place of a cooldown. Such a pickup switches off its whole object, where
    // a resting one hides just its view.
    game::HealthBooster* booster = &MakeBooster(game::HealthBooster::kUsedOnce);
    booster->Pickup();
    EXPECT_FALSE(booster->GetObject().ActiveSelf());
    // Neither SaveAll nor Reset follows, so this covers a tile rebuilt within the same run.
    game::ApplicationLoader::SaveEvent.Raise();
    engine::Object::DestroyImmediate(tile->GetObject());
    test::Frames(1);
    booster = &MakeBooster(game::HealthBooster::kUsedOnce);
    EXPECT_FALSE(booster->GetObject().ActiveSelf());
}

// Only the hero's body picks the herb: his mining and contact spheres reach past it as he walks by.
TEST_F(HealingTest, TheHerosWideSensingSpheresDoNotPickTheHerb) {
    Hurt(1);
    engine::Object& sensing = engine::Object::Create("MiningZone", hero);
    auto& sphere = sensing.Add<engine::SphereCollider>();
    sphere.SetRadius(1.6f);
    sphere.SetTrigger(true);
    game::HealthBooster& booster = MakeBooster(120);
    // At 2.2 m the sensing sphere overlaps the herb, as 1.6 + 0.8 = 2.4, but the body does not, as
    // 0.4 + 0.8 = 1.2. At 1.0 m the body touches too, and the heart is given.
    booster.GetObject().GetTransform().SetPosition({2.2f, 0, 0});
    auto& reach = booster.GetObject().Add<engine::SphereCollider>();
    reach.SetRadius(0.8f);
    reach.SetTrigger(true);
    test::Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 4) << "only the sensing sphere touches it";
    booster.GetObject().GetTransform().SetPosition({1.0f, 0, 0});
    test::Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 5);
}

} // namespace

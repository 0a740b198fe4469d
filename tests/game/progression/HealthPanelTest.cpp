/*
 * Drives a three-heart panel with a five-health hero and checks which hearts are full and where
 * GetPosItem points. SetUp builds the panel before a hero exists; SpawnHero then makes one, runs a
 * frame and raises the static OnInitialization event. Since that event is shared by the whole
 * process, TearDown clears it so that handlers from one test don't reach the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../combat/CombatFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/progression/hud/HealthPanel.h"

namespace {

constexpr int kHeroEntity = 700;
constexpr int kHearts = 3;

// A hero with more health than the panel has hearts, and a panel of three hearts, each a front image with its
// fading group.
class HealthPanelTest : public test::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Entity(kHeroEntity, {{game::CharacteristicIds::MaxHealth, 5, 0}});
        engine::Object& panelObject = engine::Object::Create("Hearts");
        for (int i = 0; i < kHearts; ++i) {
            engine::Object& heart = engine::Object::Create("Heart", &panelObject);
            engine::Object& front = engine::Object::Create("Front", &heart);
            // Hearts sit at x = 0, 1 and 2, so the x of GetPosItem reads directly as a heart's
            // index.
            heart.GetTransform().SetPosition(engine::Vec3(static_cast<float>(i), 0, 0));
            auto& item = heart.Add<game::HealthPanelItem>();
            item.frontImage = front.Add<engine::Image>();
            item.canvasGroupImage = front.Add<engine::CanvasGroup>();
        }
        panel = &panelObject.Add<game::HealthPanel>();
    }
    void TearDown() override {
        game::WorldManager::OnInitialization.Clear();
        CombatTest::TearDown();
    }
    test::Fighter SpawnHero() {
        test::Fighter hero = Make(kHeroEntity, game::HealthType::Ally, "Hero");
        hero.object->Add<game::PlayerBackPack>();
        test::Frames(1, 0.1f);
        game::WorldManager::OnInitialization.Raise();
        return hero;
    }
    /// One hit at a time, each after the hero's immunity has worn off.
    static void Hit(test::Fighter& hero, int times) {
        for (int i = 0; i < times; ++i) {
            hero.health->ChangeHealth(-1, nullptr);
            test::Frames(4, 1);
        }
    }
    // Keeps the order of Items(), and comparing whole vectors also fails when the number of hearts
    // differs.
    std::vector<bool> Full() const {
        std::vector<bool> full;
        for (const auto& heart : panel->Items()) full.push_back(heart->IsFull());
        return full;
    }

    game::HealthPanel* panel = nullptr;
};

TEST_F(HealthPanelTest, HeartsFollowHealthAndStopAtThePanelsLastHeart) {
    test::Fighter hero = SpawnHero();
    test::Frames(10, 0.2f);
    ASSERT_EQ(panel->Items().size(), static_cast<std::size_t>(kHearts));
    EXPECT_EQ(Full(), (std::vector<bool>{true, true, true}));
    // Five health on three hearts: the flight target is the last heart, not one past the end.
    EXPECT_FLOAT_EQ(panel->GetPosItem().x, 2);

    // Health drops from 5 to 2, so the third heart empties and the target moves to the second
    // heart, at x = 1.
    Hit(hero, 3);
    ASSERT_FLOAT_EQ(hero.health->CurrentHealth(), 2);
    EXPECT_EQ(Full(), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(panel->GetPosItem().x, 1);
}

TEST_F(HealthPanelTest, ANewWorldsHeroIsFollowedAndTheOldOneIsDropped) {
    test::Fighter first = SpawnHero();
    test::Frames(10, 0.2f);
    // The first hero is gone before the next one spawns, and one frame runs with no hero for the
    // panel to follow.
    engine::Object::DestroyImmediate(*first.object);
    test::Frames(1, 0.1f);

    test::Fighter second = SpawnHero();
    // Four hits leave 1 of 5 health, hence one full heart. The first hero was never hit, so a
    // panel still showing its health would have all three full.
    Hit(second, 4);
    EXPECT_EQ(Full(), (std::vector<bool>{true, false, false}));
}

} // namespace

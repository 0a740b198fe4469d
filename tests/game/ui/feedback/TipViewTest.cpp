/*
 * Follows a level hint from its start at zero scale, through its rise and fade, into the prefab
 * pool and out again. The checks read one view at chosen moments of simulated time, then
 * instantiate the prefab a second time to see that the parked view comes back with its look reset.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/ui/feedback/TipView.h"

namespace {

using game::PrefabsManager;
using game::TipView;

class TipViewTest : public test::EngineTest {
protected:
    void TearDown() override {
        // The pool is reached through static calls, and the idle count of 1 expected below leaves
        // no room for views parked by another test.
        PrefabsManager::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(TipViewTest, TheHintNamesTheLevelRisesFadesAndGoesBackToItsPool) {
    game::PrefabComponent* made = PrefabsManager::Instantiate("Ui/TipView");
    ASSERT_NE(made, nullptr);
    auto& tip = *made->Get<TipView>();
    tip.StartAnimation({1, 0, 2}, 3, "Axe");
    EXPECT_EQ(tip.countText->text, "Need 3 lvl");
    // The sprite's number is one less than the level: level 3 with "Axe" gives "Axe2", and level 1
    // with "Pick" gives "Pick0".
    EXPECT_EQ(tip.sprite->sprite, "Axe2");
    EXPECT_EQ(tip.GetTransform().LocalScale(), engine::Vec3(0));

    test::Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(tip.countText->color.a, 1) << "the fade waits a moment";
    test::Frames(15, 0.02f);
    EXPECT_NEAR(glm::distance(tip.GetTransform().Position(), engine::Vec3(1, 3, 2)), 0, 1e-3f);
    EXPECT_NEAR(tip.GetTransform().LocalScale().x, 1, 1e-3f);

    // 0.4 s have run so far; these 2 s bring it to 2.4 s, nearly faded but still active, and 10
    // more frames to 2.6 s, when it is parked.
    test::Frames(100, 0.02f);
    EXPECT_LT(tip.countText->color.a, 0.1f);
    EXPECT_TRUE(tip.GetObject().ActiveSelf());
    test::Frames(10, 0.02f);
    EXPECT_EQ(PrefabsManager::Pool().IdleCount("Ui/TipView"), 1);

    game::PrefabComponent* again = PrefabsManager::Instantiate("Ui/TipView");
    ASSERT_EQ(again, made) << "the parked view is used again";
    again->Get<TipView>()->StartAnimation({0, 0, 0}, 1, "Pick");
    EXPECT_EQ(tip.countText->color.a, 1) << "a reused view starts opaque";
    EXPECT_EQ(tip.sprite->sprite, "Pick0");
}

} // namespace

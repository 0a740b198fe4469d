/*
 * Checks a bar of sprites and world text that follows the fighter it hangs under. MakeBar builds
 * the fighter and the bar and runs one frame; the tests then change health or stats and read the
 * tint, the count, the fill's x scale and whether the bar is shown. Because the bar reacts over
 * time, a few frames are run after each change.
 */
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/units/visuals/HealthBarColor.h"

namespace {

using engine::Vec3;
using game::HealthBarColor;
using game::HealthType;

class HealthBarTest : public test::UnitsTest {
protected:
    // Plain pointers into the scene: the bar is a child of the fighter's object and goes when that
    // is destroyed, so none may be used afterwards.
    struct Bar {
        test::Fighter fighter;
        HealthBarColor* bar = nullptr;
        engine::Object* container = nullptr;
        engine::SpriteRenderer* fill = nullptr;
        engine::WorldText* text = nullptr;
    };

    // The bar is given no health component; it has to find the fighter from its place below it.
    // The side and alwaysShow are settled before the first frame.
    static Bar MakeBar(HealthType side, bool alwaysShow = false) {
        Bar b;
        b.fighter = At(kUnitEntity, side, Vec3(0));
        engine::Object& holder = engine::Object::Create("HealthBar", b.fighter.object);
        b.container = &engine::Object::Create("Bar", &holder);
        b.fill = &engine::Object::Create("Fill", b.container).Add<engine::SpriteRenderer>();
        b.text = &engine::Object::Create("Count", b.container).Add<engine::WorldText>();
        b.bar = &holder.Add<HealthBarColor>();
        b.bar->container = *b.container;
        b.bar->fillImage = *b.fill;
        b.bar->countText = *b.text;
        b.bar->alwaysShow = alwaysShow;
        test::Frames(1);
        return b;
    }
};

TEST_F(HealthBarTest, RedForEnemiesGreenForEveryOtherSide) {
    const std::pair<HealthType, bool> cases[] = {
        {HealthType::Enemy, true}, {HealthType::Ally, false}, {HealthType::Neutral, false}, {HealthType::None, false}};
    for (const auto& [side, red] : cases) {
        Bar b = MakeBar(side);
        EXPECT_EQ(b.fill->tint, red ? HealthBarColor::EnemyColor() : HealthBarColor::PlayerColor())
            << static_cast<int>(side);
        engine::Object::DestroyImmediate(*b.fighter.object);
        test::Frames(1);
    }
}

TEST_F(HealthBarTest, AHitShowsTheBarWithTheValueRoundedUpAndItHidesThreeSecondsLater) {
    Bar b = MakeBar(HealthType::Enemy);
    EXPECT_FALSE(b.bar->IsShown()) << "a full bar stays hidden";
    EXPECT_EQ(b.text->text, "50");

    // 50 - 12.8 leaves 37.2, which the text rounds up to 38, unlike the canvas bar, which would
    // show 37. The fill keeps the exact share, 37.2/50 = 0.744.
    b.fighter.health->ChangeHealth(-12.8f, nullptr);
    test::Frames(12);
    EXPECT_TRUE(b.bar->IsShown());
    EXPECT_EQ(b.text->text, "38") << "37.2 left";
    EXPECT_NEAR(b.fill->GetTransform().LocalScale().x, 37.2f / 50, 1e-3f);
    test::Frames(60 * 3);
    EXPECT_FALSE(b.bar->IsShown());
}

// A guard scaled up by its tile starts full at its new maximum and shows the first hit at once.
TEST_F(HealthBarTest, ANewMaximumReachesTheBar) {
    Bar b = MakeBar(HealthType::Enemy);
    // The boost adds 50 to the base of 50, and the current health rises with the maximum, so the
    // bar is still full at 100.
    b.fighter.stats->AddBoost("tile", {{kHealthId, 50, 0}});
    test::Frames(2);
    EXPECT_EQ(b.text->text, "100");
    EXPECT_FALSE(b.bar->IsShown()) << "still full";
    b.fighter.health->ChangeHealth(-10, nullptr);
    test::Frames(12);
    EXPECT_TRUE(b.bar->IsShown());
    EXPECT_EQ(b.text->text, "90");
    // 90 of the new 100; measured against the old maximum of 50 the fill would be wrong.
    EXPECT_NEAR(b.fill->GetTransform().LocalScale().x, 0.9f, 1e-3f);
}

TEST_F(HealthBarTest, AnAlwaysShownBarOutlastsTheCountdownButNotADeath) {
    Bar b = MakeBar(HealthType::Enemy, true);
    // Four seconds, one more than the countdown that hides an ordinary bar.
    test::Frames(60 * 4);
    EXPECT_TRUE(b.bar->IsShown());
    b.fighter.health->ChangeHealth(-1000, nullptr);
    test::Frames(2);
    EXPECT_FALSE(b.bar->IsShown());
}

} // namespace

/*
 * Moves an object with a trail by hand and counts the trail's points after each step, with frames
 * of 0.1 seconds so that ages are easy to add up.
 */
#include "engine/render/TrailRenderer.h"
#include "Support.h"
#include "engine/scene/Transform.h"

namespace {

class TrailTest : public test::EngineTest {};

TEST_F(TrailTest, LaysPointsAsItMovesAndForgetsThemAfterItsTime) {
    engine::Object& object = engine::Object::Create("Spell");
    auto& trail = object.Add<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    test::Frames(1, 0.1f);
    ASSERT_EQ(trail.Points().size(), 1u);

    // Small steps move the head along without laying new points; a long one lays one.
    for (int i = 1; i <= 3; ++i) {
        object.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        test::Frames(1, 0.1f);
    }
    // One laid point and the moving head: 0.3 is still short of the minimum distance of 0.5.
    EXPECT_EQ(trail.Points().size(), 2u);
    EXPECT_NEAR(trail.Points().back().position.x, 0.3f, 1e-5f);
    object.GetTransform().SetPosition({2, 0, 0});
    test::Frames(1, 0.1f);
    EXPECT_EQ(trail.Points().size(), 3u);

    trail.emitting = false;
    test::Frames(3, 0.1f);
    // The first point is now about 0.7 seconds old, past the trail's 0.5, while later ones may
    // remain.
    EXPECT_LT(trail.Points().size(), 3u);
    test::Frames(5, 0.1f);
    EXPECT_TRUE(trail.Points().empty());
}

} // namespace

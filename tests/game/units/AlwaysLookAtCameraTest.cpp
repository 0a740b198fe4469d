/*
 * Checks that a panel keeps the camera's orientation, not merely a direction towards its position,
 * even under a rotated parent. The test first runs with no camera, then adds one, then turns the
 * parent, stepping one frame after each change.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/units/visuals/AlwaysLookAtCamera.h"

namespace {

using engine::Vec3;

// Compares by distance because rotations leave small rounding errors.
void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x; }

engine::Camera& MakeCamera(Vec3 at, Vec3 lookAt) {
    engine::Object& object = engine::Object::Create("Camera");
    object.GetTransform().SetPosition(at);
    object.GetTransform().LookAt(lookAt);
    return object.Add<engine::Camera>();
}

class AlwaysLookAtCameraTest : public test::EngineTest {};

// The panel sits off to the side under a turned parent, and still ends up parallel to the screen.
TEST_F(AlwaysLookAtCameraTest, APanelFacesTheWayTheCameraLooksWhereverItIs) {
    engine::Object& unit = engine::Object::Create("Unit");
    unit.GetTransform().SetEulerAngles(Vec3(0, 130, 0));
    engine::Object& panel = engine::Object::Create("Panel", &unit);
    panel.GetTransform().SetLocalPosition(Vec3(6, 2, 3));
    panel.Add<game::AlwaysLookAtCamera>();
    test::Frames(1);
    // The panel has no rotation of its own, so untouched it simply inherits the unit's 130
    // degrees.
    EXPECT_EQ(panel.GetTransform().Rotation(), unit.GetTransform().Rotation()) << "without a camera it stays put";

    const engine::Camera& camera = MakeCamera(Vec3(0, 10, -8), Vec3(0, 0, 2));
    test::Frames(1);
    ExpectNear(panel.GetTransform().Forward(), camera.GetTransform().Forward());
    ExpectNear(panel.GetTransform().Up(), camera.GetTransform().Up());

    // The turn carries the child panel with it, so a match after one frame proves the facing is
    // renewed and not set once.
    unit.GetTransform().SetEulerAngles(Vec3(0, -40, 0));
    test::Frames(1);
    ExpectNear(panel.GetTransform().Forward(), camera.GetTransform().Forward());
}

} // namespace

#include "engine/render/Camera.h"
#include "Support.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Vec3;

class CameraTest : public test::EngineTest {
protected:
    engine::Camera& MakeCamera(Vec3 at, Vec3 lookAt, int priority = 0) {
        engine::Object& object = engine::Object::Create("Camera");
        object.GetTransform().SetPosition(at);
        object.GetTransform().LookAt(lookAt);
        auto& camera = object.Add<engine::Camera>();
        camera.priority = priority;
        return camera;
    }
};

TEST_F(CameraTest, WorldToScreenAndBackMeetAgain) {
    engine::Draw2D::SetScreenSize({540, 960});
    engine::Camera& camera = MakeCamera({0, 10, -8}, {0, 0, 2});
    const Vec3 centre = camera.WorldToViewportPoint({0, 0, 2});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.z, glm::length(Vec3(0, 10, -10)), 1e-3f);

    const Vec3 points[] = {{0, 0, 0}, {3, 0, 4}, {-4, 2, 8}, {1, -1, -3}, {6, 0, 15}};
    for (Vec3 point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec3 viewport = camera.WorldToViewportPoint(point);
        EXPECT_NEAR(screen.x, viewport.x * 540, 1e-2f);
        EXPECT_NEAR(screen.y, viewport.y * 960, 1e-2f);
        const Vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, point), 0, 1e-3f);
        const engine::Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(point - ray.origin))), 0, 1e-4f);
    }
    // Right on screen is right in the world, up is up: screens count from the bottom left.
    EXPECT_GT(camera.WorldToScreenPoint({3, 0, 2}).x, 270);
    EXPECT_GT(camera.WorldToScreenPoint({0, 0, 6}).y, 480);
    EXPECT_LT(camera.WorldToScreenPoint({0, 20, -20}).z, 0);
}

TEST_F(CameraTest, TheHighestPriorityScreenCameraIsMain) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    engine::Camera& low = MakeCamera({0, 5, -5}, {0, 0, 0}, 0);
    engine::Camera& high = MakeCamera({0, 5, -5}, {0, 0, 0}, 5);
    EXPECT_EQ(engine::Camera::Main(), &high);
    high.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &low);
    high.SetEnabled(true);
    const engine::TextureId image = high.RenderIntoTexture({128, 64});
    EXPECT_TRUE(image);
    EXPECT_EQ(engine::Camera::Main(), &low);
    EXPECT_FLOAT_EQ(high.Aspect(), 2.0f);
    high.RenderIntoTexture({0, 0});
    EXPECT_EQ(engine::Camera::Main(), &high);
    // A tie goes to the camera enabled last, so switching to a new camera is enabling it.
    engine::Camera& other = MakeCamera({0, 5, -5}, {0, 0, 0}, 5);
    EXPECT_EQ(engine::Camera::Main(), &other);
    engine::Object::Destroy(other.GetObject());
    test::Frames(1);
    EXPECT_EQ(engine::Camera::Main(), &high);
}

// A taller phone sees at least as much ground across as the reference shape, and more of it up the screen;
// a wider screen keeps the authored angle. Points round-trip through the opened-up view as well.
TEST_F(CameraTest, ANarrowScreenKeepsTheWidthOfTheReferenceShape) {
    engine::Camera& camera = MakeCamera({0, 10, -8}, {0, 0, 2});
    camera.fieldOfView = 40;
    camera.keepWidthBelowAspect = 9.0f / 16.0f;
    // Where the right edge of the view meets the ground line through the centre, metres from it.
    auto halfWidthOnGround = [&camera] {
        const engine::Vec3 size(engine::Vec2(camera.PixelSize()), 0);
        const engine::Ray ray = camera.ScreenPointToRay({size.x, size.y * 0.5f});
        return ray.origin.x + ray.direction.x * (-ray.origin.y / ray.direction.y);
    };
    engine::Draw2D::SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 40);
    const float across = halfWidthOnGround();
    engine::Draw2D::SetScreenSize({540, 1260});
    EXPECT_GT(camera.VerticalFieldOfView(), 40);
    EXPECT_NEAR(halfWidthOnGround(), across, across * 0.02f);
    const Vec3 point{2, 0, 5};
    EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(point)), point), 0, 1e-3f);
    engine::Draw2D::SetScreenSize({960, 540});
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 40);
    camera.keepWidthBelowAspect = 0;
    engine::Draw2D::SetScreenSize({540, 1260});
    EXPECT_FLOAT_EQ(camera.VerticalFieldOfView(), 40);
}

TEST_F(CameraTest, TheViewLeavesOutWhatIsBehindOrBeyond) {
    engine::Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 10});
    camera.farClip = 50;
    const auto frustum = engine::Frustum::FromMatrix(camera.ProjectionMatrix() * camera.ViewMatrix());
    auto box = [](Vec3 centre, float half) {
        engine::Bounds bounds;
        bounds.Add(centre - Vec3(half));
        bounds.Add(centre + Vec3(half));
        return bounds;
    };
    EXPECT_TRUE(frustum.Intersects(box({0, 0, 10}, 1)));
    EXPECT_FALSE(frustum.Intersects(box({0, 0, -10}, 1)));
    EXPECT_FALSE(frustum.Intersects(box({0, 0, 80}, 1)));
    EXPECT_FALSE(frustum.Intersects(box({40, 0, 10}, 1)));
    // Straddling the edge of the view still counts as seen.
    EXPECT_TRUE(frustum.Intersects(box({0, 0, -0.5f}, 1)));
    EXPECT_FALSE(frustum.Intersects(engine::Bounds{}));
}

} // namespace

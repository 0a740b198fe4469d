/*
 * Keeps the camera at a fixed offset from the hero and eases it there after each frame, moving to
 * the midpoint when a second target would fall out of view. WhenStarted measures the offset from
 * the authored positions, and the later moves build on it. AfterFrame does the following, while
 * FastUpdatePosition jumps straight to the spot. The remaining methods are viewport and frustum
 * calculations that leave the camera where it is.
 */
#include "game/ui/camera/AddaptiveCamera.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/movement/PlayerController.h"

namespace game {
namespace {

// Clip planes of the camera the frustum test imagines, in metres; as the game's cameras have them.
constexpr float kFrustumNear = 0.3f;
constexpr float kFrustumFar = 150;

} // namespace

ENGINE_REGISTER(AddaptiveCamera);

void AddaptiveCamera::Describe(engine::Type<AddaptiveCamera>& type) {
    type.Field("bounds", &AddaptiveCamera::bounds);
    type.Field("secondTarget", &AddaptiveCamera::secondTarget);
    type.Field("smoothTime", &AddaptiveCamera::smoothTime);
    type.Action("FastUpdatePosition", &AddaptiveCamera::FastUpdatePosition);
}

void AddaptiveCamera::WhenStarted() {
    // Detached first, so a moving parent cannot carry the camera along on top of the following
    // done here.
    GetObject().SetParent(nullptr);
    if (PlayerController* hero = engine::FindAny<PlayerController>()) target = &hero->GetTransform();
    // The distance the scene was laid out with becomes the one kept; placing the hero elsewhere
    // before this runs changes the framing for good.
    if (target) offset = GetTransform().Position() - target->Position();
    needUpdatePosition = true;
}

void AddaptiveCamera::FastUpdatePosition() {
    if (!target) return;
    GetTransform().SetPosition(target->Position() + offset);
    // Without this the next SmoothDamp would go on with the speed from before the jump and drift
    // off the spot.
    velocity = engine::Vec3(0);
}

void AddaptiveCamera::FastUpdatePositionWithFade() {
    // Following is on when this returns, whatever it was before.
    needUpdatePosition = false;
    FastUpdatePosition();
    needUpdatePosition = true;
}

void AddaptiveCamera::AfterFrame() {
    if (!target || !needUpdatePosition) return;
    engine::Vec3 aim = target->Position() + offset;
    // The camera does not rotate here, so shifting the point by the camera's lag equals looking
    // from the aim. With the camera at x 8, the aim at 10 and the second target at 13, the test
    // point is 11: 3 from the camera, as the target is 3 from the aim.
    if (secondTarget) {
        // Seen from the aim rather than from where the camera is now, so the widening does not lag a frame.
        const engine::Vec3 shifted = secondTarget->Position() + (GetTransform().Position() - aim);
        if (!IsVisible(shifted)) aim = (target->Position() + secondTarget->Position()) * 0.5f + offset;
    }
    GetTransform().SetPosition(
        engine::SmoothDamp(GetTransform().Position(), aim, velocity, smoothTime, engine::Time::Delta()));
}

bool AddaptiveCamera::IsVisible(engine::Vec3 world) {
    const engine::Camera* main = engine::Camera::Main();
    // With no main camera nothing counts as visible, so AfterFrame then takes the midpoint.
    if (!main) return false;
    const engine::Vec3 v = main->WorldToViewportPoint(world);
    // Points behind the camera are refused by depth. The slack widens only the left and right
    // edges, not the top and bottom.
    return v.z > 0 && v.x >= -kViewportSlack && v.x <= 1 + kViewportSlack && v.y >= 0 && v.y <= 1;
}

float AddaptiveCamera::GetDistance(engine::Vec3 world) {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) return 0;
    const engine::Vec3 v = main->WorldToViewportPoint(world);
    const engine::IVec2 size = main->PixelSize();
    // The margin to the nearest edge, negative once the point is outside. At (0.1, 0.5) on a 1080
    // by 1920 screen it is 0.1, which returns 192 pixels.
    const float edge = std::min({v.x, 1 - v.x, v.y, 1 - v.y});
    return edge * static_cast<float>(std::max(size.x, size.y));
}

// Tests the bounds renderer's box against an imagined camera, so a view can be judged before any
// camera is moved there. A missing renderer, an empty box or an aspect of 0 or less gives false.
bool AddaptiveCamera::IsVisible(engine::Vec3 cameraPosition, engine::Quat cameraRotation, float cameraFOV,
                                float cameraAspect) const {
    const engine::MeshRenderer* renderer = bounds.Get();
    if (!renderer || cameraAspect <= 0) return false;
    const engine::Bounds box = renderer->WorldBounds();
    if (box.IsEmpty()) return false;
    const engine::Mat4 view =
        glm::inverse(glm::translate(engine::Mat4(1), cameraPosition) * glm::mat4_cast(cameraRotation));
    // The field of view is in degrees and is clamped because the projection breaks down at 0 and
    // 180.
    const engine::Mat4 projection = glm::perspectiveLH_NO(glm::clamp(cameraFOV, 1.0f, 179.0f) * engine::kDegToRad,
                                                          cameraAspect, kFrustumNear, kFrustumFar);
    // glm stores matrices by column; after the transpose m[0] to m[3] are the rows that the plane
    // sums need.
    const engine::Mat4 m = glm::transpose(projection * view);
    // The six planes of the view; the box is out of view only when it lies wholly behind one of them.
    const engine::Vec4 planes[] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const engine::Vec4& plane : planes) {
        // Picks the box corner farthest along the plane's normal; if even that one is behind, the
        // whole box is. For a plane keeping x at 5 or more and a box from 1 to 3, it picks 3, and
        // 3 - 5 is negative. Only the sign matters, so the planes need no normalising.
        const engine::Vec3 far(plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                               plane.z >= 0 ? box.max.z : box.min.z);
        if (glm::dot(engine::Vec3(plane), far) + plane.w < 0) return false;
    }
    return true;
}

engine::Vec3 AddaptiveCamera::WorldToViewportPoint(const engine::Camera& camera, engine::Vec3 worldPosition) {
    const engine::Vec3 v = camera.WorldToViewportPoint(worldPosition);
    // The depth is dropped, so the result cannot tell a point in front of the camera from one
    // behind it.
    return {v.x, v.y, 0};
}

engine::Vec3 AddaptiveCamera::WorldToViewportPointWithoutCamera(engine::Vec3 worldPosition, engine::Vec2 viewportSize) {
    // Guards the divisions below; otherwise (540, 960) in a 1080 by 1920 viewport gives (0.5,
    // 0.5).
    if (viewportSize.x == 0 || viewportSize.y == 0) return {0, 0, 0};
    return {worldPosition.x / viewportSize.x, worldPosition.y / viewportSize.y, 0};
}

} // namespace game

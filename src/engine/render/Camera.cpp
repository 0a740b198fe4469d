/*
 * Turns a camera's transform and lens settings into matrices and converts points between world,
 * viewport and screen. Both directions rest on PixelSize, which follows the render texture if
 * there is one and the screen otherwise, so aspect and field of view change with the target.
 * Enabled cameras sit in a shared registry, from which Main picks one.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/Type.h"
#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Shared by all cameras and only ever counted up, so a larger value means enabled more recently.
std::uint64_t enableCount = 0;

} // namespace

ENGINE_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("keepWidthBelowAspect", &Camera::keepWidthBelowAspect);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("clearColor", &Camera::clearColor);
    type.Field("priority", &Camera::priority);
    type.Field("renderShadows", &Camera::renderShadows);
}

// Cameras that draw into a texture are passed over. The highest priority wins, and among equals
// the one enabled last; null when none is left.
Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : Registry<Camera>::All()) {
        if (camera->target_) continue;
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->enabledOrder_ > best->enabledOrder_))
            best = camera;
    }
    return best;
}

IVec2 Camera::PixelSize() const {
    const IVec2 size = target_ ? targetSize_ : Draw2D::ScreenSize();
    // At least one pixel each way, so Aspect never divides by zero.
    return glm::max(size, IVec2(1));
}

float Camera::Aspect() const {
    const IVec2 size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

float Camera::VerticalFieldOfView() const {
    const float degrees = glm::clamp(fieldOfView, 1.0f, 179.0f);
    const float aspect = Aspect();
    if (keepWidthBelowAspect <= 0 || aspect >= keepWidthBelowAspect) return degrees;
    // The same half-width at the near plane as the reference shape has.
    const float halfWidth = std::tan(degrees * kDegToRad * 0.5f) * keepWidthBelowAspect;
    // With 60 degrees, a reference aspect of 1.6 and an actual aspect of 0.8, halfWidth is 0.577 *
    // 1.6 = 0.924, and atan(0.924 / 0.8) doubled gives about 98 degrees.
    return glm::clamp(2 * std::atan(halfWidth / aspect) / kDegToRad, 1.0f, 179.0f);
}

// Built from position and rotation alone, so the transform's scale does not affect the view.
Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    return glm::inverse(glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    // A perspective projection needs a near plane above zero and a far plane beyond it, whatever
    // content says.
    const float nearPlane = std::max(nearClip, 0.001f);
    const float farPlane = std::max(farClip, nearPlane + 0.01f);
    return glm::perspectiveLH_NO(VerticalFieldOfView() * kDegToRad, Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the camera's own plane has no projection; keep it finite, at the centre's side.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    // Maps -1..1 to 0..1, while z stays the distance along the view direction, which
    // ScreenToWorldPoint takes back as its depth.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Vec2 size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = PixelSize();
    const Vec2 ndc = Vec2(screen) / size * 2.0f - 1.0f;
    const float halfHeight = std::tan(VerticalFieldOfView() * kDegToRad * 0.5f);
    // At depth z the view reaches halfHeight * z above and below the centre, so the middle of the
    // screen (ndc 0, 0) lands straight ahead at that distance.
    const Vec3 view{ndc.x * halfHeight * Aspect() * screen.z, ndc.y * halfHeight * screen.z, screen.z};
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = GetTransform().Position();
    return {origin, SafeNormalize(ScreenToWorldPoint({screen, 1}) - origin)};
}

// Each call destroys the previous texture, so an id returned earlier must not be used again. A
// size of zero or less leaves the camera drawing to the screen.
TextureId Camera::RenderIntoTexture(IVec2 size) {
    if (target_) Draw2D::DestroyTexture(target_);
    target_ = {};
    targetSize_ = IVec2(0);
    if (size.x <= 0 || size.y <= 0) return target_;
    // No pixels: the renderer gives the texture its storage and draws into it.
    target_ = Draw2D::CreateTexture(size.x, size.y, {}, true);
    targetSize_ = size;
    return target_;
}

void Camera::WhenEnabled() {
    // Enabling again takes a new number, which puts this camera ahead of others with equal
    // priority.
    enabledOrder_ = ++enableCount;
    Registry<Camera>::Add(*this);
}

void Camera::WhenDisabled() { Registry<Camera>::Remove(*this); }

void Camera::WhenDestroyed() {
    Registry<Camera>::Remove(*this);
    // Disabling keeps the texture; it is released only here or by RenderIntoTexture.
    if (target_) Draw2D::DestroyTexture(target_);
}

} // namespace engine

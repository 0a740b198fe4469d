// A follow camera that keeps the offset it starts with and widens its aim to keep a second target in view.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class MeshRenderer;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Detaches its object on start, so the offset is in world space. Follows after every frame's movement.
class AddaptiveCamera final : public engine::Component {
public:
    static void Describe(engine::Type<AddaptiveCamera>& type);

    /// Viewport margin beyond the edges that still counts as visible, so a target on the border does not flicker.
    static constexpr float kViewportSlack = 0.005f;

    /// Jumps to the hero at once; following goes on.
    void FastUpdatePosition();
    /// The same with following paused during the jump, as behind a fade.
    void FastUpdatePositionWithFade();
    /// Whether `world` lies in front of the main camera and inside its view (with kViewportSlack to the sides).
    static bool IsVisible(engine::Vec3 world);
    /// The smallest distance of `world`'s viewport point to a screen edge, in pixels of the longer screen side.
    static float GetDistance(engine::Vec3 world);
    /// Whether any of `bounds` lies inside the view of a camera standing at `cameraPosition`, turned by
    /// `cameraRotation`, with a vertical field of view of `cameraFOV` degrees and width over height `cameraAspect`;
    /// false without bounds.
    bool IsVisible(engine::Vec3 cameraPosition, engine::Quat cameraRotation, float cameraFOV, float cameraAspect) const;
    /// Never true: kept for the scenes that ask it.
    static bool IsVisible2() { return false; }
    /// Where `worldPosition` falls on `camera`'s view, 0..1 from the bottom left, on the near plane (z 0).
    static engine::Vec3 WorldToViewportPoint(const engine::Camera& camera, engine::Vec3 worldPosition);
    /// The same for a flat view looking down the z axis over 0..`viewportSize`, as a map drawn to scale.
    static engine::Vec3 WorldToViewportPointWithoutCamera(engine::Vec3 worldPosition, engine::Vec2 viewportSize);

    engine::Vec3 Offset() const { return offset; }

    /// What the frustum test looks for.
    engine::Ref<engine::MeshRenderer> bounds;

protected:
    void WhenStarted() override;
    void AfterFrame() override;

private:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> secondTarget;
    engine::Vec3 offset{0};
    /// Seconds the follow takes to settle.
    float smoothTime = 0.15f;
    engine::Vec3 velocity{0};
    bool needUpdatePosition = false;
};

} // namespace game

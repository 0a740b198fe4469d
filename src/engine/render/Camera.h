// Cameras: which one the screen shows, how it projects, and cameras that draw into an image the interface shows.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;

/// A ray from a screen point into the world; `direction` has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// A perspective camera looking along its object's forward (+z).
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The enabled camera with the highest priority that draws to the screen (the latest enabled wins a tie);
    /// null when there is none.
    static Camera* Main();

    /// The vertical field of view in degrees.
    float fieldOfView = 50;
    /// On a screen narrower than this width over height, the vertical angle opens up so that the view shows as
    /// much across as it would at this shape: a taller phone sees more ground, never less. 0 keeps the angle.
    float keepWidthBelowAspect = 0;
    /// Clip planes in metres.
    float nearClip = 0.3f;
    float farClip = 150;
    Color clearColor = Color::FromHex(0x8C6A86);
    /// Among screen cameras, the highest draws; switch cameras by changing it or enabling another.
    int priority = 0;
    bool renderShadows = true;

    /// Width over height of what this camera draws to.
    float Aspect() const;
    /// The vertical angle in degrees that the view draws with: `fieldOfView`, opened up on a narrow screen.
    float VerticalFieldOfView() const;
    /// The size in pixels of what this camera draws to: its image, or the screen.
    IVec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Screen pixels from the bottom left; z is the distance in front of the camera in metres (negative behind).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The same in 0..1 of the view.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// The world point at screen pixel (x, y) and `depth` metres in front; the inverse of WorldToScreenPoint.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    /// Makes this camera draw into an image of `size` pixels instead of the screen; the interface draws the
    /// returned texture like any other. A zero size goes back to the screen.
    TextureId RenderIntoTexture(IVec2 size);
    TextureId TargetTexture() const { return target_; }
    IVec2 TargetSize() const { return targetSize_; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    TextureId target_;
    IVec2 targetSize_{0};
    std::uint64_t enabledOrder_ = 0;
};

} // namespace engine

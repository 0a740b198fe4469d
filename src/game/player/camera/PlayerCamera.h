// The main camera follows the hero at the offset it was authored with, and leans a little with the stick.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Joystick;

/// Follows after every frame's movement, with critically damped smoothing, so the view never jitters.
class PlayerCamera final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCamera>& type);

    /// Degrees the view leans toward a full stick.
    static constexpr float kLeanDegrees = 5;
    /// Share per second of the way to the aimed rotation.
    static constexpr float kTurnRate = 2;

    /// Seconds the follow takes to settle; zones that move the camera change it.
    float smoothTime = 0.15f;
    /// Share per second of the way to the close-mode offset.
    float additionalSmooth = 1;
    /// Euler degrees of the close view, used inside the train.
    engine::Vec3 closeCameraRotation{40, 0, 0};
    /// Added to the authored offset in close mode, metres.
    engine::Vec3 closeCameraOffset{-0.5f, 9, -9};

    float SmoothTime() const { return smoothTime; }
    void SetSmoothTime(float seconds) { smoothTime = seconds; }
    bool CloseCameraNow() const { return closeCameraNow; }
    /// The new aim takes effect at once; the offset eases over the next frames.
    void SetCloseCameraNow(bool close);
    void SetCloseCameraOffset(engine::Vec3 offset) { closeCameraOffset = offset; }
    void SetCloseCameraRotation(engine::Vec3 degrees) { closeCameraRotation = degrees; }
    /// Follows another transform; a destroyed one stops the follow until ResetTarget.
    void SetTarget(engine::Transform& transform) { target = &transform; }
    void ResetTarget() { target = defaultTarget; }
    /// Puts the camera in place at once, as after a teleport.
    void FastUpdatePosition();
    /// The offset from the hero that the camera keeps, metres.
    engine::Vec3 Offset() const { return offset; }

private:
    void WhenCreated() override;
    void AfterFrame() override;
    engine::Vec2 StickInput();

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> defaultTarget;
    engine::Ref<Joystick> joystick;
    engine::Vec3 offset{0};
    engine::Vec3 currentAdditionalOffset{0};
    engine::Vec3 initialRotation{0};
    engine::Vec3 currentRotation{0};
    engine::Vec3 velocity{0};
    bool closeCameraNow = false;
    bool needUpdatePosition = true;
};

} // namespace game

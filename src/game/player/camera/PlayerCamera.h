// The main camera follows the hero at the offset it was authored with, and leans a little with the stick.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class Joystick;

/// Follows after every frame's movement, with critically damped smoothing, so the view never jitters. Wherever it
/// stands, the hero stays in the play area between the interface's bands, and scenery between the camera and him
/// (a pine, a carriage's wall) fades until he has walked out from behind it.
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
    /// Where on the view the hero's middle may stand, 0..1 from the bottom left: inside the counters and quest card
    /// over the top, the button columns down the sides and the spell bar along the bottom.
    engine::Vec2 playAreaMin{0.2f, 0.22f};
    engine::Vec2 playAreaMax{0.8f, 0.7f};
    /// The alpha that scenery in front of the hero fades to, and the share per second of the way there and back.
    float seeThroughAlpha = 0.3f;
    float seeThroughRate = 6;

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

    /// The scenery faded now because it stands between the camera and the hero; of a wood seen through by piece,
    /// only some of its trees are.
    std::vector<engine::MeshRenderer*> SeenThrough() const;

private:
    struct Faded {
        engine::Ref<engine::MeshRenderer> renderer;
        bool inTheWay = false;
        /// For a model seen through by piece: the pieces in the way.
        std::vector<bool> pieces;
    };

    void WhenCreated() override;
    void WhenDisabled() override;
    void AfterFrame() override;
    engine::Vec2 StickInput();
    /// `position` moved over the ground so that a camera there, turned by `rotation`, has the hero in the play area.
    engine::Vec3 KeepInPlayArea(engine::Vec3 position, engine::Quat rotation) const;
    void FadeWhatHidesTheHero(float dt);
    void ClearFades();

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
    engine::Ref<engine::Camera> camera;
    std::vector<Faded> faded;
};

} // namespace game

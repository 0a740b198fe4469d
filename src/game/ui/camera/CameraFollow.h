// A top-down camera at a fixed height over the hero, framing a second target when there is one.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Sets its position directly after every frame's movement, with no smoothing.
class CameraFollow final : public engine::Component {
public:
    static void Describe(engine::Type<CameraFollow>& type);

    /// Degrees the view looks down.
    static constexpr float kPitchDegrees = 60;
    /// Viewport share from an edge at which a framed target pushes the view.
    static constexpr float kEdge = 0.1f;

    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> target;
    /// Metres.
    float cameraHeight = 10;
    float cameraDistance = 10;

    engine::Vec3 CameraOffset() const { return cameraOffset; }

protected:
    void WhenStarted() override;
    void AfterFrame() override;

private:
    engine::Vec3 cameraOffset{0};
};

} // namespace game

// Gliding straight at a point, for fliers and units off the mesh.
#pragma once

#include "engine/scene/Transform.h"
#include "game/units/movement/MoveBase.h"

namespace game {

class AnimatorHolder;

/// A move to a point is one damped step per call and ends on the next frame, so callers walking to a point
/// order it again whenever IsMoveNow is false. Following an object glides on every frame. The speed
/// characteristic does not limit it.
class TransformMove final : public MoveBase {
public:
    static void Describe(engine::Type<TransformMove>& type);

    void MoveTo(engine::Vec3 position) override;
    void MoveTo(engine::Transform& tr, bool updatePosition, engine::Vec3 offset = engine::Vec3(0)) override;
    void Stop() override;
    /// Only the animation's "MoveSpeed": it becomes the factor itself.
    void SetSpeedMulty(float speedMulty) override;
    void ResetSpeedMulty() override;

    /// Seconds of the position damping.
    float smoothTime = 0.3f;
    /// Factor of the yaw turn, per second.
    float rotationSpeed = 3;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void OnSpeedChange() override {}
    void Initialize();
    void Step(engine::Vec3 point);

    engine::Vec3 velocity{0};
    engine::Ref<engine::Transform> target;
    engine::Ref<AnimatorHolder> animatorHolder;
    bool isInitialized = false;
};

} // namespace game

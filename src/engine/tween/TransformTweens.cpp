/*
 * Builds the tweens that change a transform's position, rotation or local scale, and hands them to
 * the runner. Positions and scales need only a ValueTween with a getter and a setter; rotations
 * use a class that turns about one fixed axis, or one that blends Euler angles to keep whole
 * turns. Both rotation classes store their start in Begin and work out each frame from it, so
 * rounding does not build up from frame to frame. The transform is held by reference, which relies
 * on it also being the tween's target: GoTo checks that the target is alive before it calls Begin
 * or Apply.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Runner.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

// The shared body of MoveX, MoveY and MoveZ; axisIndex must be 0, 1 or 2, since it indexes the
// vector directly.
Tween& MoveAxis(Transform& transform, int axisIndex, float value, float duration, Space space) {
    const bool world = space == Space::World;
    auto get = [&transform, axisIndex, world] {
        return (world ? transform.Position() : transform.LocalPosition())[axisIndex];
    };
    // Only this axis is written, and the others are read fresh each frame, so two one-axis tweens combine.
    auto set = [&transform, axisIndex, world](float coordinate) {
        Vec3 position = world ? transform.Position() : transform.LocalPosition();
        position[axisIndex] = coordinate;
        world ? transform.SetPosition(position) : transform.SetLocalPosition(position);
    };
    return Runner::Add(std::make_unique<ValueTween<float>>(&transform, get, set, value, duration));
}

Quat RotationIn(const Transform& transform, Space space) {
    return space == Space::World ? transform.Rotation() : transform.LocalRotation();
}

void SetRotationIn(Transform& transform, Space space, Quat rotation) {
    space == Space::World ? transform.SetRotation(rotation) : transform.SetLocalRotation(rotation);
}

/// Turns from the rotation read at the start toward an end rotation, the short way, along one fixed axis so that
/// overshooting eases and incremental loops carry on past the end.
class TurnTween final : public Tween {
public:
    using EndOf = std::function<Quat(const Transform&, Quat start)>;

    TurnTween(Transform& transform, Space space, EndOf end, float duration)
        : Tween(duration, &transform), transform_(transform), space_(space), endOf_(std::move(end)) {}

protected:
    void Begin() override {
        start_ = RotationIn(transform_, space_);
        // The turn is measured in the start's own frame, so Apply has to multiply it on the right:
        // start * delta gives the end. The end is asked for here, not in the constructor, so that
        // it can depend on where the transform is once the delay is over.
        Quat delta = glm::normalize(glm::inverse(start_) * endOf_(transform_, start_));
        // A quaternion and its negative are the same rotation, but a negative w stands for more
        // than half a turn. For 270 degrees w is cos 135, about -0.71; negated, it gives 90
        // degrees about the opposite axis.
        if (delta.w < 0) delta = -delta;
        // Rounding can leave w slightly above 1, where acos gives NaN.
        radians_ = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
        const Vec3 axisOf{delta.x, delta.y, delta.z};
        // With next to no turn the vector part is almost zero and has no usable direction. The
        // angle is then close to 0 as well, so a stand-by axis does no harm.
        axis_ = glm::length(axisOf) > 1e-6f ? glm::normalize(axisOf) : axis::Up;
    }
    void Apply(float position) override {
        SetRotationIn(transform_, space_, start_ * glm::angleAxis(radians_ * position, axis_));
    }

private:
    Transform& transform_;
    Space space_;
    EndOf endOf_;
    Quat start_{1, 0, 0, 0};
    float radians_ = 0;
    Vec3 axis_{axis::Up};
};

/// Blends Euler angles, so that whole turns are kept: from the start's angles to the end, or by an offset.
class EulerTween final : public Tween {
public:
    EulerTween(Transform& transform, Space space, Vec3 degrees, bool relative, float duration)
        : Tween(duration, &transform), transform_(transform), space_(space), degrees_(degrees), relative_(relative) {}

protected:
    void Begin() override {
        start_ = RotationIn(transform_, space_);
        startAngles_ = EulerAngles(start_);
    }
    void Apply(float position) override {
        // Angles are scaled or blended before they become a quaternion, which would lose whole
        // turns: from 0 to 720 on y, position 0.25 shows 180 degrees. The relative offset goes on
        // the right of the start, so it turns about the transform's own axes.
        if (relative_)
            SetRotationIn(transform_, space_, start_ * Euler(degrees_ * position));
        else
            SetRotationIn(transform_, space_, Euler(Blend(startAngles_, degrees_, position)));
    }

private:
    Transform& transform_;
    Space space_;
    Vec3 degrees_;
    bool relative_;
    Quat start_{1, 0, 0, 0};
    Vec3 startAngles_{0};
};

} // namespace

Tween& Move(Transform& transform, Vec3 position, float duration, Space space) {
    const bool world = space == Space::World;
    auto get = [&transform, world] { return world ? transform.Position() : transform.LocalPosition(); };
    auto set = [&transform, world](Vec3 at) { world ? transform.SetPosition(at) : transform.SetLocalPosition(at); };
    return Runner::Add(std::make_unique<ValueTween<Vec3>>(&transform, get, set, position, duration));
}

Tween& MoveX(Transform& transform, float x, float duration, Space space) {
    return MoveAxis(transform, 0, x, duration, space);
}
Tween& MoveY(Transform& transform, float y, float duration, Space space) {
    return MoveAxis(transform, 1, y, duration, space);
}
Tween& MoveZ(Transform& transform, float z, float duration, Space space) {
    return MoveAxis(transform, 2, z, duration, space);
}

Tween& Scale(Transform& transform, Vec3 scale, float duration) {
    auto get = [&transform] { return transform.LocalScale(); };
    auto set = [&transform](Vec3 value) { transform.SetLocalScale(value); };
    return Runner::Add(std::make_unique<ValueTween<Vec3>>(&transform, get, set, scale, duration));
}

Tween& Scale(Transform& transform, float uniformScale, float duration) {
    return Scale(transform, Vec3(uniformScale), duration);
}

Tween& Rotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode, Space space) {
    if (mode != RotateMode::Shortest)
        return Runner::Add(
            std::make_unique<EulerTween>(transform, space, degrees, mode == RotateMode::Relative, duration));
    // As a quaternion the end keeps no whole turns: 450 degrees on y ends up the same as 90.
    const Quat end = Euler(degrees);
    return Runner::Add(
        std::make_unique<TurnTween>(transform, space, [end](const Transform&, Quat) { return end; }, duration));
}

Tween& LookAt(Transform& transform, Vec3 point, float duration, Vec3 up) {
    // The point and up are fixed at the call, but the position is read when Begin runs this.
    // Returning the start makes the turn zero, so the tween still runs its full time, holding that
    // rotation.
    auto end = [point, up](const Transform& from, Quat start) {
        const Vec3 direction = point - from.Position();
        return glm::length(direction) > 1e-6f ? LookRotation(direction, up) : start;
    };
    return Runner::Add(std::make_unique<TurnTween>(transform, Space::World, end, duration));
}

} // namespace engine::tween

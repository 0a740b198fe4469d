// Tweens of where a transform is, how it is turned and how large it is.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

/// Whether a tween works in world space or in the parent's space.
enum class Space { World, Local };

/// How a rotation tween reaches its end angles.
enum class RotateMode {
    Shortest,  ///< the short way round to the end rotation
    Beyond360, ///< through the Euler angles as given, so 720 on y turns twice
    Relative,  ///< adds the angles to the start, about the transform's own axes
};

Tween& Move(Transform& transform, Vec3 position, float duration, Space space = Space::World);
/// Moves along one axis only, leaving the others to whatever else moves the transform.
Tween& MoveX(Transform& transform, float x, float duration, Space space = Space::World);
Tween& MoveY(Transform& transform, float y, float duration, Space space = Space::World);
Tween& MoveZ(Transform& transform, float z, float duration, Space space = Space::World);

/// Local scale.
Tween& Scale(Transform& transform, Vec3 scale, float duration);
Tween& Scale(Transform& transform, float uniformScale, float duration);

/// To Euler angles in degrees (z, then x, then y).
Tween& Rotate(Transform& transform, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest,
              Space space = Space::World);
/// Turns to face `point`, read when the delay ends; nothing turns for a point at the transform's own place.
Tween& LookAt(Transform& transform, Vec3 point, float duration, Vec3 up = axis::Up);

} // namespace engine::tween

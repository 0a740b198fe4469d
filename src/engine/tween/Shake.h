// Tweens that wobble a transform about where it was and leave it there: punches and shakes.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

/// What a punch or a shake moves; all three work in the parent's space.
enum class Wobble { Position, Rotation, Scale };

/// Springs toward `punch` (a distance, Euler degrees or a scale change) and swings back `vibrato` times, each swing
/// past the start smaller by `elasticity` 0..1, ending exactly where it started.
Tween& Punch(Transform& transform, Wobble what, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

/// Jolts in random directions up to `strength` per axis, `vibrato` jolts a second, fading out, ending exactly where
/// it started. The directions come from the global generator, so a seeded run shakes the same way.
Tween& Shake(Transform& transform, Wobble what, Vec3 strength, float duration, int vibrato = 10);
Tween& Shake(Transform& transform, Wobble what, float strength, float duration, int vibrato = 10);

} // namespace engine::tween

// The interface's pop: a scale that swells past where it goes, then settles there.
#pragma once

#include "engine/base/Math.h"

namespace engine {
class Transform;
namespace tween {
class SequenceTween;
}
} // namespace engine

namespace game {

/// Scales `transform` to `peak` in `swellSeconds`, then to `target` in `settleSeconds`, evenly, on real time so
/// that it plays while the game is paused; after `delay` seconds when given. Further steps may be appended.
engine::tween::SequenceTween& PopScale(engine::Transform& transform, engine::Vec3 peak, engine::Vec3 target,
                                       float swellSeconds, float settleSeconds, float delay = 0);

} // namespace game

// The shapes a change may follow from its start to its end.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"

namespace engine {

/// Content names these ("OutBack"). Back and elastic pass beyond 0..1 on the way.
ENGINE_ENUM(Easing, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

/// Progress along `easing` at `t`, which is clamped to 0..1; every ease gives exactly 0 at 0 and 1 at 1.
float Ease(Easing easing, float t);

} // namespace engine

/*
 * Maps linear progress to eased progress by handing each named curve to its GLM function. The ends
 * are settled before the switch, so the curves see only values strictly between 0 and 1. It keeps
 * no state, so equal input gives equal output.
 */
#include "engine/tween/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

// The negated test also catches NaN, which fails every comparison and so gives 0 instead of
// spreading into the result.
float Ease(Easing easing, float t) {
    // The ends are exact whatever rounding the curves carry, so a finished change lands on its end value.
    if (!(t > 0.0f)) return 0.0f;
    // Matters most for curves that do not quite arrive: OutExpo just below 1 is still about 0.001
    // short.
    if (t >= 1.0f) return 1.0f;
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::InSine:
        return glm::sineEaseIn(t);
    case Easing::OutSine:
        return glm::sineEaseOut(t);
    case Easing::InOutSine:
        return glm::sineEaseInOut(t);
    // In starts slowly, Out ends slowly, InOut does both: at t = 0.5 InQuad gives 0.25 and OutQuad
    // 0.75, while InOutQuad gives 0.125 at t = 0.25.
    case Easing::InQuad:
        return glm::quadraticEaseIn(t);
    case Easing::OutQuad:
        return glm::quadraticEaseOut(t);
    case Easing::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Easing::InCubic:
        return glm::cubicEaseIn(t);
    case Easing::OutCubic:
        return glm::cubicEaseOut(t);
    case Easing::InOutCubic:
        return glm::cubicEaseInOut(t);
    case Easing::InQuart:
        return glm::quarticEaseIn(t);
    case Easing::OutQuart:
        return glm::quarticEaseOut(t);
    case Easing::InOutQuart:
        return glm::quarticEaseInOut(t);
    case Easing::InQuint:
        return glm::quinticEaseIn(t);
    case Easing::OutQuint:
        return glm::quinticEaseOut(t);
    case Easing::InOutQuint:
        return glm::quinticEaseInOut(t);
    case Easing::InExpo:
        return glm::exponentialEaseIn(t);
    case Easing::OutExpo:
        return glm::exponentialEaseOut(t);
    case Easing::InOutExpo:
        return glm::exponentialEaseInOut(t);
    case Easing::InCirc:
        return glm::circularEaseIn(t);
    case Easing::OutCirc:
        return glm::circularEaseOut(t);
    case Easing::InOutCirc:
        return glm::circularEaseInOut(t);
    // InBack first dips below 0, about -0.088 at t = 0.5, so callers must accept or clamp values
    // outside 0..1.
    case Easing::InBack:
        return glm::backEaseIn(t);
    case Easing::OutBack:
        return glm::backEaseOut(t);
    case Easing::InOutBack:
        return glm::backEaseInOut(t);
    case Easing::InElastic:
        return glm::elasticEaseIn(t);
    case Easing::OutElastic:
        return glm::elasticEaseOut(t);
    case Easing::InOutElastic:
        return glm::elasticEaseInOut(t);
    case Easing::InBounce:
        return glm::bounceEaseIn(t);
    case Easing::OutBounce:
        return glm::bounceEaseOut(t);
    case Easing::InOutBounce:
        return glm::bounceEaseInOut(t);
    }
    // Reached only by a value that matches no enumerator; it then moves linearly.
    return t;
}

} // namespace engine

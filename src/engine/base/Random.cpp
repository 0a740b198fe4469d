/*
 * Shapes the generator's raw 32-bit numbers into ranges and points, so the same seed and calls
 * repeat the same results.
 */
#include "engine/base/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the spread even without a modulo's bias on small ranges.
    const std::uint64_t scaled = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(scaled));
}

float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Rejecting the cube's corners keeps the spread even; the number of draws therefore
        // varies.
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

} // namespace engine

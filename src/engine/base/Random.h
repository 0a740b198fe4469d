// Seedable random numbers. Integer ranges exclude their top; float ranges include both ends.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

/// A small, fast generator (PCG32). Copies continue the same sequence independently.
class Random {
public:
    constexpr explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    constexpr void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    /// A uniform 32-bit number.
    constexpr std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((~rot + 1u) & 31u));
    }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();

    /// A point inside the unit sphere.
    Vec3 InsideUnitSphere();

    /// A point inside the unit circle.
    Vec2 InsideUnitCircle();

    /// The game's shared generator; playtests and tests seed it.
    static Random& Global() { return global_; }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    static Random global_;
    std::uint64_t state_ = 0;
};

inline constinit Random Random::global_{};

} // namespace engine

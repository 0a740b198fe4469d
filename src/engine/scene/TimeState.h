// The frame clock's storage, shared by Time and the frame loop.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double realNow = 0;
    double fixedAccumulator = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3.0f;
    int targetFrameRate = 60;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;

    static constinit TimeState state;
};

inline constinit TimeState TimeState::state{};

} // namespace engine

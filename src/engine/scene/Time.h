// The frame clock. Scaled time stops at scale 0; real time does not. Nothing here reads the system clock.
#pragma once

#include <cstdint>

namespace engine {

/// Read anywhere; written by the frame loop.
class Time {
public:
    /// Scaled seconds this frame, after the cap (inside a fixed step: the fixed step).
    static float Delta();
    /// Real seconds this frame, after the cap.
    static float UnscaledDelta();
    /// Scaled seconds since the start.
    static double Now();
    /// Real seconds since the start.
    static double RealNow();

    static float Scale();
    /// 0 pauses scaled time; negative values are taken as 0.
    static void SetScale(float scale);

    /// Seconds of one fixed step; 0.02 by default.
    static float FixedDelta();
    static void SetFixedDelta(float seconds);

    /// The longest frame the game is told about; longer frames are cut to it. 1/3 s by default.
    static float MaxDelta();
    static void SetMaxDelta(float seconds);

    /// The frame rate the window paces itself to; 0 means as fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Frames completed since the start.
    static std::int64_t FrameCount();
    /// True while fixed-step hooks run.
    static bool InFixedStep();

    /// Back to the state at start; for tests.
    static void Reset();

private:
    friend class Loop;
};

} // namespace engine

// Samples the frame rate about once a second of game time while a measurement runs.
#pragma once

#include <vector>

namespace game {

/// Three figures of one measurement: the third-lowest sample, the sixth-lowest, and the mean rounded up.
struct FpsFigures {
    int third = 0;
    int sixth = 0;
    int mean = 0;
    friend bool operator==(const FpsFigures&, const FpsFigures&) = default;
};

/// A static sampler; one measurement at a time, counted on game time, so nothing is sampled while paused.
class FPSDisplay {
public:
    /// Starts over with no samples; the first comes about 0.5 s later. The smoothed frame time carries over.
    static void StartWriteFPS();
    /// Ends the measurement. A figure needs more samples than its rank; all are 0 without a measurement.
    static FpsFigures GetFPS();
    /// The mean so far, rounded up, or -1 without samples; the measurement goes on.
    static int GetCurrentAverageFPS();
    /// The latest sample.
    static int LastFPS();
    /// True while the sampler is attached.
    static bool IsWriting();

    /// Adds a sample as the sampler would; for tests.
    static void AddSampleForTests(int fps);

private:
    static void Sample();
};

} // namespace game

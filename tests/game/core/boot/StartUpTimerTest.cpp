#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/core/boot/StartUpTimer.h"

namespace {

using game::StartUpTimer;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The waits are timed apart, a wait still running when play begins ends there, the count ends once the playable
// frame has been shown, and only the first playable frame counts: a later world's loading window does not move the
// figures.
TEST(StartUpTimer, TimesTheWaitsApartAndOnlyTheFirstPlayableFrame) {
    StartUpTimer::Begin();
    StartUpTimer::EndWait(); // no wait begun
    StartUpTimer::BeginWait();
    Sleep(30);
    StartUpTimer::EndWait();
    Sleep(20);
    // Two waits overlapping: the time either runs counts once, until the last ends.
    StartUpTimer::BeginWait();
    Sleep(10);
    StartUpTimer::BeginWait();
    Sleep(40);
    StartUpTimer::EndWait();
    Sleep(10);
    StartUpTimer::EndWait();
    Sleep(20);
    StartUpTimer::BeginWait(); // still waiting when play begins
    Sleep(10);
    StartUpTimer::Playable();
    EXPECT_EQ(StartUpTimer::StartUpMs(), 0) << "the playable frame is not shown yet";
    Sleep(15);
    StartUpTimer::FrameShown();
    const double startUp = StartUpTimer::StartUpMs();
    const double waits = StartUpTimer::WaitsMs();
    EXPECT_GE(waits, 100);
    EXPECT_LT(waits, 130) << "the overlap counts once";
    EXPECT_GE(startUp - waits, 55) << "drawing the playable frame is the game's own work";

    StartUpTimer::BeginWait();
    Sleep(10);
    StartUpTimer::EndWait();
    StartUpTimer::Playable();
    StartUpTimer::FrameShown();
    EXPECT_EQ(StartUpTimer::StartUpMs(), startUp);
    EXPECT_EQ(StartUpTimer::WaitsMs(), waits);

    StartUpTimer::Begin();
    EXPECT_EQ(StartUpTimer::StartUpMs(), 0);
    EXPECT_EQ(StartUpTimer::WaitsMs(), 0);
}

} // namespace

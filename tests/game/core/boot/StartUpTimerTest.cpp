#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/core/boot/StartUpTimer.h"

namespace {

using game::StartUpTimer;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The waits are timed apart, a wait still running when play begins ends there, and only the first playable frame
// counts: a later world's loading window does not move the figures.
TEST(StartUpTimer, TimesTheWaitsApartAndOnlyTheFirstPlayableFrame) {
    StartUpTimer::Begin();
    StartUpTimer::EndWait(); // no wait begun
    StartUpTimer::BeginWait();
    Sleep(30);
    StartUpTimer::EndWait();
    Sleep(20);
    StartUpTimer::BeginWait();
    StartUpTimer::BeginWait(); // one wait, not two
    Sleep(10);
    StartUpTimer::Playable();
    const double startUp = StartUpTimer::StartUpMs();
    const double waits = StartUpTimer::WaitsMs();
    EXPECT_GE(waits, 40);
    EXPECT_GE(startUp - waits, 20);

    StartUpTimer::BeginWait();
    Sleep(10);
    StartUpTimer::EndWait();
    StartUpTimer::Playable();
    EXPECT_EQ(StartUpTimer::StartUpMs(), startUp);
    EXPECT_EQ(StartUpTimer::WaitsMs(), waits);

    StartUpTimer::Begin();
    EXPECT_EQ(StartUpTimer::StartUpMs(), 0);
    EXPECT_EQ(StartUpTimer::WaitsMs(), 0);
}

} // namespace

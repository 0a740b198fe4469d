/*
 * Runs delayed calls, pauses, guarded event calls and the local clock on simulated frames, so that
 * waits of seconds pass without real waiting. A test registers callbacks that raise one shared
 * counter, steps time forward and compares the counter before and after the due moment. The
 * fixture zeroes the counter first and resets engine time afterwards, since tests change the time
 * scale. Where a result is compared exactly at its due time, the frame steps are fractions such as
 * 0.125 or 0.25, which add up in floating point without rounding.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/DelegateExtensions.h"
#include "game/core/time/PauseManager.h"
#include "game/core/time/UnixTime.h"

namespace {

using game::DelayCallData;
using game::DelayCallManager;
using game::PauseManager;

// It sits at namespace scope so that lambdas without captures can raise it.
int calls = 0;

class Owner final : public engine::Component {
public:
    void Call() { ++calls; }
};

class DelayCallTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls = 0;
    }
    void TearDown() override {
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    static engine::Callback<> Count() {
        return [] { ++calls; };
    }
};

// Four ids are used in a row: first and first + 1 are dropped by StopAll, first + 2 goes to the
// empty callback, and first + 3 belongs to the only call that can still run, so the count ends at
// 1.
TEST_F(DelayCallTest, IdsCountUpForTheWholeRunAndAnEmptyCallbackUsesOneUp) {
    // Earlier tests in the same process have used ids up already: count from the first one handed out here.
    const int first = DelayCallManager::DelayCall(Count(), 1).Id;
    EXPECT_GE(first, 1);
    EXPECT_EQ(DelayCallManager::DelayCall(Count(), 1).Id, first + 1);
    DelayCallManager::StopAll();
    EXPECT_EQ(DelayCallManager::DelayCall({}, 1).Id, first + 2);
    EXPECT_EQ(DelayCallManager::DelayCall(Count(), 1).Id, first + 3);
    test::Frames(90);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, NeverInsideTheCallAndNeverBeforeItsTime) {
    DelayCallManager::DelayCall(Count(), 0);
    EXPECT_EQ(calls, 0);
    test::Frames(1);
    EXPECT_EQ(calls, 1);

    // Three steps of 0.125 s make 0.375 s, still short; the fourth makes exactly 0.5 s, so a call
    // is due as soon as the elapsed time equals its delay.
    DelayCallManager::DelayCall(Count(), 0.5f);
    test::Frames(3, 0.125f);
    EXPECT_EQ(calls, 1);
    test::Frames(1, 0.125f);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayCallTest, CancelledCallsAreSkipped) {
    const DelayCallData first = DelayCallManager::DelayCall(Count(), 1);
    const DelayCallData second = DelayCallManager::DelayCall(Count(), 1);
    DelayCallManager::DelayCall(Count(), 1);
    // Cancelling twice, cancelling by id and cancelling a default-made handle must all leave the
    // third call alone. The pending count must reach zero too, so cancelled entries may not linger
    // in the list.
    first.Cancel();
    first.Cancel();
    DelayCallManager::Cancel(second.Id);
    DelayCallData{}.Cancel();
    test::Frames(70);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DelayCallManager::PendingCount(), 0);
}

// The weights 1 and 10 tell which call ran. Paused for 5 x 0.25 = 1.25 s, only the real-time call
// comes due and gives 10. After the pause the scaled call still needs its whole second: three
// steps make 0.75 s, the fourth completes it and gives 11.
TEST_F(DelayCallTest, ScaledWaitsStandStillWhilePausedAndRealOnesGoOn) {
    DelayCallManager::DelayCall([] { calls += 1; }, 1, true);
    DelayCallManager::DelayCall([] { calls += 10; }, 1, false);
    PauseManager::Pause();
    test::Frames(5, 0.25f);
    EXPECT_EQ(calls, 10);
    PauseManager::Unpause();
    test::Frames(3, 0.25f);
    EXPECT_EQ(calls, 10);
    test::Frames(1, 0.25f);
    EXPECT_EQ(calls, 11);
}

TEST_F(DelayCallTest, StopAllDropsEveryWaitingCall) {
    DelayCallManager::DelayCall(Count(), 0.5f);
    DelayCallManager::DelayCall(Count(), 0.5f, false);
    test::Frames(1);
    DelayCallManager::StopAll();
    test::Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::FindAny<DelayCallManager>(), nullptr);
}

TEST_F(DelayCallTest, StopAllFromInsideADelayedCallLetsTheRestOfItRun) {
    static bool finished = false;
    // A static keeps its value when the test is repeated in one process, so it is cleared by hand.
    finished = false;
    DelayCallManager::DelayCall(Count(), 2);
    DelayCallManager::DelayCall(engine::Unowned([] {
                                    // This drops the call waiting 2 s while the present callback
                                    // is still running, so the manager must not destroy what it is
                                    // executing.
                                    DelayCallManager::StopAll();
                                    // As world travel does: go on with the save and the load, and wait anew.
                                    DelayCallManager::DelayCall(Count(), 0.25f);
                                    finished = true;
                                }),
                                0.5f);
    test::Frames(3, 0.25f);
    EXPECT_TRUE(finished);
    // Twelve more steps are 3 s, well past the dropped call's 2 s; the single count can come only
    // from the call registered after StopAll.
    test::Frames(12, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayCallTest, ACallWhoseOwnerIsGoneIsSkipped) {
    engine::Object& holder = engine::Object::Create("holder");
    Owner& owner = holder.Add<Owner>();
    DelayCallManager::DelayCall({&owner, &Owner::Call}, 0.5f);
    engine::Object::Destroy(holder);
    test::Frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayCallTest, PausesDoNotNestAndUnpauseRestoresTheScaleOfTheFirstPause) {
    static int pauses = 0, unpauses = 0;
    pauses = unpauses = 0;
    PauseManager::OnPause.Add([] { ++pauses; });
    PauseManager::OnUnPause.Add([] { ++unpauses; });
    // With no pause in force, Unpause must do nothing and raise no event.
    PauseManager::Unpause();
    EXPECT_EQ(unpauses, 0);

    engine::Time::SetScale(0.5f);
    // The first Pause remembers the scale 0.5 and sets 0. If the second remembered the scale again
    // it would store 0, and Unpause would leave the game frozen.
    PauseManager::Pause();
    PauseManager::Pause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    PauseManager::Unpause();
    EXPECT_FALSE(PauseManager::IsPause());
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(unpauses, 1);
}

TEST_F(DelayCallTest, SafeInvokeReportsEachFailureAndCallsTheRest) {
    static std::vector<int> heard;
    heard.clear();
    engine::Event<int> list;
    list.Add([](int value) { heard.push_back(value); });
    list.Add([](int) { throw std::runtime_error("second listener broke"); });
    list.Add([](int value) { heard.push_back(value * 10); });
    // The list of sent events may already hold entries, so only those added from this index on are
    // searched.
    const std::size_t before = engine::AnalyticsPort::Sent().size();
    game::DelegateExtensions::SafeInvoke(list, 7);
    EXPECT_EQ(heard, (std::vector<int>{7, 70}));
    int reports = 0;
    for (std::size_t i = before; i < engine::AnalyticsPort::Sent().size(); ++i)
        if (engine::AnalyticsPort::Sent()[i].name.starts_with("SafeInvokeError")) ++reports;
    EXPECT_GE(reports, 1);
}

TEST(UnixTimeTest, LocalClockIsUtcPlusTheOffset) {
    // With the clock held at a UTC time and an offset of 7200 s, local time is 1,750,007,200.25 s,
    // or 1,750,007,200,250 ms. No fixture is used here, so the test must release the clock itself.
    engine::Clock::Hold(1'750'000'000.25, 7200);
    EXPECT_DOUBLE_EQ(game::UnixTime::TimeSeconds() - game::UnixTime::TimeSecondsUtc(), 7200);
    EXPECT_DOUBLE_EQ(game::UnixTime::TimeMilliSeconds(), (1'750'000'000.25 + 7200) * 1000);
    engine::Clock::Release();
}

} // namespace

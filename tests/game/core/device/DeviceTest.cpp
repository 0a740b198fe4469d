/*
 * Checks the device side of the game: frame rate sampling and what is decided from it, the daily
 * refresh, rewarded ads and vibration. The code under test keeps static state and works over time,
 * so the tests step frames of a chosen length and hold or shift the clock instead of waiting.
 * Sampling runs from StartWriteFPS until GetFPS, which returns the figures and ends it. The
 * start-up probe and the quality check both build on those samples.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "game/core/device/AdsManager.h"
#include "game/core/device/EasyVibration.h"
#include "game/core/device/FPSDisplay.h"
#include "game/core/device/FPSTest.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/ui/sound/SoundManager.h"

namespace {

using game::FPSDisplay;
using game::FpsFigures;

class DeviceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        sentBefore = engine::AnalyticsPort::Sent().size();
    }
    void TearDown() override {
        engine::Clock::Release();
        engine::Time::Reset();
        EngineTest::TearDown();
    }
    /// Whether this test has sent an event of that name.
    bool Sent(std::string_view name) const {
        // The list of sent events outlasts a test, so the search starts at the length noted in
        // SetUp. Names match by their beginning.
        const auto& all = engine::AnalyticsPort::Sent();
        for (std::size_t i = sentBefore; i < all.size(); ++i)
            if (all[i].name.starts_with(name)) return true;
        return false;
    }
    std::size_t sentBefore = 0;
};

// The figures are the third lowest sample, the sixth lowest and the average rounded up. For 50,
// 40, 60, 55 the sorted order is 40, 50, 55, 60: the third is 55, there is no sixth so it is 0,
// and 205 / 4 = 51.25 becomes 52. Two samples are too few even for the third. With no samples the
// running average is -1, but the figure is 0.
TEST_F(DeviceTest, FrameRateFiguresNeedEnoughSamples) {
    struct Case {
        std::vector<int> samples;
        FpsFigures figures;
        int average;
    };
    const Case cases[] = {
        {{}, {0, 0, 0}, -1},
        {{50, 40, 60, 55}, {55, 0, 52}, 52},
        {{29, 28}, {0, 0, 29}, 29},
        {{10, 70, 20, 60, 30, 50, 40}, {30, 60, 40}, 40},
    };
    for (const Case& c : cases) {
        FPSDisplay::StartWriteFPS();
        for (int sample : c.samples) FPSDisplay::AddSampleForTests(sample);
        // The average is asked for first, while sampling still runs, because GetFPS ends it.
        EXPECT_EQ(FPSDisplay::GetCurrentAverageFPS(), c.average);
        EXPECT_EQ(FPSDisplay::GetFPS(), c.figures);
    }
}

TEST_F(DeviceTest, ASteadySixtyGivesASampleEachSecondFromHalfASecondOn) {
    FPSDisplay::StartWriteFPS();
    test::Frames(240);
    // The smoothed frame time starts from 0, so early samples overstate the rate.
    EXPECT_GE(FPSDisplay::LastFPS(), 60);
    const FpsFigures figures = FPSDisplay::GetFPS();
    EXPECT_GT(figures.third, 0); // four samples: at 0.5, 1.5, 2.5 and 3.5 s
    EXPECT_EQ(figures.sixth, 0);
    EXPECT_FALSE(FPSDisplay::IsWriting());
}

TEST_F(DeviceTest, TheSlowMotionKeyWorksOnlyWhileSampling) {
    FPSDisplay::StartWriteFPS();
    test::Frames(1);
    engine::Input::PressKey("I");
    test::Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.2f);
    // Letting go first makes the later press a new one, so the unchanged scale can be put down to
    // the ended sampling.
    engine::Input::ReleaseKey("I");
    FPSDisplay::GetFPS();
    engine::Time::SetScale(1);
    engine::Input::PressKey("I");
    test::Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

// With no probe in the scene the callback runs inside CheckFPS itself, so no frames are stepped,
// and no event is sent.
TEST_F(DeviceTest, WithoutAProbeTheStartGoesOnAtOnceWithThirty) {
    static int measured = -1;
    game::FPSTest::CheckFPS([](int fps) { measured = fps; });
    EXPECT_EQ(measured, 30);
    EXPECT_FALSE(Sent("test_fps"));
}

TEST_F(DeviceTest, TheProbeMeasuresForFourSecondsThenReportsAndClearsAway) {
    static int measured;
    measured = -1;
    engine::Object& probe = engine::Object::Create("Probe");
    engine::Object& container = engine::Object::Create("Backdrop", &probe);
    // The backdrop starts hidden so that the test can see CheckFPS switch it on.
    container.SetActive(false);
    game::FPSTest& test = probe.Add<game::FPSTest>();
    test.container = &container;
    game::FPSTest::CheckFPS([](int fps) { measured = fps; });
    EXPECT_TRUE(container.ActiveSelf());
    // 239 frames are about 3.98 s, just short of four seconds; two more bring it to 4.02 s.
    test::Frames(239);
    EXPECT_EQ(measured, -1);
    test::Frames(2);
    EXPECT_GE(measured, 60);
    EXPECT_EQ(game::FPSTest::GetPerformanceInfo().StartTestFPS, measured);
    EXPECT_TRUE(Sent("test_fps"));
    EXPECT_TRUE(Sent("app_install"));
    // The backdrop goes one frame after the result, which leaves the probe without children.
    test::Frames(1);
    EXPECT_EQ(probe.ChildCount(), 0u);
}

// The average rounded up decides: 29 and 28 give 28.5, so 29, which is still good enough, while 28
// and 28 count as low. Without samples nothing is known and the quality stays.
TEST_F(DeviceTest, AutoQualityStillChecksAfterItsSceneIsGone) {
    struct Case {
        std::vector<int> samples;
        bool low;
    };
    for (const Case& c : {Case{{29, 28}, false}, Case{{28, 28}, true}, Case{{}, false}}) {
        // The verdict is static and would carry over from the case before.
        game::AutoQuality::ResetForTests();
        FPSDisplay::StartWriteFPS();
        for (int sample : c.samples) FPSDisplay::AddSampleForTests(sample);
        FPSDisplay::GetFPS(); // ends sampling; the samples stay for the check
        engine::Scene& boot = engine::Scenes::CreateEmpty("Boot");
        engine::Object::CreateIn(boot, "Quality").Add<game::AutoQuality>();
        test::Frames(1);
        engine::Scenes::Register("Main", [](engine::Scene&) {});
        engine::Scenes::LoadNow("Main", engine::LoadMode::Single); // the boot scene goes after the probe
        // 310 frames are about 5.2 s, and the check has to fall within them although the object
        // that asked for it is gone.
        test::Frames(310, 1.0f / 60);
        EXPECT_EQ(game::AutoQuality::NeedLowQuality(), c.low) << c.samples.size();
    }
}

TEST_F(DeviceTest, TheDailyRefreshComesAtTwentyUtcAlsoAfterTheGameWasClosedOverIt) {
    using game::ServerRefreshTimer;
    constexpr double kDay = 1'767'052'800; // a midnight, UTC
    constexpr double kRefresh = kDay + 20 * 3600;
    struct Case {
        double now;
        double next;
    };
    // The exact moment of a refresh already belongs to the next day: at kRefresh the answer is
    // kRefresh + 86400, while 30 s earlier it is kRefresh itself.
    for (const Case& c : {Case{kRefresh - 30, kRefresh}, Case{kRefresh, kRefresh + 86400},
                          Case{kRefresh + 1, kRefresh + 86400}, Case{kDay, kRefresh}}) {
        engine::Clock::Hold(c.now);
        EXPECT_DOUBLE_EQ(ServerRefreshTimer::GetNextServerRefreshDateTime(20), c.next) << c.now - kDay;
    }

    int refreshes = 0;
    ServerRefreshTimer::OnRefreshTime.Add({Listeners(), [&refreshes] { ++refreshes; }});
    engine::Clock::Hold(kRefresh - 10.9);
    ServerRefreshTimer::Init();
    // 10.9 s remain and are cut down to 10, not rounded.
    EXPECT_EQ(ServerRefreshTimer::RemainingTimeSeconds(), 10);
    test::Frames(5, 1.0f);
    EXPECT_EQ(refreshes, 0);
    // The clock now stands 20 - 10.9 = 9.1 s past kRefresh + 2 days. The missed time raises one
    // event, not one for each day, and the next refresh is kRefresh + 3 days.
    engine::Clock::Shift(2 * 86400 + 20); // closed over two refreshes
    test::Frames(3, 1.0f);
    EXPECT_EQ(refreshes, 1);
    EXPECT_DOUBLE_EQ(ServerRefreshTimer::NextRefreshTime(), kRefresh + 3 * 86400);
    EXPECT_GT(ServerRefreshTimer::RemainingTimeSeconds(), 0);
}

TEST_F(DeviceTest, AStoredRefreshTimeOfZeroIsLongPassed) {
    using game::ServerRefreshTimer;
    int refreshes = 0;
    engine::Clock::Hold(1'767'052'800);
    // This must be saved before Init, which takes up the stored time as it is. The remaining time
    // is therefore negative until frames run.
    game::SaveLoadDataManager::SaveValue(game::ServerRefreshTimeSave::SaveKey, game::ServerRefreshTimeSave{});
    ServerRefreshTimer::OnRefreshTime.Add({Listeners(), [&refreshes] { ++refreshes; }});
    ServerRefreshTimer::Init();
    EXPECT_LT(ServerRefreshTimer::RemainingTimeSeconds(), 0);
    test::Frames(3);
    EXPECT_EQ(refreshes, 1);
    // The clock is held at midnight, so the next refresh at 20:00 is 72000 s away.
    EXPECT_EQ(ServerRefreshTimer::RemainingTimeSeconds(), 20 * 3600);
}

TEST_F(DeviceTest, RewardedAdsAnswerOnceInALaterFrame) {
    static std::vector<bool> answers;
    ASSERT_TRUE(game::AdsManager::CanShowRewardedAd()); // the developer stand-in is bound in tests
    // The list is static and emptied for each result, so comparing it with a single value also
    // shows that the answer came exactly once. Of the three results, Completed alone answers true.
    for (engine::AdResult result : {engine::AdResult::Completed, engine::AdResult::Skipped, engine::AdResult::Failed}) {
        answers.clear();
        engine::AdPort::SetStandInResult(result);
        game::AdsManager::ShowRewardedAd([](bool complete) { answers.push_back(complete); }, "Booster");
        EXPECT_TRUE(answers.empty());
        test::Frames(3);
        EXPECT_EQ(answers, std::vector<bool>{result == engine::AdResult::Completed});
    }
}

TEST_F(DeviceTest, TheVibrationSettingSilencesPresetsButNotContinuousRumble) {
    using game::EasyVibration;
    using game::VibrationType;
    // The count runs on through the whole process, so the test compares with where it stood.
    const int before = engine::Haptics::PlayedCount();
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    EasyVibration::Vibrate(std::int64_t{200});
    // None plays nothing: three calls so far, but a count of two.
    EasyVibration::Vibrate(VibrationType::None);
    EXPECT_EQ(engine::Haptics::PlayedCount(), before + 2);
    game::SoundManager::SetVibrationEnabled(false);
    EasyVibration::Vibrate(VibrationType::SoftImpact);
    EasyVibration::Vibrate(std::int64_t{200});
    EXPECT_EQ(engine::Haptics::PlayedCount(), before + 2);
    // The call with strengths and a duration does not look at the setting, so the count goes up
    // although vibration is off.
    EasyVibration::Vibrate(VibrationType::HeavyImpact, 0.5f, 0.5f, 1);
    EXPECT_EQ(engine::Haptics::PlayedCount(), before + 3);
}

} // namespace

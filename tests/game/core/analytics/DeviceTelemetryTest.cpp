/*
 * Drives a frame-rate zone through two entries and a pause, and finds its report in the analytics
 * cache, which SetUp resets first so that an earlier key cannot satisfy the check.
 */
#include <gtest/gtest.h>

#include "../CoreFixture.h"
#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/analytics/AnalyticsCache.h"
#include "game/core/analytics/DeviceTelemetry.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace {

class DeviceTelemetry : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        game::AnalyticsCache::Reset();
    }
    static bool Reported() {
        return game::AnalyticsCache::Current().events.Contains("CheckDeviceFps:Default:Bridge zone");
    }
};

TEST_F(DeviceTelemetry, FrameRateZoneSamplesOnceForItsGameTime) {
    auto& zone = engine::Object::Create("Bridge zone").Add<game::CheckDeviceFpsTrigger>();
    zone.time = 2;
    zone.OnEnter();
    test::Frames(10, 0.1f);
    zone.OnEnter();
    EXPECT_TRUE(zone.IsSampling());
    engine::Time::SetScale(0);
    test::Frames(30, 0.1f);
    EXPECT_FALSE(Reported()) << "paused time does not count";
    engine::Time::SetScale(1);
    // Game time since the first entry is now 1.0 + 1.1 = 2.1 s, just past the zone's 2 s; since
    // the second entry it is only 1.1 s, so a restarted timer would fail here.
    test::Frames(11, 0.1f);
    EXPECT_TRUE(Reported()) << "two seconds after the first entry";
    EXPECT_FALSE(zone.IsSampling());
    EXPECT_EQ(game::DeviceParametrs::GetBatteryLevel(), 100.0f);
}

} // namespace

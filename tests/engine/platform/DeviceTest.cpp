/*
 * Exercises the platform services (clock, web and content pages, device facts, haptics, analytics,
 * ads and purchases) through their static calls, on top of the PlatformTest fixture. Settings on
 * these services outlast the call that makes them, so the tests that hold the clock, bind a rumble
 * or move the content folder undo that before they end. Ad and purchase requests take a component
 * and one of its member functions, and the tests run frames before they look at what that
 * component heard.
 */
#include <cstdlib>

#include "PlatformFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;
using DeviceTest = test::PlatformTest;

TEST_F(DeviceTest, ClockHoldsShiftsAndReleases) {
    constexpr double kNewYear2030 = 1893456000;
    // The second argument is the local offset in seconds: three hours put local time at 1893466800
    // while UTC stays at 1893456000.
    Clock::Hold(kNewYear2030, 3 * 3600);
    EXPECT_EQ(Clock::UtcSeconds(), kNewYear2030);
    EXPECT_EQ(Clock::LocalSeconds(), kNewYear2030 + 3 * 3600);
    // A shift moves a held clock too, so UTC now reads 1893455910.
    Clock::Shift(-90);
    EXPECT_EQ(Clock::UtcSeconds(), kNewYear2030 - 90);

    Clock::Release();
    const double real = Clock::UtcSeconds();
    // 1.7e9 seconds falls in November 2023, so a machine whose clock is set earlier fails here.
    EXPECT_GT(real, 1.7e9);
    Clock::Shift(86400);
    // Real time runs on between the two readings, hence the margin of five seconds.
    EXPECT_NEAR(Clock::UtcSeconds() - real, 86400, 5);
    Clock::Release();
    EXPECT_NEAR(Clock::UtcSeconds(), real, 5);
}

TEST_F(DeviceTest, WebPagesOpenOnlyForWebAddresses) {
    struct Case {
        const char* address;
        bool opens;
    };
    // The scheme is matched without regard to case, and a space is enough to refuse an otherwise
    // good https address.
    const Case cases[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::OpenWebPage(c.address), c.opens) << c.address;
}

// Only a file inside the content folder opens, whatever the name tries.
TEST_F(DeviceTest, ContentPagesOpenOnlyFromTheContentFolder) {
    // PlatformTest::TearDown has no step for the content folder, so the test keeps the old one and
    // sets it again at its end.
    const std::filesystem::path content = Files::ContentFolder();
    Files::SetContentFolder(folder / "content");
    std::filesystem::create_directories(folder / "content" / "Pages");
    ASSERT_TRUE(Files::WriteAtomically(folder / "content" / "Pages" / "about us.html", "<p>hello</p>"));
    struct Case {
        const char* name;
        bool opens;
    };
    // Joining an absolute path with the / operator of std::filesystem drops the left side, so the
    // folder joined with "/etc/passwd" would be /etc/passwd itself. A folder is refused even when
    // it lies inside.
    const Case cases[] = {
        {"Pages/about us.html", true},
        {"Pages/./about us.html", true},
        {"Pages/missing.html", false},
        {"Pages", false},
        {"../Pages/about us.html", false},
        {"/etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::OpenContentPage(c.name), c.opens) << c.name;
    Files::SetContentFolder(content);
}

TEST_F(DeviceTest, FactsHaveSaneValues) {
    EXPECT_FALSE(Device::ApplicationVersion().empty());
    EXPECT_GE(Device::BatteryLevel(), 0.0f);
    EXPECT_LE(Device::BatteryLevel(), 1.0f);
    EXPECT_TRUE(Device::InstallerName().empty());
    // Developer mode is expected on while DUSKHOLD_DEVELOPER is left alone; a later test sets it
    // to 0 and sees ads and purchases refused.
    EXPECT_TRUE(Device::DeveloperMode());
}

TEST_F(DeviceTest, HapticsCountAndReachABoundRumble) {
    std::vector<std::pair<float, float>> rumbles;
    // Played before a rumble is bound, so it is counted but reaches no callback.
    Haptics::Play(HapticKind::Light);
    Haptics::SetRumble([&](float strength, float seconds) { rumbles.emplace_back(strength, seconds); });
    Haptics::Play(HapticKind::Heavy);
    Haptics::PlayContinuous(3.0f, 0.5f);
    // A length of zero is no haptic at all: of the four calls three are counted, and two of those
    // reach the rumble.
    Haptics::PlayContinuous(1.0f, 0.0f);
    EXPECT_EQ(Haptics::PlayedCount(), 3);
    ASSERT_EQ(rumbles.size(), 2u);
    // Strength 3 arrives limited to 1, with the length unchanged.
    EXPECT_EQ(rumbles[1], std::make_pair(1.0f, 0.5f));
    // The lambda refers to the local vector, so it must be unbound before that vector goes out of
    // scope.
    Haptics::SetRumble(nullptr);
}

TEST_F(DeviceTest, AnalyticsAppendJsonLinesAndRotate) {
    AnalyticsPort::Send({"level_started", {{"level", "3"}, {"quote", "say \"hi\""}}, 2.5});
    AnalyticsPort::Send({"opened", {}, std::nullopt});
    ASSERT_EQ(AnalyticsPort::Sent().size(), 2u);
    EXPECT_EQ(AnalyticsPort::Sent()[0].parameters[1].second, "say \"hi\"");
    const std::string log = Files::Read(Files::DataFolder() / "analytics.log").value_or("");
    // The record in memory keeps its plain quotes while the file holds them escaped. The newline
    // in the pattern shows that the value closes the line.
    EXPECT_NE(log.find("\"name\":\"level_started\",\"parameters\":{\"level\":\"3\",\"quote\":\"say \\\"hi\\\"\"},"
                       "\"value\":2.5}\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);

    const AnalyticsRecord big{"big", {{"text", std::string(4000, 'a')}}, std::nullopt};
    // Each record carries 4000 characters of text, so 300 of them write over 1200000 bytes, more
    // than the 1048576 allowed below; the log must rotate on the way.
    for (int i = 0; i < 300; ++i) AnalyticsPort::Send(big);
    EXPECT_TRUE(Files::Exists(Files::DataFolder() / "analytics.1.log"));
    EXPECT_LT(std::filesystem::file_size(Files::DataFolder() / "analytics.log"), 1024u * 1024u);
}

// The ports never answer inside the call; the stand-ins answer what they are told, the unbound ports refuse.
class Buyer final : public Component {
public:
    std::vector<AdResult> ads;
    std::vector<PurchaseResult> purchases;
    void HearAd(AdResult result) { ads.push_back(result); }
    void HearPurchase(PurchaseResult result) { purchases.push_back(result); }
};

TEST_F(DeviceTest, StandInsAnswerInALaterFrameWithTheirResult) {
    auto& buyer = Object::Create("buyer").Add<Buyer>();
    ASSERT_TRUE(AdPort::IsRewardedReady("Booster"));
    AdPort::ShowRewarded("Booster", {&buyer, &Buyer::HearAd});
    // The request above still ends as Completed, so a request takes its result when it is made,
    // not when it is answered.
    AdPort::SetStandInResult(AdResult::Skipped);
    AdPort::ShowRewarded("Booster", {&buyer, &Buyer::HearAd});
    StorePort::SetStandInResult(PurchaseResult::Failed);
    StorePort::Purchase("gems_100", {&buyer, &Buyer::HearPurchase});
    EXPECT_FALSE(StorePort::PriceText("gems_100").empty());
    EXPECT_TRUE(buyer.ads.empty());
    test::Frames(2);
    EXPECT_EQ(buyer.ads, (std::vector{AdResult::Completed, AdResult::Skipped}));
    EXPECT_EQ(buyer.purchases, std::vector{PurchaseResult::Failed});
}

// The variable can stay at 0 when the test ends, because the fixture's TearDown puts the
// environment back.
TEST_F(DeviceTest, WithoutDeveloperModeNoAdIsReadyAndNothingCanBeBought) {
    ::setenv("DUSKHOLD_DEVELOPER", "0", 1);
    auto& buyer = Object::Create("buyer").Add<Buyer>();
    EXPECT_FALSE(AdPort::IsRewardedReady("Booster"));
    EXPECT_FALSE(AdPort::IsInterstitialReady());
    EXPECT_TRUE(StorePort::PriceText("gems_100").empty());
    // A refused request still gets its answer, so a caller waiting for one is not left hanging.
    AdPort::ShowRewarded("Booster", {&buyer, &Buyer::HearAd});
    StorePort::Purchase("gems_100", {&buyer, &Buyer::HearPurchase});
    test::Frames(2);
    EXPECT_EQ(buyer.ads, std::vector{AdResult::Failed});
    EXPECT_EQ(buyer.purchases, std::vector{PurchaseResult::Unavailable});
}

TEST_F(DeviceTest, AnAnswerToADestroyedBuyerIsDropped) {
    auto& object = Object::Create("buyer");
    auto& buyer = object.Add<Buyer>();
    StorePort::Purchase("gems_100", {&buyer, &Buyer::HearPurchase});
    Object::Destroy(object);
    // Nothing is compared here: the test passes when both frames run through without a call into
    // the destroyed buyer.
    test::Frames(2);
}

} // namespace

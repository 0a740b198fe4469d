#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/QuestEvent.h"
#include "game/travel/TravelManager.h"
#include "game/ui/notifications/GameNotificationCall.h"
#include "game/ui/notifications/GameNotificationPanel.h"
#include "game/ui/notifications/GameNotifications.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::GameNotifications;

class TestWindow final : public game::WindowBase {
public:
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
};

class GameNotificationsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameNotifications::Reset();
        engine::Object& canvas = engine::Object::Create("Interface");
        canvas.Add<engine::RectTransform>();
        canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
        panel = &engine::Templates::Instantiate("Ui/Notifications", &canvas);
        test::Frames(1);
    }
    void TearDown() override {
        GameNotifications::Reset();
        game::WindowManager::Reset();
        EngineTest::TearDown();
    }
    std::string Banner() const {
        const bool shown = panel->Find("Held/Banner")->Get<engine::CanvasGroup>()->alpha *
                               panel->Find("Held")->Get<engine::CanvasGroup>()->alpha >
                           0;
        return shown ? panel->Find("Held/Banner/Text")->Get<engine::Text>()->text : "";
    }
    // The banner's text at each whole second from now.
    std::vector<std::string> Watch(int seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < seconds; ++i) {
            test::Frames(10, 0.1f);
            seen.push_back(Banner());
        }
        return seen;
    }
    engine::Object* panel = nullptr;
};

TEST_F(GameNotificationsTest, BannersComeOneAtATimeAndAWaitingTextIsNotQueuedTwice) {
    GameNotifications::Show("Wood", 2);
    GameNotifications::Show("Gold", 2);
    GameNotifications::Show("Gold", 2);
    GameNotifications::Show("Gem", 1);
    EXPECT_EQ(GameNotifications::WaitingCount(), 2);
    // Each stays for its own time plus the half-second slide out; samples fall a quarter second past each second.
    test::Frames(2, 0.125f);
    EXPECT_EQ(Watch(8), (std::vector<std::string>{"Wood", "Wood", "Gold", "Gold", "Gem", "Gem", "", ""}));
    EXPECT_EQ(GameNotifications::WaitingCount(), 0);
}

// The lines of a world left behind go with the journey: the one on screen at once, the waiting ones unseen; the
// new world's first line comes straight on.
TEST_F(GameNotificationsTest, AJourneyTakesTheLinesOfTheWorldLeftBehind) {
    GameNotifications::Show("Turn the wheel", 4);
    GameNotifications::Show("Bring wood", 4);
    test::Frames(10, 0.1f);
    ASSERT_EQ(Banner(), "Turn the wheel");
    game::TravelManager::OnTravelStart.Raise();
    EXPECT_EQ(GameNotifications::WaitingCount(), 0);
    EXPECT_EQ(Watch(10), std::vector<std::string>(10, ""));
    GameNotifications::Show("Landfall", 2);
    EXPECT_EQ(Watch(1), std::vector<std::string>{"Landfall"});
}

TEST_F(GameNotificationsTest, ABubbleStaysOnScreenAndOffThePointItNames) {
    auto& bubble = *panel->Find("Bubble")->Get<engine::RectTransform>();
    const struct {
        engine::Vec2 point;
        engine::Vec2 placed;
    } cases[] = {
        {{20, 400}, {200, 550}},     // pushed in from the left edge, above a low point
        {{1070, 1800}, {880, 1650}}, // pushed in from the right edge, below a high point
        {{540, 960}, {540, 1110}},
    };
    for (const auto& c : cases) {
        GameNotifications::Show(c.point, "Press & Hold");
        EXPECT_FLOAT_EQ(bubble.anchoredPosition.x, c.placed.x);
        EXPECT_FLOAT_EQ(bubble.anchoredPosition.y, c.placed.y);
    }
    EXPECT_FLOAT_EQ(bubble.sizeDelta.y, 240) << "12 characters make two lines";
}

TEST_F(GameNotificationsTest, ACalledBannerComesAfterItsDelayEvenWhenItsObjectIsGone) {
    engine::Object& trigger = engine::Object::Create("Gate");
    auto& call = trigger.Add<game::GameNotificationCall>();
    call.Setup("Find the blueprints", 1, 0);
    call.CallMessage();
    engine::Object::Destroy(trigger);
    test::Frames(5, 0.1f);
    EXPECT_EQ(Banner(), "");
    EXPECT_EQ(Watch(4), (std::vector<std::string>{"Find the blueprints", "Find the blueprints", "Find the blueprints",
                                                  "Find the blueprints"}))
        << "a duration of 0 is 4 seconds";
    test::Frames(15, 0.1f);
    EXPECT_EQ(Banner(), "");
}

TEST_F(GameNotificationsTest, ACalledBannerReadsItsMessageFromTheLanguageTable) {
    ASSERT_TRUE(game::LocalesManager::LoadLocales(
        R"({"En":{"Camp hint":"Build the camp"},"Ua":{"Camp hint":"Build the camp"}})"));
    engine::Object& tile = engine::Object::Create("Tile");
    auto& call = tile.Add<game::GameNotificationCall>();
    call.Setup("Camp hint", 0.5f, 1);
    call.CallMessage();
    test::Frames(10, 0.1f);
    EXPECT_EQ(Banner(), "Build the camp");
}

// A quest's tip waits for its quest: called while an earlier quest is current it is dropped, and it comes when its
// quest becomes the current one, not for another.
TEST_F(GameNotificationsTest, AQuestsTipComesWhenItsQuestIsCurrent) {
    static int current = 0;
    current = 16100;
    game::QuestEvent::IsCurrent = [](int id) { return id == current; };
    engine::Object& tile = engine::Object::Create("Tile");
    auto& call = tile.Add<game::GameNotificationCall>();
    call.Setup("Build the camp", 0.5f, 1, 98);
    call.CallMessage();
    test::Frames(10, 0.1f);
    EXPECT_EQ(Banner(), "") << "the fight comes first";

    game::QuestEvent::OnNewQuest.Raise(16101);
    test::Frames(10, 0.1f);
    EXPECT_EQ(Banner(), "");

    current = 98;
    game::QuestEvent::OnNewQuest.Raise(98);
    test::Frames(10, 0.1f);
    EXPECT_EQ(Banner(), "Build the camp");
    game::QuestEvent::IsCurrent = nullptr;
}

// A banner never lies over a window: one on screen goes out of sight while the window is open, and one asked for
// meanwhile waits for the window to close and then gets its whole time. A window's own note still shows.
TEST_F(GameNotificationsTest, BannersWaitOutOfSightWhileAWindowIsOpen) {
    engine::Object& settings = engine::Object::Create("Settings", panel->Parent());
    settings.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::SettingsWindow, settings.Add<TestWindow>());
    GameNotifications::Show("Build the camp", 3);
    test::Frames(5, 0.1f);
    ASSERT_EQ(Banner(), "Build the camp");

    game::WindowManager::OpenWindow(game::WindowType::SettingsWindow);
    GameNotifications::Show("Bring wood", 2);
    GameNotifications::Show(engine::Vec2{540, 960}, "Can't open the page");
    test::Frames(3, 0.1f);
    EXPECT_EQ(Banner(), "");
    EXPECT_GT(panel->Find("Bubble")->Get<engine::CanvasGroup>()->alpha, 0) << "the window's note shows";
    EXPECT_EQ(Watch(5), (std::vector<std::string>(5, ""))) << "nothing over the window";
    EXPECT_EQ(GameNotifications::WaitingCount(), 1);

    game::WindowManager::CloseWindow(game::WindowType::SettingsWindow);
    test::Frames(2, 0.125f);
    EXPECT_EQ(Watch(4), (std::vector<std::string>{"Bring wood", "Bring wood", "", ""}));
}

// The banner is read whole wherever it stands: it comes and goes inside the screen, and where the camera shows the
// hero at its place it stands off him for its whole time.
TEST_F(GameNotificationsTest, TheBannerStaysOnScreenAndOffTheHero) {
    const engine::Object* banner = panel->Find("Held/Banner");
    const auto* bannerRect = banner->Get<engine::RectTransform>();
    const engine::PixelRect screen = panel->Get<engine::RectTransform>()->ScreenRect();
    const engine::PixelRect rest = bannerRect->ScreenRect();
    const auto overlaps = [](const engine::PixelRect& a, const engine::PixelRect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The hero standing where the banner would be, a little narrower and taller than it.
    const engine::Vec2 middle = (rest.min + rest.max) / 2.0f;
    const engine::Vec2 size = rest.max - rest.min;
    const engine::PixelRect hero{middle - engine::Vec2(size.x * 0.2f, size.y),
                                 middle + engine::Vec2(size.x * 0.2f, size.y)};
    const int owner = 0;
    engine::LabelKeepOut::SetFigures(reinterpret_cast<std::uintptr_t>(&owner), {hero});
    GameNotifications::Show("Lift the barrier", 2);
    bool seen = false;
    for (int frame = 0; frame < 30; ++frame) {
        test::Frames(1, 0.1f);
        if (Banner().empty()) continue;
        seen = true;
        const engine::PixelRect at = bannerRect->ScreenRect();
        EXPECT_FALSE(overlaps(at, hero)) << "over the hero at frame " << frame;
        EXPECT_TRUE(at.min.x >= screen.min.x && at.max.x <= screen.max.x && at.min.y >= screen.min.y &&
                    at.max.y <= screen.max.y)
            << "cut by the edge at frame " << frame;
    }
    EXPECT_TRUE(seen);
    engine::LabelKeepOut::ClearFigures(reinterpret_cast<std::uintptr_t>(&owner));

    // With nobody there it stands at its own place again.
    GameNotifications::Show("Bring wood", 2);
    test::Frames(10, 0.1f);
    EXPECT_NEAR(bannerRect->ScreenRect().min.y, rest.min.y, 0.5f);
}

// A tutorial's tip holds the banners back the same way, for as long as any holder holds them: the one on screen
// goes out of sight, and the one asked for meanwhile comes when the last holder lets go.
TEST_F(GameNotificationsTest, BannersWaitWhileATutorialHoldsThem) {
    const int lesson = 0, hint = 0;
    GameNotifications::Show("Build the camp", 3);
    test::Frames(5, 0.1f);
    ASSERT_EQ(Banner(), "Build the camp");
    GameNotifications::HoldBanners(&lesson, true);
    GameNotifications::HoldBanners(&hint, true);
    GameNotifications::HoldBanners(&hint, true);
    GameNotifications::Show("Bring wood", 2);
    EXPECT_EQ(Watch(4), (std::vector<std::string>(4, "")));
    GameNotifications::HoldBanners(&hint, false);
    EXPECT_EQ(Watch(2), (std::vector<std::string>(2, ""))) << "the lesson still holds them";
    GameNotifications::HoldBanners(&lesson, false);
    test::Frames(2, 0.125f);
    EXPECT_EQ(Watch(4), (std::vector<std::string>{"Bring wood", "Bring wood", "", ""}));
}

// A window's note goes above it or below it, wherever it covers none of the HUD's panels.
TEST(NoteHeightClearOf, AWindowsNoteStandsClearOfTheWindowAndTheHudsPanels) {
    const engine::Vec2 screen(1080, 1920);
    const engine::Vec2 half(200, 120);
    const engine::PixelRect window{{140, 700}, {940, 1300}};
    const engine::PixelRect card{{0, 1450}, {620, 1780}};
    const engine::PixelRect spells{{330, 0}, {750, 260}};
    const engine::PixelRect lowCard{{0, 1340}, {620, 1500}};
    struct Case {
        const char* what;
        engine::PixelRect window;
        std::vector<engine::PixelRect> panels;
        float y;
    };
    const Case cases[] = {
        {"nothing above: over the window", window, {}, 1440},
        {"the quest card above: under the window", window, {card}, 560},
        {"panels on both sides: where it covers less", window, {lowCard, {{0, 300}, {1080, 680}}}, 1440},
        {"a window up to the top: under it", {{140, 900}, {940, 1900}}, {}, 760},
        {"no room on either side: as high as it goes", {{140, 100}, {940, 1800}}, {spells}, 1800},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::NoteHeightClearOf(c.window, half, screen, c.panels), c.y) << c.what;
}

// The banner moves off the hero only when it would cover him, and then to the nearest height clear of him and the
// HUD.
TEST(BannerHeightClearOf, TheBannerStandsOffTheHeroAndKeepsItsPlaceOtherwise) {
    const engine::Vec2 screen(1080, 1920);
    const engine::PixelRect banner{{190, 1340}, {890, 1476}};
    const engine::PixelRect card{{0, 1500}, {620, 1780}};
    struct Case {
        const char* what;
        std::vector<engine::PixelRect> figures;
        std::vector<engine::PixelRect> panels;
        float y;
    };
    const Case cases[] = {
        {"nobody under it: where it is", {}, {}, 1408},
        {"the hero beside it: where it is", {{{900, 1200}, {1000, 1500}}}, {}, 1408},
        {"the hero under it: above him", {{{480, 1100}, {600, 1400}}}, {}, 1488},
        {"the quest card above him: below him", {{{480, 1100}, {600, 1400}}}, {card}, 1012},
        {"the card above him, an offer's timer just below him: below the offer",
         {{{480, 1100}, {600, 1400}}},
         {card, {{190, 850}, {510, 1020}}},
         762},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::BannerHeightClearOf(banner, c.figures, screen, c.panels), c.y) << c.what;
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/settings/WebPage.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::WindowTip;

TEST(WindowTipSizeTest, WiderUpToADozenCharactersThenTallerByHalfALinePerDozen) {
    const struct {
        std::string text;
        engine::Vec2 size;
    } cases[] = {
        {"Gold", {320, 120}},
        {"Rare item", {320, 120}},           // 9
        {"Spark staff", {355, 120}},         // 11: 320 + 35 x 11 - 350
        {"Pet's corner", {390, 120}},        // 12
        {"Thirteen char", {320, 180}},       // 13 / 12 rounds to 1
        {"Eighteen characters", {320, 240}}, // 19 / 12 = 1.58 rounds to 2
        {std::string(30, 'x'), {320, 240}},  // 2.5 rounds to even
        {"Рідкісний посох", {320, 180}},     // 15 letters, 29 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(WindowTip::SizeFor(c.text), c.size) << c.text;
}

// Each test builds its interface in a scene of its own, which goes with it: the tip is a single instance, and one
// left standing by an earlier test would take the next test's notes.
class WindowTipShowTest : public test::EngineTest {};

TEST_F(WindowTipShowTest, ABubbleStandsAboveItsPointAndANewOneRestartsTheTime) {
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
    engine::Object& tip = engine::Templates::Instantiate("Ui/WindowTip", &canvas);
    test::Frames(1);
    WindowTip& bubble = *WindowTip::Instance();
    const auto& back = *tip.Find("Back")->Get<engine::RectTransform>();
    const auto& group = *tip.Find("Back")->Get<engine::CanvasGroup>();

    bubble.ShowTip("Your pet", {500, 800});
    EXPECT_EQ(back.anchoredPosition, engine::Vec2(500, 950));
    EXPECT_EQ(tip.Find("Back/Text")->Get<engine::Text>()->text, "Your pet");
    test::Frames(60, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    bubble.ShowTip("Another", {200, 300});
    test::Frames(40, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "the second tip has its own three seconds";
    test::Frames(40, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha, 0);

    // A tip asked for at a button on the screen's edge is pulled in whole: "No pets" by the right-hand column.
    bubble.ShowTip("No pets", {1015, 1500});
    EXPECT_EQ(back.anchoredPosition, engine::Vec2(1080 - 160 - 16, 1650));
    bubble.ShowTip("No pets", {20, 1900});
    EXPECT_EQ(back.anchoredPosition, engine::Vec2(160 + 16, 1920 - 60 - 16));
}

// The settings' page buttons and the coming-soon survey: a page with no address, or one that is neither a web page
// nor a page shipped in the content, is never handed to the system, and the tap says so over the button instead of
// doing nothing.
TEST_F(WindowTipShowTest, APageThatCannotOpenSaysSoOverItsButton) {
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
    engine::Templates::Instantiate("Ui/WindowTip", &canvas);
    engine::Object& privacy = engine::Object::Create("Privacy", &canvas);
    auto& rect = privacy.Add<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {400, 120};
    const engine::Button& button = privacy.Add<engine::Button>();
    test::Frames(1);
    engine::Object& tip = WindowTip::Instance()->GetObject();
    const auto& text = *tip.Find("Back/Text")->Get<engine::Text>();

    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)"}) {
        WindowTip::Instance()->ShowTip("", {0, 0});
        EXPECT_FALSE(game::OpenWebPageOrTell(address, &button)) << address;
        EXPECT_EQ(text.text, game::kNoPageText) << address;
    }
    // The note lies over the link that was tapped, not over the row above it.
    test::Frames(1);
    const engine::UiRect note = tip.Find("Back")->Get<engine::RectTransform>()->CanvasRect();
    const engine::UiRect link = rect.CanvasRect();
    EXPECT_GE(note.Center().y, link.min.y);
    EXPECT_LE(note.Center().y, link.max.y);
}

class PlainWindow final : public game::WindowBase {
public:
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
};

// A note answers the window it was shown over and goes with it; one shown over no window keeps its time.
TEST_F(WindowTipShowTest, ANoteGoesWithTheWindowItAnswers) {
    game::WindowManager::Reset();
    engine::Object& canvas = engine::Object::Create("Interface");
    canvas.Add<engine::RectTransform>();
    canvas.Add<engine::Canvas>().referenceResolution = {1080, 1920};
    engine::Object& tip = engine::Templates::Instantiate("Ui/WindowTip", &canvas);
    engine::Object& settings = engine::Object::Create("Settings", &canvas);
    settings.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::SettingsWindow, settings.Add<PlainWindow>());
    engine::Object& lab = engine::Object::Create("Lab", &canvas);
    lab.Add<engine::CanvasGroup>().alpha = 0;
    game::WindowManager::Register(game::WindowType::LabWindow, lab.Add<PlainWindow>());
    test::Frames(1);
    const auto& group = *tip.Find("Back")->Get<engine::CanvasGroup>();

    game::WindowManager::OpenWindow(game::WindowType::SettingsWindow);
    WindowTip::Instance()->ShowTip(game::kNoPageText, {500, 800});
    test::Frames(5, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    game::WindowManager::CloseWindow(game::WindowType::SettingsWindow);
    test::Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, 0) << "closed with its window";

    WindowTip::Instance()->ShowTip("Gold", {500, 800});
    game::WindowManager::OpenWindow(game::WindowType::LabWindow);
    game::WindowManager::CloseWindow(game::WindowType::LabWindow);
    test::Frames(5, 0.05f);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "a tip over the HUD answers no window";
    game::WindowManager::Reset();
}

} // namespace

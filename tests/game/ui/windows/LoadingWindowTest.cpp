/*
 * Checks how the loading window fills its percentage and when it leaves the screen. The fixture
 * builds the window from its template, lets WindowManager find and open it, and counts how often
 * loading is reported as ended. Time is advanced in steps of 0.1 seconds, so the frame counts in
 * the tests translate directly into durations.
 */
#include <gtest/gtest.h>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/GameManager.h"
#include "game/ui/windows/LoadingWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::LoadingWindow;
using game::WindowManager;
using game::WindowType;

// Kept outside the fixture because the listener captures nothing; SetUp zeroes it so that no count
// carries over between tests.
int loadingEnds = 0;

class LoadingWindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WindowManager::Reset();
        loadingEnds = 0;
        game::GameManager::OnEndLoadingGameAction.Add([] { ++loadingEnds; });
        engine::Scenes::Register("Elsewhere", [](engine::Scene&) {});
        // Built from the shipped template, so the test also checks its wiring.
        engine::Object& object = engine::Templates::Instantiate("Windows/LoadingWindow");
        window = object.Get<LoadingWindow>();
        ASSERT_NE(window, nullptr);
        WindowManager::Initialization();
        bar = object.Find("Bar/Fill")->Get<engine::RectTransform>();
    }
    void TearDown() override {
        game::GameManager::OnEndLoadingGameAction.Clear();
        // A listener may hold a reference to a local of the finished test body, so it must go
        // before anything can raise the event again.
        WindowManager::OnCloseWindow.Clear();
        WindowManager::Reset();
        EngineTest::TearDown();
    }
    LoadingWindow* window = nullptr;
    engine::RectTransform* bar = nullptr;
};

TEST_F(LoadingWindowTest, TheCrawlRisesSteadilyToFullAndOnlyAnUninterruptedOneEndsTheLoading) {
    ASSERT_TRUE(WindowManager::IsWindowOpen(WindowType::LoadingWindow));
    EXPECT_EQ(window->Percent(), 0);
    int last = 0;
    for (int second = 0; second < 20; ++second) {
        test::Frames(10, 0.1f);
        EXPECT_GE(window->Percent(), last);
        last = window->Percent();
    }
    // The loop covers 20 seconds; two more frames give the crawl room to finish.
    test::Frames(2, 0.1f);
    EXPECT_EQ(window->Percent(), 100);
    EXPECT_EQ(loadingEnds, 1);

    window->UpdateBar();
    test::Frames(50, 0.1f);
    // The second crawl is 5 seconds in when UpdateWindowData takes over, and 3 seconds later the
    // bar must be full without a second report.
    window->UpdateWindowData(1);
    test::Frames(30, 0.1f);
    EXPECT_EQ(window->Percent(), 100);
    EXPECT_EQ(loadingEnds, 1) << "a refill replaced the crawl";
}

TEST_F(LoadingWindowTest, ATrackedLoadKeepsTheScreenUpForItsMinimumCycles) {
    int closes = 0;
    WindowManager::OnCloseWindow.Add({Listeners(), [&closes](WindowType) { ++closes; }});
    for (int cycles : {1, 4}) {
        WindowManager::CloseWindow(WindowType::LoadingWindow);
        // The close just above is heard by the listener as well, so the count starts again from
        // zero after it.
        closes = 0;
        engine::SceneOperation& load = engine::Scenes::Load("Elsewhere", engine::LoadMode::Additive);
        LoadingWindow::OpenWindowData(load, cycles);
        EXPECT_TRUE(WindowManager::IsOpen(WindowType::LoadingWindow));
        // A cycle lasts 3 seconds, or 30 frames. With 4 cycles the window must still be up after
        // 118 frames and be gone by frame 122, having closed exactly once.
        test::Frames(cycles * 30 - 2, 0.1f);
        EXPECT_EQ(closes, 0) << cycles;
        test::Frames(4, 0.1f);
        EXPECT_EQ(closes, 1) << cycles;
        EXPECT_FALSE(WindowManager::IsOpen(WindowType::LoadingWindow));
    }
}

} // namespace

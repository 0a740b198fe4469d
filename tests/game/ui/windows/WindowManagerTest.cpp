/*
 * Exercises WindowManager as a stack of open windows: which one is on top, when the HUD is hidden,
 * what listeners are told, and how windows opened by walking into a zone wait their turn. Each
 * test registers bare TestWindow objects under real window types, so only the manager's rules are
 * at work and not any window's content. The manager's state and its events are static, so the
 * fixture resets them around each test. Events and language changes are written to a shared
 * journal, whose order is then compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/LoadingWindow.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::WindowManager;
using game::WindowType;

// Shared by the listeners and TestWindow, in the order things happened. SetUp empties it, so a
// test can compare the whole list.
std::vector<std::string> journal;

// The least a window needs: opening and closing go straight to Show and Hide, and a language
// change leaves a trace with the object's name, which Add sets to the number of the window type.
class TestWindow final : public game::WindowBase {
public:
    void OpenWindow() override { Show(); }
    void CloseWindow() override { Hide(); }
    void InitializationLocales() override { journal.push_back("locales " + GetObject().Name()); }
};

class WindowManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        WindowManager::Reset();
        engine::Object& hud = engine::Object::Create("HUD");
        // The HUD starts fully shown, so a later false from HudShown comes from a window that was
        // opened. The frame below lets the new components start before a test uses them.
        hud.Add<game::ShowableComponent>().ShowImmediately();
        hud.Add<game::HUDComponent>();
        test::Frames(1);
    }
    void TearDown() override {
        // Listeners may refer to the finished test, so they are dropped before the manager is
        // reset and the scene is torn down.
        WindowManager::OnOpenWindow.Clear();
        WindowManager::OnCloseWindow.Clear();
        WindowManager::Reset();
        EngineTest::TearDown();
    }
    TestWindow& Add(WindowType type) {
        engine::Object& object = engine::Object::Create(std::to_string(int(type)));
        // Starts out invisible, so an alpha of 1 later on proves that the window was really shown.
        object.Add<engine::CanvasGroup>().alpha = 0;
        TestWindow& window = object.Add<TestWindow>();
        WindowManager::Register(type, window);
        return window;
    }
    // Relies on the HUD that SetUp creates; without it there is no instance to ask.
    static bool HudShown() { return game::HUDComponent::Instance()->IsShown(); }
};

TEST_F(WindowManagerTest, FullSizeWindowsHideTheHudUntilNoFullSizeWindowIsOnTop) {
    Add(WindowType::MapWindow);
    Add(WindowType::SettingsWindow);
    Add(WindowType::PlayerClassWindow);

    WindowManager::OpenWindow(WindowType::MapWindow);
    EXPECT_FALSE(HudShown());
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    // Closing a window above the map must not bring the HUD back, because the decision depends on
    // the window that is then on top. No frames run in between: the HUD's state changes within the
    // call itself.
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_FALSE(HudShown()) << "the map is still on top";
    WindowManager::OpenWindow(WindowType::PlayerClassWindow);
    WindowManager::CloseWindow(WindowType::PlayerClassWindow);
    EXPECT_FALSE(HudShown()) << "the map is full-size too";
    WindowManager::CloseWindow(WindowType::MapWindow);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
}

TEST_F(WindowManagerTest, TheShopHidesWhatLiesUnderItAndBringsItBack) {
    TestWindow& inventory = Add(WindowType::InventoryWindow);
    Add(WindowType::ShopWindow);
    WindowManager::OpenWindow(WindowType::InventoryWindow);
    // Gives the fade time to finish, since the alpha values below are compared as final ones.
    test::Frames(20);
    WindowManager::OpenWindow(WindowType::ShopWindow);
    test::Frames(20);

    // The two queries differ for a covered window: IsWindowOpen is false while the shop hides the
    // inventory, but IsOpen stays true because the inventory is still on the stack.
    EXPECT_FALSE(WindowManager::IsWindowOpen(WindowType::InventoryWindow));
    EXPECT_TRUE(WindowManager::IsOpen(WindowType::InventoryWindow));
    EXPECT_FLOAT_EQ(inventory.Showable().CanvasGroup().alpha, 0);
    EXPECT_FALSE(HudShown());

    WindowManager::CloseWindow(WindowType::ShopWindow);
    test::Frames(20);
    EXPECT_TRUE(WindowManager::IsWindowOpen(WindowType::InventoryWindow));
    EXPECT_FLOAT_EQ(inventory.Showable().CanvasGroup().alpha, 1);
    EXPECT_TRUE(HudShown()) << "the inventory is not full-size";
    EXPECT_EQ(WindowManager::GetCurrentWindow(), &inventory);
}

TEST_F(WindowManagerTest, ReopeningAnOpenWindowListsItOnceOnTop) {
    Add(WindowType::DungeonWindow);
    Add(WindowType::SettingsWindow);
    WindowManager::OpenWindow(WindowType::DungeonWindow);
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    WindowManager::OpenWindow(WindowType::DungeonWindow);
    // The list runs from bottom to top. Opening the dungeon again moves its entry from below
    // settings to the end instead of adding a second one.
    EXPECT_EQ(WindowManager::OpenTypes(), (std::vector{WindowType::SettingsWindow, WindowType::DungeonWindow}));

    // One close per window must empty the stack; a duplicate dungeon entry would still be there
    // after both.
    WindowManager::CloseWindow(WindowType::DungeonWindow);
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen()) << "one close is enough";
}

TEST_F(WindowManagerTest, EventsSeeTheStackBeforeAnOpeningAndAfterAClosing) {
    Add(WindowType::InventoryWindow);
    Add(WindowType::MergeWindow);
    Add(WindowType::LabWindow);
    // Raised before the new window joins the stack, so the current window is the one about to be
    // covered. The journal writes 0 when nothing is open.
    WindowManager::OnOpenWindow.Add([](WindowType type) {
        const game::WindowBase* top = WindowManager::GetCurrentWindow();
        journal.push_back(fmt::format("open {} over {}", int(type), top ? int(top->GetWindowType()) : 0));
    });
    // Raised after the window has left the stack, so the current window is the one that remains on
    // top.
    WindowManager::OnCloseWindow.Add([](WindowType type) {
        const game::WindowBase* top = WindowManager::GetCurrentWindow();
        journal.push_back(fmt::format("close {} to {}", int(type), top ? int(top->GetWindowType()) : 0));
    });
    for (WindowType type : {WindowType::InventoryWindow, WindowType::MergeWindow, WindowType::LabWindow})
        WindowManager::OpenWindow(type);
    WindowManager::CloseAllWindows();

    // CloseAllWindows works from the bottom up: 1 and 6 close while 27 is still on top, and only
    // the last close finds an empty stack.
    EXPECT_EQ(journal, (std::vector<std::string>{"open 1 over 0", "open 6 over 1", "open 27 over 6", "close 1 to 27",
                                                 "close 6 to 27", "close 27 to 0"}));
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
}

TEST_F(WindowManagerTest, ATypeWithNoWindowIsNeverOpenAndItsCloseIsStillHeard) {
    // Opening an unregistered type must stop before the event, so any call here is a failure.
    // Closing the same type still raises its event, so listeners can't assume that a window exists
    // behind the type they receive.
    WindowManager::OnOpenWindow.Add([](WindowType) { ADD_FAILURE() << "nothing was opened"; });
    WindowManager::OnCloseWindow.Add([](WindowType) { journal.push_back("closed"); });
    WindowManager::OpenWindow(WindowType::FortuneWheelWindow);
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
    EXPECT_EQ(WindowManager::GetWindow(WindowType::FortuneWheelWindow), nullptr);
    WindowManager::CloseWindow(WindowType::FortuneWheelWindow);
    EXPECT_EQ(journal, std::vector<std::string>{"closed"});
    EXPECT_TRUE(HudShown());
}

TEST_F(WindowManagerTest, StartUpFindsInactiveWindowsByClassOpensTheLoadingWindowAndRelaysLanguage) {
    // The boot scene is still waking when the registry is built.
    engine::Object& holder = engine::Object::Create("Windows");
    // The window is inactive through its parent, so Initialization has to search inactive objects
    // too.
    holder.SetActive(false);
    engine::Object& loading = engine::Object::Create("Loading", &holder);
    loading.Add<engine::CanvasGroup>().alpha = 0;
    game::LoadingWindow& window = loading.Add<game::LoadingWindow>();

    WindowManager::Initialization();
    EXPECT_EQ(WindowManager::GetWindow(WindowType::LoadingWindow), &window);
    EXPECT_EQ(WindowManager::OpenTypes(), std::vector{WindowType::LoadingWindow});
    EXPECT_TRUE(WindowManager::IsWindowOpen(WindowType::LoadingWindow));
    // No frame has run since the window was opened, so it must appear without a fade.
    EXPECT_FLOAT_EQ(window.Showable().CanvasGroup().alpha, 1) << "the loading window shows at once";

    // Repeating the start-up must not subscribe to language changes twice: each window below may
    // appear in the journal only once. The loading window writes nothing there, as it is not a
    // TestWindow.
    WindowManager::Initialization();
    Add(WindowType::MapWindow);
    Add(WindowType::ShopWindow);
    game::LocalesManager::OnChangeLanguage.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"locales 15", "locales 22"}));
}

// One window at a time: a window that a walk opens waits behind whatever is on screen, opens once the screen is
// free, and goes (waiting or open) when the hero walks out; the zone entered last wins.
TEST_F(WindowManagerTest, AWindowThatAWalkOpensWaitsForTheScreenAndGoesWhenHeWalksOut) {
    const WindowType zoneWindows[] = {WindowType::BuildingUpgradeWindow, WindowType::CollectableInfoWindow,
                                      WindowType::MergeWindow,           WindowType::LabWindow,
                                      WindowType::KitchenWindow,         WindowType::WeaponsWindow,
                                      WindowType::ComingSoonWindow};
    Add(WindowType::SettingsWindow);
    Add(WindowType::InventoryWindow);
    for (WindowType type : zoneWindows) Add(type);
    using Types = std::vector<WindowType>;
    // Every type goes through the same three walks: onto a free screen, behind settings and on to
    // opening, and behind settings but out again too early. Each walk must end with nothing open
    // or waiting, or the next one would start from the wrong state.
    for (WindowType type : zoneWindows) {
        const std::string what = std::to_string(int(type));
        WindowManager::OpenFromZone(type);
        EXPECT_EQ(WindowManager::OpenTypes(), Types{type}) << what << ": a free screen opens it at once";
        WindowManager::CloseFromZone(type);
        EXPECT_FALSE(WindowManager::IsSomeWindowOpen()) << what;

        WindowManager::OpenWindow(WindowType::SettingsWindow);
        WindowManager::OpenFromZone(type);
        EXPECT_EQ(WindowManager::OpenTypes(), Types{WindowType::SettingsWindow}) << what << ": not over settings";
        // A waiting window is not on the stack, so OpenTypes leaves it out and only IsWaiting
        // reports it.
        EXPECT_TRUE(WindowManager::IsWaiting(type)) << what;
        WindowManager::CloseWindow(WindowType::SettingsWindow);
        EXPECT_EQ(WindowManager::OpenTypes(), Types{type}) << what << ": opens once settings close";
        WindowManager::CloseFromZone(type);

        WindowManager::OpenWindow(WindowType::SettingsWindow);
        WindowManager::OpenFromZone(type);
        // Here the window is still waiting, so leaving the zone has to take it out of the queue;
        // otherwise closing settings would open it after the hero has gone.
        WindowManager::CloseFromZone(type);
        WindowManager::CloseWindow(WindowType::SettingsWindow);
        EXPECT_FALSE(WindowManager::IsSomeWindowOpen()) << what << ": he walked out before the screen was free";
        EXPECT_FALSE(WindowManager::IsWaiting(type)) << what;
    }

    // Two zones behind the inventory: the later one opens first, the earlier one after it.
    WindowManager::OpenWindow(WindowType::InventoryWindow);
    WindowManager::OpenFromZone(WindowType::MergeWindow);
    WindowManager::OpenFromZone(WindowType::LabWindow);
    // Each close that frees the screen opens just one waiting window, the latest first: with merge
    // and then lab waiting, lab opens now and merge only once lab is closed.
    WindowManager::CloseWindow(WindowType::InventoryWindow);
    EXPECT_EQ(WindowManager::OpenTypes(), Types{WindowType::LabWindow});
    WindowManager::CloseWindow(WindowType::LabWindow);
    EXPECT_EQ(WindowManager::OpenTypes(), Types{WindowType::MergeWindow});
    WindowManager::CloseFromZone(WindowType::MergeWindow);

    // An opener that left the world meanwhile opens nothing.
    WindowManager::OpenWindow(WindowType::InventoryWindow);
    {
        engine::Object& opener = engine::Object::Create("Opener");
        auto& owner = opener.Add<engine::CanvasGroup>();
        // This form passes an owner together with the action to run once the screen is free. The
        // action counts only while the owner exists.
        WindowManager::OpenFromZone(WindowType::MergeWindow,
                                    {&owner, [] { WindowManager::OpenWindow(WindowType::MergeWindow); }});
        // Destroyed at once, so that the owner is already gone when the inventory closes. If the
        // waiting action still ran then, the merge window would be open in the last check.
        engine::Object::DestroyImmediate(opener);
    }
    WindowManager::CloseWindow(WindowType::InventoryWindow);
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
}
} // namespace

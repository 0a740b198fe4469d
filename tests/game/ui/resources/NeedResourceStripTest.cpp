/*
 * Checks which resources the strip shows as windows open and close over one another, how its
 * counters follow the stock, and how the confirm dialog presents prices and rewards. The fixture
 * registers bare windows with the static WindowManager and puts the strip's template on the same
 * canvas. Most of the action goes through the manager, and the result is read back through Strip()
 * or the panel's items. The manager outlives a test, so it is reset before the windows are
 * registered and again on the way out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/StaticIds.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/resources/WindowsNeedResourcePanel.h"
#include "game/ui/windows/WindowBase.h"

namespace {

using game::StaticIds;
using game::WindowManager;
using game::WindowsNeedResourcePanel;
using game::WindowType;

// Opens and closes within the call, without an animation, so a test can read the strip right after
// OpenWindow or CloseWindow and needs no frames in between.
class PlainWindow final : public game::WindowBase {
public:
    void OpenWindow() override { ShowImmediately(); }
    void CloseWindow() override { HideImmediately(); }
};

class NeedResourceStripTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WindowManager::Reset();
        canvas = &engine::Object::Create("Interface");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::Canvas>();
        // These are the window types the tests open; a test that opens another one has to add it
        // to this list.
        for (WindowType type :
             {WindowType::InventoryItemInfoWindow, WindowType::WeaponsWindow, WindowType::PlayerClassUpgradeWindow,
              WindowType::SettingsWindow, WindowType::BuildingUpgradeWindow, WindowType::CollectableInfoWindow,
              WindowType::ShopWindow, WindowType::PlayerClassWindow, WindowType::PersonageUpgradeWindow}) {
            engine::Object& object = engine::Object::Create(std::to_string(int(type)), canvas);
            object.Add<engine::CanvasGroup>().alpha = 0;
            WindowManager::Register(type, object.Add<PlainWindow>());
        }
        strip = &engine::Templates::Instantiate("Ui/NeedResourceStrip", canvas);
        // The panel is fetched through its static Instance() only after the new strip has had a
        // frame. If it is still null, the assertion fails the set-up and the test body does not
        // run.
        test::Frames(1);
        panel = WindowsNeedResourcePanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        WindowManager::Reset();
        EngineTest::TearDown();
    }
    // The ids on the visible strip, or nothing while it is hidden.
    std::vector<int> Strip() const { return panel->IsShown() ? panel->Shown() : std::vector<int>{}; }

    engine::Object* canvas = nullptr;
    engine::Object* strip = nullptr;
    WindowsNeedResourcePanel* panel = nullptr;
};

TEST_F(NeedResourceStripTest, AListedWindowShowsItsResourcesSpacedByHowManyThereAre) {
    WindowManager::OpenWindow(WindowType::WeaponsWindow);
    EXPECT_EQ(Strip(), (std::vector{StaticIds::Gold, StaticIds::WeaponBlueprint}));
    EXPECT_FLOAT_EQ(strip->Find("Grid")->Get<engine::HorizontalLayout>()->spacing.x, 37);
    // Two resources make the back 540 wide: a fixed 120, plus 210 for each of them.
    EXPECT_FLOAT_EQ(strip->Find("Back")->Get<engine::RectTransform>()->sizeDelta.x, 120 + 2 * (200 + 10));
    WindowManager::OpenWindow(WindowType::PlayerClassUpgradeWindow);
    EXPECT_EQ(Strip().size(), 4u);
    // Four items sit closer together than two, 22.6 apart against 37. The weapons window is still
    // open underneath, but the strip follows the window on top.
    EXPECT_FLOAT_EQ(strip->Find("Grid")->Get<engine::HorizontalLayout>()->spacing.x, 22.6f);
}

TEST_F(NeedResourceStripTest, TheStripOfTheWindowBelowComesBackWhenTheTopOneCloses) {
    WindowManager::OpenWindow(WindowType::InventoryItemInfoWindow);
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    EXPECT_EQ(Strip(), std::vector<int>{});
    // The panel is told nothing here: closing the top window must by itself bring back the list of
    // the one still open below.
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    EXPECT_EQ(Strip(), std::vector{StaticIds::Gold});
    // The wizard's hall counts what it is paid in on its own panel; a strip over it would show them twice.
    WindowManager::OpenWindow(WindowType::PersonageUpgradeWindow);
    EXPECT_EQ(Strip(), std::vector<int>{});
    WindowManager::CloseWindow(WindowType::PersonageUpgradeWindow);
    EXPECT_EQ(Strip(), std::vector{StaticIds::Gold});
}

TEST_F(NeedResourceStripTest, ASelfSettingWindowKeepsItsStripUnderAnyDepthOfWindows) {
    // A collectable shows its price before its window has opened, and opening must not hide it.
    panel->ShowPanel({StaticIds::Herb});
    WindowManager::OpenWindow(WindowType::CollectableInfoWindow);
    EXPECT_EQ(Strip(), std::vector{StaticIds::Herb});
    WindowManager::CloseWindow(WindowType::CollectableInfoWindow);

    // This time the list is set after the window has opened. Wood must outlast two more windows:
    // the shop puts up its own pair, the class window hides the strip, and closing them in turn
    // leads back through gem and gold to wood.
    WindowManager::OpenWindow(WindowType::BuildingUpgradeWindow);
    panel->ShowPanel({StaticIds::Wood});
    WindowManager::OpenWindow(WindowType::ShopWindow);
    EXPECT_EQ(Strip(), (std::vector{StaticIds::Gem, StaticIds::Gold}));
    WindowManager::OpenWindow(WindowType::PlayerClassWindow);
    EXPECT_EQ(Strip(), std::vector<int>{});
    WindowManager::CloseWindow(WindowType::PlayerClassWindow);
    EXPECT_EQ(Strip(), (std::vector{StaticIds::Gem, StaticIds::Gold}));
    WindowManager::CloseWindow(WindowType::ShopWindow);
    EXPECT_EQ(Strip(), std::vector{StaticIds::Wood});
}

TEST_F(NeedResourceStripTest, AStockChangeRefreshesTheCountersAndPumpsItsOwn) {
    WindowManager::OpenWindow(WindowType::WeaponsWindow);
    game::Stock::Add(StaticIds::WeaponBlueprint, 1250);
    // 1250 is cut to one decimal and a K, and the text is already new before any frame has run.
    EXPECT_EQ(panel->GetItem(StaticIds::WeaponBlueprint)->CountText(), "1.2K");
    // Six frames later the pump is still under way. Only the counter whose amount changed may
    // grow, so gold has to stay at 1.
    test::Frames(6);
    EXPECT_GT(panel->GetItem(StaticIds::WeaponBlueprint)->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(panel->GetItem(StaticIds::Gold)->GetTransform().LocalScale().x, 1.0f);
    // An id that the open window does not list has no item, so callers must expect null.
    EXPECT_EQ(panel->GetItem(StaticIds::Crystal), nullptr);
}

TEST_F(NeedResourceStripTest, PricesTurnRedWhenShortAndTheDialogForgetsItsRewards) {
    engine::Object& confirmObject = engine::Templates::Instantiate("Windows/ConfirmWindow", canvas);
    test::Frames(1);
    auto& price = *confirmObject.Find("Panel/Confirm/Price")->Get<game::CostItem>();
    // The price comes first and the amount owned second: 250 falls short of 300 and turns the
    // price red, while owning exactly 300 is enough.
    price.UpdateItemEnough(300, 250);
    EXPECT_EQ(price.Text(), "<color=#FF4E4E>300</color>");
    price.UpdateItemEnough(300, 300);
    EXPECT_EQ(price.Text(), "300");
    // The full form writes the owned amount before the needed one, the reverse of the argument
    // order, and adds no colour although 1250 is short of 2000.
    price.UpdateItemFull(2000, 1250, "");
    EXPECT_EQ(price.Text(), "1.2K/2K");

    game::WindowConfirm& confirm = *game::WindowConfirm::Instance();
    int confirmed = 0;
    // With a price of 30 gems the button shows the price instead of its label, and the two rewards
    // fill the first two slots.
    confirm.ShowWindowConfirm(engine::Unowned([&confirmed] { ++confirmed; }), {}, "",
                              {{StaticIds::Gold, 100}, {StaticIds::Gem, 5}}, StaticIds::Gem, 30, "Offer");
    // Relies on Find reaching objects that are switched off, since the false cases below read
    // ActiveSelf on them.
    const auto active = [&](std::string_view path) { return confirmObject.Find(path)->ActiveSelf(); };
    EXPECT_TRUE(active("Panel/Rewards/Reward1") && active("Panel/Rewards/Reward2"));
    EXPECT_FALSE(active("Panel/Rewards/Reward3"));
    EXPECT_FALSE(active("Panel/Confirm/Label"));
    confirmObject.Find("Panel/Confirm")->Get<engine::Button>()->Click();
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(confirm.IsShown());

    // The same dialog is shown again with only a message, so rewards or a price left over from the
    // first showing would be caught here.
    confirm.ShowWindowConfirm({}, {}, "Spend it?");
    EXPECT_FALSE(active("Panel/Rewards"));
    EXPECT_TRUE(active("Panel/Confirm/Label"));
    EXPECT_FALSE(active("Panel/Confirm/Price"));
}

} // namespace

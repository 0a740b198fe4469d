/*
 * Drives the world promo window through its controller and checks the outcome on the instantiated
 * template: which parts are active, what the labels say, where the window stands and which
 * callbacks ran. The fixture tests share one flow: fill the content, attach button callbacks, open
 * at a world point, let frames run, then tap or close. Callbacks leave their names in a shared
 * journal, so a test can tell both that an action ran and that it ran once. The last three tests
 * need no window or fixture, as they feed plain rectangles to the placement functions and compare
 * the resulting shift, scale or room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/shop/RewardAdWorldPromoItem.h"
#include "game/shop/RewardAdWorldPromoWindow.h"
#include "game/shop/RewardAdWorldPromoWindowController.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/widgets/CanvasMarkers.h"
#include "game/ui/windows/WindowBase.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::RewardAdWorldPromoWindowController;

// Filled by the callbacks that Note makes, in the order they run. It outlives a single test, so
// SetUp has to clear it or entries from an earlier test would break the exact comparisons.
std::vector<std::string> journal;

// Stands in for an interface window. It shows and hides at once, so the waiting test depends only
// on how the promo window reacts to it.
class PlainWindow final : public game::WindowBase {
public:
    void OpenWindow() override { ShowImmediately(); }
    void CloseWindow() override { HideImmediately(); }
};

class WorldPromoWindowTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        journal.clear();
        // Rewards are looked up by id, so the ids used by the tests are defined first. 8000 to
        // 8005 carry no rarity and 3000 is legendary, which gives the border check two different
        // outcomes.
        Define(8000, game::EntityType::Resource);
        game::RarityTypeComponent legendary;
        legendary.RarityType = game::RarityType::Legendary;
        Define(3000, game::EntityType::Equipment, legendary);
        for (int id = 8001; id < 8006; ++id) Define(id, game::EntityType::Resource);
        root = &engine::Templates::Instantiate("Windows/WorldPromoWindow");
        controller = RewardAdWorldPromoWindowController::Instance();
        // The static instance must be the component on the object just created; a leftover from an
        // earlier test would make the remaining checks act on another window.
        ASSERT_EQ(controller, root->Get<RewardAdWorldPromoWindowController>());
        window = controller->window.Get();
    }
    // The lambda keeps only the pointer, not a copy of the text, so pass a string literal or
    // something else that outlives the callback.
    static engine::Callback<> Note(const char* what) {
        return engine::Unowned([what] { journal.emplace_back(what); });
    }
    // Reads activity through the hierarchy, so a part counts as hidden when it or a parent is off.
    // The path must exist, because the result of Find is dereferenced unchecked.
    bool Shown(std::string_view path) const { return root->Find(path)->ActiveInHierarchy(); }
    std::string Text(std::string_view path) const { return root->Find(path)->Get<engine::Text>()->text; }
    // Clicks the button component directly, without hit testing, so it works whatever is drawn on
    // top. The three frames give the click's consequences time to happen before the caller checks
    // them.
    void Tap(std::string_view path) {
        root->Find(path)->Get<engine::Button>()->Click();
        test::Frames(3);
    }
    // Returns the indices of the active cells in ascending order. It reads each cell's own flag
    // rather than its state in the hierarchy, so the result doesn't depend on whether the window
    // or grid above it is shown.
    std::vector<int> ShownCells() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < window->Items().size(); ++i) {
            if (window->Items()[i]->GetObject().ActiveSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    engine::Object* root = nullptr;
    RewardAdWorldPromoWindowController* controller = nullptr;
    game::RewardAdWorldPromoWindow* window = nullptr;
};

TEST_F(WorldPromoWindowTest, TheGridShowsOneCellPerRewardScaledByHowManyThereAre) {
    struct Case {
        engine::OrderedMap<int, int> rewards;
        std::vector<int> cells;
        float scale;
        /// The window's height: shorter for a single row.
        float height;
    };
    // Scale and height change at different counts: up to three cells use 1.45 and four or five use
    // 1.2, while the height stays 640 through four cells and becomes 820 at five. In the last row
    // 2011 is undefined, so four rewards yield three cells, numbered 0 to 2 without a gap, and the
    // scale is the one for three.
    const Case cases[] = {
        {{}, {}, 1.45f, 640},
        {{{8000, 5}, {3000, 1}, {8001, 1500}}, {0, 1, 2}, 1.45f, 640},
        {{{8000, 5}, {8001, 1}, {8002, 1}, {8003, 1}}, {0, 1, 2, 3}, 1.2f, 640},
        {{{8000, 5}, {8001, 1}, {8002, 1}, {8003, 1}, {8004, 1}}, {0, 1, 2, 3, 4}, 1.2f, 820},
        // A reward nothing defines is given nothing for: no blank cell, and the grid is sized by what it shows.
        {{{2011, 1}, {8000, 5}, {8001, 1}, {8002, 1}}, {0, 1, 2}, 1.45f, 640},
    };
    for (const Case& c : cases) {
        controller->UpdateContent("Lootbox", c.rewards);
        EXPECT_EQ(ShownCells(), c.cells);
        EXPECT_FLOAT_EQ(root->Find("Panel/Grid")->GetTransform().LocalScale().x, c.scale);
        EXPECT_EQ(Text("Panel/Title"), "Lootbox");
        EXPECT_FLOAT_EQ(root->Get<engine::RectTransform>()->sizeDelta.y, c.height);
        EXPECT_FLOAT_EQ(root->Get<engine::Canvas>()->worldSize.y, c.height);
        // Closing between cases makes each one start from the window's own height of 820, so a 640
        // seen in the next case was set by that case.
        controller->CloseWindow();
        EXPECT_FLOAT_EQ(root->Get<engine::Canvas>()->worldSize.y, 820) << "closed, it is the window's own again";
    }
    controller->UpdateContent("Lootbox", {{8000, 5}, {3000, 1}, {8001, 1500}});
    const auto& cells = window->Items();
    // Cells follow the order of the rewards: 8000 has no rarity and gets the default border, 3000
    // is legendary and gets its colour, and the 1500 of 8001 is shortened to 1.5K.
    EXPECT_EQ(cells[0]->borderImage->color, game::RewardAdWorldPromoItem::DefaultBorderColor());
    EXPECT_EQ(cells[1]->borderImage->color, engine::Color::FromHex(0xFFE900));
    EXPECT_EQ(cells[2]->countText->text, "1.5K");
}

TEST_F(WorldPromoWindowTest, MoreRewardsThanCellsShowOnlyWhatFits) {
    engine::OrderedMap<int, int> many;
    for (int i = 0; i < 12; ++i) {
        // Each id is defined before use, since undefined rewards are dropped and the grid would
        // then not overflow. The check holds as long as the window has at most twelve cells.
        Define(9000 + i, game::EntityType::Resource);
        many[9000 + i] = 1;
    }
    controller->UpdateContent("Stash", many);
    EXPECT_EQ(ShownCells().size(), window->Items().size());
}

TEST_F(WorldPromoWindowTest, ASingleRewardHidesACountOfNothing) {
    controller->UpdateContent("Wood", "Logs for the engine", "Wood", 0);
    EXPECT_TRUE(Shown("Panel/Single"));
    EXPECT_FALSE(Shown("Panel/Single/Count"));
    // The second update works on the same window without closing it, so the count hidden by the
    // zero has to be switched on again.
    controller->UpdateContent("Wood", "Logs for the engine", "Wood", 1500);
    EXPECT_TRUE(Shown("Panel/Single/Count"));
    EXPECT_EQ(Text("Panel/Single/Count"), "1.5K");
    EXPECT_EQ(Text("Panel/Single/Description"), "Logs for the engine");
}

TEST_F(WorldPromoWindowTest, EachButtonRunsItsActionOnceAndLeavesAnEmptyClosedWindow) {
    // Three in stock against a price of ten makes the purchase unaffordable, yet the callback is
    // still expected to run.
    game::Stock::Add(8000, 3);
    controller->UpdateContent("Chest", "", "", 1);
    controller->UpdatePurchaseButton(Note("buy"), game::Cost(8000, 10));
    controller->UpdateFreeButton(Note("free"), "CLAIM");
    controller->OpenWindowData({4, 0, 2});
    test::Frames(30);
    EXPECT_TRUE(controller->IsWindowOpen());
    // The window stands at the given point plus the controller's offset. Other tests pass the
    // negated offset to put it exactly at the world origin.
    EXPECT_EQ(root->GetTransform().Position(), engine::Vec3(4, 0, 2) + controller->offset);
    EXPECT_TRUE(Shown("Panel/Buttons/Buy"));
    EXPECT_TRUE(Shown("Panel/Buttons/Free"));

    // Too little wood: the button looks off but the opener decides what a tap does.
    Tap("Panel/Buttons/Buy");
    EXPECT_EQ(journal, std::vector<std::string>{"buy"});
    EXPECT_FALSE(controller->IsWindowOpen());
    for (const char* part : {"Panel/Single", "Panel/Grid", "Panel/Buttons/Buy", "Panel/Buttons/Free",
                             "Panel/Buttons/Ad", "Panel/Buttons/AdOne", "Panel/Buttons/Plate"}) {
        EXPECT_FALSE(Shown(part)) << part;
    }
    // The free callback was attached but not used before the window closed. Calling the handlers
    // directly shows that closing dropped it: the journal still holds the single buy entry.
    window->OnFreeButtonClick();
    window->OnRewardedButtonClick();
    EXPECT_EQ(journal, std::vector<std::string>{"buy"});
}

TEST_F(WorldPromoWindowTest, AWatchedAdRunsTheOpenersActionAndAnEmptyTitleKeepsTheLastOne) {
    controller->UpdateRewardButton(Note("watched"), "RewardChest", "", "OPEN", true);
    EXPECT_TRUE(Shown("Panel/Buttons/AdOne"));
    EXPECT_FALSE(Shown("Panel/Buttons/Ad"));
    // The same button is set up again with an empty title, and the label must still read OPEN from
    // the previous call.
    controller->UpdateRewardButton(Note("watched"), "RewardChest", "", "", true);
    EXPECT_EQ(Text("Panel/Buttons/AdOne/Label"), "OPEN");
    controller->OpenWindowData({0, 0, 0});
    Tap("Panel/Buttons/AdOne");
    // With the three frames inside Tap, eight frames pass before the journal is read, leaving room
    // for the ad's result to arrive after the click.
    test::Frames(5);
    EXPECT_EQ(journal, std::vector<std::string>{"watched"});
    EXPECT_FALSE(controller->IsWindowOpen());
}

TEST_F(WorldPromoWindowTest, AfterTheWindowIsGoneTheNextOneIsFound) {
    // From here on root, controller and window point at destroyed objects, so the rest of the test
    // uses only the static instance and the new object.
    engine::Object::Destroy(*root);
    test::Frames(1);
    EXPECT_EQ(RewardAdWorldPromoWindowController::Instance(), nullptr);
    engine::Object& next = engine::Templates::Instantiate("Windows/WorldPromoWindow");
    EXPECT_EQ(RewardAdWorldPromoWindowController::Instance(), next.Get<RewardAdWorldPromoWindowController>());
}

// One window at a time: opened while an interface window is up it waits hidden and comes up once that closes; an
// interface window opened over it sends it back to wait; and once its opener has closed it, it stays closed.
TEST_F(WorldPromoWindowTest, ItWaitsBehindAnInterfaceWindowAndComesBackWhenThatCloses) {
    using game::WindowManager;
    using game::WindowType;
    engine::Object& settings = engine::Object::Create("Settings");
    settings.Add<engine::CanvasGroup>().alpha = 0;
    WindowManager::Register(WindowType::SettingsWindow, settings.Add<PlainWindow>());
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    controller->UpdateContent("Chest", "", "", 1);
    // Opening while the settings window is up must leave the window in its waiting state: not
    // open, but not forgotten either.
    controller->OpenWindowData({0, 0, 0});
    test::Frames(30);
    EXPECT_FALSE(controller->IsWindowOpen());
    EXPECT_TRUE(controller->IsWaiting());

    WindowManager::CloseWindow(WindowType::SettingsWindow);
    test::Frames(30);
    EXPECT_TRUE(controller->IsWindowOpen());
    WindowManager::OpenWindow(WindowType::SettingsWindow);
    test::Frames(30);
    EXPECT_FALSE(controller->IsWindowOpen()) << "the interface window comes up alone";

    // This close comes while the window is pushed back behind the settings. It has to cancel the
    // waiting too, or closing the settings on the next line would bring the window up again.
    controller->CloseWindow();
    WindowManager::CloseWindow(WindowType::SettingsWindow);
    test::Frames(30);
    EXPECT_FALSE(controller->IsWindowOpen()) << "the hero walked out of the zone meanwhile";
    EXPECT_FALSE(controller->IsWaiting());
}

// The HUD lies on the interface's canvas, drawn after the world's; an open window is drawn over it and takes the
// taps where the two overlap, so that a timer or a marker never stands over its buttons.
TEST_F(WorldPromoWindowTest, TheOpenWindowIsDrawnAndTappedOverTheHud) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& eye = engine::Object::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -9});
    eye.Add<engine::Camera>();
    engine::Object& interface = engine::Object::Create("Interface");
    interface.Add<engine::RectTransform>();
    interface.Add<engine::Canvas>().sortingOrder = 20;
    interface.Add<game::MainCanvas>();
    engine::Object& hud = engine::Object::Create("Offers", &interface);
    auto& cover = hud.Add<engine::RectTransform>();
    // Anchors at the parent's corners with no extra size stretch the image over the whole
    // interface canvas, so it overlaps the window wherever that appears.
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    cover.sizeDelta = {0, 0};
    hud.Add<engine::Image>();

    controller->UpdateContent("Purse", "Coins", "", 40);
    controller->UpdateFreeButton(Note("free"), "CLAIM");
    controller->OpenWindowData(-controller->offset);
    test::Frames(30);
    ASSERT_TRUE(controller->IsWindowOpen());
    // The list is in drawing order, so the last canvas is on top. The interface has sorting order
    // 20, which the open window must outrank.
    const std::vector<engine::Canvas*> canvases = engine::Ui::Canvases();
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back(), root->Get<engine::Canvas>()) << "drawn last";

    engine::Object* claim = root->Find("Panel/Buttons/Free");
    const engine::PixelRect at = claim->Get<engine::RectTransform>()->ScreenRect();
    // An empty rectangle would still have a midpoint, so the button must have some width before
    // its centre is used as the tap position.
    ASSERT_LT(at.min.x, at.max.x);
    // The hit may land on a child of the button, such as its label. Walking up the parents accepts
    // that, and ends in null if the hit lies outside the button, for instance on the HUD image.
    engine::Object* hit = engine::Ui::HitTest((at.min + at.max) * 0.5f);
    while (hit && hit != claim) hit = hit->Parent();
    EXPECT_EQ(hit, claim) << "the tap on CLAIM reaches it through the HUD";
}

// Seen from far off, the window grows to a width whose counts read on a phone, and it grows upwards, so that its
// foot stays over the thing it tells of; seen from near it keeps its own size.
TEST_F(WorldPromoWindowTest, AFarWindowGrowsToAReadableWidthOverItsObject) {
    engine::Draw2D::SetScreenSize({1080, 1920});
    engine::Object& eye = engine::Object::Create("Camera");
    eye.Add<engine::Camera>();
    controller->keepInsideMin = {0, 0};
    controller->keepInsideMax = {1, 1};
    // Taken before the window is first opened, so it is the scale the near pass must return to.
    const float rest = root->GetTransform().LocalScale().x;
    float nearHeight = 0;
    // The distance of 9 has to come first: it records nearHeight, from which the two far passes
    // work out their expected foot.
    for (float distance : {9.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE(distance);
        controller->UpdateContent("Chest", {{8000, 250}, {8001, 2}});
        eye.GetTransform().SetPosition({0, 0, -distance});
        controller->OpenWindowData(-controller->offset);
        test::Frames(30);
        const engine::PixelRect at = root->Get<engine::RectTransform>()->ScreenRect();
        // The window stands at the world origin, so projecting the origin gives the screen height
        // of its anchor. Without growth the window is centred there, its foot half its height
        // below.
        const float anchorY = eye.Get<engine::Camera>()->WorldToScreenPoint({0, 0, 0}).y;
        if (distance < 10) {
            nearHeight = at.max.y - at.min.y;
            EXPECT_GT(at.max.x - at.min.x, 0.6f * 1080) << "near: its own size";
            EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, rest);
            EXPECT_NEAR(at.min.y, anchorY - nearHeight * 0.5f, 1);
        } else {
            EXPECT_NEAR(at.max.x - at.min.x, RewardAdWorldPromoWindowController::kReadableShare * 1080, 2);
            // Size on screen falls in proportion to distance, so the ungrown height is 0.3 of the
            // near one at 30 and 0.15 at 60. The foot is expected where that smaller window would
            // have it, so all the growth goes upwards.
            const float restHeight = nearHeight * 9 / distance;
            EXPECT_NEAR(at.min.y, anchorY - restHeight * 0.5f, 2) << "grown upwards: the foot stays over its object";
        }
        controller->CloseWindow();
        test::Frames(30);
    }
}

// The open window keeps to the play field above the thumb and out from under the interface's panels, by the
// shortest way that keeps it there; a panel it cannot get clear of stays over it.
TEST(WorldPromoWindowPlacement, TheWindowSlidesIntoTheFieldAndOutFromUnderPanels) {
    using engine::PixelRect;
    using engine::Vec2;
    const PixelRect kept{{10, 384}, {530, 740}};
    const PixelRect offers{{97, 490}, {254, 576}};
    const PixelRect column{{460, 400}, {530, 740}};
    struct Case {
        const char* what;
        PixelRect window;
        std::vector<PixelRect> panels;
        Vec2 shift;
    };
    // In the fourth case the window spans 140 to 380 and the offers end at 254, so 114 to the
    // right clears them and ends at 494, inside the field's 530. Going left, up or down would
    // leave the field. In the fifth case the column starts at 460, which stops the slide at 80
    // with the offers still overlapping. In the last case a window 500 high can't fit a field of
    // 356, so the foot goes from 300 to 384 and the top sticks out.
    const Case cases[] = {
        {"clear already", {{150, 420}, {390, 660}}, {}, {0, 0}},
        {"above the top: down to it", {{150, 600}, {390, 840}}, {}, {0, -100}},
        {"on the thumb: up out of it", {{150, 200}, {390, 440}}, {}, {0, 184}},
        {"over the offers: right, past them", {{140, 420}, {380, 660}}, {offers}, {114, 0}},
        {"between the offers and a column: no way out", {{140, 420}, {380, 660}}, {offers, column}, {80, 0}},
        {"taller than the field: the foot stays in", {{150, 300}, {390, 800}}, {}, {0, 84}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 shift = engine::LabelKeepOut::SlideClear(c.window, kept, c.panels);
        EXPECT_NEAR(shift.x, c.shift.x, 0.5f);
        EXPECT_NEAR(shift.y, c.shift.y, 0.5f);
    }
}

// Drawn over the interface, a window that cannot get out from under a panel at its size shrinks, step by step,
// until it stands clear beside it; it keeps its size where it can, and where even its smallest cannot it slides as
// far as it goes at its own size.
TEST(WorldPromoWindowPlacement, AWindowShrinksToStandClearOfThePanelsItCannotLeave) {
    using engine::PixelRect;
    const PixelRect kept{{85, 384}, {460, 740}};
    const PixelRect offers{{95, 490}, {255, 575}};
    const PixelRect classLevel{{95, 430}, {260, 485}};
    const PixelRect wide{{85, 384}, {460, 600}};
    struct Case {
        const char* what;
        PixelRect window;
        std::vector<PixelRect> panels;
        float scale;
    };
    // In the second case the panels end at 260 and the room at 460, leaving 200 beside them. The
    // window is 265 wide, so it fits at 0.75, where it measures 198.75. In the third case the
    // panel fills the room's width and leaves 140 above it; a height of 237 would need a scale of
    // about 0.59, and the expected result is to stay at full size instead.
    const Case cases[] = {
        {"room at its size", {{150, 420}, {390, 660}}, {}, 1},
        {"over the offers and the class level: smaller, beside them",
         {{100, 500}, {365, 737}},
         {offers, classLevel},
         0.75f},
        {"nowhere clear even at its smallest: its own size", {{100, 500}, {365, 737}}, {wide}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = RewardAdWorldPromoWindowController::PlaceClear(c.window, kept, c.panels);
        EXPECT_NEAR(place.scale, c.scale, 0.001f);
        // Rebuilds the final rectangle: the shift moves the centre and the scale shrinks the
        // window evenly around it. Any change to how PlaceClear pairs the two has to be mirrored
        // here.
        const engine::Vec2 centre = (c.window.min + c.window.max) * 0.5f + place.shift;
        const engine::Vec2 half = (c.window.max - c.window.min) * 0.5f * place.scale;
        const PixelRect at{centre - half, centre + half};
        EXPECT_GE(at.min.x, kept.min.x - 0.5f);
        EXPECT_LE(at.max.x, kept.max.x + 0.5f);
        // Only a shrunken window promises to be clear of the panels; at full size it may still lie
        // under one, as in the last case. Being apart on one axis is enough, and touching edges
        // count as clear.
        if (c.scale < 1)
            for (const PixelRect& panel : c.panels)
                EXPECT_TRUE(at.min.x >= panel.max.x || at.max.x <= panel.min.x || at.min.y >= panel.max.y ||
                            at.max.y <= panel.min.y);
    }
}

// The room the window may take is the field less the button columns at its sides; a panel in the middle or out of
// the field's height leaves it be.
TEST(WorldPromoWindowPlacement, TheRoomIsTheFieldBetweenTheSideColumns) {
    using engine::PixelRect;
    const PixelRect kept{{10, 384}, {530, 740}};
    const PixelRect right{{460, 300}, {530, 900}};
    const PixelRect left{{10, 500}, {90, 700}};
    const PixelRect middle{{200, 450}, {340, 520}};
    const PixelRect top{{10, 760}, {160, 900}};
    // The right column pulls the far side in from 530 to 460 and the left one pushes the near side
    // from 10 to 90. The middle panel touches neither side, and the top one starts at 760, above
    // the field's 740, so neither changes the room. The height stays as it was.
    const PixelRect room = engine::LabelKeepOut::RoomBetweenColumns(kept, {right, left, middle, top}, 540);
    EXPECT_FLOAT_EQ(room.min.x, 90);
    EXPECT_FLOAT_EQ(room.max.x, 460);
    EXPECT_FLOAT_EQ(room.min.y, 384);
    EXPECT_FLOAT_EQ(room.max.y, 740);
}

} // namespace

/*
 * Checks the layout of the window that shows merged or won pieces, for four contents at two screen
 * heights. Each case builds a canvas, puts the window template under it, registers it, adds the
 * pieces to the inventory and opens the window through its static call. After enough frames for
 * the layout to settle, the test gathers the visible parts and compares their rectangles with the
 * panel, the screen, each other and the glow. The rectangles are in canvas space with y growing
 * upwards, so min.y is a bottom edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Support.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/data/StaticIds.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/merge/RewardItemsWindow.h"
#include "game/ui/windows/WindowManager.h"

namespace {

using game::InventoryManager;
using game::RewardItemsWindow;
using game::WindowManager;
using game::WindowType;

// Tolerance in canvas units, so that rounding at a shared edge does not count as an overlap or an
// overhang.
constexpr float kSlack = 0.5f;
constexpr int kBrakemanHat = 80;

struct Case {
    const char* name;
    std::vector<int> definitions;
    int goldBack;
    // Read only when several pieces are shown; the cases with one piece never use it.
    int rowsShown;
};

class RewardItemsWindowTest : public test::EngineTest, public testing::WithParamInterface<std::tuple<Case, int>> {
protected:
    // The window manager and the inventory are static, so they are reset on both sides of each
    // case.
    void SetUp() override {
        EngineTest::SetUp();
        WindowManager::Reset();
        InventoryManager::ResetForTests();
        InventoryManager::Initialization();
    }
    void TearDown() override {
        WindowManager::Reset();
        InventoryManager::ResetForTests();
        EngineTest::TearDown();
    }
};

engine::UiRect RectOf(const engine::Object& object) { return object.Get<engine::RectTransform>()->CanvasRect(); }

// True only when the rectangles overlap by more than kSlack on both axes. If a ends at x = 100 and
// b starts at 99.6, then 99.6 + 0.5 is past 100 and they count as merely touching; with b starting
// at 99 they overlap on x.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

// The window as a player sees it after a merge or a wheel roll: a lone piece large in the middle of the glow with
// its name and rarity, several in as many rows as they fill, the refund under them, and a panel that ends where its
// content does, on screen at every phone height.
TEST_P(RewardItemsWindowTest, ThePanelFitsWhatItShowsAndTheGlowLiesBehindIt) {
    const auto& [c, height] = GetParam();
    engine::Draw2D::SetScreenSize({1080, height});
    engine::Canvas::SetSafeArea(std::nullopt);
    engine::Object& canvasObject = engine::Object::Create("Interface");
    canvasObject.Add<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.Add<engine::Canvas>();
    canvas.referenceResolution = {1080, 1920};
    canvas.matchWidthOrHeight = 0;
    // The window goes under the canvas so that its rectangles are resolved against this screen
    // size.
    engine::Object& root = engine::Templates::Instantiate("Windows/RewardItemsWindow", &canvasObject);
    auto& window = *root.Get<RewardItemsWindow>();
    // Registration has to come before OpenWindowData, which is static and is given no window.
    WindowManager::Register(WindowType::RewardItemsWindow, window);
    test::Frames(1);

    std::vector<game::MergedData> merged;
    for (int definition : c.definitions) {
        const int uniqueId = InventoryManager::GenerateUniqueItemId();
        InventoryManager::Add(uniqueId, definition, 2);
        merged.push_back({definition, 2, uniqueId, {}, {}});
    }
    // The whole refund rides on the first entry, so the window has to find it there even when
    // several pieces are shown.
    if (c.goldBack) merged.front().RefaundCostData = game::CostData({{game::StaticIds::Gold, c.goldBack}});
    RewardItemsWindow::OpenWindowData(merged);
    // Positions are read only after these frames, once the layout has had time to settle.
    test::Frames(60);

    const bool single = c.definitions.size() == 1;
    // Stops the test here if the template lacks this view, because the lines below dereference it.
    ASSERT_NE(root.Find("Panel/Featured"), nullptr) << "no view for a lone piece";
    engine::Object& panel = *root.Find("Panel");
    engine::Object& featured = *root.Find("Panel/Featured");
    engine::Object& list = *root.Find("Panel/List");
    ASSERT_EQ(featured.ActiveInHierarchy(), single);
    ASSERT_EQ(list.ActiveInHierarchy(), !single);

    // What the panel holds, top to bottom: the lone piece's picture, name and badge, or the grid; then the refund.
    std::vector<const engine::Object*> parts;
    if (single) {
        for (const char* path : {"Panel/Featured/Item", "Panel/Featured/Name", "Panel/Featured/Rarity"})
            parts.push_back(root.Find(path));
        EXPECT_EQ(root.Find("Panel/Featured/Name")->Get<engine::Text>()->text, game::NameOf(c.definitions.front()));
        // The piece was added at level 2 and is shown as 3: the label counts from one.
        EXPECT_EQ(root.Find("Panel/Featured/Item/Level")->Get<engine::Text>()->text, "lv.3");
        EXPECT_EQ(root.Find("Panel/Featured/Rarity/Label")->Get<engine::Text>()->text,
                  game::RarityName(game::RarityOf(c.definitions.front())));
    } else {
        parts.push_back(&list);
        // The grid is cut to whole rows: five pieces take two, while thirteen show three and leave
        // the rest to scrolling.
        EXPECT_FLOAT_EQ(RectOf(list).Size().y, window.content->RowHeight() * static_cast<float>(c.rowsShown));
        // Twelve pieces still fit without scrolling; the thirteenth turns the elastic drag on.
        EXPECT_EQ(list.Get<engine::ScrollView>()->elastic, c.definitions.size() > 12);
    }
    engine::Object& refund = *root.Find("Panel/Refund");
    EXPECT_EQ(refund.ActiveInHierarchy(), c.goldBack > 0);
    // The gold itself is measured and not its parent, which may be larger than what the player
    // sees.
    if (c.goldBack) parts.push_back(root.Find("Panel/Refund/Gold"));

    const engine::UiRect box = RectOf(panel);
    const engine::Vec2 screen = canvas.Size();
    EXPECT_GE(box.min.y, -kSlack);
    EXPECT_LE(box.max.y, screen.y + kSlack);
    // Starts at the panel's top edge and drops to the lowest bottom edge among the parts.
    float lowest = box.max.y;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::UiRect rect = RectOf(*parts[i]);
        EXPECT_GE(rect.min.x, box.min.x - kSlack) << parts[i]->Name();
        EXPECT_LE(rect.max.x, box.max.x + kSlack) << parts[i]->Name();
        EXPECT_GE(rect.min.y, box.min.y - kSlack) << parts[i]->Name() << " hangs below the panel";
        lowest = std::min(lowest, rect.min.y);
        // Starting at i + 1 compares each pair once and never a part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(rect, RectOf(*parts[j]))) << parts[i]->Name() << " covers " << parts[j]->Name();
    }
    // The parts must not hang below the panel, and this sets the opposite limit: the gap under the
    // lowest one may not exceed kFootSpace.
    EXPECT_LE(lowest - box.min.y, RewardItemsWindow::kFootSpace + kSlack)
        << "the panel runs on empty below its content";

    // The glow turns about the piece's picture, or the middle of the grid.
    const engine::UiRect glow = RectOf(*root.Find("Panel/Glow"));
    // Centres are compared and not edges, since the glow may be of a different size from what it
    // surrounds.
    const engine::UiRect heart = RectOf(single ? *root.Find("Panel/Featured/Item") : list);
    EXPECT_NEAR((glow.min.y + glow.max.y) / 2, (heart.min.y + heart.max.y) / 2, 1.0f);
    EXPECT_NEAR((glow.min.x + glow.max.x) / 2, (heart.min.x + heart.max.x) / 2, 1.0f);
}

const Case kCases[] = {
    {"OnePiece", {kBrakemanHat}, 0, 1},
    {"OnePieceWithGold", {kBrakemanHat}, 800, 1},
    {"FiveAfterMergeAll", {2, 80, 70, 3810, 3811}, 350, 2},
    {"ThirteenScroll", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0, 3},
};

// Four contents at two heights make eight tests, named like OnePiece_1920 so that a failure tells
// both values.
INSTANTIATE_TEST_SUITE_P(Layouts, RewardItemsWindowTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(1920, 2520)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace

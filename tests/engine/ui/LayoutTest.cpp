/*
 * Checks the rectangles that anchors, layout groups and content fitting produce, mostly in canvas
 * units with the origin at the bottom left of a 1080 by 1920 canvas. Tests build small trees with
 * Element, call Ui::UpdateLayout where a layout component has to place or size something, and
 * compare the result with coordinates worked out by hand. Rectangles that depend on anchors alone
 * are read without a layout call. After a change to a child or a setting, the layout must be
 * updated again before reading.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using engine::UiRect;
using engine::Vec2;

class LayoutTest : public test::UiTest {};

// Allows a hundredth of a unit, since the corners come out of float sums and products.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

TEST_F(LayoutTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect expected;
    };
    const Case cases[] = {
        // Centred, fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 910}, {640, 1010}}},
        // Top-right corner, pivot at its own top right, pulled in by 20.
        {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {{960, 1850}, {1060, 1900}}},
        // Stretched across with 30 free on each side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60}, {{30, 30}, {1050, 1890}}},
        // A bottom bar: full width, 200 high, pivot at its bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {{0, 0}, {1080, 200}}},
        // Anchored at the left edge's middle with the pivot at the left.
        {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {300, 120}, {{10, 900}, {310, 1020}}},
    };
    // The pivot lands at the anchor plus the position, and the size is the anchored span plus
    // sizeDelta. In the second case the pivot is at (1080 - 20, 1920 - 20) = (1060, 1900), and 100
    // by 50 from its top right starts at (960, 1850). In the stretched case the width is 1080 - 60
    // = 1020.
    for (const Case& c : cases) {
        auto& rect = Element(*canvas, "e", {0, 0}, {0, 0}, {0, 0});
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.CanvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndItsScale) {
    auto& panel = Element(*canvas, "panel", {0.5f, 0.5f}, {100, 0}, {400, 400});
    auto& corner = Element(panel.GetObject(), "corner", {1, 1}, {0, 0}, {50, 50});
    // The panel spans 440..840 by 760..1160. The child is centred on its top-right corner (840,
    // 1160), so it reaches 25 to each side.
    ExpectRect(corner.CanvasRect(), {{815, 1135}, {865, 1185}});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // Scaling about the panel's centre (640, 960) doubles the child's offset and size.
    ExpectRect(corner.CanvasRect(), {{990, 1310}, {1090, 1410}});
}

TEST_F(LayoutTest, TheCanvasScalesToTheScreenAndTallScreensGainHeight) {
    struct Case {
        engine::IVec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}},   // 9:16 at half size
        {{1080, 1920}, 1.0f, {1080, 1920}}, // 9:16
        {{1080, 2520}, 1.0f, {1080, 2520}}, // 9:21: the same width, more height
        {{540, 1260}, 0.5f, {1080, 2520}},
    };
    auto& top = Element(*canvas, "top bar", {0.5f, 1}, {0, -100}, {1080, 200});
    auto& bottom = Element(*canvas, "bottom bar", {0.5f, 0}, {0, 100}, {1080, 200});
    // The width sets the scale: 540 / 1080 = 0.5, and a screen 1260 high is then 1260 / 0.5 = 2520
    // units. The same two bars are kept through all the sizes, so they must follow each change of
    // screen.
    for (const Case& c : cases) {
        engine::Draw2D::SetScreenSize(c.screen);
        const auto& scaler = *canvas->Get<engine::Canvas>();
        EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(scaler.Size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(scaler.Size().y, c.canvasSize.y, 0.01f);
        // Bars pinned to the edges stay on screen whole and never overlap.
        const engine::PixelRect t = top.ScreenRect(), b = bottom.ScreenRect();
        EXPECT_NEAR(t.max.y, static_cast<float>(c.screen.y), 0.01f);
        EXPECT_NEAR(b.min.y, 0, 0.01f);
        EXPECT_NEAR(t.max.x - t.min.x, static_cast<float>(c.screen.x), 0.01f);
        EXPECT_LT(b.max.y, t.min.y);
    }
}

TEST_F(LayoutTest, SafeAreaKeepsItsChildrenOutOfTheNotch) {
    engine::Draw2D::SetScreenSize({1080, 2520});
    // Given in pixels. At a width of 1080 the scale is 1, so the same numbers serve as canvas
    // units below.
    engine::Canvas::SetSafeArea(engine::PixelRect{{0, 60}, {1080, 2400}});
    auto& safe = Element(*canvas, "safe", {0, 0}, {0, 0}, {0, 0}, false);
    safe.GetObject().Add<engine::SafeArea>();
    auto& header = Element(safe.GetObject(), "header", {0.5f, 1}, {0, -50}, {600, 100});
    engine::Ui::UpdateLayout();
    ExpectRect(safe.CanvasRect(), {{0, 60}, {1080, 2400}});
    // Hung from the top of the area at 2400 and not from the screen's 2520: the centre is 50 lower
    // at 2350, with 50 above and below.
    ExpectRect(header.CanvasRect(), {{240, 2300}, {840, 2400}});
}

TEST_F(LayoutTest, RowsAndColumnsSkipInactiveChildrenAndAlign) {
    auto& row = Element(*canvas, "row", {0.5f, 0.5f}, {0, 0}, {1000, 200}, false);
    auto& layout = row.GetObject().Add<engine::HorizontalLayout>();
    layout.spacing = {20, 0};
    layout.paddingLeft = 10;
    layout.childAlignment = engine::UiAlignment::MiddleLeft;
    auto& a = Element(row.GetObject(), "a", {0, 0}, {0, 0}, {100, 100});
    auto& hidden = Element(row.GetObject(), "hidden", {0, 0}, {0, 0}, {100, 100});
    auto& b = Element(row.GetObject(), "b", {0, 0}, {0, 0}, {200, 50});
    hidden.GetObject().SetActive(false);
    engine::Ui::UpdateLayout();
    // The row spans x 40..1040 and y 860..1060.
    ExpectRect(a.CanvasRect(), {{50, 910}, {150, 1010}});
    // Starts at 150 + 20, directly after the first child, so the hidden one takes neither width
    // nor a gap.
    ExpectRect(b.CanvasRect(), {{170, 935}, {370, 985}});
    // Padding, the two visible widths and one gap; the height is that of the tallest visible
    // child.
    EXPECT_EQ(layout.PreferredSize(), Vec2(10 + 100 + 20 + 200, 100));

    hidden.GetObject().SetActive(true);
    layout.childAlignment = engine::UiAlignment::UpperRight;
    engine::Ui::UpdateLayout();
    // Aligned to the right, the last child ends at the row's edge 1040 and the others stack
    // leftwards from it. The child shown again ends at 840 - 20 = 820.
    ExpectRect(b.CanvasRect(), {{840, 1010}, {1040, 1060}});
    ExpectRect(hidden.CanvasRect(), {{720, 960}, {820, 1060}});

    auto& column = Element(*canvas, "column", {0.5f, 0.5f}, {0, 0}, {300, 900}, false);
    auto& vertical = column.GetObject().Add<engine::VerticalLayout>();
    vertical.controlChildWidth = true;
    // The gap between rows is the first component, although the column runs vertically.
    vertical.spacing = {10, 0};
    vertical.paddingTop = 5;
    auto& first = Element(column.GetObject(), "first", {0, 0}, {0, 0}, {10, 100});
    auto& second = Element(column.GetObject(), "second", {0, 0}, {0, 0}, {10, 60});
    engine::Ui::UpdateLayout();
    // The column's top is 960 + 450 = 1410, less 5 of padding. The width grows from 10 to the
    // column's 300, while the height of 100 is kept because only the width is controlled.
    ExpectRect(first.CanvasRect(), {{390, 1305}, {690, 1405}});
    ExpectRect(second.CanvasRect(), {{390, 1235}, {690, 1295}});
}

TEST_F(LayoutTest, GridFillsRowsByWidthOrByColumnCount) {
    auto& grid = Element(*canvas, "grid", {0, 1}, {0, 0}, {0, 0}, false);
    grid.pivot = {0, 1};
    grid.sizeDelta = {350, 400};
    auto& cells = grid.GetObject().Add<engine::GridLayout>();
    cells.cellSize = {100, 100};
    cells.spacing = {10, 20};
    std::vector<engine::RectTransform*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&Element(grid.GetObject(), "cell", {0, 0}, {0, 0}, {1, 1}));
    items[1]->GetObject().SetActive(false);
    engine::Ui::UpdateLayout();
    // 350 wide fits three cells of 100 with 10 between; the inactive one takes no cell.
    ExpectRect(items[0]->CanvasRect(), {{0, 1820}, {100, 1920}});
    ExpectRect(items[2]->CanvasRect(), {{110, 1820}, {210, 1920}});
    // With the second item inactive, the fifth is the fourth visible one and opens the second row,
    // whose top is 1920 - 100 - 20 = 1800.
    ExpectRect(items[4]->CanvasRect(), {{0, 1700}, {100, 1800}});
    cells.columns = 1;
    engine::Ui::UpdateLayout();
    // In a single column it is still the fourth visible cell, so its top is 1920 - 3 * 120 = 1560.
    ExpectRect(items[4]->CanvasRect(), {{0, 1460}, {100, 1560}});
    EXPECT_EQ(cells.PreferredSize(), Vec2(100, 4 * 100 + 3 * 20));
}

TEST_F(LayoutTest, FitToContentGrowsWithItsLayoutAndItsText) {
    auto& list = Element(*canvas, "list", {0.5f, 1}, {0, 0}, {400, 10}, false);
    list.pivot = {0.5f, 1};
    list.GetObject().Add<engine::VerticalLayout>().spacing = {10, 0};
    list.GetObject().Add<engine::FitToContent>();
    for (int i = 0; i < 3; ++i) Element(list.GetObject(), "row", {0, 0}, {0, 0}, {400, 120});
    engine::Ui::UpdateLayout();
    EXPECT_FLOAT_EQ(list.Size().y, 3 * 120 + 2 * 10);
    // Dropping a row must take its gap with it, so the height falls from 380 to 250 and not to
    // 260.
    list.GetObject().Child(2)->SetActive(false);
    engine::Ui::UpdateLayout();
    EXPECT_FLOAT_EQ(list.Size().y, 2 * 120 + 10);

    // A label that fits its text horizontally is as wide as the text, margins included.
    auto& label = Element(*canvas, "label", {0.5f, 0.5f}, {0, 0}, {10, 80}, false);
    auto& text = label.GetObject().Add<engine::Text>();
    text.text = "Hello";
    text.marginLeft = text.marginRight = 12;
    auto& fit = label.GetObject().Add<engine::FitToContent>();
    fit.horizontal = true;
    // With vertical fitting off, the authored height of 80 must survive, as the last check
    // confirms.
    fit.vertical = false;
    engine::Ui::UpdateLayout();
    EXPECT_NEAR(label.Size().x, text.PreferredSize().x, 0.01f);
    // The margins alone give 24; the rest shows that the word itself was measured.
    EXPECT_GT(label.Size().x, 24 + 100);
    EXPECT_FLOAT_EQ(label.Size().y, 80);
}

TEST_F(LayoutTest, AColumnOfWrappedTextsSettlesInOnePass) {
    // The column sets each label's width; the label's height follows from wrapping at that width, and the
    // column's own height from the labels'. All of it must hold after a single layout.
    auto& column = Element(*canvas, "column", {0.5f, 1}, {0, 0}, {500, 10}, false);
    column.pivot = {0.5f, 1};
    auto& layout = column.GetObject().Add<engine::VerticalLayout>();
    layout.controlChildWidth = true;
    column.GetObject().Add<engine::FitToContent>();
    // Starts far wider than the column, so a height measured before the column sets the width
    // would be that of too few lines.
    auto& label = Element(column.GetObject(), "label", {0, 0}, {0, 0}, {2000, 10}, false);
    auto& text = label.GetObject().Add<engine::Text>();
    text.text = "Привіт, чарівнику! Потяг уже чекає на станції.";
    label.GetObject().Add<engine::FitToContent>();
    engine::Ui::UpdateLayout();
    EXPECT_FLOAT_EQ(label.Size().x, 500);
    EXPECT_NEAR(label.Size().y, text.PreferredSize(500).y, 0.01f);
    // Guards the test itself: a text that fitted on one line would not show that height follows
    // wrapping.
    EXPECT_GT(text.Lay().lines.size(), 1u);
    EXPECT_NEAR(column.Size().y, label.Size().y, 0.01f);
}

TEST_F(LayoutTest, LookupsKeptAtHandFollowTheComponentsOfTheirObject) {
    // The interface reads these parts through slots its objects keep; they must answer as a search would: the first
    // of the kind, nothing for a derived type that is not there, and the next one once the first is removed.
    engine::Object& object = Element(*canvas, "panel", {0.5f, 0.5f}, {0, 0}, {200, 200}).GetObject();
    // Element has already put an Image on the object, which makes it the first Graphic, ahead of
    // the text added next.
    auto& first = *object.Get<engine::Image>();
    auto& label = object.Add<engine::Text>();
    auto& row = object.Add<engine::HorizontalLayout>();
    EXPECT_EQ(object.Get<engine::Graphic>(), &first);
    EXPECT_EQ(object.Get<engine::Text>(), &label);
    EXPECT_EQ(object.Get<engine::LayoutGroup>(), &row);
    EXPECT_EQ(object.Get<engine::HorizontalLayout>(), &row);
    // Asked while a horizontal layout is held as the LayoutGroup: a lookup by base type must not
    // answer for another derived type.
    EXPECT_EQ(object.Get<engine::VerticalLayout>(), nullptr);
    EXPECT_EQ(object.Get<engine::FitToContent>(), nullptr);
    EXPECT_EQ(label.Get<engine::RectTransform>(), object.Get<engine::RectTransform>());

    engine::Component::DestroyImmediate(first);
    engine::Component::DestroyImmediate(row);
    // The text is a Graphic too and is next in line once the image is gone.
    EXPECT_EQ(object.Get<engine::Graphic>(), &label);
    EXPECT_EQ(object.Get<engine::LayoutGroup>(), nullptr);
    // Added after a lookup found nothing, so that empty answer must not be kept.
    auto& column = object.Add<engine::VerticalLayout>();
    EXPECT_EQ(object.Get<engine::LayoutGroup>(), &column);
}

} // namespace

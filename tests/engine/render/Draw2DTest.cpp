#include "engine/render/Draw2D.h"

#include <vector>

#include "Support.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"

namespace {

TEST(Draw2D, UpdatesWithNoRendererKeepOneCopyOfTheTexture) {
    // Textures an earlier test made and nobody drew wait in the same queue.
    engine::Draw2D::TakePendingTextures();
    std::vector<std::uint8_t> blank(4 * 4 * 4, 0);
    const engine::TextureId atlas = engine::Draw2D::CreateTexture(4, 4, blank);
    const std::vector<std::uint8_t> red{255, 0, 0, 255, 255, 0, 0, 255};
    for (int i = 0; i < 100; ++i) engine::Draw2D::UpdateTexture(atlas, 1, 2, 2, 1, red);
    const auto pending = engine::Draw2D::TakePendingTextures();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(pending[0].isUpdate);
    const auto& pixels = pending[0].pixels;
    EXPECT_EQ(pixels[(2 * 4 + 1) * 4], 255);
    EXPECT_EQ(pixels[(2 * 4 + 2) * 4 + 3], 255);
    EXPECT_EQ(pixels[(2 * 4 + 3) * 4], 0);
    EXPECT_EQ(pixels[(1 * 4 + 1) * 4], 0);

    // Once uploaded, changes travel on their own; one that does not fit is passed on for the renderer to refuse.
    engine::Draw2D::UpdateTexture(atlas, 0, 0, 2, 1, red);
    engine::Draw2D::UpdateTexture(atlas, 3, 3, 2, 1, red);
    EXPECT_EQ(engine::Draw2D::TakePendingTextures().size(), 2u);
}

TEST(Draw2D, SharedPixelsAreHeldOnceAndReadAsTheyStandWhenTaken) {
    engine::Draw2D::TakePendingTextures();
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(4 * 4 * 4, 0);
    const engine::TextureId atlas = engine::Draw2D::CreateSharedTexture(4, 4, pixels);
    (*pixels)[(2 * 4 + 1) * 4] = 255;
    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    for (int i = 0; i < 10; ++i) engine::Draw2D::UpdateTexture(atlas, 1, 2, 1, 1, red);
    const auto pending = engine::Draw2D::TakePendingTextures();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_TRUE(pending[0].pixels.empty());
    ASSERT_EQ(pending[0].Pixels().size(), pixels->size());
    EXPECT_EQ(pending[0].Pixels()[(2 * 4 + 1) * 4], 255);

    // Taken by a renderer, the texture hears of changes as any other does.
    engine::Draw2D::UpdateTexture(atlas, 1, 2, 1, 1, red);
    EXPECT_EQ(engine::Draw2D::TakePendingTextures().size(), 1u);
}

// A phone game stays portrait: a window wider than 9:16 plays in its middle, as tall as the window, with bars
// at the sides; an upright window of any height is played whole.
TEST(Draw2D, ALandscapeWindowPlaysInAPortraitMiddle) {
    struct Case {
        engine::IVec2 window, screen, origin;
    };
    for (const Case& c : {Case{{540, 960}, {540, 960}, {0, 0}}, Case{{540, 1260}, {540, 1260}, {0, 0}},
                          Case{{960, 540}, {304, 540}, {328, 0}}, Case{{1920, 1080}, {608, 1080}, {656, 0}},
                          Case{{600, 960}, {540, 960}, {30, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        engine::Draw2D::SetScreenSize(c.window);
        EXPECT_EQ(engine::Draw2D::ScreenSize(), c.screen);
        EXPECT_EQ(engine::Draw2D::ScreenOrigin(), c.origin);
        EXPECT_EQ(engine::Draw2D::WindowSize(), c.window);
    }
    engine::Draw2D::SetScreenSize({540, 960});
}

// A label fades with the share of it under a panel, gone at a fifth, or off the screen, gone at a twentieth; each
// owner's panels are its own to replace.
TEST(LabelKeepOut, ALabelFadesWithTheShareOfItUnderAPanelOrOffTheScreen) {
    engine::Draw2D::SetScreenSize({540, 960});
    const engine::PixelRect label{{100, 100}, {200, 140}};
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 1);
    engine::LabelKeepOut::Set(1, {engine::PixelRect{{190, 0}, {400, 400}}});
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 0.5f);
    engine::LabelKeepOut::Set(2, {engine::PixelRect{{175, 0}, {500, 500}}});
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 0) << "a quarter of it is under the second";
    engine::LabelKeepOut::Set(2, {});
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 0.5f);
    engine::LabelKeepOut::Clear(1);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 1);
    EXPECT_NEAR(engine::LabelKeepOut::Alpha({{-2.5f, 100}, {97.5f, 140}}), 0.5f, 1e-5f)
        << "a fortieth of it off the left";
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({{-10, 100}, {90, 140}}), 0) << "a tenth of it off the left";
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({{465, 100}, {565, 140}}), 0) << "a quarter of it off the right";
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({{10, 10}, {10, 20}}), 1) << "an empty label is not hidden";
    // Beside a window at the edge: a little of it under the window and a little off the screen add up.
    engine::LabelKeepOut::Set(3, {engine::PixelRect{{0, 0}, {445, 960}}});
    EXPECT_NEAR(engine::LabelKeepOut::Alpha({{440, 100}, {541.25f, 140}}), 0.5f, 0.01f)
        << "a twentieth under the window, an eightieth off the right";
    engine::LabelKeepOut::Clear(3);
}

// The edge markers fade the labels under them, but nothing moves for them: they move for everything else.
TEST(LabelKeepOut, TheMarkersFadeLabelsAndMoveNothing) {
    engine::Draw2D::SetScreenSize({540, 960});
    engine::LabelKeepOut::Set(4, {engine::PixelRect{{190, 0}, {400, 400}}}, engine::KeepOutStay::Marker);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha({{100, 100}, {200, 140}}), 0.5f);
    EXPECT_TRUE(engine::LabelKeepOut::Areas().empty());
    EXPECT_TRUE(engine::LabelKeepOut::LastingAreas().empty());
    engine::LabelKeepOut::Clear(4);
}

// The hero stands at 400..600 across and 300..700 up. A label on him moves by the shortest way off him, and keeps
// the side it took while that stays about as short.
TEST(LabelKeepOut, ALabelOnAFigureMovesTheShortestWayOffIt) {
    const std::vector<engine::PixelRect> hero = {{{400, 300}, {600, 700}}};
    struct Case {
        const char* what;
        engine::PixelRect label;
        int side;
        engine::Vec2 way;
        int sideAfter;
    };
    const Case cases[] = {
        {"clear of him: stays", {{620, 480}, {700, 520}}, -1, {0, 0}, -1},
        {"on his hat: over it", {{450, 650}, {550, 690}}, -1, {0, 56}, 0},
        {"at his right side: to the right", {{580, 480}, {680, 520}}, 0, {26, 0}, 3},
        {"across his middle, having gone right: right again", {{450, 480}, {550, 520}}, 3, {156, 0}, 3},
        {"across his middle, having gone left: left again", {{450, 480}, {550, 520}}, 2, {-156, 0}, 2},
    };
    for (const Case& c : cases) {
        int side = c.side;
        const engine::Vec2 way = engine::LabelKeepOut::WayClear(c.label, hero, side);
        EXPECT_NEAR(way.x, c.way.x, 0.01f) << c.what;
        EXPECT_NEAR(way.y, c.way.y, 0.01f) << c.what;
        EXPECT_EQ(side, c.sideAfter) << c.what;
    }
}

// A price's icon and count move off the hero as one, by the way the whole label needs; his own labels stay.
class LabelWay : public test::EngineTest {};

TEST_F(LabelWay, AnIconMovesWithItsCountAndTheFiguresOwnLabelsStay) {
    engine::Object& price = engine::Object::Create("Price");
    engine::Object& icon = engine::Object::Create("Icon", &price);
    engine::Object& count = engine::Object::Create("Count", &price);
    engine::Object& hero = engine::Object::Create("Hero");
    engine::Object& health = engine::Object::Create("Health", &hero);
    engine::LabelKeepOut::SetFigures(7, {{{400, 300}, {600, 700}}}, &hero);
    // The icon on his shoulder, its count beside him: the whole label goes right, past the icon's edge.
    for (int frame = 0; frame < 2; ++frame) {
        engine::LabelKeepOut::Report(icon, {{560, 600}, {600, 640}});
        const engine::Vec2 way = engine::LabelKeepOut::MakeWay(count, {{600, 600}, {660, 640}});
        EXPECT_NEAR(way.x, 46, 0.01f);
        EXPECT_NEAR(way.y, 0, 0.01f);
        test::Frames(1);
    }
    EXPECT_NEAR(engine::LabelKeepOut::WayMade(icon).x, 46, 0.01f) << "the icon goes where its count went";
    EXPECT_EQ(engine::LabelKeepOut::MakeWay(health, {{450, 650}, {550, 690}}), engine::Vec2(0)) << "his own";
    engine::LabelKeepOut::ClearFigures(7);
    EXPECT_EQ(engine::LabelKeepOut::MakeWay(count, {{600, 600}, {660, 640}}), engine::Vec2(0)) << "nobody there";
    // A "+2" drawn over the world's canvases would lie on a line being said: it moves off the bubble, as off him;
    // an ordinary label fades under the bubble instead.
    engine::Object& gain = engine::Object::Create("Gain");
    engine::LabelKeepOut::Set(8, {{{300, 500}, {700, 620}}}, engine::KeepOutStay::Spoken, true);
    EXPECT_NEAR(engine::LabelKeepOut::MakeWay(gain, {{480, 590}, {540, 630}}, true).y, 36, 0.01f);
    EXPECT_EQ(engine::LabelKeepOut::MakeWay(count, {{480, 590}, {540, 630}}), engine::Vec2(0));
    engine::LabelKeepOut::Clear(8);
    engine::LabelKeepOut::ResetGroups();
}

// A count that stands over the world's canvases is drawn over a speech bubble, so the bubble does not fade it; the
// interface's own panels still do, and ordinary labels fade under both.
TEST(LabelKeepOut, ACountOverTheWorldsCanvasesFadesOnlyUnderTheScreensPanels) {
    engine::Draw2D::SetScreenSize({540, 960});
    const engine::PixelRect label{{100, 100}, {200, 140}};
    engine::LabelKeepOut::Set(1, {engine::PixelRect{{190, 0}, {400, 400}}}, engine::KeepOutStay::Spoken, true);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 0.5f) << "an ordinary label under the bubble";
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label, true), 1) << "the count over it";
    engine::LabelKeepOut::Set(2, {engine::PixelRect{{0, 0}, {110, 400}}}, engine::KeepOutStay::Passing);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label, true), 0.5f) << "a message on the screen";
    engine::LabelKeepOut::Clear(1);
    engine::LabelKeepOut::Clear(2);
}

// A label read whole stands in the room between the HUD's columns, in from the screen's edges and off the top
// band; one whose middle is off the screen belongs to something out of view and stays where it is, unless it
// tells of a moment.
TEST(LabelKeepOut, ALabelKeptWholeStandsBetweenTheColumnsWhileItsPointIsOnTheScreen) {
    engine::Draw2D::SetScreenSize({540, 960});
    const engine::PixelRect leftColumn{{10, 200}, {85, 730}};
    const engine::PixelRect rightColumn{{460, 300}, {530, 880}};
    const engine::PixelRect hearts{{330, 780}, {530, 870}};
    const engine::PixelRect topBand{{10, 880}, {470, 950}};
    engine::LabelKeepOut::Set(1, {leftColumn, rightColumn, topBand, hearts});
    engine::LabelKeepOut::Set(2, {engine::PixelRect{{0, 0}, {540, 960}}}, engine::KeepOutStay::Passing);
    struct Case {
        const char* what;
        engine::PixelRect label;
        engine::Vec2 way;
    };
    const Case cases[] = {
        {"clear already", {{200, 500}, {320, 540}}, {0, 0}},
        {"cut by the left edge, under the column", {{-40, 500}, {120, 540}}, {125, 0}},
        {"at the right edge beside the column", {{440, 500}, {540, 540}}, {-80, 0}},
        {"under the top band", {{200, 870}, {320, 910}}, {0, -30}},
        {"its middle off the screen", {{500, 500}, {600, 540}}, {0, 0}},
        {"wide, under the hearts: the room below them is wider", {{80, 600}, {420, 640}}, {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 way = engine::LabelKeepOut::IntoRoom(c.label);
        EXPECT_NEAR(way.x, c.way.x, 0.01f);
        EXPECT_NEAR(way.y, c.way.y, 0.01f);
    }
    // A land's name, told as it opens, comes in whole from off the screen too, and off the hero's hat.
    const engine::Vec2 named = engine::LabelKeepOut::IntoRoom({{430, 600}, {760, 640}}, true);
    EXPECT_NEAR(named.x, 130 - 430, 0.01f);
    EXPECT_NEAR(named.y, 0, 0.01f);
    engine::LabelKeepOut::SetFigures(3, {engine::PixelRect{{240, 450}, {300, 610}}});
    const engine::Vec2 offHat = engine::LabelKeepOut::IntoRoom({{430, 600}, {760, 640}}, true);
    EXPECT_NEAR(offHat.x, 130 - 430, 0.01f);
    EXPECT_NEAR(offHat.y, 10, 0.01f);
    engine::LabelKeepOut::ClearFigures(3);
    engine::LabelKeepOut::Clear(1);
    engine::LabelKeepOut::Clear(2);
}

} // namespace

#include "engine/render/Draw2D.h"
#include "Support.h"
#include "engine/render/LabelKeepOut.h"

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
}

// A count that stands over the world's canvases is drawn over a speech bubble, so the bubble does not fade it; the
// interface's own panels still do, and ordinary labels fade under both.
TEST(LabelKeepOut, ACountOverTheWorldsCanvasesFadesOnlyUnderTheScreensPanels) {
    engine::Draw2D::SetScreenSize({540, 960});
    const engine::PixelRect label{{100, 100}, {200, 140}};
    engine::LabelKeepOut::Set(1, {engine::PixelRect{{190, 0}, {400, 400}}}, true, true);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label), 0.5f) << "an ordinary label under the bubble";
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label, true), 1) << "the count over it";
    engine::LabelKeepOut::Set(2, {engine::PixelRect{{0, 0}, {110, 400}}}, true);
    EXPECT_FLOAT_EQ(engine::LabelKeepOut::Alpha(label, true), 0.5f) << "a message on the screen";
    engine::LabelKeepOut::Clear(1);
    engine::LabelKeepOut::Clear(2);
}

} // namespace

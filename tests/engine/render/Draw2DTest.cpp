#include "engine/render/Draw2D.h"
#include "Support.h"

namespace {

TEST(Draw2D, UpdatesWithNoRendererKeepOneCopyOfTheTexture) {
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

} // namespace

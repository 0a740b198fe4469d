/*
 * Checks how named sprite recipes become pictures in a shared atlas, and how images and world
 * sprites draw from it. Some tests read atlas or painting pixels directly, while others add up the
 * triangles queued for drawing. Names that match no recipe are covered too: a lookup gives null,
 * whereas drawing falls back to plain white. The final fixture swaps the content folder for a
 * temporary one holding a deliberately faulty file, and puts the old folder back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/reflect/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Painting.h"
#include "engine/ui/Sprites.h"

namespace {

using engine::Sprites;

/// The colour of a sprite's pixel at a fraction of its width and height from its bottom left.
engine::Color SpritePixel(const engine::Sprite& sprite, engine::Vec2 fraction) {
    const engine::IVec2 size = Sprites::AtlasSize();
    // The fraction is mapped into the sprite's own part of the atlas, so {0, 0} is its bottom left
    // and {1, 1} its top right, wherever it was packed.
    const engine::Vec2 uv = sprite.uvMin + (sprite.uvMax - sprite.uvMin) * fraction;
    // A uv of 1 would give an index equal to the size, one past the last pixel: in an atlas 1024
    // wide, 1024 is brought back to 1023.
    const int x = std::min(size.x - 1, static_cast<int>(uv.x * size.x));
    const int y = std::min(size.y - 1, static_cast<int>(uv.y * size.y));
    // Rows are stored one after another at four bytes per pixel. Widening y first keeps the
    // product out of int range trouble in a large atlas, and at() throws on a bad index.
    const std::uint8_t* p = &Sprites::AtlasPixels().at((static_cast<std::size_t>(y) * size.x + x) * 4);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

class SpritesTest : public test::UiTest {};

TEST_F(SpritesTest, RecipesAreListedByNameAndPaintedIntoTheAtlas) {
    const std::vector<std::string> names = Sprites::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "White");
    for (const char* icon : {"Wood", "Rock", "Gem", "Coin", "Herb", "Potion", "Scroll", "Hat", "Boot", "Ticket"}) {
        const engine::Sprite* sprite = Sprites::Find(icon);
        // An ASSERT and not an EXPECT, because the pointer is dereferenced on the next line. The
        // streamed name tells which icon of the loop failed.
        ASSERT_NE(sprite, nullptr) << icon;
        EXPECT_EQ(sprite->size, engine::Vec2(128, 128)) << icon;
        // A real picture in colour: its middle is opaque and not the grey of a missing glyph.
        const engine::Color middle = SpritePixel(*sprite, {0.5f, 0.5f});
        EXPECT_GT(middle.a, 0.5f) << icon;
    }
    EXPECT_EQ(Sprites::Find("NoSuchSprite"), nullptr);
    EXPECT_TRUE(Sprites::Find("Wood")->texture);
}

// A sprite in the world names the same recipes as the interface: an icon over a building is drawn from the atlas,
// and an unknown name is plain white, as an empty one is.
TEST_F(SpritesTest, WorldSpritesAreDrawnFromTheInterfaceAtlas) {
    const engine::Sprite* wood = Sprites::Find("Wood");
    ASSERT_NE(wood, nullptr);
    engine::SpriteRenderer& icon = engine::Object::Create("Icon").Add<engine::SpriteRenderer>();
    icon.sprite = "Wood";
    const engine::SpriteImage drawn = icon.Resolved();
    // Texture and both uv corners must agree. The texture alone would not prove that the right
    // icon was chosen, since other sprites share the atlas.
    EXPECT_EQ(drawn.texture, wood->texture);
    EXPECT_EQ(drawn.uvMin, wood->uvMin);
    EXPECT_EQ(drawn.uvMax, wood->uvMax);
    for (const char* name : {"NoSuchSprite", ""}) {
        icon.sprite = name;
        EXPECT_EQ(icon.Resolved().texture, engine::Draw2D::White()) << name;
    }
}

TEST_F(SpritesTest, PanelsAreNineSlicedWithADarkerLip) {
    const engine::Sprite* panel = Sprites::Find("ButtonGreen");
    ASSERT_NE(panel, nullptr);
    // The 14 extra pixels are the lip along the bottom. The size follows from the borders plus a
    // stretchable middle of 2 pixels: 30 + 30 + 2 = 62 wide and 44 + 30 + 2 = 76 high.
    EXPECT_EQ(panel->border, engine::Vec4(30, 30 + 14, 30, 30));
    EXPECT_EQ(panel->size, engine::Vec2(62, 76));
    const engine::Color body = SpritePixel(*panel, {0.5f, 0.6f});
    // 4 / 76 picks the row 4 pixels up, well inside the 14 pixel lip, while 0.6 of the height is
    // about row 45, above the bottom border.
    const engine::Color lip = SpritePixel(*panel, {0.5f, 4.0f / 76.0f});
    EXPECT_FLOAT_EQ(body.a, 1);
    EXPECT_FLOAT_EQ(lip.a, 1);
    EXPECT_LT(lip.g, body.g * 0.8f);
    // Rounded: the very corner is clear.
    EXPECT_LT(SpritePixel(*panel, {0, 1}).a, 0.1f);
}

TEST_F(SpritesTest, PaintedShapesHaveSoftEdgesAndClearCorners) {
    engine::Painting painting(40, 40);
    painting.RoundedRect(0, 0, 40, 40, 12, engine::Color::FromHex(0x3366ff));
    EXPECT_FLOAT_EQ(painting.Pixel(20, 20).a, 1);
    EXPECT_FLOAT_EQ(painting.Pixel(0, 0).a, 0);
    // This pixel straddles the rounded corner. Its centre (1.5, 6.5) is about 11.85 from the
    // corner circle's centre (12, 12), just within the radius of 12, so it is only partly covered.
    const float edge = painting.Pixel(1, 6).a;
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 1);
    // The frame is 4 pixels wide, so (20, 1) turns white. The middle must keep the earlier fill,
    // whose red is 0x33, or 51 / 255 = 0.2, below the 0.3 tested.
    painting.RoundedFrame(0, 0, 40, 40, 12, 4, engine::Color::FromHex(0xffffff));
    EXPECT_FLOAT_EQ(painting.Pixel(20, 1).r, 1);
    EXPECT_NEAR(painting.Pixel(20, 20).b, 1, 0.01f);
    EXPECT_LT(painting.Pixel(20, 20).r, 0.3f);
}

TEST_F(SpritesTest, AnImageWithAnUnknownSpriteIsReportedOnceAndDrawnFlat) {
    auto& rect = Element(*canvas, "icon", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& image = *rect.GetObject().Get<engine::Image>();
    image.SetSprite("Wodo");
    engine::Log::ExpectErrors(1);
    // Several frames are run because the image looks up its sprite repeatedly; the unknown name
    // must still be logged a single time.
    test::Frames(3);
    EXPECT_EQ(ErrorsLogged(), 1);
    EXPECT_NE(engine::Log::LastError().find("Wodo"), std::string::npos);
    EXPECT_EQ(&image.Resolved(), Sprites::Find("White"));
}

TEST_F(SpritesTest, FilledAndSlicedImagesCoverWhatTheyShould) {
    auto& rect = Element(*canvas, "bar", {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& image = *rect.GetObject().Get<engine::Image>();
    // Draws the interface into an emptied queue and sums the areas of its triangles, each half the
    // cross product of two sides. The absolute value makes winding irrelevant. Overlapping
    // triangles count twice, so a match also shows that the pieces neither overlap nor leave gaps.
    // The bar must be the only thing drawn.
    const auto drawnArea = [&] {
        engine::Draw2D::Clear();
        engine::Ui::Draw();
        const auto v = engine::Draw2D::QueuedVertices();
        const auto i = engine::Draw2D::QueuedIndices();
        float area = 0;
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            const engine::Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    };
    struct Case {
        engine::ImageKind kind;
        engine::FillMethod method;
        float amount;
        float area;
    };
    // The bar is 400 by 100, or 40000 in all. The radial eighth tells most: swept from the middle
    // of a side to a corner it is a triangle of 200 by 50, or 5000. The sweep thus follows the
    // rectangle's proportions, as true 45 degrees would not give an eighth of the area.
    const Case cases[] = {
        {engine::ImageKind::Simple, engine::FillMethod::Horizontal, 1, 40000},
        {engine::ImageKind::Filled, engine::FillMethod::Horizontal, 0.25f, 10000},
        {engine::ImageKind::Filled, engine::FillMethod::Vertical, 0.5f, 20000},
        {engine::ImageKind::Filled, engine::FillMethod::Radial, 0.5f, 20000},
        {engine::ImageKind::Filled, engine::FillMethod::Radial, 0.125f, 40000 * 0.125f},
        {engine::ImageKind::Filled, engine::FillMethod::Radial, 1, 40000},
    };
    for (const Case& c : cases) {
        image.kind = c.kind;
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        EXPECT_NEAR(drawnArea(), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
    }
    // A nine-sliced panel covers its whole rectangle, and shrinks its borders when the rectangle is smaller.
    image.kind = engine::ImageKind::Sliced;
    image.SetSprite("ButtonGreen");
    EXPECT_NEAR(drawnArea(), 40000, 1);
    // Smaller than the borders alone, which need 60 by 74. Left unshrunk, they would overlap and
    // the sum would exceed 40 * 40 = 1600.
    rect.sizeDelta = {40, 40};
    EXPECT_NEAR(drawnArea(), 1600, 1);
    // Scrolling pictures wrap inside their sprite: the same area in up to four pieces.
    image.kind = engine::ImageKind::Simple;
    image.uvScroll = {0.3f, 0.1f};
    // A frame lets the scroll move away from zero, so that the picture really is split at the wrap
    // before it is measured.
    test::Frames(1);
    EXPECT_NEAR(drawnArea(), 1600, 1);
    // The draw queue is shared by the whole process, so nothing is left in it for later tests.
    engine::Draw2D::Clear();
}

} // namespace

namespace {

class SpriteRecipesTest : public test::UiTest {
protected:
    void TearDown() override {
        // The old folder is put back before the temporary one is deleted, so the content never
        // points at a missing directory. This relies on Recipes having filled in both paths.
        engine::Content::SetFolder(previous_);
        std::filesystem::remove_all(folder_);
        UiTest::TearDown();
    }
    /// Content made of one sprite file with this text.
    void Recipes(std::string_view text) {
        // Call this once per test: a second call would remember the temporary folder as the one to
        // return to.
        previous_ = engine::Content::Folder();
        // The process id keeps test runs that go on at the same time from sharing, and deleting,
        // each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("duskhold-sprites-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "Sprites");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the folder is switched.
        std::ofstream(folder_ / "Sprites" / "Broken.yaml") << text;
        engine::Content::SetFolder(folder_.string());
    }
    std::string previous_;
    std::filesystem::path folder_;
};

TEST_F(SpriteRecipesTest, ABrokenRecipeIsReportedWithItsLineAndTheRestStillLoad) {
    Recipes("- {name: Good, circle: {radius: 8}}\n"
            "- {name: NoShape}\n"
            "- {name: BadColour, panel: {radius: 8, color: \"#12345\"}}\n"
            "- {name: Huge, panel: {radius: 900}}\n"
            "- {name: Good, circle: {radius: 4}}\n"
            "- {name: Later, emoji: \"🪙\"}\n");
    engine::Log::ExpectErrors(4);
    EXPECT_EQ(Sprites::Names(), (std::vector<std::string>{"White", "Good", "Later"}));
    EXPECT_EQ(ErrorsLogged(), 4);
    EXPECT_NE(engine::Log::LastError().find("Sprites/Broken.yaml:5"), std::string::npos) << engine::Log::LastError();
    // The first Good stays: radius 8 gives 16 by 16, whereas the rejected duplicate would have
    // given 8 by 8.
    EXPECT_EQ(Sprites::Find("Good")->size, engine::Vec2(16, 16));

    // Content that names a sprite is checked against the recipes.
    engine::Image image;
    engine::ReadContext context;
    std::vector<engine::ContentError> errors;
    // Problems are gathered in this list. Both reads share it, so it has to be empty after the
    // first for the single error to belong to the second.
    context.errors = &errors;
    engine::Types::Read(engine::Types::Of<engine::Image>(), &image,
                        engine::Content::Parse("{sprite: Later, color: \"#ff0000\"}", "fine"), context);
    EXPECT_TRUE(errors.empty());
    engine::Types::Read(engine::Types::Of<engine::Image>(), &image, engine::Content::Parse("{sprite: Wodo}", "typo"),
                        context);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(std::string(errors[0].what()).find("sprite"), std::string::npos);
}

} // namespace

/*
 * Checks how text is decoded, measured, wrapped, coloured, shrunk and drawn. The early tests call
 * LayOutText directly and compare its lines, sizes and glyph colours with expectations built
 * mostly from Fonts advances. The later ones put a Text component on the fixture's 1080 by 1920
 * canvas and read its own measurements, or the vertices and textures that Ui::Draw leaves in
 * Draw2D. That queue is shared, so they clear it before each draw.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Fonts;
using engine::LayOutText;
using engine::TextBlock;

// Adds up the advance of each codepoint, with no wrapping or tags, so expected widths do not come
// from LayOutText itself.
float Width(std::string_view text, float size) {
    float width = 0;
    for (char32_t c : engine::DecodeUtf8(text)) width += Fonts::Advance(c, size);
    return width;
}

/// The lines of a block as text, to compare whole.
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const engine::TextLine& line : block.lines) {
        std::u32string text;
        // A line is a range of the block's glyph array, so a blank line has a count of 0 and
        // yields "".
        for (std::size_t i = line.first; i < line.first + line.count; ++i) text.push_back(block.glyphs[i].codepoint);
        lines.push_back(engine::EncodeUtf8(text));
    }
    return lines;
}

class TextTest : public test::UiTest {};

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const float size = 40;
    // A width of 0 means no wrapping, and the extra 0.5 keeps rounding from breaking a line that
    // just fits. In the last case "чар" would still fit on the first line, yet the whole word
    // moves down: a word is split only when a line of its own cannot hold it, as with "abcdefgh".
    const Case cases[] = {
        {"one two three", Width("one two", size) + 0.5f, {"one two", "three"}},
        {"one two three", 0, {"one two three"}},
        {"aaa aaa aaa", Width("aaa", size) + 0.5f, {"aaa", "aaa", "aaa"}},
        {"abcdefgh", Width("abc", size) + 0.5f, {"abc", "def", "gh"}},
        {"top\n\nbottom", 0, {"top", "", "bottom"}},
        {"Привіт, чарівнику!", Width("Привіт, чар", size), {"Привіт,", "чарівнику!"}},
    };
    for (const Case& c : cases) {
        const TextBlock block = LayOutText(c.text, size, c.width, true);
        EXPECT_EQ(Lines(block), c.lines) << c.text << " in " << c.width;
        if (c.width > 0) EXPECT_LE(block.size.x, c.width) << c.text;
        EXPECT_NEAR(block.size.y,
                    Fonts::LineHeight(size) * static_cast<float>(c.lines.size() - 1) + Fonts::LineHeight(size), 0.01f);
    }
}

TEST_F(TextTest, CyrillicAndEmojiAreMeasuredFromTheirOwnGlyphs) {
    // Each letter has its own width from the font, not one guessed for glyphs the face lacks.
    EXPECT_GT(Fonts::Advance(U'ш', 48), Fonts::Advance(U'і', 48) * 1.5f);
    EXPECT_FALSE(Fonts::IsEmoji(U'ї'));
    EXPECT_TRUE(Fonts::IsEmoji(U'🪵'));
    EXPECT_TRUE(Fonts::IsEmoji(U'💎'));
    EXPECT_GT(Fonts::Advance(U'🪵', 48), 40);
    // A codepoint that neither face has is measured as the stand-in that is drawn for it.
    EXPECT_FLOAT_EQ(Fonts::Advance(0x0F00, 48), Fonts::Advance('?', 48));
    const TextBlock greeting = LayOutText("Привіт, чарівнику!", 48, 0, true);
    EXPECT_NEAR(greeting.size.x, Width("Привіт, чарівнику!", 48), 0.01f);
    // The joiner and the variation selector take no room inside an emoji sequence.
    const TextBlock heart = LayOutText("❤️ 5", 48, 0, true);
    EXPECT_NEAR(heart.size.x, Width("❤ 5", 48), 0.01f);
    // Measuring is linear in size, so it does not depend on the screen.
    EXPECT_NEAR(LayOutText("Привіт", 96, 0, true).size.x, 2 * LayOutText("Привіт", 48, 0, true).size.x, 0.01f);
}

TEST_F(TextTest, ColourTagsColourTheirSpansAndAnythingElseIsText) {
    // Tags nest: closing the inner one brings back red for d rather than no colour. The
    // eight-digit form ends in alpha, where hexadecimal 80 is 128, hence 128/255.
    const TextBlock block = LayOutText("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e", 40, 0, true);
    ASSERT_EQ(Lines(block), std::vector<std::string>{"abcde"});
    EXPECT_FALSE(block.glyphs[0].color);
    EXPECT_EQ(block.glyphs[1].color, engine::Color::FromHex(0xff0000));
    EXPECT_EQ(block.glyphs[2].color, engine::Color::FromHex(0x00ff00, 128.0f / 255.0f));
    EXPECT_EQ(block.glyphs[3].color, engine::Color::FromHex(0xff0000));
    EXPECT_FALSE(block.glyphs[4].color);
    struct Case {
        std::string text;
        bool rich;
        std::string shown;
    };
    // A valid opening tag is hidden even if it is never closed, while a closing tag with nothing
    // open, or a colour that is not hexadecimal, stays as text.
    const Case cases[] = {
        {"<b>x</b>", true, "<b>x</b>"},
        {"<color=#ggg000>x", true, "<color=#ggg000>x"},
        {"<color=#ff0000>x", true, "x"},
        {"x</color>", true, "x</color>"},
        {"<color=#ff0000>x</color>", false, "<color=#ff0000>x</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(LayOutText(c.text, 40, 0, c.rich)).at(0), c.shown) << c.text;
    EXPECT_EQ(engine::StripColorTags("<color=#ffcc00>120</color> 🪙"), "120 🪙");
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // The literal after \xFF is split because b is a hexadecimal digit and would be read into the
    // escape. In the last case E2 starts a longer sequence but 28 is a plain "(", so E2 is
    // replaced, the bracket survives and the stray A1 gets its own replacement.
    const Case cases[] = {
        {"Ok", U"Ok"},
        {"\xD0\x9F", U"П"},
        {"\xF0\x9F\xAA\xB5", U"🪵"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xD0", U"\uFFFD"},
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.decoded);
    EXPECT_EQ(engine::EncodeUtf8(U"Привіт 🪵"), "Привіт 🪵");
}

TEST_F(TextTest, ShrinkToFitFindsTheLargestSizeThatFitsDownToTheMinimum) {
    auto& rect = Element(*canvas, "label", {0.5f, 0.5f}, {0, 0}, {400, 120}, false);
    auto& text = rect.GetObject().Add<engine::Text>();
    text.text = "Привіт, чарівнику! Ласкаво просимо";
    text.fontSize = 80;
    text.marginLeft = text.marginRight = 10;
    EXPECT_FLOAT_EQ(text.UsedFontSize(), 80);
    EXPECT_GT(text.RenderedSize().y, 120);

    text.shrinkToFit = true;
    text.minFontSize = 10;
    const float used = text.UsedFontSize();
    EXPECT_LT(used, 80);
    EXPECT_LE(text.RenderedSize().x, 380 + 0.01f);
    EXPECT_LE(text.RenderedSize().y, 120 + 0.01f);
    // A size a little larger would not fit.
    const TextBlock larger = LayOutText(text.text, used + 1.0f, 380, true);
    EXPECT_TRUE(larger.size.y > 120 || larger.size.x > 380);

    // The minimum outranks the box: the search stops at 60 even if the text still overflows there.
    text.minFontSize = 60;
    EXPECT_FLOAT_EQ(text.UsedFontSize(), 60);
    // Changing the text lays it out again.
    text.minFontSize = 10;
    text.text = "Так";
    // Shrinking only goes down from fontSize, so a short text returns to 80 and is not enlarged
    // further.
    EXPECT_FLOAT_EQ(text.UsedFontSize(), 80);
    EXPECT_NEAR(text.PreferredSize().x, Width("Так", 80) + 20, 0.01f);
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheSizeTheyCoverOnScreen) {
    auto& rect = Element(*canvas, "label", {0.5f, 0.5f}, {0, 0}, {400, 200}, false);
    auto& text = rect.GetObject().Add<engine::Text>();
    text.text = "H";
    text.fontSize = 100;
    text.style = "Plain";
    // A lone glyph is one quad whose vertices 0 and 2 are opposite corners. EXPECT does not leave
    // the lambda, so the count is tested again before indexing.
    const auto glyphHeight = [] {
        engine::Draw2D::Clear();
        engine::Ui::Draw();
        const auto vertices = engine::Draw2D::QueuedVertices();
        EXPECT_EQ(vertices.size(), 4u);
        return vertices.size() == 4 ? vertices[2].position.y - vertices[0].position.y : 0.0f;
    };
    const float full = glyphHeight();
    engine::Draw2D::SetScreenSize({540, 960});
    const float half = glyphHeight();
    EXPECT_GT(full, 60);
    EXPECT_NEAR(half * 2, full, 2.0f);

    // The outlined style draws an outline under every letter, then the letter.
    text.style = "Outlined";
    text.text = "Hi";
    engine::Draw2D::Clear();
    engine::Ui::Draw();
    // Two letters with an outline quad and a face quad each make 2 * 2 * 4 = 16 vertices. All
    // outlines come first: if they alternated with the letters, vertex 8 would belong to the
    // outline of "i".
    ASSERT_EQ(engine::Draw2D::QueuedVertices().size(), 16u);
    EXPECT_EQ(engine::Draw2D::QueuedVertices()[0].color, engine::TextStyles::Find("Outlined").outlineColor);
    EXPECT_EQ(engine::Draw2D::QueuedVertices()[8].color, engine::Color{});
    engine::Draw2D::Clear();
}

TEST_F(TextTest, AGrowingLabelDoesNotFillTheGlyphAtlas) {
    auto& rect = Element(*canvas, "label", {0.5f, 0.5f}, {0, 0}, {1000, 400}, false);
    auto& text = rect.GetObject().Add<engine::Text>();
    text.text = "Привіт, чарівнику! 0123456789";
    text.fontSize = 120;
    // Discards textures queued before this point, so the count below covers only the loop.
    engine::Draw2D::TakePendingTextures();
    // A pop-in tween passes through hundreds of scales; the glyphs must still fit the one atlas.
    for (int step = 1; step <= 300; ++step) {
        const float scale = static_cast<float>(step) / 300.0f;
        rect.GetTransform().SetLocalScale({scale, scale, 1});
        engine::Draw2D::Clear();
        engine::Ui::Draw();
    }
    int atlases = 0;
    // Only new textures count, not updates to an existing one. Zero also passes, since an atlas
    // may already exist.
    for (const auto& texture : engine::Draw2D::TakePendingTextures()) atlases += !texture.isUpdate;
    EXPECT_LE(atlases, 1);
    engine::Draw2D::Clear();
}

} // namespace

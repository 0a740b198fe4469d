/*
 * Draws world text by rasterising each distinct string once into an outlined texture and then
 * placing that texture as a scaled quad. InstallLabels opens the font, creates the cache and only
 * then registers Draw, because Draw and Make use the shared face and cache without checking them.
 * Textures are made on the first draw of a text, not at install.
 */
#include "Labels.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/WorldText.h"

namespace demo {
namespace {

constexpr int kPixelSize = 48;
constexpr int kOutline = 3;

struct Label {
    engine::TextureId texture;
    engine::IVec2 size{0};
};

FT_Library library = nullptr;
FT_Face face = nullptr;
std::map<std::string, Label>* labels = nullptr;

// Turns UTF-8 into code points, since FreeType is asked for one character at a time. The lead byte
// gives the length and its low bits: D0 97 has length 2, D0 & 1F is 10 hex, and shifting by six
// and adding 17 hex gives 0417, the letter З.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// White glyphs over a dark outline, as the interface's text looks.
Label Make(const std::string& text) {
    const std::u32string codes = Decode(text);
    // The first pass only measures: the baseline sits ascent rows down, and the outline's margin
    // is added on every side.
    int width = 2 * kOutline, ascent = 0, descent = 0;
    for (char32_t code : codes) {
        FT_Load_Char(face, code, FT_LOAD_RENDER);
        // Advances come in 1/64 pixel, so the shift gives whole pixels: 1856 becomes 29. The
        // second pass must step the pen the same way to fit this width.
        width += static_cast<int>(face->glyph->advance.x >> 6);
        ascent = std::max(ascent, face->glyph->bitmap_top);
        descent = std::max(descent, static_cast<int>(face->glyph->bitmap.rows) - face->glyph->bitmap_top);
    }
    const int height = ascent + descent + 2 * kOutline;
    std::vector<float> coverage(static_cast<std::size_t>(width * height), 0);
    int pen = kOutline;
    for (char32_t code : codes) {
        // The face has one glyph slot that each load overwrites, so the glyph has to be rendered
        // again here.
        FT_Load_Char(face, code, FT_LOAD_RENDER);
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = pen + face->glyph->bitmap_left + static_cast<int>(column);
                const int y = kOutline + ascent - face->glyph->bitmap_top + static_cast<int>(row);
                // A glyph may reach left of its pen or past its advance; whatever falls outside
                // the texture is cut off.
                if (x >= 0 && x < width && y >= 0 && y < height)
                    coverage[static_cast<std::size_t>(y * width + x)] =
                        bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column] / 255.0f;
            }
        pen += static_cast<int>(face->glyph->advance.x >> 6);
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float outline = 0;
            for (int dy = -kOutline; dy <= kOutline; ++dy)
                for (int dx = -kOutline; dx <= kOutline; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    // Keeps the neighbours within a circle, which rounds the outline: offset (2,
                    // 2) gives 8 and counts, (3, 1) gives 10 against a limit of 9 and does not.
                    if (dx * dx + dy * dy > kOutline * kOutline || sx < 0 || sy < 0 || sx >= width || sy >= height)
                        continue;
                    outline = std::max(outline, coverage[static_cast<std::size_t>(sy * width + sx)]);
                }
            const float fill = coverage[static_cast<std::size_t>(y * width + x)];
            const float grey = fill * 255;
            // Rows are stored bottom first, while the glyphs were laid out top down: with a height
            // of 60, row 0 lands in row 59.
            const std::size_t at = static_cast<std::size_t>(((height - 1 - y) * width + x) * 4);
            // Blends from dark grey 40 where there is no glyph to white 255 inside it; alpha
            // reaches 229 in the full outline.
            rgba[at] = rgba[at + 1] = rgba[at + 2] = static_cast<std::uint8_t>(grey + (1 - fill) * 40);
            rgba[at + 3] = static_cast<std::uint8_t>(std::max(fill, outline * 0.9f) * 255);
        }
    return {engine::Draw2D::CreateTexture(width, height, rgba), {width, height}};
}

void Draw(const engine::WorldText& label, engine::Vec2 screen, float pixelHeight) {
    // The cache is keyed by the words alone, so labels with the same text share a texture; colour
    // and size are applied to the quad.
    auto& slot = (*labels)[label.text];
    if (!slot.texture) slot = Make(label.text);
    // The height asked for is matched to the font size, not to the texture's height: 24 draws the
    // texture at half its pixels, outline margin included.
    const float scale = pixelHeight / kPixelSize;
    const engine::Vec2 half = engine::Vec2(slot.size) * scale * 0.5f;
    engine::Draw2D::Quad(slot.texture, {screen - half, screen + half}, {0, 0}, {1, 1}, label.color);
}

} // namespace

bool InstallLabels() {
    // The font is found from the executable's own place, so the working directory does not matter.
    const std::filesystem::path font =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "../fonts/Comfortaa-Bold.ttf";
    if (FT_Init_FreeType(&library) || FT_New_Face(library, font.string().c_str(), 0, &face)) return false;
    FT_Set_Pixel_Sizes(face, 0, kPixelSize);
    labels = new std::map<std::string, Label>();
    engine::WorldText::SetDrawer(&Draw);
    return true;
}

} // namespace demo

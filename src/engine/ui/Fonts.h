// The game's two faces: a rounded bold face for letters and a colour emoji face for everything it lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One rasterised glyph: RGBA8 rows, top row first; `left` and `top` place it from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> rgba;
};

/// Loads the faces from the font folder on first use; with no font there, reports one error and measures every
/// glyph as half its size wide, so layout still works.
class Fonts {
public:
    /// How far the pen moves after `codepoint` at `size` canvas units. Measured without hinting and scaled from
    /// one reference size, so layout is the same whatever the screen's resolution.
    static float Advance(char32_t codepoint, float size);
    /// The distance between baselines, and the height above the baseline, at `size`.
    static float LineHeight(float size);
    static float Ascent(float size);
    /// True when the letter face lacks the codepoint and the emoji face has it.
    static bool IsEmoji(char32_t codepoint);
    /// True for marks that join or vary emoji and take no room of their own.
    static bool IsInvisible(char32_t codepoint);
    /// The glyph at `pixels` per em. Letters come white (so colour tints them), with `outlinePixels` > 0 the
    /// outline alone; emoji keep their colours and have no outline. What neither face has is drawn (and measured)
    /// as '?'. Nothing for blank glyphs.
    static std::optional<GlyphBitmap> Render(char32_t codepoint, int pixels, float outlinePixels = 0);
};

/// Decodes UTF-8; malformed bytes become U+FFFD each, never an error.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine

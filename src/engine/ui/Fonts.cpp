#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kLetterFace = "Comfortaa-Bold.ttf";
constexpr const char* kEmojiFace = "NotoColorEmoji.ttf";
/// Advances are measured once at this many pixels per em and scaled.
constexpr int kReferencePixels = 64;
/// Shown for what neither face has; the letter face has no replacement character of its own.
constexpr char32_t kStandIn = '?';
/// What a glyph measures when there is no font at all, as fractions of the size.
constexpr float kFallbackAdvance = 0.5f, kFallbackLine = 1.2f, kFallbackAscent = 0.9f;

struct State {
    FT_Library library = nullptr;
    FT_Face letters = nullptr;
    FT_Face emoji = nullptr;
    // Pixels per em of the emoji bitmaps, by which both their advances and their drawing scale are
    // divided; this value stands until the face has told its own.
    float emojiPixels = 109;
    std::unordered_map<char32_t, float> advances; // per unit of size; looked up only, never iterated
};

State* state = nullptr;

FT_Face OpenFace(FT_Library library, const char* name) {
    const std::filesystem::path path = Files::FontFolder() / name;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        Log::Error("the font {} could not be read from {}", name, path.string());
        return nullptr;
    }
    return face;
}

State& S() {
    if (state) return *state;
    // Set before anything can fail, so a failed start is remembered: later calls return the same
    // state with null faces instead of trying and logging again.
    state = new State();
    if (FT_Init_FreeType(&state->library) != 0) {
        Log::Error("the font library could not start");
        return *state;
    }
    state->letters = OpenFace(state->library, kLetterFace);
    state->emoji = OpenFace(state->library, kEmojiFace);
    if (state->emoji && state->emoji->num_fixed_sizes > 0) {
        // The colour face holds bitmaps at one size; everything is scaled from it.
        FT_Select_Size(state->emoji, 0);
        // `y_ppem` is in 26.6 fixed point, so 6976 means 109 pixels.
        state->emojiPixels = static_cast<float>(state->emoji->available_sizes[0].y_ppem) / 64.0f;
    }
    if (state->letters) FT_Set_Pixel_Sizes(state->letters, 0, kReferencePixels);
    return *state;
}

bool HasLetter(char32_t codepoint) {
    State& s = S();
    // FreeType answers index 0 for a character the face does not have.
    return s.letters && FT_Get_Char_Index(s.letters, codepoint) != 0;
}

GlyphBitmap FromCoverage(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), left, top, {}};
    // Every byte starts at 255, and the loop writes only alpha, so the glyph is white with its
    // coverage as opacity.
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4, 255);
    // Source rows are `pitch` bytes apart, which may be more than the width; the output rows are
    // packed without gaps.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    return out;
}

/// Area-averages a premultiplied BGRA bitmap down (or up) by `scale` into straight RGBA.
GlyphBitmap FromColour(const FT_Bitmap& bitmap, int left, int top, float scale) {
    // At least one pixel each way, so a small glyph is not rounded away to nothing.
    const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
    GlyphBitmap out{width, height, static_cast<int>(std::lround(left * scale)),
                    static_cast<int>(std::lround(top * scale)), std::vector<std::uint8_t>(width * height * 4, 0)};
    const float step = 1.0f / scale;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The source columns and rows under this pixel, at least one of each. At scale 0.5 the
            // step is 2 and pixel 3 averages columns 6 and 7; at scale 2 the step is 0.5 and
            // pixels 6 and 7 both read column 3.
            const int x0 = static_cast<int>(x * step), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * step));
            const int y0 = static_cast<int>(y * step), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * step));
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            // Rounding the size up can carry the last span past the bitmap, so it is cut at the
            // edge and `count` holds only the pixels really read.
            for (int sy = y0; sy < std::min<int>(y1, bitmap.rows); ++sy)
                for (int sx = x0; sx < std::min<int>(x1, bitmap.width); ++sx, ++count)
                    for (int c = 0; c < 4; ++c) sum[c] += bitmap.buffer[sy * bitmap.pitch + sx * 4 + c];
            // A fully transparent pixel stays zero, which also keeps the divisions below from
            // dividing by zero.
            if (count == 0 || sum[3] <= 0) continue;
            std::uint8_t* pixel = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const float alpha = sum[3] / count;
            // Summed premultiplied colour over summed alpha gives straight colour: a red sum of
            // 200 with an alpha sum of 400 gives 127. Channels 0 and 2 change places because the
            // source is BGRA.
            pixel[0] = static_cast<std::uint8_t>(std::min(255.0f, sum[2] / sum[3] * 255.0f));
            pixel[1] = static_cast<std::uint8_t>(std::min(255.0f, sum[1] / sum[3] * 255.0f));
            pixel[2] = static_cast<std::uint8_t>(std::min(255.0f, sum[0] / sum[3] * 255.0f));
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    return out;
}

std::optional<GlyphBitmap> RenderLetter(FT_Face face, FT_UInt index, int pixels, float outlinePixels) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    const FT_Error loaded = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT);
    // Put back before any early return, because Advance divides by kReferencePixels. The glyph
    // just loaded keeps the size it was loaded at.
    FT_Set_Pixel_Sizes(face, 0, kReferencePixels);
    if (loaded != 0) return std::nullopt;
    FT_Glyph glyph = nullptr;
    // Makes a copy that this function owns, so every path from here on must reach FT_Done_Glyph.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return std::nullopt;
    if (outlinePixels > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(S().library, &stroker);
        // The radius is in 26.6 fixed point: an outline of 2 pixels is passed as 128.
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlinePixels * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // `false` asks for the outer border, and `true` frees the old glyph once `glyph` points at
        // the stroked one, so there is still just one glyph to release.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    std::optional<GlyphBitmap> out;
    // On success `glyph` is replaced by a bitmap glyph, which is what makes the cast below valid.
    // On failure the old glyph remains and is released all the same.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        // A space has no pixels, so it yields nothing rather than an empty bitmap.
        if (bitmapGlyph->bitmap.width > 0 && bitmapGlyph->bitmap.rows > 0)
            out = FromCoverage(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top);
    }
    FT_Done_Glyph(glyph);
    return out;
}

} // namespace

bool Fonts::IsInvisible(char32_t c) {
    // Render makes this test itself but Advance does not, so a layout that gives these characters
    // no width has to ask first.
    return c == 0x200D || c == 0xFE0E || c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF) || c == '\r';
}

bool Fonts::IsEmoji(char32_t codepoint) {
    State& s = S();
    // Letters win: a character found in both faces, as digits may be, is not an emoji here.
    return !HasLetter(codepoint) && s.emoji && FT_Get_Char_Index(s.emoji, codepoint) != 0;
}

float Fonts::Advance(char32_t codepoint, float size) {
    State& s = S();
    if (auto found = s.advances.find(codepoint); found != s.advances.end()) return found->second * size;
    float perUnit = kFallbackAdvance;
    if (HasLetter(codepoint)) {
        // `linearHoriAdvance` is 16.16 fixed point at the reference size: 2621440 is 40 pixels,
        // and 40 / 64 gives 0.625 per unit. If loading fails, the fallback advance stands.
        if (FT_Load_Glyph(s.letters, FT_Get_Char_Index(s.letters, codepoint), FT_LOAD_NO_HINTING) == 0)
            perUnit = static_cast<float>(s.letters->glyph->linearHoriAdvance) / 65536.0f / kReferencePixels;
    } else if (IsEmoji(codepoint)) {
        // The slot's advance is 26.6 fixed point at the bitmap size, hence the division by 64 and
        // then by `emojiPixels`.
        if (FT_Load_Glyph(s.emoji, FT_Get_Char_Index(s.emoji, codepoint), FT_LOAD_COLOR) == 0)
            perUnit = static_cast<float>(s.emoji->glyph->advance.x) / 64.0f / s.emojiPixels;
    } else if (s.letters && codepoint != kStandIn) {
        perUnit = Advance(kStandIn, 1);
    }
    // Fallback values are kept as well, so a glyph that fails to load is tried only once for
    // measuring.
    s.advances.emplace(codepoint, perUnit);
    return perUnit * size;
}

float Fonts::LineHeight(float size) {
    const FT_Face face = S().letters;
    // Both face metrics are in font units, so dividing by the units per em makes them a fraction
    // of the size.
    return face ? size * static_cast<float>(face->height) / face->units_per_EM : size * kFallbackLine;
}

float Fonts::Ascent(float size) {
    const FT_Face face = S().letters;
    return face ? size * static_cast<float>(face->ascender) / face->units_per_EM : size * kFallbackAscent;
}

std::optional<GlyphBitmap> Fonts::Render(char32_t codepoint, int pixels, float outlinePixels) {
    State& s = S();
    if (pixels <= 0 || IsInvisible(codepoint)) return std::nullopt;
    if (HasLetter(codepoint))
        return RenderLetter(s.letters, FT_Get_Char_Index(s.letters, codepoint), pixels, outlinePixels);
    if (!IsEmoji(codepoint)) {
        if (!s.letters) return std::nullopt;
        return RenderLetter(s.letters, FT_Get_Char_Index(s.letters, kStandIn), pixels, outlinePixels);
    }
    if (outlinePixels > 0) return std::nullopt;
    if (FT_Load_Glyph(s.emoji, FT_Get_Char_Index(s.emoji, codepoint), FT_LOAD_COLOR) != 0) return std::nullopt;
    const FT_GlyphSlot slot = s.emoji->glyph;
    // FromColour reads four bytes per pixel, so bitmaps in any other format have to stop here.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return std::nullopt;
    return FromColour(slot->bitmap, slot->bitmap_left, slot->bitmap_top, static_cast<float>(pixels) / s.emojiPixels);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xE2 is 11100010, so three bytes. A
        // continuation byte in first place matches no pattern and gets 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // The second test catches a sequence cut short by the end of the text, before the loop
        // below would read past it.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte. For 0xE2 0x82 0xAC it is 0x7F >> 3 =
        // 0x0F, leaving 2; adding six bits from each following byte gives 0x82 and then 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        if (!valid || value > 0x10FFFF) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a good character right after a broken first byte is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Splits the value into 4, 6 and 6 bits: 0x20AC becomes 0xE2 0x82 0xAC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace engine

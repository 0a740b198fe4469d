// Text broken into lines and glyph positions, in canvas units; pure arithmetic over the fonts' metrics.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A glyph placed on its line: `x` from the line's left, `baseline` from the block's top (downwards).
struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0;
    float baseline = 0;
    float advance = 0;
    /// The colour of a `<color=...>` span around it, if any.
    std::optional<Color> color;
    int line = 0;
};

struct TextLine {
    float width = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// The laid-out block: glyphs, lines and the size they need.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    Vec2 size{0};
};

/// `<color=#RRGGBB>` and `<color=#RRGGBBAA>` spans (nested, closed by `</color>`) when rich; any other tag is
/// text. Breaks at spaces and newlines, and inside a word longer than the line. `wrapWidth` 0 never wraps.
TextBlock LayOutText(std::string_view text, float size, float wrapWidth, bool rich, float lineSpacing = 1);

/// The text without its colour tags.
std::string StripColorTags(std::string_view text);

} // namespace engine

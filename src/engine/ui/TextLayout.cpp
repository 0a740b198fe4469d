/*
 * Turns a UTF-8 string into lines of placed glyphs in two steps. Parse decodes the text and takes
 * out the colour tags, leaving one Item for each remaining character. LayOutText then walks the
 * items once to choose the breaks, and a Breaker places each finished line's glyphs and gathers
 * the block's size. StripColorTags uses the same Parse, so it removes exactly the tags that the
 * layout would read.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Fonts.h"

namespace engine {
namespace {

// One character left after the tags are gone, with the colour of the innermost span around it, if
// any.
struct Item {
    char32_t codepoint;
    std::optional<Color> color;
};

constexpr std::u32string_view kOpen = U"<color=#";
constexpr std::u32string_view kClose = U"</color>";

// Reads hexadecimal digits in either case, four bits each, and returns nothing at the first other
// character. Callers pass at most eight digits, which fill the 32 bits.
std::optional<std::uint32_t> Hex(std::u32string_view digits) {
    std::uint32_t value = 0;
    for (char32_t c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= c - '0';
        else if (c >= 'a' && c <= 'f')
            value |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value |= c - 'A' + 10;
        else
            return std::nullopt;
    }
    return value;
}

/// The length of an opening colour tag at `at` and its colour, or nothing when there is none there.
std::optional<std::pair<std::size_t, Color>> OpeningTag(std::u32string_view text, std::size_t at) {
    if (text.substr(at, kOpen.size()) != kOpen) return std::nullopt;
    // The place of the '>' decides between RRGGBB and RRGGBBAA. If it follows six digits the
    // longer form cannot match, so a bad digit there ends the search.
    for (std::size_t digits : {6u, 8u}) {
        const std::size_t end = at + kOpen.size() + digits;
        if (end >= text.size() || text[end] != '>') continue;
        const auto value = Hex(text.substr(at + kOpen.size(), digits));
        if (!value) return std::nullopt;
        // With eight digits the low byte is the alpha: an ending of 80 is 128 / 255, about 0.5.
        const Color color = digits == 6 ? Color::FromHex(*value)
                                        : Color::FromHex(*value >> 8, static_cast<float>(*value & 0xff) / 255.0f);
        // The length counts the '>' too: 8 for the opening, 6 digits and 1 make 15.
        return std::pair{end + 1 - at, color};
    }
    return std::nullopt;
}

// Open spans form a stack, so a closing tag brings back the colour around it. A closing tag with
// no span open stays as text, and a span left open colours everything to the end.
std::vector<Item> Parse(std::string_view utf8, bool rich) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Item> items;
    std::vector<Color> spans;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            if (auto tag = OpeningTag(text, i)) {
                spans.push_back(tag->second);
                // One less than the tag's length, because the loop's own step adds the last one.
                i += tag->first - 1;
                continue;
            }
            if (!spans.empty() && std::u32string_view(text).substr(i, kClose.size()) == kClose) {
                spans.pop_back();
                i += kClose.size() - 1;
                continue;
            }
        }
        items.push_back({text[i], spans.empty() ? std::nullopt : std::optional<Color>(spans.back())});
    }
    return items;
}

// Keeps a reference to the items, so they must outlive it. Lines have to be emitted from top to
// bottom, as each baseline follows from the number of lines already there.
class Breaker {
public:
    Breaker(const std::vector<Item>& items, float size, float lineSpacing) : items_(items), size_(size) {
        lineStep_ = Fonts::LineHeight(size) * lineSpacing;
        ascent_ = Fonts::Ascent(size);
    }

    float Advance(std::size_t i) const {
        const char32_t c = items_[i].codepoint;
        return Fonts::IsInvisible(c) ? 0.0f : Fonts::Advance(c, size_);
    }

    // Adds the items from `from` up to but not including `to` as one line; an empty range gives an
    // empty line that still takes up height.
    void Emit(std::size_t from, std::size_t to) {
        TextLine line{0, block.glyphs.size(), 0};
        const float baseline = ascent_ + lineStep_ * static_cast<float>(block.lines.size());
        float x = 0;
        for (std::size_t i = from; i < to; ++i) {
            const float advance = Advance(i);
            block.glyphs.push_back(
                {items_[i].codepoint, x, baseline, advance, items_[i].color, static_cast<int>(block.lines.size())});
            x += advance;
            // Trailing spaces are placed but do not widen the line, so they do not push centred or
            // right-aligned text aside.
            if (items_[i].codepoint != ' ') line.width = x;
        }
        line.count = block.glyphs.size() - line.first;
        block.lines.push_back(line);
        block.size.x = std::max(block.size.x, line.width);
    }

    // The line spacing applies only between lines: three lines of height 50 at a spacing of 1.2
    // need 2 * 60 + 50 = 170.
    void Finish() {
        if (block.lines.empty()) return;
        block.size.y = lineStep_ * static_cast<float>(block.lines.size() - 1) + Fonts::LineHeight(size_);
    }

    TextBlock block;

private:
    const std::vector<Item>& items_;
    float size_;
    float lineStep_ = 0;
    float ascent_ = 0;
};

} // namespace

TextBlock LayOutText(std::string_view text, float size, float wrapWidth, bool rich, float lineSpacing) {
    const std::vector<Item> items = Parse(text, rich);
    Breaker breaker(items, size, lineSpacing);
    if (items.empty()) return {};
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lineStart = 0;
    std::size_t lastSpace = kNone;
    float x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t c = items[i].codepoint;
        if (c == '\n') {
            breaker.Emit(lineStart, i);
            lineStart = i + 1;
            lastSpace = kNone;
            x = 0;
            continue;
        }
        const float advance = breaker.Advance(i);
        // A space may hang over the edge, and a line takes at least one character however narrow
        // the width. At width 50 with advances of 10, "abc def" breaks when 'e' would reach 60:
        // "abc" is emitted, the space is dropped and 'd' starts the next line.
        if (wrapWidth > 0 && x + advance > wrapWidth && i > lineStart && c != ' ') {
            if (lastSpace != kNone) {
                breaker.Emit(lineStart, lastSpace);
                lineStart = lastSpace + 1;
            } else {
                breaker.Emit(lineStart, i);
                lineStart = i;
            }
            lastSpace = kNone;
            x = 0;
            // The part of the word already passed moves to the new line, so its width is counted
            // again.
            for (std::size_t j = lineStart; j < i; ++j) x += breaker.Advance(j);
        }
        if (c == ' ') lastSpace = i;
        x += advance;
    }
    // The last line has no break to emit it. A text ending in a newline gets an empty last line
    // here.
    breaker.Emit(lineStart, items.size());
    breaker.Finish();
    // A member is not moved from implicitly on return, so without the move the whole block would
    // be copied.
    return std::move(breaker.block);
}

std::string StripColorTags(std::string_view text) {
    std::u32string plain;
    for (const Item& item : Parse(text, true)) plain.push_back(item.codepoint);
    return EncodeUtf8(plain);
}

} // namespace engine

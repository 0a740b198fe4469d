/*
 * Lays out interface text and draws it as textured quads. Current compares the present settings
 * with the remembered layout and, when they differ, lays the text out again, searching for a
 * smaller size if asked. Draw turns the placed glyphs into screen rectangles, takes their images
 * from FindGlyph, which rasterises on first use and packs into shared atlases, and hands the quads
 * to a QuadBatch that submits them atlas by atlas. DrawWorldLabel goes the same way for labels in
 * the world, but lays its text out on every call. Styles, atlases and glyphs live in one State
 * that S makes on first use.
 */
#include "engine/ui/Text.h"

#include "engine/render/LabelKeepOut.h"
#include "engine/render/WorldText.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"

namespace engine {

ENGINE_REGISTER(Text);

namespace {

constexpr int kGlyphAtlasSize = 1024;
/// Steps of the search for the largest size that fits; each halves the remaining range.
constexpr int kShrinkSteps = 10;
constexpr int kExactPixelsUpTo = 24;
// Divides a pixel size to give the step between rungs: 100 / 16 is 6, so sizes near 100 become
// multiples of 6, and 100 itself becomes 102.
constexpr int kRungsPerSize = 16;

// Where a rasterised glyph sits: the index of its atlas, its slot there and the bitmap's offset
// from the pen in pixels. While `blank` is true the other fields mean nothing and the drawing
// loops skip the glyph.
struct Glyph {
    std::size_t atlas = 0;
    AtlasSlot slot;
    int left = 0, top = 0;
    bool blank = true;
};

struct State {
    OrderedMap<std::string, TextStyle> styles;
    std::vector<std::unique_ptr<Atlas>> atlases;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs; // looked up only
};

State* state = nullptr;

// Both built-in styles are entered before the state is first handed out, so the fallback in
// TextStyles::Find has an "Outlined" to return.
State& S() {
    if (state) return *state;
    state = new State();
    state->styles["Outlined"] = TextStyle{"Outlined"};
    state->styles["Plain"] = TextStyle{"Plain", Color::FromHex(0), 0, 1};
    return *state;
}

// Rasterises only on the first request for this codepoint, pixel size and outline. The outline is
// counted in quarter pixels to keep the key in whole numbers: 14 means 3.5 pixels. The returned
// reference survives later insertions, since std::map does not move its entries.
const Glyph& FindGlyph(char32_t codepoint, int pixels, int outlineQuarters) {
    State& s = S();
    const auto key = std::tuple{codepoint, pixels, outlineQuarters};
    if (auto found = s.glyphs.find(key); found != s.glyphs.end()) return found->second;
    Glyph glyph;
    if (auto bitmap = Fonts::Render(codepoint, pixels, static_cast<float>(outlineQuarters) / 4.0f)) {
        if (s.atlases.empty()) s.atlases.push_back(std::make_unique<Atlas>(kGlyphAtlasSize, kGlyphAtlasSize));
        auto slot = s.atlases.back()->Add(bitmap->width, bitmap->height, bitmap->rgba);
        // Only the newest atlas is tried, so once a glyph does not fit, a new atlas takes over and
        // the earlier ones get no more glyphs. An image that does not fit the new atlas either
        // stays blank.
        if (!slot) {
            s.atlases.push_back(std::make_unique<Atlas>(kGlyphAtlasSize, kGlyphAtlasSize));
            slot = s.atlases.back()->Add(bitmap->width, bitmap->height, bitmap->rgba);
        }
        if (slot) glyph = {s.atlases.size() - 1, *slot, bitmap->left, bitmap->top, false};
    }
    // Blank results are stored too, so a character without an image is not rendered again at every
    // draw.
    return s.glyphs.emplace(key, glyph).first->second;
}

/// The size glyphs are rasterised at for `exact` pixels. Small text gets its exact size; larger sizes share a rung
/// of a ladder about 6% apart and are drawn stretched by at most half that, which no eye sees, so a label that
/// grows in a tween does not fill the atlas with every size it passes through.
int RasterPixels(float exact) {
    const int pixels = RoundToInt(exact);
    if (pixels <= kExactPixelsUpTo) return pixels;
    const int rung = std::max(1, pixels / kRungsPerSize);
    return RoundToInt(exact / static_cast<float>(rung)) * rung;
}

/// Quads gathered per atlas and sent in as few batches as the 16-bit indices allow.
class QuadBatch {
public:
    // The corners go round the rectangle from its minimum, which is the order the indices 0, 1, 2
    // and 0, 2, 3 in Submit rely on.
    void Add(std::size_t atlas, const PixelRect& rect, const AtlasSlot& slot, const Color& color) {
        if (atlas >= vertices_.size()) vertices_.resize(atlas + 1);
        auto& list = vertices_[atlas];
        list.push_back({rect.min, slot.uvMin, color});
        list.push_back({{rect.max.x, rect.min.y}, {slot.uvMax.x, slot.uvMin.y}, color});
        list.push_back({rect.max, slot.uvMax, color});
        list.push_back({{rect.min.x, rect.max.y}, {slot.uvMin.x, slot.uvMax.y}, color});
    }
    // Sends the atlases in index order and empties the batch. Quads keep the order they were added
    // only within one atlas.
    void Submit(const std::optional<PixelRect>& clip) {
        // Four vertices a quad make 64000, which stays below the 65536 that a 16-bit index can
        // reach. Indices start again at 0 for each call because the vertex span starts at `first`.
        constexpr std::size_t kQuadsPerCall = 16000;
        for (std::size_t atlas = 0; atlas < vertices_.size(); ++atlas) {
            const auto& list = vertices_[atlas];
            const TextureId texture = S().atlases.at(atlas)->Texture();
            for (std::size_t first = 0; first < list.size(); first += kQuadsPerCall * 4) {
                const std::size_t count = std::min(list.size() - first, kQuadsPerCall * 4);
                std::vector<std::uint16_t> indices;
                for (std::uint16_t q = 0; q < count / 4; ++q)
                    for (std::uint16_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(std::uint16_t(q * 4 + corner));
                Draw2D::Triangles(texture, std::span(list).subspan(first, count), indices, clip);
            }
        }
        vertices_.clear();
    }

private:
    std::vector<std::vector<Draw2D::Vertex>> vertices_;
};

} // namespace

void TextStyles::Define(TextStyle style) {
    // The name is copied first, because the same call that uses it as the key also moves the style
    // it came from.
    std::string name = style.name;
    S().styles.InsertOrAssign(name, std::move(style));
}

const TextStyle& TextStyles::Find(std::string_view name) {
    State& s = S();
    if (const TextStyle* found = s.styles.Find(std::string(name))) return *found;
    return s.styles.At("Outlined");
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Field("text", &Text::text);
    type.Field("fontSize", &Text::fontSize);
    type.Field("style", &Text::style);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("shrinkToFit", &Text::shrinkToFit);
    type.Field("minFontSize", &Text::minFontSize);
    type.Field("marginLeft", &Text::marginLeft);
    type.Field("marginRight", &Text::marginRight);
    type.Field("marginTop", &Text::marginTop);
    type.Field("marginBottom", &Text::marginBottom);
    type.Field("richText", &Text::richText);
}

// Compares only what was asked for. The results, `usedSize` and `block`, are left out because
// Current compares a request that has not been laid out yet.
bool Text::Laid::operator==(const Laid& other) const {
    return text == other.text && style == other.style && inner == other.inner && fontSize == other.fontSize &&
           minFontSize == other.minFontSize && wrap == other.wrap && shrink == other.shrink && rich == other.rich;
}

std::string Text::PlainText() const { return richText ? StripColorTags(text) : text; }

// The rectangle less its margins, never negative; zero when the object has no RectTransform.
Vec2 Text::InnerSize() const {
    const auto* rect = Get<RectTransform>();
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    return glm::max(Vec2(0), size - Vec2(marginLeft + marginRight, marginTop + marginBottom));
}

TextBlock Text::LayAt(float size, float width) const {
    return LayOutText(text, size, wrap ? width : 0, richText, TextStyles::Find(style).lineSpacing);
}

// Measures at the full `fontSize`, whatever `shrinkToFit` says, and leaves the remembered layout
// alone. With margins of 10 and 20, a width of 300 wraps at 270 and the 30 is added back to the
// result.
Vec2 Text::PreferredSize(float width) const {
    const float inner = width > 0 ? std::max(0.0f, width - marginLeft - marginRight) : 0;
    return LayAt(fontSize, inner).size + Vec2(marginLeft + marginRight, marginTop + marginBottom);
}

// The reference points at `laid_`, so its content changes when a later call finds different
// settings. A fresh `laid_` has an inner size of -1, which InnerSize cannot return, so the first
// call lays the text out.
const Text::Laid& Text::Current() const {
    Laid wanted{text, style, InnerSize(), fontSize, minFontSize, 0, wrap, shrinkToFit, richText, {}};
    if (wanted == laid_) return laid_;
    // The small allowance keeps rounding in the float sums from rejecting a text that exactly
    // fills its rectangle.
    const auto fits = [&](const TextBlock& block) {
        return block.size.x <= wanted.inner.x + 0.01f && block.size.y <= wanted.inner.y + 0.01f;
    };
    wanted.usedSize = fontSize;
    wanted.block = LayAt(fontSize, wanted.inner.x);
    if (shrinkToFit && !fits(wanted.block) && minFontSize < fontSize) {
        // Halves the range between a size taken as fitting and one that does not fit. From 20 to
        // 48 the first try is 34, and ten steps narrow the 28 units to about 0.03.
        float low = std::max(1.0f, minFontSize), high = fontSize;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (low + high) * 0.5f;
            (fits(LayAt(middle, wanted.inner.x)) ? low : high) = middle;
        }
        // `low` is the largest size that was seen to fit, or the minimum if none did, so a text
        // too long even for the minimum is drawn at that size and overflows.
        wanted.usedSize = low;
        wanted.block = LayAt(low, wanted.inner.x);
    }
    laid_ = std::move(wanted);
    return laid_;
}

float Text::UsedFontSize() const { return Current().usedSize; }
Vec2 Text::RenderedSize() const { return Current().block.size; }
TextBlock Text::Lay() const { return Current().block; }

void Text::Draw(const UiElement& element) {
    const Laid& laid = Current();
    if (laid.block.glyphs.empty() || !element.canvas) return;
    const UiPlacement& place = element.placement;
    // The screen distance between two points one unit apart in the element's own space gives the
    // pixels per unit, with the element's scale included.
    const auto origin = element.canvas->ToScreen(place.ToCanvas({0, 0}));
    const auto above = element.canvas->ToScreen(place.ToCanvas({0, 1}));
    if (!origin || !above) return;
    // Glyphs are rasterised at the pixel size their font size covers on this screen, so they are sharp at any
    // resolution. An element's own scale (a pop-in tween, a pulse) only stretches them, or every size the tween
    // passed through would be rasterised; a world canvas, whose size on screen is its distance, takes the ladder.
    const float exact = laid.usedSize * glm::length(*above - *origin);
    // At size 40 and a canvas factor of 1, an element scaled by 1.5 has an `exact` of 60 but is
    // rasterised at 40 and stretched 1.5 times.
    const int pixels = element.canvas->space == CanvasSpace::Screen
                           ? RoundToInt(laid.usedSize * element.canvas->ScaleFactor())
                           : RasterPixels(exact);
    if (pixels < 1) return;
    // At its own size a glyph lands on whole pixels, unstretched.
    const float stretch =
        std::abs(exact - static_cast<float>(pixels)) <= 0.5f ? 1.0f : exact / static_cast<float>(pixels);
    const TextStyle& look = TextStyles::Find(style);
    // With an outline of 0.09 at 40 pixels this is 14.4, rounded to 14 quarters, or 3.5 pixels.
    const int outlineQuarters = RoundToInt(look.outline * static_cast<float>(pixels) * 4);
    const float alpha = element.alpha * color.a;

    // Local y runs upwards, so the bottom margin raises the minimum and the top margin lowers the
    // maximum.
    const Vec2 innerMin{place.local.min.x + marginLeft, place.local.min.y + marginBottom};
    const Vec2 innerMax{place.local.max.x - marginRight, place.local.max.y - marginTop};
    const Vec2 inner = glm::max(Vec2(0), innerMax - innerMin);
    const float blockTop = AlignedOffset(alignment, inner, laid.block.size).y;

    QuadBatch batch;
    // Pass 0 adds the outlines and pass 1 the glyphs themselves, so that an outline does not cover
    // the neighbouring letter. Without an outline the loop starts at pass 1.
    for (int pass = outlineQuarters > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const PlacedGlyph& glyph : laid.block.glyphs) {
            const TextLine& line = laid.block.lines.at(glyph.line);
            // Each line is aligned by its own width, while the vertical offset above is taken once
            // for the whole block.
            const float lineLeft = AlignedOffset(alignment, {inner.x, 0}, {line.width, 0}).x;
            const Vec2 pen{innerMin.x + lineLeft + glyph.x, innerMax.y - blockTop - glyph.baseline};
            const auto at = element.canvas->ToScreen(place.ToCanvas(pen));
            if (!at) continue;
            const bool emoji = Fonts::IsEmoji(glyph.codepoint);
            if (pass == 0 && emoji) continue;
            const Glyph& shape = FindGlyph(glyph.codepoint, pixels, pass == 0 ? outlineQuarters : 0);
            if (shape.blank) continue;
            const Vec2 size = Vec2(shape.slot.size) * stretch;
            // `top` is the height of the bitmap's upper edge above the baseline, so subtracting
            // the bitmap's height gives the lower edge: a top of 30 with a height of 38 starts 8
            // pixels below the baseline.
            const Vec2 corner = (stretch == 1 ? glm::round(*at) : *at) +
                                Vec2(static_cast<float>(shape.left), static_cast<float>(shape.top)) * stretch -
                                Vec2(0, size.y);
            const PixelRect rect{corner, corner + size};
            Color tint = pass == 0 ? look.outlineColor : emoji ? Color{} : glyph.color.value_or(color);
            // `alpha` already holds the text colour's own alpha, so a glyph without a span takes 1
            // here; a text at 0.5 would otherwise come out at 0.25. A span's alpha multiplies with
            // the text's.
            tint.a = (pass == 0 ? look.outlineColor.a : emoji ? 1.0f : glyph.color ? glyph.color->a : 1.0f) * alpha;
            batch.Add(shape.atlas, rect, shape.slot, tint);
        }
    }
    batch.Submit(element.clip);
}

} // namespace engine

namespace engine {

// Draws one label centred on `screen`, in pixels and in the "Outlined" style, with colour tags
// read and no wrapping. The text is laid out at the same whole pixel size its glyphs are
// rasterised at, so nothing needs stretching.
void Text::DrawWorldLabel(const WorldText& label, Vec2 screen, float pixelHeight) {
    const int pixels = RoundToInt(pixelHeight);
    if (pixels < 1 || label.text.empty()) return;
    const TextStyle& look = TextStyles::Find("Outlined");
    const TextBlock block = LayOutText(label.text, static_cast<float>(pixels), 0, true, look.lineSpacing);
    const int outlineQuarters = RoundToInt(look.outline * static_cast<float>(pixels) * 4);
    // Centred on the point, line by line, as a name over a head reads.
    float top = screen.y + block.size.y * 0.5f;
    const Vec2 half = block.size * 0.5f;
    const Object& object = label.GetObject();
    // The moves come in order: first out of the way, then into the room, and the fade is asked for
    // the final place. `screen` and `top` must shift together, or the lines would leave the
    // rectangle that was tested.
    if (label.makesWay) {
        const Vec2 way = LabelKeepOut::MakeWay(object, {screen - half, screen + half}, label.overWorldCanvases);
        screen += way;
        top += way.y;
    }
    if (label.staysWhole || label.staysOnScreen) {
        const Vec2 way = LabelKeepOut::IntoRoom({screen - half, screen + half}, label.staysOnScreen);
        screen += way;
        top += way.y;
    }
    const float shown = LabelKeepOut::Together(
        {reinterpret_cast<std::uintptr_t>(&object), reinterpret_cast<std::uintptr_t>(object.Parent())},
        LabelKeepOut::Alpha({screen - half, screen + half}, label.overWorldCanvases));
    if (shown <= 0) return;
    QuadBatch batch;
    for (int pass = outlineQuarters > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const PlacedGlyph& glyph : block.glyphs) {
            const TextLine& line = block.lines.at(glyph.line);
            const bool emoji = Fonts::IsEmoji(glyph.codepoint);
            if (pass == 0 && emoji) continue;
            const Glyph& shape = FindGlyph(glyph.codepoint, pixels, pass == 0 ? outlineQuarters : 0);
            if (shape.blank) continue;
            // The pen is rounded to whole pixels so that the unstretched bitmaps stay sharp.
            const Vec2 pen = glm::round(Vec2(screen.x - line.width * 0.5f + glyph.x, top - glyph.baseline));
            const Vec2 size = Vec2(shape.slot.size);
            const Vec2 corner = pen + Vec2(float(shape.left), float(shape.top)) - Vec2(0, size.y);
            Color tint = pass == 0 ? look.outlineColor : emoji ? Color{} : glyph.color.value_or(label.color);
            tint.a *= label.color.a * shown;
            batch.Add(shape.atlas, {corner, corner + size}, shape.slot, tint);
        }
    }
    batch.Submit(std::nullopt);
}

} // namespace engine

#include "engine/ui/Sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/AssetName.h"
#include "engine/reflect/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Painting.h"

namespace engine {
namespace {

// Twice as wide as tall: the game's icons, panels and pictures outgrew one square of 2048.
constexpr int kAtlasWidth = 4096;
constexpr int kAtlasHeight = 2048;
constexpr int kDefaultIconPixels = 128;
/// How much of an icon the emoji itself takes, bare and framed: emoji glyphs reach past their em square.
constexpr float kEmojiShare = 0.85f, kFramedEmojiShare = 0.63f;
/// The see-through fill inside a rarity frame.
constexpr float kFrameFill = 0.35f;
constexpr float kFrameThickness = 0.06f, kFrameRadius = 0.2f;
constexpr float kBadgeRadius = 0.14f;
/// A panel's lip colour when the recipe gives none: the body darkened by this factor.
constexpr float kLipDarkening = 0.7f;

struct State {
    std::unique_ptr<Atlas> atlas;
    OrderedMap<std::string, Sprite> sprites;
    /// The content folder the recipes came from, and its reading then.
    std::string folder;
    std::uint64_t generation = 0;
};

State* state = nullptr;

Color ReadColor(const Value* value, Color fallback) {
    if (!value) return fallback;
    const std::string text = value->AsText();
    std::size_t used = 0;
    std::uint32_t number = 0;
    try {
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') number = std::stoul(text.substr(1), &used, 16);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() - 1) value->Fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (text.size() == 7) return Color::FromHex(number);
    return Color::FromHex(number >> 8, static_cast<float>(number & 0xff) / 255.0f);
}

float ReadNumber(const Value* value, float fallback, float low, float high) {
    if (!value) return fallback;
    const float number = value->AsFloat();
    if (!(number >= low && number <= high)) value->Fail(fmt::format("a number from {} to {}", low, high));
    return number;
}

/// The first drawable codepoint of an emoji sequence; the face draws single codepoints only.
char32_t FirstVisible(std::string_view text) {
    for (char32_t c : DecodeUtf8(text))
        if (!Fonts::IsInvisible(c)) return c;
    return 0;
}

Painting PaintIcon(const Value& recipe) {
    const int size = static_cast<int>(ReadNumber(recipe.Find("size"), kDefaultIconPixels, 8, 512));
    Painting painting(size, size);
    const float s = static_cast<float>(size);
    const Value* frame = recipe.Find("frame");
    if (frame) {
        const Color colour = ReadColor(frame, {});
        painting.RoundedRect(0, 0, s, s, s * kFrameRadius, colour.WithAlpha(kFrameFill * colour.a));
        painting.RoundedFrame(0, 0, s, s, s * kFrameRadius, s * kFrameThickness, colour);
    }
    const Value& emoji = *recipe.Find("emoji");
    const int pixels = static_cast<int>(s * (frame ? kFramedEmojiShare : kEmojiShare));
    const auto glyph = Fonts::Render(FirstVisible(emoji.AsText()), pixels);
    if (!glyph || !Fonts::IsEmoji(FirstVisible(emoji.AsText()))) emoji.Fail("an emoji that the emoji font has");
    painting.Blend((size - glyph->width) / 2, (size - glyph->height) / 2, glyph->width, glyph->height, glyph->rgba,
                   ReadColor(recipe.Find("tint"), {}));
    if (const Value* badge = recipe.Find("badge")) {
        const float r = s * kBadgeRadius;
        painting.Circle(s - r - 2, r + 2, r + 2, Color::FromHex(0xffffff));
        painting.Circle(s - r - 2, r + 2, r - 1, ReadColor(badge, {}));
    }
    return painting;
}

Painting PaintPanel(const Value& panel, Vec4& border) {
    const float radius = std::floor(ReadNumber(panel.Find("radius"), 24, 1, 128));
    const float lip = std::floor(ReadNumber(panel.Find("lip"), 0, 0, 64));
    const Color body = ReadColor(panel.Find("color"), {});
    const Color lipColor = ReadColor(panel.Find("lipColor"),
                                     {body.r * kLipDarkening, body.g * kLipDarkening, body.b * kLipDarkening, body.a});
    // The middle row and column stay one flat pixel, which nine-slicing stretches.
    const int width = static_cast<int>(radius) * 2 + 2;
    const int height = static_cast<int>(radius) * 2 + static_cast<int>(lip) + 2;
    Painting painting(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (lip > 0) painting.RoundedRect(0, lip, w, h - lip, radius, lipColor);
    painting.RoundedRect(0, 0, w, h - lip, radius, body);
    if (const Value* outline = panel.Find("outline"))
        painting.RoundedFrame(0, 0, w, h, radius, ReadNumber(panel.Find("outlineWidth"), 3, 1, 32),
                              ReadColor(outline, {}));
    border = {radius, radius + lip, radius, radius};
    return painting;
}

Painting PaintCircle(const Value& circle) {
    const float radius = ReadNumber(circle.Find("radius"), 32, 1, 256);
    const int size = static_cast<int>(std::ceil(radius * 2));
    Painting painting(size, size);
    painting.Circle(size * 0.5f, size * 0.5f, radius, ReadColor(circle.Find("color"), {}));
    return painting;
}

// Diagonal bands that repeat across the width, so a picture slid sideways by whole widths looks the same.
Painting PaintStripes(const Value& stripes) {
    const int width = static_cast<int>(ReadNumber(stripes.Find("width"), 64, 8, 256));
    const int height = static_cast<int>(ReadNumber(stripes.Find("height"), 24, 4, 256));
    const int bands = static_cast<int>(ReadNumber(stripes.Find("bands"), 2, 1, 16));
    const Color body = ReadColor(stripes.Find("color"), {});
    const Color band = ReadColor(stripes.Find("band"), {1, 1, 1, 1});
    const float period = static_cast<float>(width) / static_cast<float>(bands);
    Painting painting(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float phase = std::fmod(static_cast<float>(x + y) + 0.5f, period) / period;
            const Color& paint = phase < 0.5f ? band : body;
            std::uint8_t* pixel = &painting.pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            const float channels[4] = {paint.r, paint.g, paint.b, paint.a};
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(channels[c], 0.0f, 1.0f) * 255));
        }
    return painting;
}

void AddSprite(State& s, std::string name, const Painting& painting, Vec4 border, const Value& at) {
    const auto slot = s.atlas->Add(painting.width, painting.height, painting.pixels);
    if (!slot) at.Fail("a sprite that still fits in the atlas");
    s.sprites.InsertOrAssign(name, Sprite{name, TextureId{}, slot->uvMin, slot->uvMax, Vec2(slot->size), border});
}

void LoadRecipe(State& s, const Value& recipe) {
    const Value* name = recipe.IsMap() ? recipe.Find("name") : nullptr;
    if (!name) recipe.Fail("a sprite recipe with a name");
    const std::string text = name->AsText();
    if (s.sprites.Contains(text)) name->Fail("a name that no other sprite has");
    Vec4 border{0};
    if (recipe.Find("emoji"))
        AddSprite(s, text, PaintIcon(recipe), border, recipe);
    else if (const Value* panel = recipe.Find("panel")) {
        const Painting painting = PaintPanel(*panel, border);
        AddSprite(s, text, painting, border, recipe);
    } else if (const Value* circle = recipe.Find("circle"))
        AddSprite(s, text, PaintCircle(*circle), border, recipe);
    else if (const Value* stripes = recipe.Find("stripes"))
        AddSprite(s, text, PaintStripes(*stripes), border, recipe);
    else
        recipe.Fail("one of emoji, panel, circle or stripes");
}

void LoadFile(State& s, const std::string& path) {
    try {
        const Value& list = Content::File(path);
        if (!list.IsList()) list.Fail("a list of sprite recipes");
        for (const Value& recipe : list.AsList()) {
            try {
                LoadRecipe(s, recipe);
            } catch (const ContentError& failure) {
                Log::Error("{}", failure.what());
            }
        }
    } catch (const ContentError& failure) {
        Log::Error("{}", failure.what());
    }
}

State& S() {
    // Content read again from another folder (a tool or test pointing elsewhere) brings its own recipes.
    if (state && state->generation != Content::Generation()) {
        if (Content::Folder() == state->folder)
            state->generation = Content::Generation();
        else
            state = nullptr; // the old one is kept: what was found in it stays valid for whoever holds it
    }
    if (state) return *state;
    state = new State();
    state->folder = Content::Folder();
    state->generation = Content::Generation();
    AssetKinds::Register("sprite", [](std::string_view name) { return Sprites::Find(name) != nullptr; });
    // World sprites (icons over buildings, capacity bars) name the same recipes as the interface does.
    SpriteRenderer::SetResolver([](std::string_view name) {
        const Sprite* found = Sprites::Find(name);
        return found ? SpriteImage{found->texture, found->uvMin, found->uvMax} : SpriteImage{};
    });
    state->atlas = std::make_unique<Atlas>(kAtlasWidth, kAtlasHeight);
    // Plain fills stretch this over whole screens, so every pixel is opaque and only the inner two by two are
    // sampled: filtering never reaches the atlas's clear gap, and a stretched fill keeps its colour to the edge.
    Painting white(4, 4);
    std::fill(white.pixels.begin(), white.pixels.end(), std::uint8_t{255});
    AddSprite(*state, "White", white, Vec4(0), Value());
    Sprite& fill = *state->sprites.Find("White");
    const Vec2 texel = (fill.uvMax - fill.uvMin) / fill.size;
    fill.uvMin += texel;
    fill.uvMax -= texel;
    for (const std::string& path : Content::List("Sprites")) LoadFile(*state, path);
    return *state;
}

} // namespace

const Sprite* Sprites::Find(std::string_view name) {
    State& s = S();
    Sprite* sprite = s.sprites.Find(std::string(name));
    if (!sprite) return nullptr;
    // The texture is made when first drawn from, so painting never waits on drawing memory.
    sprite->texture = s.atlas->Texture();
    return sprite;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : S().sprites) names.push_back(name);
    return names;
}

void Sprites::Load() { S(); }

const std::vector<std::uint8_t>& Sprites::AtlasPixels() { return S().atlas->Pixels(); }
IVec2 Sprites::AtlasSize() { return S().atlas->Size(); }

} // namespace engine

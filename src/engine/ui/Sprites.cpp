#include "engine/ui/Sprites.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Painting.h"
#include "engine/ui/ProgramFolder.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kDefaultIconPixels = 128;
/// How much of a framed icon the emoji itself takes.
constexpr float kFramedEmojiShare = 0.74f;
constexpr float kFrameThickness = 0.06f, kFrameRadius = 0.2f;
constexpr float kBadgeRadius = 0.14f;
/// A panel's lip colour when the recipe gives none: the body darkened by this factor.
constexpr float kLipDarkening = 0.7f;

struct State {
    std::unique_ptr<Atlas> atlas;
    OrderedMap<std::string, Sprite> sprites;
};

State* state = nullptr;

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Color ReadColor(const YAML::Node& node, Color fallback) {
    if (!node) return fallback;
    const std::string text = node.as<std::string>();
    if (text.size() != 7 && text.size() != 9) throw RecipeError("a colour \"#RRGGBB\"");
    if (text[0] != '#') throw RecipeError("a colour \"#RRGGBB\"");
    std::size_t used = 0;
    const std::uint32_t value = std::stoul(text.substr(1), &used, 16);
    if (used != text.size() - 1) throw RecipeError("a colour \"#RRGGBB\"");
    if (text.size() == 7) return Color::FromHex(value);
    return Color::FromHex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

float ReadNumber(const YAML::Node& node, float fallback) { return node ? node.as<float>() : fallback; }

/// The first drawable codepoint of an emoji sequence; the face draws single codepoints only.
char32_t FirstVisible(std::string_view text) {
    for (char32_t c : DecodeUtf8(text))
        if (!Fonts::IsInvisible(c)) return c;
    return 0;
}

Painting PaintIcon(const YAML::Node& recipe) {
    const int size = static_cast<int>(ReadNumber(recipe["size"], kDefaultIconPixels));
    if (size < 8 || size > 512) throw RecipeError("a size from 8 to 512 pixels");
    Painting painting(size, size);
    const float s = static_cast<float>(size);
    const bool framed = bool(recipe["frame"]);
    if (framed) {
        const Color frame = ReadColor(recipe["frame"], {});
        painting.RoundedRect(0, 0, s, s, s * kFrameRadius, frame.WithAlpha(0.35f * frame.a));
        painting.RoundedFrame(0, 0, s, s, s * kFrameRadius, s * kFrameThickness, frame);
    }
    const char32_t emoji = FirstVisible(recipe["emoji"].as<std::string>());
    const int pixels = static_cast<int>(s * (framed ? kFramedEmojiShare : 1.0f) * 0.85f);
    const auto glyph = Fonts::Render(emoji, pixels);
    if (!glyph) throw RecipeError("an emoji that the emoji font has");
    painting.Blend((size - glyph->width) / 2, (size - glyph->height) / 2, glyph->width, glyph->height, glyph->rgba,
                   ReadColor(recipe["tint"], {}));
    if (recipe["badge"]) {
        const float r = s * kBadgeRadius;
        painting.Circle(s - r - 2, r + 2, r + 2, Color::FromHex(0xffffff));
        painting.Circle(s - r - 2, r + 2, r - 1, ReadColor(recipe["badge"], {}));
    }
    return painting;
}

Painting PaintPanel(const YAML::Node& panel, Vec4& border) {
    const float radius = ReadNumber(panel["radius"], 24);
    const float lip = ReadNumber(panel["lip"], 0);
    if (radius < 1 || radius > 128 || lip < 0 || lip > 64) throw RecipeError("a radius of 1 to 128 and a lip to 64");
    const Color body = ReadColor(panel["color"], {});
    const Color lipColor =
        ReadColor(panel["lipColor"], {body.r * kLipDarkening, body.g * kLipDarkening, body.b * kLipDarkening, body.a});
    // The middle row and column stay one flat pixel, which nine-slicing stretches.
    const int width = static_cast<int>(radius) * 2 + 2;
    const int height = static_cast<int>(radius) * 2 + static_cast<int>(lip) + 2;
    Painting painting(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (lip > 0) painting.RoundedRect(0, lip, w, h - lip, radius, lipColor);
    painting.RoundedRect(0, 0, w, h - lip, radius, body);
    if (panel["outline"])
        painting.RoundedFrame(0, 0, w, h, radius, ReadNumber(panel["outlineWidth"], 3),
                              ReadColor(panel["outline"], {}));
    border = {radius, radius + lip, radius, radius};
    return painting;
}

Painting PaintCircle(const YAML::Node& circle) {
    const float radius = ReadNumber(circle["radius"], 32);
    if (radius < 1 || radius > 256) throw RecipeError("a radius of 1 to 256");
    const int size = static_cast<int>(std::ceil(radius * 2));
    Painting painting(size, size);
    painting.Circle(size * 0.5f, size * 0.5f, radius, ReadColor(circle["color"], {}));
    return painting;
}

void AddSprite(State& s, std::string name, const Painting& painting, Vec4 border) {
    const auto slot = s.atlas->Add(painting.width, painting.height, painting.pixels);
    if (!slot) throw RecipeError("room in the sprite atlas");
    s.sprites.InsertOrAssign(name, Sprite{name, TextureId{}, slot->uvMin, slot->uvMax, Vec2(slot->size), border});
}

void LoadRecipe(State& s, const YAML::Node& recipe) {
    if (!recipe.IsMap() || !recipe["name"]) throw RecipeError("a map with a name");
    const std::string name = recipe["name"].as<std::string>();
    if (s.sprites.Contains(name)) throw RecipeError("a name not used by another sprite");
    Vec4 border{0};
    if (recipe["emoji"])
        AddSprite(s, name, PaintIcon(recipe), border);
    else if (recipe["panel"]) {
        const Painting panel = PaintPanel(recipe["panel"], border);
        AddSprite(s, name, panel, border);
    } else if (recipe["circle"])
        AddSprite(s, name, PaintCircle(recipe["circle"]), border);
    else
        throw RecipeError("one of emoji, panel or circle");
}

void LoadFile(State& s, const std::filesystem::path& path, const std::string& shownName) {
    YAML::Node list;
    try {
        list = YAML::LoadFile(path.string());
    } catch (const YAML::Exception& failure) {
        Log::Error("{}:{}: {}", shownName, failure.mark.line + 1, failure.msg);
        return;
    }
    if (!list.IsSequence()) {
        Log::Error("{}:1: expected a list of sprite recipes", shownName);
        return;
    }
    for (const YAML::Node& recipe : list) {
        try {
            LoadRecipe(s, recipe);
        } catch (const RecipeError& failure) {
            Log::Error("{}:{}: expected {}", shownName, recipe.Mark().line + 1, failure.what());
        } catch (const YAML::Exception& failure) {
            Log::Error("{}:{}: {}", shownName, recipe.Mark().line + 1, failure.msg);
        }
    }
}

State& S() {
    if (state) return *state;
    state = new State();
    state->atlas = std::make_unique<Atlas>(kAtlasSize, kAtlasSize);
    Painting white(4, 4);
    white.RoundedRect(0, 0, 4, 4, 0, {});
    AddSprite(*state, "White", white, Vec4(0));
    const std::filesystem::path folder = FolderBesideProgram("content") / "Sprites";
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failure))
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        LoadFile(*state, file, "Sprites/" + std::filesystem::relative(file, folder).generic_string());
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

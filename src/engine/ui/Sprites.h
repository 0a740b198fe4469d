// Icons and panels painted at start from recipes under Sprites/, packed into one atlas and found by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"

namespace engine {

/// A named part of the atlas. Sizes and borders are pixels, which interface images take as canvas units.
struct Sprite {
    std::string name;
    /// The atlas; made on first Find, so it is set on every sprite handed out.
    TextureId texture;
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    Vec2 size{1};
    /// The nine-slice borders: left, bottom, right, top.
    Vec4 border{0};
};

/// Recipes are lists in Sprites/*.yaml, each entry one of:
///   {name: Wood, emoji: "🪵", size: 128, tint: "#ffddaa", frame: "#9f58ff", badge: "#ff5e58"}
///   {name: PanelRounded, panel: {radius: 28, color: "#f4e6c8", lip: 10, lipColor: "#b89a70"}}
///   {name: Dot, circle: {radius: 32, color: "#ffffff"}}
/// A broken recipe is reported with its file and line and left out; the rest still load.
class Sprites {
public:
    /// The sprite of that name, or null. "White" is always there, a flat square for plain colour.
    static const Sprite* Find(std::string_view name);
    /// Every sprite name in the order the recipes list them, "White" first.
    static std::vector<std::string> Names();
    /// Paints the recipes now instead of on first use, so content naming sprites can be checked; the boot does it
    /// while the first frame waits anyway.
    static void Load();
    /// The atlas's pixels, bottom row first, and its size; for captures and tests.
    static const std::vector<std::uint8_t>& AtlasPixels();
    static IVec2 AtlasSize();
};

} // namespace engine

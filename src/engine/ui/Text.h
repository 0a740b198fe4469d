// Interface text: UTF-8 with colour spans and emoji, wrapped, aligned and shrunk into its rectangle.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class WorldText;

template <class T>
class Type;

/// How a text looks apart from its colour, shared by name so the whole interface can change in one place.
struct TextStyle {
    std::string name;
    Color outlineColor = Color::FromHex(0x2a1a12);
    /// Outline thickness as a fraction of the font size; 0 draws none.
    float outline = 0.09f;
    /// Space between baselines as a multiple of the font's own.
    float lineSpacing = 1;
};

/// "Outlined" (the game's bold white look with a dark outline) and "Plain" exist from the start.
class TextStyles {
public:
    /// Adds or replaces a style; texts using it change at their next draw.
    static void Define(TextStyle style);
    /// The style of that name, or "Outlined" when there is none.
    static const TextStyle& Find(std::string_view name);
};

/// Sizes are canvas units. Measuring needs only the font files, never a renderer.
class Text final : public Graphic {
public:
    ENGINE_QUICK_SLOT(Text, Graphic)
    static void Describe(Type<Text>& type);
    Text() { raycastTarget = false; }

    /// UTF-8; malformed bytes show as replacement marks rather than failing.
    std::string text;
    /// Canvas units from line to line before the style's spacing; the size shrinking starts from.
    float fontSize = 48;
    /// A name from TextStyles; an unknown one draws as "Outlined".
    std::string style = "Outlined";
    /// Where the block sits in the rectangle, each line aligned the same way.
    UiAlignment alignment = UiAlignment::MiddleCenter;
    /// Breaks lines to the rectangle's width; otherwise only newlines break them.
    bool wrap = true;
    /// Shrinks the size, down to `minFontSize`, until the text fits its rectangle.
    bool shrinkToFit = false;
    float minFontSize = 20;
    /// Space kept free inside the rectangle, canvas units.
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    /// Reads `<color=#RRGGBB>` spans; otherwise tags are shown as written.
    bool richText = true;

    /// Takes effect at the next measurement or draw.
    void SetText(std::string value) { text = std::move(value); }
    /// The text without colour tags, as a player reads it.
    std::string PlainText() const;
    /// The size the text needs at its full font size, margins included; `width` > 0 wraps it to that width.
    Vec2 PreferredSize(float width = 0) const;
    /// The font size it is drawn at in its rectangle now, after shrinking.
    float UsedFontSize() const;
    /// The size of the laid-out text in its rectangle now, margins excluded.
    Vec2 RenderedSize() const;
    /// The lines and glyphs as drawn now.
    TextBlock Lay() const;

    void Draw(const UiElement& element) override;

    /// Draws a world label with the interface's fonts; bound as the renderer's label drawer by Ui::BindWorldLabels.
    static void DrawWorldLabel(const WorldText& label, Vec2 screen, float pixelHeight);

private:
    struct Laid {
        std::string text, style;
        Vec2 inner{-1};
        float fontSize = 0, minFontSize = 0, usedSize = 0;
        bool wrap = false, shrink = false, rich = false;
        TextBlock block;
        bool operator==(const Laid& other) const;
    };

    Vec2 InnerSize() const;
    TextBlock LayAt(float size, float width) const;
    /// The layout for the current settings, remembered until any of them changes.
    const Laid& Current() const;

    mutable Laid laid_;
};

} // namespace engine

// A sprite drawn in an element's rectangle: plain, nine-sliced, or filled for bars and timers.
#pragma once

#include <string>

#include "engine/reflect/AssetName.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T>
class Type;
struct Sprite;

ENGINE_ENUM(ImageKind, int, Simple = 0, Sliced = 1, Filled = 2);
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial = 2);

/// An unknown sprite name is reported once and drawn as flat colour.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    /// A name from Sprites; empty draws flat colour.
    AssetName<"sprite"> sprite;
    ImageKind kind = ImageKind::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0..1 of the image shown.
    float fillAmount = 1;
    /// Bars: 0 fills from the left or bottom, 1 from the right or top. Radial: 0 starts at the top, 1 at the right,
    /// 2 at the bottom, 3 at the left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Texture lengths per second that a plain image's picture slides by, wrapping around.
    Vec2 uvScroll{0};
    /// Texture lengths a plain image's picture is shifted by on top of its scroll, wrapping around; for pictures that
    /// code slides at its own pace.
    Vec2 uvOffset{0};
    /// Keeps the sprite's proportions inside the rectangle (plain images).
    bool preserveAspect = false;
    /// Multiplies the nine-slice borders, canvas units per sprite pixel.
    float sliceScale = 1;

    /// An unknown name is reported at once when the image is showing, not only when a frame is drawn.
    void SetSprite(std::string name);
    /// The sprite drawn, or the flat white one when the name is empty or unknown.
    const Sprite& Resolved();

    void Draw(const UiElement& element) override;

protected:
    void WhenEnabled() override;

private:
    bool reported_ = false;
};

} // namespace engine

// The root of an interface tree: how canvas units become screen pixels, and in which order canvases are drawn.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {

struct UiRect;

ENGINE_ENUM(CanvasSpace, int, Screen = 0, World = 1);

/// A canvas is the first RectTransform of its tree; a canvas under another canvas is part of the outer one.
class Canvas final : public Component {
public:
    ENGINE_QUICK_SLOT(Canvas, Component)
    static void Describe(Type<Canvas>& type);

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher draws later and is tapped first; equal orders keep the order the canvases were enabled in.
    int sortingOrder = 0;
    /// The screen the interface is authored for, canvas units.
    Vec2 referenceResolution{1080, 1920};
    /// 0 keeps the reference width on screen, 1 the reference height; between blends them logarithmically.
    float matchWidthOrHeight = 0;
    /// World canvases: the size of the canvas in canvas units, and metres per canvas unit.
    Vec2 worldSize{400, 200};
    float metresPerUnit = 0.01f;

    /// Screen pixels per canvas unit; for a world canvas, pixels per unit at its distance are not known here.
    float ScaleFactor() const;
    /// The canvas's own size in canvas units: the screen divided by the scale factor, or `worldSize`.
    Vec2 Size() const;
    /// A canvas point (from its bottom left) in screen pixels. A world canvas is seen through the main camera;
    /// with none, or for a point behind it, nothing: such canvases are laid out but neither drawn nor tapped.
    std::optional<Vec2> ToScreen(Vec2 canvasPoint) const;
    /// The screen rectangle around a canvas rectangle's corners; empty when any corner cannot be seen.
    PixelRect ToScreen(const UiRect& canvasRect) const;

    /// The safe area of the screen in pixels (all of it, until the platform reports a notch).
    static PixelRect SafeArea();
    /// Sets the safe area; nothing restores the whole screen.
    static void SetSafeArea(std::optional<PixelRect> area);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct ScaledFor {
        Vec2 screen{0};
        Vec2 reference{0};
        float match = -1;
        float factor = 1;
    };
    mutable ScaledFor scaledFor_;
};

/// Sets its own anchors to the screen's safe area every layout, so its children keep clear of notches and bars.
class SafeArea final : public Component {
public:
    ENGINE_QUICK_SLOT(SafeArea, Component)
    static void Describe(Type<SafeArea>& type);
    /// Moves the anchors now; the layout pass calls it.
    void Apply();
};

} // namespace engine

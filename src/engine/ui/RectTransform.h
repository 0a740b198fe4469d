// Interface placement: anchors in the parent's rectangle, a pivot, an offset and a size, in canvas units.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Type;
class Canvas;

/// An axis-aligned rectangle in canvas units; min is bottom left.
struct UiRect {
    Vec2 min{0};
    Vec2 max{0};
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

/// Where an element's own space lands in its canvas: canvas point = origin + scale * local point.
struct UiPlacement {
    Vec2 origin{0};
    Vec2 scale{1};
    /// The element's rectangle around its pivot, before scale.
    UiRect local;
    Vec2 ToCanvas(Vec2 local) const { return origin + scale * local; }
    /// The placed rectangle, normalised, so a mirrored element still has min below max.
    UiRect CanvasRect() const;
};

/// Sits beside the object's Transform on every interface element. The Transform's local x and y are added to the
/// anchored position (tweens and shakes move elements through it) and its local x and y scale scale the element
/// and its children about the pivot; rotation is not used by the interface.
class RectTransform final : public Component {
public:
    ENGINE_QUICK_SLOT(RectTransform, Component)
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle, 0..1; equal anchors keep a fixed size.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// Fractions of the own rectangle about which it is placed and scaled.
    Vec2 pivot{0.5f};
    /// The pivot's offset from its anchors, canvas units.
    Vec2 anchoredPosition{0};
    /// The size beyond the anchors' span, canvas units; the size itself when both anchors are equal.
    Vec2 sizeDelta{100, 100};

    /// Both anchors at `anchor`, keeping the size.
    void SetAnchor(Vec2 anchor);
    /// Fills the parent with `inset` canvas units left free on each side.
    void Stretch(float inset = 0);
    /// Sets the size along both axes, whatever the anchors.
    void SetSize(Vec2 size);

    /// The size in canvas units, before scale.
    Vec2 Size() const { return Place().local.Size(); }
    /// Where this element is in its canvas.
    UiPlacement Place() const;
    /// The placement under a parent already placed; what layout and drawing use walking down the tree.
    UiPlacement PlaceIn(const UiPlacement& parent) const;
    /// The rectangle in canvas units from the canvas's bottom left, after scale.
    UiRect CanvasRect() const { return Place().CanvasRect(); }
    /// The rectangle in screen pixels, origin bottom left; empty when its canvas cannot be seen (a world canvas
    /// with no camera).
    PixelRect ScreenRect() const;
    /// The canvas this element is laid out in, or null when it is under none.
    Canvas* GetCanvas() const;
};

} // namespace engine

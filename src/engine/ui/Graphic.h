// The base of everything the interface draws: a colour, and whether taps stop on it.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <class T>
class Type;
class Canvas;

/// What the draw pass knows of one element when it reaches it.
struct UiElement {
    Object* object = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    UiPlacement placement;
    /// Screen pixels; empty when its canvas cannot be seen.
    PixelRect screen;
    /// The intersection of every mask above, in screen pixels.
    std::optional<PixelRect> clip;
    /// Every group's alpha above, multiplied.
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// Draws into Draw2D in tree order; later siblings lie on top and are tapped first.
class Graphic : public Component {
public:
    ENGINE_QUICK_SLOT(Graphic, Component)
    static void Describe(Type<Graphic>& type);

    /// Multiplies the picture; its alpha fades it on top of the groups' alpha.
    Color color;
    /// False lets taps pass through this graphic.
    bool raycastTarget = true;

    /// Queues this graphic's triangles; only the draw pass calls it.
    virtual void Draw(const UiElement& element) = 0;
};

} // namespace engine

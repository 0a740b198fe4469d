// The interface service: canvases in draw order, the layout pass, the draw pass and the questions tools ask.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class Object;

/// Runs in the frame's late phase (layout, then drawing) and in the input phase (fingers). Layout never needs a
/// renderer: tests and playtests read rectangles and tap with none.
class Ui {
public:
    /// Lets the renderer draw world labels with the interface's fonts; the game calls it once at start.
    static void BindWorldLabels();

    /// Enabled canvases, sorted by sorting order and then by when they were enabled.
    static std::vector<Canvas*> Canvases();
    static void AddCanvas(Canvas& canvas);
    static void RemoveCanvas(Canvas& canvas);

    /// Applies safe areas, fit-to-content and layout groups to every canvas, children after parents.
    static void UpdateLayout();
    /// Every active element of every canvas in draw order, with its inherited alpha, clip and group flags.
    static std::vector<UiElement> Collect();
    /// The element that a tap at this screen point would stop on, before handlers are looked for up the tree; null
    /// when it would reach the world.
    static Object* HitTest(Vec2 screenPoint);
    /// True when a tap at this point would stop on the interface.
    static bool IsOverInterface(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

    /// A text a player can read now: without its colour tags, and the part of its rectangle masks leave.
    struct VisibleText {
        std::string text;
        PixelRect rect;
        Object* object = nullptr;
    };
    /// The texts now on screen (active, not fully transparent, not cut away by masks), in draw order.
    static std::vector<VisibleText> VisibleTexts();

    /// Queues every canvas into Draw2D; the late phase calls it after layout.
    static void Draw();
};

} // namespace engine

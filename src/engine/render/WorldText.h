// Labels that stand in the world (names, prices over tiles, damage numbers), drawn with the interface's text.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class WorldText;

/// Queues the label's glyphs into Draw2D centred on `screen` (pixels, bottom left), `pixelHeight` tall.
/// The interface's text module sets it; without one labels are not drawn.
using WorldTextDrawer = void (*)(const WorldText& label, Vec2 screen, float pixelHeight);

/// Drawn under the interface and over the world, far to near; it shrinks with distance as the world does. A label
/// that must be read the moment it shows (a count over a pickup) may stand over the world-space canvases as well,
/// the speech bubbles and the panels that float in the world, though still under the screen's own.
class WorldText final : public Component {
public:
    static void Describe(Type<WorldText>& type);
    static void SetDrawer(WorldTextDrawer drawer);
    static WorldTextDrawer Drawer();

    std::string text;
    /// The height of a line in metres.
    float size = 0.5f;
    Color color;
    /// Metres above the object's origin.
    float lift = 0;
    int sortingOrder = 0;
    /// Whether it moves off the figures the screen keeps clear (the hero), its icons with it. A mark that belongs
    /// over its own thing (a health bar, a hit's number) stays.
    bool makesWay = true;
    /// Drawn after the world-space canvases (speech bubbles among them), and not faded under a bubble.
    bool overWorldCanvases = false;
    /// A label that is read whole (a land's name, a pickup's count): while its point is on the screen it stands
    /// whole between the HUD's columns, out from under its panels, rather than cut by an edge or faded under a button.
    bool staysWhole = false;
    /// A label that tells of a moment (a land's name as it opens): whole between the HUD's columns wherever its
    /// point is, on the screen or off it.
    bool staysOnScreen = false;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace engine

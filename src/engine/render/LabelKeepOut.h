// Screen areas that the world's labels keep out of, so that a price or a timer never crosses the interface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

class Object;

/// How long an owner's areas stand, which decides what makes way for them besides the world's labels.
enum class KeepOutStay : std::uint8_t {
    /// The interface's panels: labels fade under them, and windows and edge markers move off them.
    Lasting,
    /// A short message: labels fade under it; nothing moves for it.
    Passing,
    /// A line someone says: labels fade under it and edge markers move off it while it is read, but a window
    /// stays where it is.
    Spoken,
    /// The edge markers: labels fade under them; they move for everything else, so nothing moves for them.
    Marker,
};

/// The areas are set by whoever lays them out, each owner its own list; the label drawer reads them.
class LabelKeepOut {
public:
    /// Replaces the areas (screen pixels, bottom left) that `owner` keeps labels out of. An owner drawn in the
    /// world's canvases (a speech bubble) marks its areas `inWorldCanvas`: the labels that stand over those canvases
    /// are drawn over it and do not fade there.
    static void Set(std::uintptr_t owner, std::vector<PixelRect> areas, KeepOutStay stay = KeepOutStay::Lasting,
                    bool inWorldCanvas = false);
    static void Clear(std::uintptr_t owner);
    /// How much of a label over `label` stays visible, from 0 to 1: it fades with the largest share of it that lies
    /// inside one area, gone once a fifth of it is, and with the share of it off the screen, gone once a twentieth
    /// is, so a label sliding under a panel or off the edge fades out instead of showing a stray piece of itself.
    static float Alpha(const PixelRect& label, bool overWorldCanvases = false);
    /// Every owner's areas together but the edge markers', in the order the owners first set them; all but
    /// `except`'s when given.
    static std::vector<PixelRect> Areas(std::uintptr_t except = 0);
    /// The areas of the lasting owners.
    static std::vector<PixelRect> LastingAreas();
    /// The areas of the lines being said.
    static std::vector<PixelRect> SpokenAreas();

    /// A label drawn in pieces (a price's icon and its count, a plate behind a count) fades as one, so that a count
    /// never stands alone with its icon gone under a panel or off the edge. Each piece hands in how much of it
    /// shows (`own`, from Alpha) under the keys of its groups (its object and its parent), and is drawn as faded
    /// as the most hidden piece of those groups so far this frame or on the frame before: texts are drawn after
    /// the world's sprites, so a count always goes with its icon at once, and an icon with its count a frame on.
    static float Together(std::initializer_list<std::uintptr_t> groups, float own);
    /// Forgets the groups; for tests.
    static void ResetGroups();

    /// Replaces the figures (screen pixels) that labels move off rather than cover, such as the hero's: a price or a
    /// timer beside him is drawn clear of him, its icon with it. Labels on `own` (the figure's object) or below it
    /// stay where they are.
    static void SetFigures(std::uintptr_t owner, std::vector<PixelRect> figures, const Object* own = nullptr);
    static void ClearFigures(std::uintptr_t owner);
    /// Every owner's figures together.
    static std::vector<PixelRect> FigureAreas();
    /// A label's icon hands in the box where it would be drawn; it is kept with its text's box this frame (icons
    /// are drawn before texts), under the groups of `Together`: the piece's object and its parent.
    static void Report(const Object& piece, const PixelRect& box);
    /// A label's text: how far (pixels) the label moves to stand clear of the figures, the icons reported this frame
    /// with it; with `clearOfLines` (a label drawn over the world's canvases, which no bubble hides) clear of the
    /// lines being said too.
    static Vec2 MakeWay(const Object& text, const PixelRect& box, bool clearOfLines = false);
    /// How far the label that `piece` belongs to moved on the frame before (for its icons).
    static Vec2 WayMade(const Object& piece);
    /// The way clear of `figures` for `label` (pixels), by the shortest move up, down, left or right. `side` (0 up,
    /// 1 down, 2 left, 3 right, -1 none) is kept while its move is no more than half again the shortest, so a label
    /// does not hop from one side of the hero to the other as he walks past it; it becomes the side taken.
    static Vec2 WayClear(const PixelRect& label, const std::vector<PixelRect>& figures, int& side);

    /// The part `kept` of a view `viewWidth` pixels wide less the button columns at its sides (panels wholly
    /// within its outer thirds that reach into the part's height): the room a window or a label may take.
    static PixelRect RoomBetweenColumns(const PixelRect& kept, const std::vector<PixelRect>& panels, float viewWidth);
    /// Pixels to move `box` by so that it lies inside `kept` and, where it can, clear of every one of `panels`
    /// (the interface's counters, buttons and timers), each by the shortest way that keeps it in; a panel it
    /// cannot get clear of stays over it. Where the box is taller than `kept` its foot stays in.
    static Vec2 SlideClear(const PixelRect& box, const PixelRect& kept, const std::vector<PixelRect>& panels);
    /// Pixels to move a label at `label` by so that it stands whole between the lasting areas' columns, a little
    /// in from the screen's edges, and out from under those areas and off the figures where it can. Unless
    /// `evenOffScreen`, none while its middle is off the screen, since it then belongs to something out of view.
    static Vec2 IntoRoom(const PixelRect& label, bool evenOffScreen = false);
};

} // namespace engine

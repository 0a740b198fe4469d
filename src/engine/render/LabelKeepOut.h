// Screen areas that the world's labels keep out of, so that a price or a timer never crosses the interface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

/// The areas are set by whoever lays them out, each owner its own list; the label drawer reads them.
class LabelKeepOut {
public:
    /// Replaces the areas (screen pixels, bottom left) that `owner` keeps labels out of. A passing owner's areas
    /// (a short message) fade labels but are left out of `LastingAreas`: a window does not move away for them.
    /// An owner drawn in the world's canvases (a speech bubble) marks its areas `inWorldCanvas`: the labels that
    /// stand over those canvases are drawn over it and do not fade there.
    static void Set(std::uintptr_t owner, std::vector<PixelRect> areas, bool passing = false,
                    bool inWorldCanvas = false);
    static void Clear(std::uintptr_t owner);
    /// How much of a label over `label` stays visible, from 0 to 1: it fades with the largest share of it that lies
    /// inside one area, gone once a fifth of it is, and with the share of it off the screen, gone once a twentieth
    /// is, so a label sliding under a panel or off the edge fades out instead of showing a stray piece of itself.
    static float Alpha(const PixelRect& label, bool overWorldCanvases = false);
    /// Every owner's areas together, in the order the owners first set them; all but `except`'s when given.
    static std::vector<PixelRect> Areas(std::uintptr_t except = 0);
    /// The areas of the owners that are not passing.
    static std::vector<PixelRect> LastingAreas();

    /// A label drawn in pieces (a price's icon and its count, a plate behind a count) fades as one, so that a count
    /// never stands alone with its icon gone under a panel or off the edge. Each piece hands in how much of it
    /// shows (`own`, from Alpha) under the keys of its groups (its object and its parent), and is drawn as faded
    /// as the most hidden piece of those groups so far this frame or on the frame before: texts are drawn after
    /// the world's sprites, so a count always goes with its icon at once, and an icon with its count a frame on.
    static float Together(std::initializer_list<std::uintptr_t> groups, float own);
    /// Forgets the groups; for tests.
    static void ResetGroups();
};

} // namespace engine

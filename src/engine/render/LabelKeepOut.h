// Screen areas that the world's labels keep out of, so that a price or a timer never crosses the interface.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

/// The areas are set by whoever lays them out, each owner its own list; the label drawer reads them.
class LabelKeepOut {
public:
    /// Replaces the areas (screen pixels, bottom left) that `owner` keeps labels out of. A passing owner's areas
    /// (a short message) fade labels but are left out of `LastingAreas`: a window does not move away for them.
    static void Set(std::uintptr_t owner, std::vector<PixelRect> areas, bool passing = false);
    static void Clear(std::uintptr_t owner);
    /// How much of a label over `label` stays visible, from 0 to 1: it fades with the largest share of it that lies
    /// inside one area or off the screen, and is gone once a fifth of it is, so a label sliding under a panel or off
    /// the edge fades out instead of showing a stray piece of itself.
    static float Alpha(const PixelRect& label);
    /// Every owner's areas together, in the order the owners first set them.
    static std::vector<PixelRect> Areas();
    /// The areas of the owners that are not passing.
    static std::vector<PixelRect> LastingAreas();
};

} // namespace engine

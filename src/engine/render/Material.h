// Materials: how a surface answers light. A few are built in; a renderer swaps between them by name.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// Multiplies into the model's own vertex colours.
struct Material {
    std::string name;
    Color color;
    /// Added glow; alpha is its strength.
    Color emission{0, 0, 0, 0};
    /// Drawn after the solid world, far to near, blended and without hiding what is behind.
    bool transparent = false;
    /// Ignores sun, shadow and ambient: its colour as it is, still fogged.
    bool unlit = false;
};

/// Built in: "Default", "Flash" (a bright hit flash), "Ghost" (half see-through), "Unlit".
class Materials {
public:
    /// The material of that name, or "Default" when there is none.
    static const Material& Find(std::string_view name);
    static bool Exists(std::string_view name);
    /// Adds or replaces a material; renderers that name it see the change at once.
    static void Define(Material material);
};

} // namespace engine

// Flat pictures in the world: markers, range rings, shadows under pickups, health bars.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Camera;

/// Where a named sprite's pixels are.
struct SpriteImage {
    TextureId texture;
    Vec2 uvMin{0};
    Vec2 uvMax{1};
};

/// Turns a sprite name into its image; the interface's sprite recipes set it. Empty for an unknown name.
using SpriteResolver = SpriteImage (*)(std::string_view name);

/// A quad of `size` metres centred on its object, drawn with the see-through world, in `sortingOrder` then far
/// to near.
class SpriteRenderer final : public Component {
public:
    static void Describe(Type<SpriteRenderer>& type);
    static void SetResolver(SpriteResolver resolver);

    /// The sprite's name, looked up through the resolver; or set `image` directly.
    std::string sprite;
    SpriteImage image;
    Color tint;
    Vec2 size{1};
    /// 1 draws the whole sprite; less cuts it to a pie slice clockwise from the top, as a cooldown fills.
    float arc = 1;
    int sortingOrder = 0;
    /// Faces the camera; otherwise lies in its object's x-y plane.
    bool billboard = true;
    /// 0 lit like the world, 1 as bright as its pixels.
    float glow = 1;
    /// Fades under the interface's panels as the world's labels do: for a sign that floats over a thing, not for
    /// what lies on the ground.
    bool keepOutOfInterface = false;
    /// A plate or a ring behind a label: it fades as the label does, but its own rim reaching under a panel (which is
    /// drawn over it) does not fade the label with it.
    bool backsLabel = false;

    /// The image to draw: `image` when set, else the named sprite, else plain white.
    SpriteImage Resolved() const;
    /// How much of it shows through `camera`, 0 to 1: less as it slides under a panel the labels keep out of; 1
    /// unless it keeps out of the interface. A label's icon moves off the hero with its text: `moved` gets how far
    /// in the world.
    float ShownThrough(const Camera& camera, Vec3* moved = nullptr) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace engine

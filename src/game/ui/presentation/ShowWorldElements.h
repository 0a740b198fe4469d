// Pops world panels (a building's floating window, a cooldown, a progress bar) in and out as the hero comes near.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Tweens run on real time, so panels finish popping while the game is paused.
class ShowWorldElements final : public engine::Component {
public:
    static void Describe(engine::Type<ShowWorldElements>& type);

    /// Each container swells past `scaleTo` and settles on it; activated first unless `alwaysShow`.
    void Show();
    /// Each container swells and shrinks to `scaleFrom`; deactivated after unless `alwaysShow`.
    void Hide();

    std::vector<engine::Ref<engine::Object>> containers;
    engine::Vec3 scaleFrom{0};
    engine::Vec3 scaleTo{1};
    /// Containers that stay active, only shrunk, when hidden.
    bool alwaysShow = false;
};

} // namespace game

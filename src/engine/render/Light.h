// The sun: one directional light that lights and shadows the world.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;

/// Shines along its object's forward. With several, the latest enabled is the sun.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);
    /// The sun, or null when no light is enabled.
    static Light* Sun();

    Color color = Color::FromHex(0xFFB06A);
    float intensity = 1.25f;
    bool castShadows = true;
    /// 0 leaves shadowed ground as lit, 1 leaves it to the ambient alone.
    float shadowStrength = 0.7f;

    Vec3 Direction() const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace engine

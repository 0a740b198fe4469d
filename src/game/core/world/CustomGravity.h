// A body that falls by its own gravity instead of the world's.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Needs a Rigidbody on its object. The pull does not depend on the body's mass.
class CustomGravity final : public engine::Component {
public:
    static void Describe(engine::Type<CustomGravity>& type);

    /// Metres per second squared along the world's up axis, before the scale.
    static constexpr float globalGravity = -9.81f;

    /// 1 falls as everything else does; 0.5 floats down, 2 drops like a stone.
    float gravityScale = 1;

protected:
    void WhenEnabled() override;
    void EveryFixedStep() override;

private:
    engine::Ref<engine::Rigidbody> m_rb;
};

} // namespace game

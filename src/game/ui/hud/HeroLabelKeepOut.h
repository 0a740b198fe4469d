// The hero's figure on screen, which the world's prices, timers and counters move off instead of covering him.
#pragma once

#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
template <class T>
class Type;
} // namespace engine

namespace game {

/// On the hero. Each frame hands the box round his figure (from his feet to over his hat) to the label drawer.
class HeroLabelKeepOut final : public engine::Component {
public:
    static void Describe(engine::Type<HeroLabelKeepOut>& type);

    /// Metres from his feet to over his hat, and across him.
    float height = 2.1f;
    float width = 0.9f;

    /// The box round a figure standing at `feet`, as `camera` shows it (pixels); empty when it is behind the camera.
    static engine::PixelRect FigureBox(const engine::Camera& camera, engine::Vec3 feet, float height, float width);

protected:
    void AfterFrame() override;
    void WhenDisabled() override;
};

} // namespace game

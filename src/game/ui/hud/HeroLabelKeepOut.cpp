/*
 * Projects an upright rectangle round the figure into screen pixels after each frame and registers
 * it with the label drawer. The component's own address is the key for setting and clearing, so
 * both calls must use the same one.
 */
#include "game/ui/hud/HeroLabelKeepOut.h"

#include <cstdint>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(HeroLabelKeepOut);

void HeroLabelKeepOut::Describe(engine::Type<HeroLabelKeepOut>& type) {
    type.Field("height", &HeroLabelKeepOut::height);
    type.Field("width", &HeroLabelKeepOut::width);
}

engine::PixelRect HeroLabelKeepOut::FigureBox(const engine::Camera& camera, engine::Vec3 feet, float height,
                                              float width) {
    const engine::Transform& eye = camera.GetTransform();
    // The rectangle turns with the camera: it reaches half the width to each side along the
    // camera's right axis, 0.45 m for a width of 0.9.
    const engine::Vec3 across = eye.Right() * (width * 0.5f);
    const engine::Vec3 up(0, height, 0);
    // Starts inside out, so the first corner projected replaces both min and max.
    engine::PixelRect box{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec3& corner : {feet - across, feet + across, feet - across + up, feet + across + up}) {
        const engine::Vec3 at = camera.WorldToScreenPoint(corner);
        // A corner level with or behind the camera has no usable screen position, so the whole box
        // is given up.
        if (at.z <= 0) return {};
        box.min = glm::min(box.min, engine::Vec2(at));
        box.max = glm::max(box.max, engine::Vec2(at));
    }
    return box;
}

void HeroLabelKeepOut::AfterFrame() {
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::LabelKeepOut::ClearFigures(self);
        return;
    }
    const engine::PixelRect box = FigureBox(*camera, GetTransform().Position(), height, width);
    std::vector<engine::PixelRect> figures;
    // An empty box is left out, but SetFigures still runs, with an empty list in place of the last
    // frame's box.
    if (box.max.x > box.min.x) figures.push_back(box);
    engine::LabelKeepOut::SetFigures(self, std::move(figures), &GetObject());
}

void HeroLabelKeepOut::WhenDisabled() { engine::LabelKeepOut::ClearFigures(reinterpret_cast<std::uintptr_t>(this)); }

} // namespace game

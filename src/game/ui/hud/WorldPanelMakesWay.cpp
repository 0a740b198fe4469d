/*
 * Puts the panel back at its rest place each frame and shifts it from there off the figures it
 * covers, with `placed` telling its own last shift from a move made by the owner.
 */
#include "game/ui/hud/WorldPanelMakesWay.h"

#include <cmath>
#include <vector>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER(WorldPanelMakesWay);

void WorldPanelMakesWay::Describe(engine::Type<WorldPanelMakesWay>&) {}

void WorldPanelMakesWay::WhenDisabled() {
    if (placed) GetTransform().SetLocalPosition(restPosition);
    placed.reset();
}

void WorldPanelMakesWay::AfterFrame() {
    // Moved by its owner since the last frame: that is its place now.
    const engine::Vec3 local = GetTransform().LocalPosition();
    if (!placed || local != *placed) restPosition = local;
    // Measured from the rest place, or each frame's shift would add to the last.
    GetTransform().SetLocalPosition(restPosition);
    placed = restPosition;
    const engine::Camera* camera = engine::Camera::Main();
    const auto* rect = GetObject().Get<engine::RectTransform>();
    const std::vector<engine::PixelRect> figures = engine::LabelKeepOut::FigureAreas();
    if (!camera || !rect || figures.empty()) return;
    const engine::PixelRect shown = rect->ScreenRect();
    const float depth = camera->WorldToScreenPoint(GetTransform().Position()).z;
    if (shown.min.x >= shown.max.x || depth <= 0) return;
    const engine::Vec2 way = engine::LabelKeepOut::WayClear(shown, figures, side);
    if (way == engine::Vec2(0)) return;
    // The view is 2 * depth * tan(half the angle) metres high at this depth: 10 m away at 60
    // degrees that is 11.55 m, so about 0.0107 m a pixel on 1080 rows.
    const float metresPerPixel = 2 * depth * std::tan(camera->VerticalFieldOfView() * engine::kDegToRad * 0.5f) /
                                 static_cast<float>(camera->PixelSize().y);
    const engine::Transform& view = camera->GetTransform();
    GetTransform().SetPosition(GetTransform().Position() + (view.Right() * way.x + view.Up() * way.y) * metresPerPixel);
    // Read back rather than computed, so that the exact comparison on the next frame holds.
    placed = GetTransform().LocalPosition();
}

} // namespace game

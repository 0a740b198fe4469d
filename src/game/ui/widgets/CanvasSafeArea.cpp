/*
 * Stretches its rectangle over the safe area by setting the anchors as fractions of the screen.
 * EveryFrame compares the current screen and area with the values Apply last used and refits only
 * on a difference.
 */
#include "game/ui/widgets/CanvasSafeArea.h"

#include "engine/reflect/Type.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER(CanvasSafeArea);

void CanvasSafeArea::Describe(engine::Type<CanvasSafeArea>& type) { (void)type; }

void CanvasSafeArea::WhenCreated() { Apply(); }

void CanvasSafeArea::EveryFrame() {
    const engine::PixelRect area = engine::Canvas::SafeArea();
    if (engine::Draw2D::ScreenSize() != fittedScreen || area.min != fittedMin || area.max != fittedMax) Apply();
}

void CanvasSafeArea::Apply() {
    engine::RectTransform* rect = Get<engine::RectTransform>();
    const engine::IVec2 screenSize = engine::Draw2D::ScreenSize();
    if (!rect || screenSize.x <= 0 || screenSize.y <= 0) return;
    const engine::PixelRect area = engine::Canvas::SafeArea();
    const engine::Vec2 screen(screenSize);
    // On a 1000 by 2000 screen, an area starting at y 100 gives an anchor of 0.05.
    rect->anchorMin = area.min / screen;
    rect->anchorMax = area.max / screen;
    // With both at zero the rectangle has exactly the size of its anchors.
    rect->anchoredPosition = engine::Vec2(0);
    rect->sizeDelta = engine::Vec2(0);
    fittedScreen = screenSize;
    fittedMin = area.min;
    fittedMax = area.max;
}

} // namespace game

#include "engine/ui/Canvas.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(SafeArea);

namespace {

struct State {
    std::optional<PixelRect> safeArea;
    std::function<std::optional<Vec2>(Vec3)> worldToScreen;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("referenceResolution", &Canvas::referenceResolution);
    type.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    type.Field("worldSize", &Canvas::worldSize);
    type.Field("metresPerUnit", &Canvas::metresPerUnit);
}

float Canvas::ScaleFactor() const {
    if (space == CanvasSpace::World) return 1;
    const Vec2 screen = Vec2(Draw2D::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::Size() const {
    if (space == CanvasSpace::World) return worldSize;
    return Vec2(Draw2D::ScreenSize()) / ScaleFactor();
}

std::optional<Vec2> Canvas::ToScreen(Vec2 canvasPoint) const {
    if (space == CanvasSpace::Screen) return canvasPoint * ScaleFactor();
    if (!S().worldToScreen) return std::nullopt;
    // The canvas is centred on its object, facing along the object's forward axis.
    const Vec2 centred = (canvasPoint - worldSize * 0.5f) * metresPerUnit;
    return S().worldToScreen(GetTransform().TransformPoint(Vec3(centred, 0)));
}

PixelRect Canvas::SafeArea() {
    if (S().safeArea) return *S().safeArea;
    return {Vec2(0), Vec2(Draw2D::ScreenSize())};
}

void Canvas::SetSafeArea(std::optional<PixelRect> area) { S().safeArea = area; }

void Canvas::SetWorldToScreen(std::function<std::optional<Vec2>(Vec3)> project) {
    S().worldToScreen = std::move(project);
}

void Canvas::WhenEnabled() { Ui::AddCanvas(*this); }
void Canvas::WhenDisabled() { Ui::RemoveCanvas(*this); }

void SafeArea::Describe(Type<SafeArea>&) {}

void SafeArea::Apply() {
    auto* rect = Get<RectTransform>();
    if (!rect) return;
    const Vec2 screen = Vec2(Draw2D::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0) return;
    const PixelRect area = Canvas::SafeArea();
    rect->anchorMin = area.min / screen;
    rect->anchorMax = area.max / screen;
    rect->anchoredPosition = Vec2(0);
    rect->sizeDelta = Vec2(0);
}

} // namespace engine

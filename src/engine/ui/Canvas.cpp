/*
 * Converts canvas units to screen pixels and fits a rectangle to the screen's safe area. For
 * screen canvases Size divides by ScaleFactor and ToScreen multiplies by it, so the canvas's full
 * size maps onto the whole screen. World canvases go through their object's transform and the main
 * camera instead. The safe area is one value shared by the whole program.
 */
#include "engine/ui/Canvas.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

namespace engine {

ENGINE_REGISTER(Canvas);
ENGINE_REGISTER(SafeArea);

namespace {

struct State {
    std::optional<PixelRect> safeArea;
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
    // A zero here would make the logarithms below infinite, and Size divides by the result.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Every element's placement asks for it, so the last answer is kept while the screen and settings stand.
    if (screen == scaledFor_.screen && referenceResolution == scaledFor_.reference &&
        matchWidthOrHeight == scaledFor_.match)
        return scaledFor_.factor;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // Blending exponents treats doubling and halving alike. With a screen twice the reference
    // width and exactly its height, byWidth is 1 and byHeight 0; a match of 0.5 gives 2^0.5, about
    // 1.41, where a plain average of the factors would give 1.5.
    scaledFor_ = {screen, referenceResolution, matchWidthOrHeight,
                  std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight))};
    return scaledFor_.factor;
}

Vec2 Canvas::Size() const {
    if (space == CanvasSpace::World) return worldSize;
    return Vec2(Draw2D::ScreenSize()) / ScaleFactor();
}

std::optional<Vec2> Canvas::ToScreen(Vec2 canvasPoint) const {
    if (space == CanvasSpace::Screen) return canvasPoint * ScaleFactor();
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    // The canvas is centred on its object, in the object's own x-y plane.
    const Vec2 centred = (canvasPoint - worldSize * 0.5f) * metresPerUnit;
    const Vec3 screen = camera->WorldToScreenPoint(GetTransform().TransformPoint(Vec3(centred, 0)));
    if (screen.z <= 0) return std::nullopt;
    return Vec2(screen.x, screen.y);
}

PixelRect Canvas::ToScreen(const UiRect& rect) const {
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Starts inside out, so the first corner sets both limits. All four corners are needed, since
    // a turned world canvas appears slanted and the result is the box around it.
    PixelRect out{Vec2(1e30f), Vec2(-1e30f)};
    for (Vec2 corner : corners) {
        const std::optional<Vec2> pixel = ToScreen(corner);
        if (!pixel) return {};
        out.min = glm::min(out.min, *pixel);
        out.max = glm::max(out.max, *pixel);
    }
    return out;
}

PixelRect Canvas::SafeArea() {
    if (S().safeArea) return *S().safeArea;
    return {Vec2(0), Vec2(Draw2D::ScreenSize())};
}

void Canvas::SetSafeArea(std::optional<PixelRect> area) { S().safeArea = area; }

void Canvas::WhenEnabled() { Ui::AddCanvas(*this); }
void Canvas::WhenDisabled() { Ui::RemoveCanvas(*this); }

void SafeArea::Describe(Type<SafeArea>&) {}

void SafeArea::Apply() {
    auto* rect = Get<RectTransform>();
    if (!rect) return;
    const Vec2 screen = Vec2(Draw2D::ScreenSize());
    if (screen.x <= 0 || screen.y <= 0) return;
    const PixelRect area = Canvas::SafeArea();
    // Dividing by the screen size turns pixels into anchor fractions: on a screen 2400 high, an
    // area from y 120 to 2400 gives 0.05 to 1.
    PlaceRect(*rect, area.min / screen, area.max / screen, Vec2(0), Vec2(0));
}

} // namespace engine

#include "game/ui/widgets/AspectRationScaler.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace game {

ENGINE_REGISTER(AspectRationScaler);

namespace {
// The height-to-width ratio at which the scale would reach zero; a 9:16 screen gives about 1.06.
constexpr float kRatioOffset = 0.715f;
} // namespace

void AspectRationScaler::Describe(engine::Type<AspectRationScaler>& type) {
    type.Action("SetScale", &AspectRationScaler::SetScale);
}

void AspectRationScaler::SetScale() {
    const engine::PixelRect area = engine::Canvas::SafeArea();
    const engine::Vec2 size = area.max - area.min;
    if (size.x <= 0) return;
    const float s = size.y / size.x - kRatioOffset;
    GetObject().GetTransform().SetLocalScale({s, s, 1});
}

} // namespace game

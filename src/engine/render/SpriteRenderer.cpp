#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <cstdint>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/LabelKeepOut.h"
#include "engine/render/Registry.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

SpriteResolver resolver = nullptr;

} // namespace

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("tint", &SpriteRenderer::tint);
    type.Field("size", &SpriteRenderer::size);
    type.Field("arc", &SpriteRenderer::arc);
    type.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    type.Field("billboard", &SpriteRenderer::billboard);
    type.Field("glow", &SpriteRenderer::glow);
    type.Field("keepOutOfInterface", &SpriteRenderer::keepOutOfInterface);
    type.Field("backsLabel", &SpriteRenderer::backsLabel);
}

void SpriteRenderer::SetResolver(SpriteResolver value) { resolver = value; }

SpriteImage SpriteRenderer::Resolved() const {
    if (image.texture) return image;
    if (!sprite.empty() && resolver) {
        const SpriteImage found = resolver(sprite);
        if (found.texture) return found;
    }
    return {Draw2D::White(), Vec2(0), Vec2(1)};
}

void SpriteRenderer::WhenEnabled() { Registry<SpriteRenderer>::Add(*this); }
void SpriteRenderer::WhenDisabled() { Registry<SpriteRenderer>::Remove(*this); }

} // namespace engine

namespace engine {

namespace {

// The text the sprite is part of: on its own object, its parent, or beside it.
const WorldText* LabelOf(const Object& sprite) {
    if (const WorldText* own = sprite.Get<WorldText>()) return own;
    const Object* parent = sprite.Parent();
    if (!parent) return nullptr;
    if (const WorldText* text = parent->Get<WorldText>()) return text;
    for (const Object* sibling : parent->Children())
        if (sibling != &sprite && sibling->ActiveSelf())
            if (const WorldText* text = sibling->Get<WorldText>()) return text;
    return nullptr;
}

} // namespace

float SpriteRenderer::ShownThrough(const Camera& camera, Vec3* moved) const {
    // A sprite beside a world text (a price's icon, a plate behind a count) is part of that label and fades with
    // it, whether or not it keeps out of the interface by itself.
    const Object& object = GetObject();
    const auto self = reinterpret_cast<std::uintptr_t>(&object);
    const auto parent = reinterpret_cast<std::uintptr_t>(object.Parent());
    const WorldText* label = LabelOf(object);
    if (!keepOutOfInterface && !label) return 1;
    const Transform& transform = GetTransform();
    const Vec3 at = camera.WorldToScreenPoint(transform.Position());
    if (at.z <= 0) return 1;
    const float pixelsPerMetre = static_cast<float>(camera.PixelSize().y) * 0.5f /
                                 std::tan(camera.VerticalFieldOfView() * kDegToRad * 0.5f) / at.z;
    const Vec3 scale = transform.LossyScale();
    const Vec2 half = size * Vec2(scale.x, scale.y) * 0.5f * pixelsPerMetre;
    Vec2 centre(at);
    // A label's icon moves with its text, off the hero: by the way its text made on the frame before.
    if (tint.a > 0 && label) {
        LabelKeepOut::Report(object, {centre - half, centre + half});
        const Vec2 way = LabelKeepOut::WayMade(object);
        centre += way;
        if (moved && pixelsPerMetre > 0) {
            const Transform& eye = camera.GetTransform();
            *moved = (eye.Right() * way.x + eye.Up() * way.y) / pixelsPerMetre;
        }
    }
    if (backsLabel && label) return LabelKeepOut::Together({self, parent}, 1);
    return LabelKeepOut::Together(
        {self, parent}, LabelKeepOut::Alpha({centre - half, centre + half}, label && label->overWorldCanvases));
}

} // namespace engine

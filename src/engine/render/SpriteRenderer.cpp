#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Registry.h"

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

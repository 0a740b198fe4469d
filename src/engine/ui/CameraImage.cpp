/*
 * Draws a camera's texture as two triangles over the element's rectangle, asking the camera for
 * that texture from within the draw. When the camera, its texture or a corner's screen position is
 * lacking, the draw ends without queuing anything.
 */
#include "engine/ui/CameraImage.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER(CameraImage);

void CameraImage::Describe(Type<CameraImage>& type) {
    type.Base<Graphic>();
    type.Field("camera", &CameraImage::camera);
    type.Field("resolution", &CameraImage::resolution);
}

void CameraImage::Draw(const UiElement& element) {
    Camera* source = camera.Get();
    if (!source || !source->IsActiveAndEnabled()) return;
    // Compared at each draw, so a later change of `resolution` is picked up too.
    if (source->TargetSize() != resolution) source->RenderIntoTexture(resolution);
    if (!source->TargetTexture()) return;
    const UiRect& rect = element.placement.local;
    const Vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Color tint = color.WithAlpha(color.a * element.alpha);
    Draw2D::Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const auto screen = element.canvas->ToScreen(element.placement.ToCanvas(corners[i]));
        if (!screen) return;
        vertices[i] = {*screen, uvs[i], tint};
    }
    // The corners run around the rectangle from `min`, so both triangles share the diagonal from
    // corner 0 to corner 2.
    const std::uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    Draw2D::Triangles(source->TargetTexture(), vertices, indices, element.clip);
}

} // namespace engine

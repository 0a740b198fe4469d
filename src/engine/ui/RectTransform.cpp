/*
 * Works out where an interface element lies by climbing to the root canvas, then placing each
 * rectangle in its parent's on the way back down. Nothing is cached: Size, CanvasRect and
 * ScreenRect each run Place over the whole chain, so a changed anchor or Transform shows in the
 * next call. The setters only rewrite the fields that PlaceIn reads.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
}

UiRect UiPlacement::CanvasRect() const {
    const Vec2 a = ToCanvas(local.min);
    const Vec2 b = ToCanvas(local.max);
    return {glm::min(a, b), glm::max(a, b)};
}

void RectTransform::SetAnchor(Vec2 anchor) {
    // Read before the anchors move, because the size depends on their span; once they coincide the
    // span is zero and sizeDelta alone is the size.
    const Vec2 size = Size();
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    sizeDelta = Vec2(-2 * inset);
    pivot = Vec2(0.5f);
}

// The anchors' span stays and sizeDelta takes up the difference: with a span of 400 and a
// sizeDelta of -40 the size is 360, and asking for 300 makes sizeDelta -100.
void RectTransform::SetSize(Vec2 size) { sizeDelta += size - Size(); }

namespace {

const RectTransform* ParentRect(const RectTransform& rect) {
    const Object* parent = rect.GetObject().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

// A canvas nested under another is not a root, so it is placed by its anchors like any other
// element.
bool IsRootCanvas(const RectTransform& rect) {
    if (!rect.Get<Canvas>()) return false;
    for (const Object* at = rect.GetObject().Parent(); at; at = at->Parent())
        if (at->Get<Canvas>()) return false;
    return true;
}

} // namespace

UiPlacement RectTransform::Place() const {
    const RectTransform* parent = ParentRect(*this);
    if (IsRootCanvas(*this) || !parent) return PlaceIn(UiPlacement{});
    return PlaceIn(parent->Place());
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    UiPlacement out;
    if (const Canvas* canvas = Get<Canvas>(); canvas && IsRootCanvas(*this)) {
        // The root fills its canvas exactly; its own anchors mean nothing.
        const Vec2 size = canvas->Size();
        out.local = {-size * pivot, size * (1.0f - pivot)};
        out.origin = size * pivot;
        return out;
    }
    const Vec2 parentSize = parent.local.Size();
    const Vec2 lowAnchor = parent.local.min + parentSize * anchorMin;
    const Vec2 highAnchor = parent.local.min + parentSize * anchorMax;
    const Vec2 size = (highAnchor - lowAnchor) + sizeDelta;
    const Vec3 offset = GetTransform().LocalPosition();
    const Vec3 scale = GetTransform().LocalScale();
    // The pivot's point in the parent's own space. ToCanvas applies the parent's scale to it,
    // while this element's scale acts only on its rectangle and children.
    const Vec2 at = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition + Vec2(offset.x, offset.y);
    out.origin = parent.ToCanvas(at);
    out.scale = parent.scale * Vec2(scale.x, scale.y);
    out.local = {-size * pivot, size * (1.0f - pivot)};
    return out;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // The climb goes on past the first canvas, so the outermost one wins.
    for (const Object* at = &GetObject(); at; at = at->Parent())
        if (Canvas* canvas = at->Get<Canvas>()) found = canvas;
    return found;
}

PixelRect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->ToScreen(CanvasRect()) : PixelRect{};
}

} // namespace engine

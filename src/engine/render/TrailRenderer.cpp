/*
 * Keeps a time-limited list of world positions for each enabled trail. AfterFrame first drops
 * expired points, even when not emitting, then moves the head or lays a new one. Disabling empties
 * the list, so a trail enabled again does not stretch from its old place.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time);
    type.Field("startWidth", &TrailRenderer::startWidth);
    type.Field("endWidth", &TrailRenderer::endWidth);
    type.Field("startColor", &TrailRenderer::startColor);
    type.Field("endColor", &TrailRenderer::endColor);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    type.Field("glow", &TrailRenderer::glow);
    type.Field("emitting", &TrailRenderer::emitting);
    type.Field("sortingOrder", &TrailRenderer::sortingOrder);
}

void TrailRenderer::WhenEnabled() { Registry<TrailRenderer>::Add(*this); }

void TrailRenderer::WhenDisabled() {
    Registry<TrailRenderer>::Remove(*this);
    points_.clear();
}

void TrailRenderer::AfterFrame() {
    const double now = Time::Now();
    std::erase_if(points_, [&](const Point& point) { return now - point.bornAt > time; });
    if (!emitting) return;
    // Distance is measured from the second-last point, because the last one is the moving head.
    // With a spacing of 0.1 and a fixed point at 0, reaching 0.09 moves the head; reaching 0.12
    // adds a point.
    const Vec3 here = GetTransform().Position();
    // The head follows the object every frame; a new point is only laid once it has moved far enough.
    if (points_.size() >= 2 && glm::distance(points_[points_.size() - 2].position, here) < minVertexDistance)
        points_.back() = {here, now};
    else
        points_.push_back({here, now});
}

} // namespace engine

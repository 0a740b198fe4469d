/*
 * Keeps a surface's boxes and settings, and registers the surface with Navigation while it is
 * enabled. Each setter stores its value, then Changed takes an active surface out and adds it
 * again, so that Navigation meets the new values.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/base/Log.h"
#include "engine/navigation/Navigation.h"

namespace engine {

ENGINE_REGISTER(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("center", &NavSurface::center);
    type.Field("size", &NavSurface::size);
    type.Field("boxes", &NavSurface::boxes);
    type.Field("moving", &NavSurface::moving);
    type.Field("walkable", &NavSurface::walkable);
    type.Field("area", &NavSurface::area);
}

std::vector<NavBox> NavSurface::Boxes() const {
    if (!boxes.empty()) return boxes;
    return {NavBox{center, size}};
}

void NavSurface::SetSlab(Vec3 slabCenter, Vec3 slabSize) {
    center = slabCenter;
    size = slabSize;
    // Boxes() prefers this list, so a leftover box would hide the slab.
    boxes.clear();
    Changed();
}

void NavSurface::SetBoxes(std::vector<NavBox> value) {
    boxes = std::move(value);
    Changed();
}

void NavSurface::SetMoving(bool value) {
    moving = value;
    Changed();
}

void NavSurface::SetWalkable(bool value) {
    walkable = value;
    Changed();
}

void NavSurface::SetArea(int value) {
    area = value;
    Changed();
}

void NavSurface::WhenEnabled() {
    // Baking turns the area into one bit of 16-bit flags: area 15 fits, 16 would leave no bit.
    if (area < 0 || area > kMaxArea) {
        Log::Error("{}: area {} is outside 0 to {}; it walks as area 0", DebugName(), area, kMaxArea);
        area = 0;
    }
    Navigation::AddSurface(*this);
}

void NavSurface::WhenDisabled() { Navigation::RemoveSurface(*this); }

void NavSurface::Changed() {
    if (!IsActiveAndEnabled()) return;
    WhenDisabled();
    WhenEnabled();
}

} // namespace engine

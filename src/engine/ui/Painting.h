// Painting of sprite recipes into RGBA images, top row first; kept apart from the atlas so it can be tested alone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// An RGBA8 image, top row first, that shapes are blended onto with smooth edges.
class Painting {
public:
    Painting(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 4, 0) {}

    /// A rounded rectangle from (x, y) top left, `w` by `h` pixels, `radius` at each corner.
    void RoundedRect(float x, float y, float w, float h, float radius, const Color& color);
    /// A ring of `thickness` pixels along the inside of a rounded rectangle.
    void RoundedFrame(float x, float y, float w, float h, float radius, float thickness, const Color& color);
    void Circle(float cx, float cy, float radius, const Color& color);
    /// Blends another image over this one with its top left at (x, y), multiplied by `tint`.
    void Blend(int x, int y, int w, int h, const std::vector<std::uint8_t>& rgba, const Color& tint);
    const Color Pixel(int x, int y) const;

    int width;
    int height;
    std::vector<std::uint8_t> pixels;

private:
    void Cover(int x, int y, float coverage, const Color& color);
};

} // namespace engine

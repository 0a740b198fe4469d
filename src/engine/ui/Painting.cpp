/*
 * Rasterises rounded shapes and images into an RGBA8 buffer. Shapes are described by a signed
 * distance, which is turned into a coverage from 0 to 1 for each pixel. Both shapes and blended
 * images end in Cover, which clips to the image and does the mixing, so later calls paint over
 * earlier ones.
 */
#include "engine/ui/Painting.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Signed distance from a pixel centre to a rounded rectangle; negative inside.
float RoundedDistance(float px, float py, float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side: 50 on a 40 by 20 rectangle becomes 10, a pill.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Measured from an inner box whose corners are the centres of the corner arcs; both values are
    // negative inside that box.
    const float qx = std::abs(px - cx) - (w * 0.5f - radius);
    const float qy = std::abs(py - cy) - (h * 0.5f - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

/// One pixel of soft edge: a shape covers a pixel fully half a pixel inside its boundary.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

} // namespace

void Painting::Cover(int x, int y, float coverage, const Color& color) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 4];
    const float a = color.a * coverage;
    const float under = pixel[3] / 255.0f;
    // Source-over mixing: 0.5 over 0.5 gives 0.75.
    const float out = a + under * (1 - a);
    // Nothing visible results, and the division below needs a total above zero.
    if (out <= 0) return;
    const float channels[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // Stored colours are not premultiplied, so each is weighted by its alpha and divided by
        // the total. Half-covered red on an empty pixel therefore stays full red at alpha 0.5 and
        // does not darken towards black.
        const float blended = (channels[c] * a + pixel[c] / 255.0f * under * (1 - a)) / out;
        pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(blended, 0.0f, 1.0f) * 255));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

void Painting::RoundedRect(float x, float y, float w, float h, float radius, const Color& color) {
    // The margin around the shape takes in its soft edge; the limits clip the loop to the image.
    for (int py = std::max(0, int(y) - 1); py < std::min(height, int(y + h) + 2); ++py)
        for (int px = std::max(0, int(x) - 1); px < std::min(width, int(x + w) + 2); ++px)
            Cover(px, py, Coverage(RoundedDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius)), color);
}

void Painting::RoundedFrame(float x, float y, float w, float h, float radius, float thickness, const Color& color) {
    for (int py = std::max(0, int(y) - 1); py < std::min(height, int(y + h) + 2); ++py)
        for (int px = std::max(0, int(x) - 1); px < std::min(width, int(x + w) + 2); ++px) {
            const float outer = RoundedDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius);
            const float inner = RoundedDistance(px + 0.5f, py + 0.5f, x + thickness, y + thickness, w - 2 * thickness,
                                                h - 2 * thickness, std::max(0.0f, radius - thickness));
            // The ring is what lies inside the outer shape but outside the inner one, with both
            // edges kept soft.
            Cover(px, py, std::min(Coverage(outer), 1 - Coverage(inner)), color);
        }
}

void Painting::Circle(float cx, float cy, float radius, const Color& color) {
    RoundedRect(cx - radius, cy - radius, radius * 2, radius * 2, radius, color);
}

void Painting::Blend(int x, int y, int w, int h, const std::vector<std::uint8_t>& rgba, const Color& tint) {
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            // `rgba` must hold w * h * 4 bytes, top row first.
            const std::uint8_t* source = &rgba[(std::size_t(sy) * w + sx) * 4];
            const Color color{source[0] / 255.0f * tint.r, source[1] / 255.0f * tint.g, source[2] / 255.0f * tint.b,
                              tint.a};
            // Source alpha goes in as coverage, and Cover multiplies it by the tint's alpha.
            Cover(x + sx, y + sy, source[3] / 255.0f, color);
        }
}

const Color Painting::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((std::size_t(y) * width + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

} // namespace engine

// Many small images packed on shelves into one texture, uploaded once per frame when something was added.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Draw2D.h"

namespace engine {

/// Where an image landed: pixel corner and size, and its texture coordinates (bottom row first, as Draw2D takes).
struct AtlasSlot {
    IVec2 corner{0};
    IVec2 size{0};
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

/// Images are given top row first; a one-pixel gap around each keeps filtering from bleeding between them.
class Atlas {
public:
    /// The pixels' room is taken at once but filled only as the shelves reach it, so rows no image has reached
    /// cost no memory.
    Atlas(int width, int height)
        : width_(width), height_(height), pixels_(std::make_shared<std::vector<std::uint8_t>>()) {
        pixels_->reserve(std::size_t(width) * height * 4);
    }

    /// Copies the image in; nothing when it does not fit in what is left.
    std::optional<AtlasSlot> Add(int width, int height, const std::vector<std::uint8_t>& rgbaTopFirst);
    /// The texture, made on first call; pending pixels are sent to it.
    TextureId Texture();
    IVec2 Size() const { return {width_, height_}; }
    /// The RGBA pixels, bottom row first, for tests and captures: the rows up to the highest shelf; the rest are clear.
    const std::vector<std::uint8_t>& Pixels() const { return *pixels_; }

private:
    static constexpr int kGap = 1;
    int width_;
    int height_;
    // Shared with the texture's creation until a renderer takes it: one copy, drawn or not. It never grows past the
    // room reserved for it, so its rows stay where the texture's creation reads them.
    std::shared_ptr<std::vector<std::uint8_t>> pixels_;
    int shelfX_ = kGap, shelfY_ = kGap, shelfHeight_ = 0;
    TextureId texture_;
    // Rows changed since the last upload; only that band is sent again.
    int dirtyLow_ = 0, dirtyHigh_ = 0;
};

} // namespace engine

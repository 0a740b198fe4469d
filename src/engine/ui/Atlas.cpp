/*
 * Packs images left to right on shelves, starting a new shelf above when a row is full, and sends
 * the changed rows to the texture. Add writes pixels and widens the dirty band; Texture uploads
 * that band and empties it.
 */
#include "engine/ui/Atlas.h"

#include <cstring>

namespace engine {

std::optional<AtlasSlot> Atlas::Add(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) return std::nullopt;
    // In an atlas 64 wide, two images of width 30 land at x 1 and 32; a third starts a new shelf
    // above the tallest of them.
    if (shelfX_ + width + kGap > width_) {
        shelfX_ = kGap;
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (shelfX_ + width + kGap > width_ || shelfY_ + height + kGap > height_) return std::nullopt;
    const IVec2 corner{shelfX_, shelfY_};
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height);
    const std::size_t reached = std::size_t(corner.y + height + kGap) * width_ * 4;
    // The check above keeps this within the reserved room, so the pixels do not move.
    if (pixels_->size() < reached) pixels_->resize(reached, 0);
    // The atlas is stored bottom row first, so the image's top row goes highest.
    for (int row = 0; row < height; ++row) {
        const int y = corner.y + (height - 1 - row);
        std::memcpy(&(*pixels_)[(std::size_t(y) * width_ + corner.x) * 4], &rgba[std::size_t(row) * width * 4],
                    std::size_t(width) * 4);
    }
    // An empty band is 0 to 0, and taking its minimum would drag in every row from the bottom.
    dirtyLow_ = dirtyHigh_ > dirtyLow_ ? std::min(dirtyLow_, corner.y) : corner.y;
    dirtyHigh_ = std::max(dirtyHigh_, corner.y + height);
    const Vec2 scale{1.0f / width_, 1.0f / height_};
    return AtlasSlot{corner, {width, height}, Vec2(corner) * scale, Vec2(corner + IVec2(width, height)) * scale};
}

TextureId Atlas::Texture() {
    if (!texture_) {
        texture_ =
            Draw2D::CreateSharedTexture(width_, height_, std::shared_ptr<const std::vector<std::uint8_t>>(pixels_));
    } else if (dirtyHigh_ > dirtyLow_) {
        // Rows are sent at full width, so the band is one unbroken run of bytes.
        const auto band = std::span(*pixels_).subspan(std::size_t(dirtyLow_) * width_ * 4,
                                                      std::size_t(dirtyHigh_ - dirtyLow_) * width_ * 4);
        Draw2D::UpdateTexture(texture_, 0, dirtyLow_, width_, dirtyHigh_ - dirtyLow_, band);
    }
    dirtyLow_ = dirtyHigh_ = 0;
    return texture_;
}

} // namespace engine

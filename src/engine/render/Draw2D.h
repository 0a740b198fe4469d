// The interface pass: textured triangles in screen pixels, drawn over the world in the order submitted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A texture in drawing memory; 0 is none. Ids are handed out with no renderer too, so play never depends on it.
struct TextureId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

/// A rectangle in screen pixels; origin bottom left.
struct PixelRect {
    Vec2 min{0};
    Vec2 max{0};
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Filled by the interface each frame and drawn by the renderer after the world. With no renderer it only counts.
class Draw2D {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Makes a texture from RGBA8 rows, bottom row first. `smooth` filters linearly.
    static TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth = true);
    /// The same from pixels that stay their owner's and are read as they are when the renderer takes them, so a
    /// large texture is not held twice while no renderer runs. The owner writes its changes into them before it
    /// sends them as updates.
    static TextureId CreateSharedTexture(int width, int height, std::shared_ptr<const std::vector<std::uint8_t>> rgba,
                                         bool smooth = true);
    /// Replaces a region of a texture.
    static void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                              std::span<const std::uint8_t> rgba);
    static void DestroyTexture(TextureId texture);
    /// A plain white 1x1 texture, for flat colour.
    static TextureId White();

    /// Queues triangles; `clip` cuts them to a screen rectangle.
    static void Triangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                          const std::optional<PixelRect>& clip = std::nullopt);
    /// Queues one quad.
    static void Quad(TextureId texture, PixelRect rect, Vec2 uvMin, Vec2 uvMax, const Color& color,
                     const std::optional<PixelRect>& clip = std::nullopt);

    /// The size of the screen the game plays on, in pixels: the window's drawable size (or the off-screen size),
    /// except that a window wider than a phone held upright plays in its portrait middle, with bars at the sides.
    static IVec2 ScreenSize();
    /// Where that screen's bottom left lies in the window, in pixels.
    static IVec2 ScreenOrigin();
    /// The whole window (or off-screen picture), bars included.
    static IVec2 WindowSize();
    /// Takes the window's size; the screen follows.
    static void SetScreenSize(IVec2 window);
    /// The portrait screen that a window of this size plays on: 9:16 at the widest, as tall as the window.
    static PixelRect PlayArea(IVec2 window);

    struct Batch {
        TextureId texture;
        std::optional<PixelRect> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };
    /// What queues the interface; the renderer calls it as a frame starts to be drawn, so that an undrawn frame
    /// spends nothing on an interface nobody sees.
    static void SetInterfaceSource(void (*source)());
    /// Queues the interface through its source, if one is bound.
    static void QueueInterface();

    /// What was queued this frame; the renderer reads it, then calls Clear.
    static std::span<const Vertex> QueuedVertices();
    static std::span<const std::uint32_t> QueuedIndices();
    static std::span<const Batch> QueuedBatches();
    /// Notes that what has been queued so far ends with the interface's last world-space canvas: the labels that
    /// stand over those canvases are drawn there.
    static void MarkWorldCanvasesEnd();
    /// The queued index count at the mark; 0 when nothing was marked this frame.
    static std::uint32_t WorldCanvasesEnd();
    static void Clear();

    /// Pixel data of a texture as last given, for the renderer to upload; empty once uploaded or for unknown ids.
    struct PendingTexture {
        TextureId id;
        int width = 0, height = 0;
        bool smooth = true;
        int x = 0, y = 0;
        bool isUpdate = false;
        std::vector<std::uint8_t> pixels;
        /// Read instead of `pixels` when set.
        std::shared_ptr<const std::vector<std::uint8_t>> shared;

        const std::vector<std::uint8_t>& Pixels() const { return shared ? *shared : pixels; }
    };
    static std::vector<PendingTexture> TakePendingTextures();
    static std::vector<TextureId> TakeDestroyedTextures();
};

} // namespace engine

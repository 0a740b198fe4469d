/*
 * Queues the interface's textures and triangles in memory, with no graphics calls, until a
 * renderer collects them. Texture calls add to a pending list or a destroyed list, and each take
 * call hands its list over and leaves it empty. Triangle calls append to shared vertex and index
 * lists and group neighbours into batches, which stay queued until Clear. The window size set here
 * decides the portrait area that the screen size and origin report.
 */
#include "engine/render/Draw2D.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct State {
    std::uint32_t nextTexture = 2; // 1 is the white texture
    std::vector<Draw2D::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Draw2D::Batch> batches;
    std::vector<Draw2D::PendingTexture> pending;
    std::vector<TextureId> destroyed;
    IVec2 screen{540, 960};
    IVec2 origin{0, 0};
    IVec2 window{540, 960};
    bool whiteMade = false;
    void (*interfaceSource)() = nullptr;
    std::uint32_t worldCanvasesEnd = 0;
};

State* state = nullptr;

// Creates the state on first use, so a call from any point in start-up finds it ready.
State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

// The id comes back at once, while a copy of the pixels waits in the pending list for the
// renderer; the caller may free its own buffer after the call.
TextureId Draw2D::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool smooth) {
    State& s = S();
    const TextureId id{s.nextTexture++};
    s.pending.push_back(
        {id, width, height, smooth, 0, 0, false, std::vector<std::uint8_t>(rgba.begin(), rgba.end()), nullptr});
    return id;
}

TextureId Draw2D::CreateSharedTexture(int width, int height, std::shared_ptr<const std::vector<std::uint8_t>> rgba,
                                      bool smooth) {
    State& s = S();
    const TextureId id{s.nextTexture++};
    s.pending.push_back({id, width, height, smooth, 0, 0, false, {}, std::move(rgba)});
    return id;
}

namespace {

// Writes an update into a creation that no renderer has taken yet, so that a game running with no renderer
// keeps one copy of each texture instead of a growing list of changes.
bool MergeIntoPending(State& s, TextureId texture, int x, int y, int width, int height,
                      std::span<const std::uint8_t> rgba) {
    // Searches from the newest record back, since the latest one for this id decides. If that is
    // itself an update, the new change must be queued behind it to keep their order.
    for (auto at = s.pending.rbegin(); at != s.pending.rend(); ++at) {
        if (at->id != texture) continue;
        if (at->isUpdate) return false;
        // Shared pixels hold their owner's changes already.
        if (at->shared) return true;
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        // A region that does not fit, or too few bytes on either side, is refused before any row
        // is copied, so the pending pixels are never half changed.
        if (x < 0 || y < 0 || x + width > at->width || y + height > at->height || rgba.size() < rowBytes * height ||
            at->pixels.size() < static_cast<std::size_t>(at->width) * at->height * 4)
            return false;
        // Rows are copied one by one because the region may be narrower than the texture. In a
        // texture 4 wide, the first row of a region at (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
        for (int row = 0; row < height; ++row)
            std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * row), rowBytes,
                        at->pixels.begin() + static_cast<std::ptrdiff_t>(((y + row) * at->width + x) * 4));
        return true;
    }
    return false;
}

} // namespace

void Draw2D::UpdateTexture(TextureId texture, int x, int y, int width, int height, std::span<const std::uint8_t> rgba) {
    if (!texture) return;
    State& s = S();
    if (MergeIntoPending(s, texture, x, y, width, height, rgba)) return;
    s.pending.push_back(
        {texture, width, height, true, x, y, true, std::vector<std::uint8_t>(rgba.begin(), rgba.end()), nullptr});
}

void Draw2D::DestroyTexture(TextureId texture) {
    if (texture) S().destroyed.push_back(texture);
}

TextureId Draw2D::White() {
    State& s = S();
    // Id 1 is set aside for this texture, and its single pixel is queued on the first request, not
    // again later.
    if (!s.whiteMade) {
        s.whiteMade = true;
        s.pending.push_back({TextureId{1}, 1, 1, false, 0, 0, false, {255, 255, 255, 255}, nullptr});
    }
    return TextureId{1};
}

void Draw2D::Triangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const std::optional<PixelRect>& clip) {
    State& s = S();
    if (vertices.empty() || indices.empty()) return;
    // Callers number their vertices from 0, so each index is shifted by the count already queued:
    // with 4 vertices in the list, index 2 is stored as 6.
    const auto base = static_cast<std::uint32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), vertices.begin(), vertices.end());
    // A new batch starts when the texture or clip differs from the last batch's. Earlier batches
    // are not searched, because joining one would change the drawing order. The first index must
    // be read before the new indices are appended.
    if (s.batches.empty() || s.batches.back().texture != texture || s.batches.back().clip != clip)
        s.batches.push_back({texture, clip, static_cast<std::uint32_t>(s.indices.size()), 0});
    for (std::uint16_t index : indices) s.indices.push_back(base + index);
    s.batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void Draw2D::Quad(TextureId texture, PixelRect rect, Vec2 uvMin, Vec2 uvMax, const Color& color,
                  const std::optional<PixelRect>& clip) {
    const Vertex vertices[4] = {
        {rect.min, uvMin, color},
        {{rect.max.x, rect.min.y}, {uvMax.x, uvMin.y}, color},
        {rect.max, uvMax, color},
        {{rect.min.x, rect.max.y}, {uvMin.x, uvMax.y}, color},
    };
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    Triangles(texture, vertices, kIndices, clip);
}

IVec2 Draw2D::ScreenSize() { return S().screen; }
IVec2 Draw2D::ScreenOrigin() { return S().origin; }
IVec2 Draw2D::WindowSize() { return S().window; }

void Draw2D::SetScreenSize(IVec2 window) {
    State& s = S();
    const PixelRect area = PlayArea(window);
    s.window = window;
    s.origin = IVec2(area.min);
    s.screen = IVec2(area.max - area.min);
}

// A phone game is laid out for a phone held upright: a landscape window keeps that shape, centred.
PixelRect Draw2D::PlayArea(IVec2 window) {
    constexpr int kWide = 9, kTall = 16;
    // Cross-multiplying compares the shapes without division. A 540x960 window gives 8640 on both
    // sides and is kept whole; so is a window with a zero or negative side.
    if (window.x <= 0 || window.y <= 0 || window.x * kTall <= window.y * kWide) return {Vec2(0), Vec2(window)};
    // Adding half the divisor rounds to the nearest pixel, and the minimum of 1 keeps a very low
    // window from getting no width. For 1920x1080 the width is (9720 + 8) / 16 = 608 and the left
    // edge (1920 - 608) / 2 = 656.
    const int width = std::max(1, (window.y * kWide + kTall / 2) / kTall);
    const int left = (window.x - width) / 2;
    return {Vec2(static_cast<float>(left), 0), Vec2(static_cast<float>(left + width), static_cast<float>(window.y))};
}

std::span<const Draw2D::Vertex> Draw2D::QueuedVertices() { return S().vertices; }
std::span<const std::uint32_t> Draw2D::QueuedIndices() { return S().indices; }
std::span<const Draw2D::Batch> Draw2D::QueuedBatches() { return S().batches; }

void Draw2D::SetInterfaceSource(void (*source)()) { S().interfaceSource = source; }

void Draw2D::QueueInterface() {
    if (auto* source = S().interfaceSource) source();
}

void Draw2D::MarkWorldCanvasesEnd() { S().worldCanvasesEnd = static_cast<std::uint32_t>(S().indices.size()); }

std::uint32_t Draw2D::WorldCanvasesEnd() { return S().worldCanvasesEnd; }

// Drops the queued geometry and the canvas mark but leaves pending textures, destroyed ids and the
// interface source, which outlast a frame.
void Draw2D::Clear() {
    State& s = S();
    s.worldCanvasesEnd = 0;
    s.vertices.clear();
    s.indices.clear();
    s.batches.clear();
}

std::vector<Draw2D::PendingTexture> Draw2D::TakePendingTextures() { return std::exchange(S().pending, {}); }
std::vector<TextureId> Draw2D::TakeDestroyedTextures() { return std::exchange(S().destroyed, {}); }

} // namespace engine

/*
 * Draws what Draw2D has queued for the frame, with the world's text labels slotted in between its
 * layers. DrawInterface notes where the interface's indices end, lets QueueLabels append the
 * labels, syncs the textures, and uploads everything once. It then draws four ranges of that
 * single index list out of queue order, which puts labels beneath or above the world canvases and
 * the rest of the interface on top. StartInterfacePass must have succeeded before anything is
 * drawn.
 */
#include <algorithm>
#include <cstddef>

#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shaders.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"

namespace engine::drawing {
namespace {

struct State {
    GlProgram program;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

struct Label {
    const WorldText* text;
    Vec3 screen;
};

// Labels are queued into Draw2D after the interface has queued its own, then drawn before it: those that stand
// over the world-space canvases after the rest, so that they can be drawn once those canvases are. Answers where
// in the queued indices those begin.
std::size_t QueueLabels(const View& view) {
    const WorldTextDrawer drawer = WorldText::Drawer();
    // Answering the end of the queue leaves both label ranges empty.
    if (!drawer || !view.camera) return Draw2D::QueuedIndices().size();
    std::vector<Label> labels;
    for (const WorldText* text : Registry<WorldText>::All()) {
        if (text->text.empty()) continue;
        const Vec3 anchor = text->GetTransform().Position() + Vec3(0, text->lift, 0);
        const Vec3 screen = view.camera->WorldToScreenPoint(anchor);
        // Besides hiding what the camera cannot see, this keeps labels at or before the near plane
        // away from the division by depth below.
        if (screen.z <= view.camera->nearClip || screen.z > view.camera->farClip) continue;
        labels.push_back({text, screen});
    }
    // Labels under the canvases come first, then lower sortingOrder, then the farther ones. With
    // equal flags, order 0 at 5 and 12 metres and order 1 at 20 draw as 12, 5, 20; ties keep the
    // registry's order.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        if (a.text->overWorldCanvases != b.text->overWorldCanvases) return b.text->overWorldCanvases;
        return a.text->sortingOrder != b.text->sortingOrder ? a.text->sortingOrder < b.text->sortingOrder
                                                            : a.screen.z > b.screen.z;
    });
    // Pixels that one metre covers at depth 1. For 1080 pixels and 60 degrees it is 540 / 0.577,
    // about 935, so a text of size 0.5 at depth 10 is about 47 pixels high.
    const float pixelsPerMetre = static_cast<float>(view.camera->PixelSize().y) * 0.5f /
                                 std::tan(view.camera->VerticalFieldOfView() * kDegToRad * 0.5f);
    std::size_t overCanvases = 0;
    bool marked = false;
    for (const Label& label : labels) {
        // The sort puts these labels last, so the first one marks the split; it is read before
        // that label adds its own indices.
        if (label.text->overWorldCanvases && !marked) {
            overCanvases = Draw2D::QueuedIndices().size();
            marked = true;
        }
        drawer(*label.text, Vec2(label.screen), label.text->size * pixelsPerMetre / label.screen.z);
    }
    return marked ? overCanvases : Draw2D::QueuedIndices().size();
}

// Only the part of each batch inside [from, to) of the index list: labels may have joined the last batch.
void DrawRange(std::span<const Draw2D::Batch> batches, std::size_t from, std::size_t to, IVec2 screen) {
    for (const Draw2D::Batch& batch : batches) {
        // A batch over indices 90 to 120 split at 102 draws 12 indices in one range and 18 in the
        // other.
        const std::size_t first = std::max<std::size_t>(batch.firstIndex, from);
        const std::size_t last = std::min<std::size_t>(batch.firstIndex + batch.indexCount, to);
        if (last <= first) continue;
        if (batch.clip) {
            const PixelRect& clip = *batch.clip;
            // Rounded outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21.
            // The clamp keeps it on the screen, and a clip left empty skips the batch.
            const IVec2 min = glm::clamp(IVec2(glm::floor(clip.min)), IVec2(0), screen);
            const IVec2 max = glm::clamp(IVec2(glm::ceil(clip.max)), IVec2(0), screen);
            if (max.x <= min.x || max.y <= min.y) continue;
            const IVec2 origin = Draw2D::ScreenOrigin();
            glEnable(GL_SCISSOR_TEST);
            // The scissor works in window coordinates, so it needs the same origin as the
            // viewport.
            glScissor(origin.x + min.x, origin.y + min.y, max.x - min.x, max.y - min.y);
        } else {
            // A clipped batch before this one may have left the test on.
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
        // With an index buffer bound, the last argument is an offset in bytes, not in indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - first), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        CountDraw(static_cast<int>((last - first) / 3));
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

bool StartInterfacePass() {
    State& s = S();
    // Built first, so a failure returns before any buffers exist.
    if (!s.program.Build("interface", shaders::kInterfaceVertex, shaders::kInterfaceFragment)) return false;
    glGenVertexArrays(1, &s.vao);
    glGenBuffers(1, &s.vbo);
    glGenBuffers(1, &s.ibo);
    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    // The vertex array records this binding, so it must be made while that array is bound;
    // DrawInterface relies on it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.ibo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Draw2D::Vertex));
    auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Draw2D::Vertex, position));
    attribute(1, 2, offsetof(Draw2D::Vertex, uv));
    attribute(2, 4, offsetof(Draw2D::Vertex, color));
    glBindVertexArray(0);
    return true;
}

void ReleaseInterfacePass() {
    State& s = S();
    s.program.Release();
    glDeleteVertexArrays(1, &s.vao);
    glDeleteBuffers(1, &s.vbo);
    glDeleteBuffers(1, &s.ibo);
    s.vao = s.vbo = s.ibo = 0;
}

void DrawInterface(IVec2 screen, const View* view) {
    State& s = S();
    // Read before QueueLabels appends to the same list; from here on, the indices are labels.
    const std::size_t interfaceEnd = Draw2D::QueuedIndices().size();
    const std::size_t worldCanvasesEnd = std::min<std::size_t>(Draw2D::WorldCanvasesEnd(), interfaceEnd);
    const std::size_t labelsOver = view ? QueueLabels(*view) : interfaceEnd;
    // Runs after the labels are queued, so textures requested by their drawer are ready, and
    // before the early return, so pending work is handled even when nothing is drawn.
    SyncTextures();
    const auto vertices = Draw2D::QueuedVertices();
    const auto indices = Draw2D::QueuedIndices();
    const auto batches = Draw2D::QueuedBatches();
    if (batches.empty()) return;

    const IVec2 origin = Draw2D::ScreenOrigin();
    glViewport(origin.x, origin.y, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    s.program.Use();
    s.program.Set("uScreen", Vec2(screen));
    s.program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.vao);
    // Unlike the index buffer, this binding does not come back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // With canvases ending at 60, the interface at 300, the split at 360 and 420 indices in all,
    // this draws 300-360, 0-60, 360-420, then 60-300. Depth testing is off, so later ranges cover
    // earlier ones.
    DrawRange(batches, interfaceEnd, labelsOver, screen);
    DrawRange(batches, 0, worldCanvasesEnd, screen);
    DrawRange(batches, labelsOver, indices.size(), screen);
    DrawRange(batches, worldCanvasesEnd, interfaceEnd, screen);
    glBindVertexArray(0);
    // Depth testing and face culling stay off; a pass that needs them must turn them on again.
    glDisable(GL_BLEND);
}

} // namespace engine::drawing

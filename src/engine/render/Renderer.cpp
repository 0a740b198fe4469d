/*
 * Runs the passes of a frame in order and owns the renderer's start and stop. Draw queues the
 * interface, brings textures up to date, draws the cameras that have image targets, then the main
 * camera's world, and lays the interface on top. Frame counts gather in the shared drawing::Counts
 * and are copied out at the end, so Stats keeps describing a finished frame. Capture draws a frame
 * of its own and reads the window back.
 */
#include "engine/render/Renderer.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

constexpr std::int64_t kMeshSweepFrames = 60;
constexpr Color kNoCameraColor{0.05f, 0.04f, 0.07f, 1};
// The bars beside a portrait screen in a landscape window.
constexpr Color kBarColor{0.03f, 0.025f, 0.045f, 1};

struct State {
    bool started = false;
    RenderStats last;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

void ClearTo(const Color& color) {
    // glClear obeys the depth mask, so a pass that left depth writes off would otherwise keep the
    // old depth. Alpha is always cleared to 1, whatever the colour holds.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Clears the whole window, not just the bars, so it has to run before anything is drawn to the
// screen area.
void ClearBars() {
    if (Draw2D::WindowSize() == Draw2D::ScreenSize()) return;
    const IVec2 window = glm::max(Draw2D::WindowSize(), IVec2(1));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    ClearTo(kBarColor);
}

void DrawIntoImages() {
    for (Camera* camera : Registry<Camera>::All()) {
        if (!camera->TargetTexture()) continue;
        const drawing::View view = drawing::MakeView(*camera, camera->TargetSize());
        // Shadows are drawn before the image's framebuffer is bound, so that the clear and the
        // passes below land in the image.
        const drawing::ShadowSetup shadow = drawing::DrawShadows(view);
        if (!drawing::BeginTextureTarget(camera->TargetTexture(), camera->TargetSize())) continue;
        ClearTo(camera->clearColor);
        drawing::DrawWorld(view, shadow);
        drawing::DrawEffects(view);
    }
}

} // namespace

bool Renderer::Start() {
    State& s = S();
    if (s.started) return true;
    drawing::StartResources();
    // Set before the passes start, because Stop does nothing unless it is set and a failed start
    // relies on it to clean up. The chain ends at the first failure, so the Release functions are
    // also called for passes that never started.
    s.started = true;
    if (drawing::StartWorldPass() && drawing::StartEffectsPass() && drawing::StartInterfacePass() &&
        drawing::StartTargets())
        return true;
    Log::Error("the renderer cannot start in this OpenGL ES context");
    Stop();
    return false;
}

bool Renderer::Started() { return S().started; }

void Renderer::Stop() {
    State& s = S();
    if (!s.started) return;
    drawing::ReleaseTargets();
    drawing::ReleaseInterfacePass();
    drawing::ReleaseEffectsPass();
    drawing::ReleaseWorldPass();
    drawing::ReleaseResources();
    s.started = false;
}

void Renderer::Draw() {
    State& s = S();
    if (!s.started) {
        // The queue is emptied even when nothing can be drawn, so that it does not grow from frame
        // to frame.
        Draw2D::Clear();
        return;
    }
    drawing::FrameCounts& counts = drawing::Counts();
    // The frame number is saved across the reset, which would set it back to zero along with the
    // counts.
    const std::int64_t frame = counts.frame + 1;
    counts = {};
    counts.frame = frame;
    // The interface first: a camera image it shows asks its camera to draw into an image this frame.
    Draw2D::QueueInterface();
    // After queuing, so that pixels changed while the interface was being queued are uploaded for
    // this frame.
    drawing::SyncTextures();
    const IVec2 window = glm::max(Draw2D::ScreenSize(), IVec2(1));
    // Mesh faces wind so that their normal follows the right-hand rule; in the game's left-handed world that
    // shows them clockwise on screen.
    glFrontFace(GL_CW);

    DrawIntoImages();
    ClearBars();
    Camera* main = Camera::Main();
    drawing::View view;
    if (main) {
        view = drawing::MakeView(*main, window);
        const drawing::ShadowSetup shadow = drawing::DrawShadows(view);
        drawing::BeginWorldTarget(window);
        ClearTo(main->clearColor);
        drawing::DrawWorld(view, shadow);
        drawing::DrawEffects(view);
        drawing::FinishWorldTarget(window);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const IVec2 origin = Draw2D::ScreenOrigin();
        glViewport(origin.x, origin.y, window.x, window.y);
        // glClear ignores the viewport but obeys the scissor; without it this colour would cover
        // the bars as well.
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, window.x, window.y);
        ClearTo(kNoCameraColor);
        glDisable(GL_SCISSOR_TEST);
    }
    drawing::DrawInterface(window, main ? &view : nullptr);
    Draw2D::Clear();
    if (frame % kMeshSweepFrames == 0) drawing::ForgetUnusedMeshes(frame);
    // Copies only the RenderStats part; the frame number stays behind in the shared counts.
    s.last = counts;
}

bool Renderer::Capture(const std::filesystem::path& path) {
    if (!S().started) {
        Log::Error("no picture can be taken without a renderer: {}", path.string());
        return false;
    }
    Draw();
    const IVec2 size = glm::max(Draw2D::WindowSize(), IVec2(1));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave alpha below 255 in the framebuffer, which would make the picture partly
    // transparent.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL's rows run bottom up, a PNG's top down.
    stbi_flip_vertically_on_write(1);
    if (!path.parent_path().empty()) {
        // An error here is passed over, because the write below then fails and is logged.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    if (!stbi_write_png(path.string().c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
        Log::Error("the picture cannot be written to {}", path.string());
        return false;
    }
    return true;
}

const RenderStats& Renderer::Stats() { return S().last; }

} // namespace engine

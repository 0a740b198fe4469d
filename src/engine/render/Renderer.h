// The renderer: draws the world, its effects and the interface queue through OpenGL ES 3 once a frame.
#pragma once

#include <filesystem>

#include "engine/base/Math.h"

namespace engine {

/// What the last frame cost.
struct RenderStats {
    /// Of every pass, the sun's shadow pass included.
    int drawCalls = 0;
    int triangles = 0;
    /// Model parts in the view of the cameras (shadows and outlines not counted), and parts left out because
    /// they were outside it.
    int instances = 0;
    int culled = 0;
    /// The size the world was drawn at, before it was scaled to the window.
    IVec2 renderSize{0};
    int multisampling = 1;
};

/// Needs a current OpenGL ES 3 context from Start to Stop. Play never waits on it: with no renderer the game
/// runs the same, only nothing is drawn.
class Renderer {
public:
    /// Builds shaders and buffers in the current context; false (logged) when the context cannot.
    static bool Start();
    static bool Started();
    /// Frees every GL object; call before the context goes.
    static void Stop();

    /// Draws one frame into the window's framebuffer at Draw2D::ScreenSize(): cameras that draw into images,
    /// then the main camera's world at the render size, the post pass, world labels and the interface queue.
    /// Clears the interface queue.
    static void Draw();
    /// Draws a frame and writes it as a PNG; false (logged) when there is no renderer or the file cannot be
    /// written.
    static bool Capture(const std::filesystem::path& path);

    static const RenderStats& Stats();
};

} // namespace engine

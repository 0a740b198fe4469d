// Opens the showcase clearing in a window, or takes pictures of it headless.
#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include <chrono>

#include "Labels.h"
#include "Showcase.h"
#include "engine/platform/Application.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

// Exits with 0 only when the picture was written; a headless start that fails or a failed capture
// gives 1. In window mode the result is whatever Run returns.
int main(int argc, char** argv) {
    CLI::App app{"Shows the renderer's showcase clearing."};
    std::string picture;
    int frames = 90;
    int width = 540, height = 960, renderWidth = 0, samples = 1;
    float shadowDistance = 25;
    bool noPost = false;
    int measure = 0;
    int crowd = 0;
    app.add_option("--picture", picture, "write a PNG after the frames instead of opening a window");
    app.add_option("--frames", frames, "frames to run before the picture");
    app.add_option("--width", width);
    app.add_option("--height", height);
    app.add_option("--render-width", renderWidth, "pixels across the world is drawn at");
    app.add_option("--msaa", samples);
    app.add_option("--shadow-distance", shadowDistance);
    app.add_flag("--no-post", noPost, "switch the post pass off");
    app.add_option("--crowd", crowd, "this many more zombies, for a heavier frame");
    app.add_option("--measure", measure, "draw this many more frames and say how long one took");
    // Returns from main on a bad option or a request for help, before any engine call is made.
    CLI11_PARSE(app, argc, argv);

    engine::RenderSettings::SetQuality({renderWidth, samples, shadowDistance});
    engine::RenderSettings::SetPostProcessing(!noPost);
    engine::Scenes::CreateEmpty("Showcase");
    // Without a picture the demo runs in a window, and the size, frame count, crowd and measure
    // options are not used; they belong to the headless path below.
    if (picture.empty()) {
        demo::BuildShowcase();
        demo::InstallLabels();
        return engine::Application::Run("Showcase");
    }
    if (!engine::Application::StartHeadless({width, height})) return 1;
    demo::InstallLabels();
    demo::BuildShowcase();
    demo::AddCrowd(crowd);
    engine::Application::RunFrames(frames);
    // Taken before the measured frames, so measuring does not change which frame the picture
    // shows. The result is kept for the exit code, as the statistics are still printed after a
    // failure.
    const bool written = engine::Renderer::Capture(picture);
    if (measure > 0) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < measure; ++i) {
            engine::Application::RunFrames(1);
            engine::Renderer::Draw();
            // Waits for the graphics driver to finish the frame; without it the clock would mostly
            // time the handing over of commands.
            glFinish();
        }
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // An average over the run: 100 frames in 1250 ms print 12.5. The check above also keeps
        // the divisor from being zero.
        std::printf("%.1f ms a frame\n", spent.count() / measure);
    }
    const engine::RenderStats& stats = engine::Renderer::Stats();
    std::printf("%d draw calls, %d triangles, %d parts drawn, %d culled, world at %dx%d\n", stats.drawCalls,
                stats.triangles, stats.instances, stats.culled, stats.renderSize.x, stats.renderSize.y);
    engine::Application::Shutdown();
    return written ? 0 : 1;
}

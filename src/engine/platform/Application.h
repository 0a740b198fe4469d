// The outer loop: the window's events in, one frame of the game, one picture out, paced to the target rate.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// A static service. Either Run the game in a window, or start headless and step frames on a simulated clock,
/// drawing only when a picture is asked for (Renderer::Capture), as the playtest tool does.
class Application {
public:
    /// Opens the window, starts the renderer and runs frames until the window closes; closing pauses the game
    /// first, so it saves. Returns the process's exit code: 0, or 1 when there is no display or no OpenGL ES 3,
    /// which it says in one line on standard error.
    static int Run(std::string_view title);
    /// Asks Run to end after the current frame, as closing the window does.
    static void Quit();

    /// An off-screen context of `size` pixels for pictures, with no display. False, with the reason said in
    /// one line, when no context can be made; frames still run without one.
    static bool StartHeadless(IVec2 size = {540, 960});
    /// Runs `count` frames of `seconds` each on the simulated clock and draws none of them.
    static void RunFrames(int count, float seconds = 1.0f / 60.0f);
    /// Frees the renderer and closes the window.
    static void Shutdown();
};

} // namespace engine

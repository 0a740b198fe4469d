// The game's one window and its OpenGL ES 3 context; the mouse in it is the player's finger.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// What became of the window's events since the last pump.
struct WindowEvents {
    /// The player closed the window.
    bool closing = false;
    /// Minimised: nothing is drawn and frames wait until it comes back.
    bool minimised = false;
};

/// A static service over SDL. Losing focus, minimising and closing reach the game as a phone's focus loss and
/// pause do (Loop::SetFocused and Loop::SetPaused); the left mouse button is finger 0; keys go to Input.
class Window {
public:
    /// Opens a portrait window with a current GLES 3 context and vsync off. On a display the size is the largest
    /// that fits it (FitToScreen); `offscreen` needs no display, shows nothing and keeps the size asked for. False
    /// when it cannot; FailureReason() then says why in one line.
    static bool Open(std::string_view title, IVec2 size, bool offscreen = false);
    /// The window size for a screen whose usable area (without its task bars) is `usable`: `wanted` where it fits
    /// with room for the window's frame, else scaled down in its own shape to that room. Never larger than
    /// `wanted`; an unknown screen (zero) keeps it.
    static IVec2 FitToScreen(IVec2 wanted, IVec2 usable);
    static void Close();
    static bool IsOpen();
    /// "no display to open a window on", "no OpenGL ES 3 on this machine", ...; empty after a success.
    static const std::string& FailureReason();

    /// The size of the drawing surface in pixels; zero while minimised.
    static IVec2 DrawableSize();
    /// Resizes the window, as the player dragging its corner would; for tests and tools.
    static void SetSize(IVec2 size);

    /// Feeds every waiting event to Input and the frame loop.
    static WindowEvents Pump();
    /// Shows what was drawn.
    static void Present();
};

} // namespace engine

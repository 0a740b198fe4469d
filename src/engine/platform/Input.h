// Touches and keys as the game sees them. The window, the playtest runner and tests all feed this one place.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger this frame. Positions are screen pixels with the origin bottom left.
struct Touch {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

/// Filled by a source (the window's mouse, a playtest script) before each frame; read by the interface and game.
class Input {
public:
    /// The touches of this frame, in the order their fingers went down.
    static std::span<const Touch> Touches();
    static const Touch* FindTouch(int id);

    /// A source reports a finger down, moved or up at a screen point; phases are settled at the next frame.
    static void PressFinger(int id, Vec2 position);
    static void MoveFinger(int id, Vec2 position);
    static void ReleaseFinger(int id, Vec2 position);
    /// Lifts every finger, as when the application goes to the background.
    static void CancelAll();

    /// Keys reach the game only in developer mode; names are as SDL spells them ("F1", "Space", "A").
    static void PressKey(std::string_view name);
    static void ReleaseKey(std::string_view name);
    static bool KeyHeld(std::string_view name);
    static bool KeyPressedThisFrame(std::string_view name);
    /// True for the one frame after a held key was let go.
    static bool KeyReleasedThisFrame(std::string_view name);

    /// Turns what sources reported since the last frame into this frame's touches; the loop's input phase.
    static void BeginFrame();
};

} // namespace engine

// Freezing game time and giving it back; pauses do not nest.
#pragma once

#include "engine/base/Event.h"

namespace game {

/// Only this service sets the time scale to 0 for a pause; whatever else sets the scale meanwhile is undone by
/// Unpause.
class PauseManager {
public:
    /// Raised after the pause is set; a failing listener stops the rest, the pause stands.
    static inline engine::Event<> OnPause;
    static inline engine::Event<> OnUnPause;

    /// Remembers the time scale and sets it to 0; nothing when already paused.
    static void Pause();
    /// Restores the time scale remembered by the pause; nothing when not paused.
    static void Unpause();
    static bool IsPause();
};

} // namespace game

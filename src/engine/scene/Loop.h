// The frame: one call advances the whole game by one frame of real time.
#pragma once

namespace engine {

/// Where an engine system runs in the frame.
enum class Phase {
    Input, ///< before anything else: touches, window events
    Fixed, ///< on each fixed step, after the components' fixed hooks: physics
    Frame, ///< after the components' per-frame hooks and routines: navigation, tweens, animation
    Late,  ///< after the components' after-frame hooks: sound, culling, drawing preparation
};

/// Runs the frame in a fixed order:
/// input systems; scene operations; fixed steps (hooks, then systems); starts; per-frame hooks; routines and
/// delayed destruction; frame systems; after-frame hooks; late systems; destruction; freeing memory.
class Loop {
public:
    using System = void (*)();

    /// Advances by `realSeconds`; the frame's delta is capped by Time::MaxDelta.
    static void Frame(float realSeconds);

    /// Adds a system, once; systems of one phase run by `order`, then in the order added.
    static void AddSystem(Phase phase, int order, System system);

    /// The application went to the background or came back; every active component hears it.
    static void SetPaused(bool paused);
    /// The window lost or regained focus.
    static void SetFocused(bool focused);
    static bool Paused();
    static bool Focused();
};

} // namespace engine

// The start's own wall time, for the developer: from the game's install to the first frame the player can play.
#pragma once

namespace game {

/// Static. The fixed waits on the way (the frame-rate probe, the loading window's hold once the first world is in)
/// are timed apart, so the figure shows the game's own work whatever the machine's frame rate does to them. With
/// DUSKHOLD_DEVELOPER set the figures are logged once, as the loading window first closes.
class StartUpTimer {
public:
    /// At the game's install; starts the count afresh.
    static void Begin();
    /// Around a fixed wait; an end with no wait begun does nothing.
    static void BeginWait();
    static void EndWait();
    /// The first frame the player can play is next; only the first call after Begin counts.
    static void Playable();

    /// Milliseconds from Begin to Playable, and the fixed waits' share of them; 0 until Playable.
    static double StartUpMs();
    static double WaitsMs();
};

} // namespace game

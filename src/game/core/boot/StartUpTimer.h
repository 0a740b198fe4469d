// The start's own wall time, for the developer: from the game's install to the first frame the player can play.
#pragma once

namespace game {

/// Static. The fixed waits on the way (the frame-rate probe, the tenth of a second after the main scene, the tiles'
/// second before their units start and the loading window's hold once the first world is in) are timed apart, so
/// the figure shows the game's own work whatever the machine's frame rate does to them. The count ends once the
/// first frame the player can play has been drawn and shown; with DUSKHOLD_DEVELOPER set the figures are logged
/// then, once.
class StartUpTimer {
public:
    /// At the game's install; starts the count afresh.
    static void Begin();
    /// Around a fixed wait; waits may overlap, and the time any of them runs counts once. An end with no wait begun
    /// does nothing.
    static void BeginWait();
    static void EndWait();
    /// The first frame the player can play is next; only the first call after Begin counts.
    static void Playable();
    /// A frame begins, so the one before it has been drawn and shown: after Playable, that ends the count. Begin
    /// makes it a system of every frame; tests call it themselves.
    static void FrameShown();

    /// Milliseconds from Begin to the playable frame shown, and the fixed waits' share of them; 0 until then.
    static double StartUpMs();
    static double WaitsMs();
};

} // namespace game

// Sound, music and the player's sound and vibration settings.
#pragma once

namespace game {

class SoundManager {
public:
    /// From the boot, first of all services.
    static void Initialization();
    static bool IsInitialized();
    /// The player's vibration setting; on for a new player.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool enabled);
};

} // namespace game

// Haptic feedback, switched off by the player's vibration setting.
#pragma once

#include <cstdint>

namespace game {

enum class VibrationType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

/// Never fails: a device without rumble plays nothing.
class EasyVibration {
public:
    /// A preset; nothing while vibration is off in the settings.
    static void Vibrate(VibrationType type);
    /// A plain vibration; nothing while vibration is off in the settings.
    static void Vibrate(std::int64_t milliseconds);
    /// A continuous rumble of 0..1 intensity for `duration` seconds; ignores the setting.
    static void Vibrate(VibrationType type, float continuousIntensity, float continuousSharpness,
                        float continuousDuration);
    /// Nothing to stop on this platform: a continuous rumble replaces the one before it.
    static void StopContinues();
    static void Cancel();
};

} // namespace game

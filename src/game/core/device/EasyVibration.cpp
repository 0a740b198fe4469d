/*
 * Turns the game's vibration requests into calls on the engine's haptics port. Presets and plain
 * vibrations first ask SoundManager for the player's setting; the continuous overload goes
 * straight to the port.
 */
#include "game/core/device/EasyVibration.h"

#include "engine/platform/Platform.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

// A plain vibration is a medium rumble of its own length.
constexpr float kPlainStrength = 0.5f;

// Nine presets share six port kinds, so soft plays as light and rigid as heavy. None, or a value
// outside the enum, gives no kind and Vibrate stays silent.
std::optional<engine::HapticKind> KindOf(VibrationType type) {
    switch (type) {
    case VibrationType::Selection:
        return engine::HapticKind::Selection;
    case VibrationType::Success:
        return engine::HapticKind::Success;
    case VibrationType::Warning:
        return engine::HapticKind::Warning;
    case VibrationType::Failure:
        return engine::HapticKind::Failure;
    case VibrationType::LightImpact:
    case VibrationType::SoftImpact:
        return engine::HapticKind::Light;
    case VibrationType::MediumImpact:
        return engine::HapticKind::Medium;
    case VibrationType::HeavyImpact:
    case VibrationType::RigidImpact:
        return engine::HapticKind::Heavy;
    case VibrationType::None:
        break;
    }
    return std::nullopt;
}

} // namespace

void EasyVibration::Vibrate(VibrationType type) {
    if (!SoundManager::VibrationEnabled()) return;
    if (const auto kind = KindOf(type)) engine::Haptics::Play(*kind);
}

void EasyVibration::Vibrate(std::int64_t milliseconds) {
    if (!SoundManager::VibrationEnabled() || milliseconds <= 0) return;
    // The port takes seconds, so 250 milliseconds become 0.25.
    engine::Haptics::PlayContinuous(kPlainStrength, float(milliseconds) / 1000.0f);
}

// The port's continuous rumble replaces the one before it, so starting one also stops the last.
void EasyVibration::Vibrate(VibrationType, float continuousIntensity, float, float continuousDuration) {
    // Only intensity and duration reach the port; the type and the third argument have no effect.
    engine::Haptics::PlayContinuous(continuousIntensity, continuousDuration);
}

void EasyVibration::StopContinues() {}

void EasyVibration::Cancel() {}

} // namespace game

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

struct Pulse {
    float strength;
    float seconds;
};

struct State {
    int played = 0;
    bool told = false;
    std::function<void(float, float)> rumble;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// How each preset feels on a plain rumble motor, which has only strength and length.
Pulse PulseOf(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return {0.2f, 0.02f};
    case HapticKind::Light:
        return {0.3f, 0.03f};
    case HapticKind::Medium:
        return {0.5f, 0.05f};
    case HapticKind::Heavy:
        return {0.9f, 0.08f};
    case HapticKind::Success:
        return {0.5f, 0.12f};
    case HapticKind::Warning:
        return {0.7f, 0.15f};
    case HapticKind::Failure:
        return {1.0f, 0.2f};
    }
    return {0.5f, 0.05f};
}

void Rumble(float strength, float seconds) {
    State& s = S();
    ++s.played;
    if (!s.rumble) {
        // Once: the game buzzes on every shot, and a line each time would drown the log.
        if (!s.told)
            Log::Info("no rumble on this device: haptics are counted only ({:.2f} for {:.2f} s)", strength, seconds);
        s.told = true;
        return;
    }
    // A device without a motor may fail here; a missed buzz never stops the game.
    try {
        s.rumble(strength, seconds);
    } catch (const std::exception& failure) {
        Log::Warning("haptics failed: {}", failure.what());
    }
}

} // namespace

void Haptics::Play(HapticKind kind) {
    const Pulse pulse = PulseOf(kind);
    Rumble(pulse.strength, pulse.seconds);
}

void Haptics::PlayContinuous(float strength, float seconds) {
    if (!(seconds > 0)) return;
    Rumble(std::clamp(strength, 0.0f, 1.0f), seconds);
}

int Haptics::PlayedCount() { return S().played; }

void Haptics::SetRumble(std::function<void(float, float)> rumble) { S().rumble = std::move(rumble); }

} // namespace engine

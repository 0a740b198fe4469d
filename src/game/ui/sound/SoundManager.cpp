#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

struct State {
    bool initialized = false;
    bool vibration = true;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void SoundManager::Initialization() { S().initialized = true; }

bool SoundManager::IsInitialized() { return S().initialized; }

bool SoundManager::VibrationEnabled() { return S().vibration; }

void SoundManager::SetVibrationEnabled(bool enabled) { S().vibration = enabled; }

} // namespace game

/*
 * Pause and Unpause share one lazily made state, and each raises its event last, so listeners
 * already see the new flag and scale.
 */
#include "game/core/time/PauseManager.h"

#include "engine/scene/Time.h"

namespace game {
namespace {

struct State {
    bool isPause = false;
    float currentTimeScale = 1;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void PauseManager::Pause() {
    State& s = S();
    if (s.isPause) return;
    s.isPause = true;
    // Read before the scale becomes 0: a game slowed to 0.5 resumes at 0.5.
    s.currentTimeScale = engine::Time::Scale();
    engine::Time::SetScale(0);
    OnPause.Raise();
}

void PauseManager::Unpause() {
    State& s = S();
    if (!s.isPause) return;
    s.isPause = false;
    engine::Time::SetScale(s.currentTimeScale);
    OnUnPause.Raise();
}

bool PauseManager::IsPause() { return S().isPause; }

} // namespace game

/*
 * Drives one frame by clamping the elapsed time, updating TimeState and then calling Lifecycle and
 * the registered systems in a fixed sequence. Systems of all phases share one vector, and
 * RunSystems picks out those of the phase at hand. Pause and focus are flags that are broadcast on
 * change; Frame itself does not read them.
 */
#include "engine/scene/Loop.h"

#include <algorithm>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TimeState.h"

namespace engine {
namespace {

struct Entry {
    Phase phase;
    int order;
    Loop::System system;
};

std::vector<Entry> systems;
bool paused = false;
bool focused = true;

void RunSystems(Phase phase) {
    // Index, not iterator: a system may add another on first use.
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) Guarded("engine system", [&] { systems[i].system(); });
}

} // namespace

void Loop::AddSystem(Phase phase, int order, System system) {
    for (const Entry& entry : systems)
        if (entry.system == system && entry.phase == phase) return;
    // Inserts before the first entry of the phase with a larger order, so equal orders keep their
    // order of arrival: adding 10 to 0, 10, 20 puts it just before 20.
    auto at = std::find_if(systems.begin(), systems.end(),
                           [&](const Entry& entry) { return entry.phase == phase && entry.order > order; });
    systems.insert(at, {phase, order, system});
}

void Loop::Frame(float realSeconds) {
    TimeState& t = TimeState::state;
    const float capped = std::clamp(realSeconds, 0.0f, t.maxDelta);
    t.unscaledDelta = capped;
    t.delta = capped * t.scale;
    t.now += t.delta;
    t.realNow += capped;

    RunSystems(Phase::Input);
    Scenes::Advance();

    t.fixedAccumulator += t.delta;
    // The cap keeps a slow frame from running an unbounded number of steps.
    int steps = 0;
    // With fixedDelta 0.02, a delta of 0.05 runs two steps and carries 0.01 over; the small
    // tolerance absorbs rounding.
    while (t.fixedAccumulator >= t.fixedDelta - 1e-7 && steps < 8) {
        t.fixedAccumulator -= t.fixedDelta;
        ++steps;
        t.inFixedStep = true;
        Lifecycle::RunHook(Lifecycle::Hook::Fixed);
        RunSystems(Phase::Fixed);
        t.inFixedStep = false;
    }
    // Drops the backlog, so one slow frame does not burden the next.
    if (steps == 8) t.fixedAccumulator = 0;

    Lifecycle::RunStarts();
    Lifecycle::RunHook(Lifecycle::Hook::Frame);
    Lifecycle::RunRoutines(t.delta, t.unscaledDelta);
    Lifecycle::RunDelayedDestroys(t.delta);
    RunSystems(Phase::Frame);
    Lifecycle::RunHook(Lifecycle::Hook::After);
    RunSystems(Phase::Late);
    Lifecycle::FlushDestroyed();
    Lifecycle::ReleaseMemory();
    ++t.frameCount;
}

void Loop::SetPaused(bool value) {
    if (paused == value) return;
    // Set before the broadcast, so hooks that ask Paused() see the new value.
    paused = value;
    Lifecycle::BroadcastPause(value);
}

void Loop::SetFocused(bool value) {
    if (focused == value) return;
    focused = value;
    Lifecycle::BroadcastFocus(value);
}

bool Loop::Paused() { return paused; }
bool Loop::Focused() { return focused; }

} // namespace engine

// A lasting object that runs routines for code with no scene object of its own.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

/// Routines started here end only when stopped; the runner itself lives for the run.
class CoroutineRunner final : public engine::Component {
public:
    static void Describe(engine::Type<CoroutineRunner>& type);

    /// Made on first use as "CoroutineRunner", kept across loads, and lives for the run.
    static CoroutineRunner& Instance();

    /// Runs at once up to the routine's first wait.
    engine::RoutineId StartCoro(engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void StopCoro(engine::RoutineId id) { StopRoutine(id); }
    void StopAllCoro() { StopAllRoutines(); }
};

} // namespace game

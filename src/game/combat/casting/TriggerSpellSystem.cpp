/*
 * Keeps one process-wide table from trigger kind to the function that builds its component.
 * Register and Unregister edit it, and Find is what TriggerSpellComponent asks when it needs a new
 * trigger.
 */
#include "game/combat/casting/TriggerSpellSystem.h"

#include <utility>
#include <vector>

namespace game {

ENGINE_REGISTER(TriggerSpellSystem);

namespace {

struct State {
    std::vector<std::pair<TriggerSpellType, TriggerSpellSystem::Maker>> makers;
};

State* state = nullptr;

// Built on first use, so a registration made during static initialization finds a table whatever
// the order of files.
State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

void TriggerSpellSystem::Describe(engine::Type<TriggerSpellSystem>&) {}

void TriggerSpellSystem::Register(TriggerSpellType kind, Maker make) {
    if (kind == TriggerSpellType::None || !make) return;
    for (auto& [known, maker] : S().makers)
        if (known == kind) {
            // Triggers that the earlier maker already built stay as they are.
            maker = make;
            return;
        }
    S().makers.emplace_back(kind, make);
}

void TriggerSpellSystem::Unregister(TriggerSpellType kind) {
    std::erase_if(S().makers, [kind](const auto& entry) { return entry.first == kind; });
}

TriggerSpellSystem::Maker TriggerSpellSystem::Find(TriggerSpellType kind) {
    for (const auto& [known, maker] : S().makers)
        if (known == kind) return maker;
    return nullptr;
}

} // namespace game

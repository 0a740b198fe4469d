/*
 * Keeps a cast's targets current by listening to the death of each health it holds. Construction
 * subscribes, a death drops the entry together with its listener, and destruction removes the
 * listeners that remain. Readers still test the references, because an entry can outlast its
 * health.
 */
#include "game/combat/targets/SpellTarget.h"

#include <algorithm>

#include "game/combat/health/Health.h"

namespace game {

// The loop walks the member because the parameter has been moved from; hasList stays true even
// after deaths have emptied the list.
SpellTarget::SpellTarget(std::vector<TargetCandidate> list) : targets(std::move(list)), hasList(true) {
    for (const TargetCandidate& pair : targets)
        if (Health* health = pair.health.Get()) health->OnDeath.Add({this, &SpellTarget::OnTargetDeath});
}

SpellTarget::SpellTarget(TargetCandidate main) : mainTarget(std::move(main)) {
    if (Health* health = mainTarget.health.Get()) health->OnDeath.Add({this, &SpellTarget::OnTargetDeath});
}

SpellTarget::~SpellTarget() {
    for (const TargetCandidate& pair : targets) Unsubscribe(pair);
    Unsubscribe(mainTarget);
}

void SpellTarget::Unsubscribe(const TargetCandidate& pair) {
    if (Health* health = pair.health.Get()) health->OnDeath.Remove({this, &SpellTarget::OnTargetDeath});
}

bool SpellTarget::IsAvailableTarget() const {
    if (mainTarget.health) return true;
    return std::any_of(targets.begin(), targets.end(), [](const TargetCandidate& pair) { return bool(pair.health); });
}

TargetCandidate SpellTarget::GetFirstTarget() const {
    if (mainTarget.health) return mainTarget;
    for (const TargetCandidate& pair : targets)
        if (pair.health) return pair;
    return {};
}

void SpellTarget::OnTargetDeath(Health& health) {
    const auto dead = std::find_if(targets.begin(), targets.end(),
                                   [&](const TargetCandidate& pair) { return pair.health.Get() == &health; });
    if (dead != targets.end()) {
        // The listener goes first, since erasing the entry loses the reference that leads to its
        // health.
        Unsubscribe(*dead);
        targets.erase(dead);
    }
    if (mainTarget.health.Get() == &health) {
        Unsubscribe(mainTarget);
        mainTarget = {};
    }
}

} // namespace game

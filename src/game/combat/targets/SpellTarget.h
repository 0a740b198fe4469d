// The targets of one cast: a list or a single main target; a target that dies leaves it at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Tracked.h"
#include "game/combat/effects/EffectManagerBase.h"

namespace game {

class Health;

/// Shared by the cast, its strategy and its projectiles; listens to the death of every health it holds while it
/// lives. A health destroyed without dying stays until its references turn false; unsubscribing from it is a no-op.
class SpellTarget final : public engine::Tracked {
public:
    explicit SpellTarget(std::vector<TargetCandidate> targets);
    explicit SpellTarget(TargetCandidate mainTarget);
    ~SpellTarget() override;
    SpellTarget(const SpellTarget&) = delete;
    SpellTarget& operator=(const SpellTarget&) = delete;

    /// A list with a live entry, or a main target.
    bool IsAvailableTarget() const;
    /// The main target, else the first listed, else an empty pair.
    TargetCandidate GetFirstTarget() const;
    /// Empty for a main target.
    const std::vector<TargetCandidate>& Targets() const { return targets; }
    const TargetCandidate& MainTarget() const { return mainTarget; }
    bool HasList() const { return hasList; }

private:
    void OnTargetDeath(Health& health);
    void Unsubscribe(const TargetCandidate& pair);

    std::vector<TargetCandidate> targets;
    TargetCandidate mainTarget;
    bool hasList = false;
};

using SpellTargetPtr = std::shared_ptr<SpellTarget>;

} // namespace game

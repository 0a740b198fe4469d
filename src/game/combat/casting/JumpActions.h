// The two leaps of jump attacks: onto the spell's zone, and through the target to land beyond it.
#pragma once

#include "engine/base/Math.h"
#include "game/combat/casting/ActionsManager.h"

namespace game {

/// A straight line with a half-sine hop of 1 m; at speed s the leap lasts 1 / s² seconds. A leaper that lands
/// where it could not walk back from is put back where it took off.
class JumpToTargetAction : public ActionBase {
public:
    static void Describe(engine::Type<JumpToTargetAction>& type);

    static constexpr std::string_view JumpTrigger = "JumpAttack";

    void StartAction(const SpellData& spellData, Health& sourceHealth, SpellCaster& caster, SpellTargetPtr target,
                     float actionSpeed) override;
    void StopAction() override;

protected:
    void EveryFrame() override;
    /// Fires the leap's animation and remembers where it started.
    void BeginLeap(Health& health);

    engine::Vec3 initialPosition{0};
    float jumpHeight = 1;
    float jumpDuration = 1;
    engine::Vec3 targetPosition{0};
    float jumpTimer = 0;
};

/// Lands two metres beyond the target, away from the leaper (on the target when beyond is out of walking reach),
/// and starts the zone at take-off.
class JumpTroughTargetAction final : public JumpToTargetAction {
public:
    static void Describe(engine::Type<JumpTroughTargetAction>& type);

    void StartAction(const SpellData& spellData, Health& sourceHealth, SpellCaster& caster, SpellTargetPtr target,
                     float actionSpeed) override;

private:
    engine::Vec3 startCasterPosition{0};
    SpellData spellData;
};

} // namespace game

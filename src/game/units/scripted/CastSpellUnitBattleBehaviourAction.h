// The programme's cast: one spell of the unit's list, or each in a random order until one is accepted.
#pragma once

#include "engine/base/Ref.h"
#include "game/units/scripted/UnitBattleBehaviourAction.h"

namespace game {

class SpellCaster;

/// A spell with a cast animation completes when the animation ends; one without it completes inside the request.
class CastSpellUnitBattleBehaviourAction final : public UnitBattleBehaviourAction {
public:
    static void Describe(engine::Type<CastSpellUnitBattleBehaviourAction>& type);

    bool RandomSpell = false;
    /// A spell entity id from the unit's list; another id always fails.
    int SpellId = 0;
    bool ignoreCooldown = true;
    bool ignoreManaCost = true;

    void DoAction() override;
    void StopAction() override;
    void OnOwnerDestroy() override { Listen(false); }

private:
    bool TryCast(int spellId);
    void Listen(bool listen);
    void OnAnimationStart();
    void OnCast(int spellId);
    void OnAnimationEnd() { Finish(); }
    void Finish();

    engine::Ref<SpellCaster> caster;
    bool listening = false;
    bool success = false;
    bool castAnimationIsStarted = false;
    bool skillCasted = false;
    bool initializedAction = false;
};

} // namespace game

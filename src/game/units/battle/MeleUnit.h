// The fighter that runs at its target and strikes when its attack clip reaches "Hit".
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/combat/health/SourceData.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class CanEnterDungeonsObject;
class MoveBase;
class SpellCaster;

/// Needs a mover beside it. The strike lands on the clip's "Hit" event, so the attack rate is the clip's
/// length scaled by the attack speed.
class MeleUnit final : public BattleUnitBase {
public:
    static void Describe(engine::Type<MeleUnit>& type);

    /// The unit's own step between chasing and striking, beside its battle state.
    enum class MeleUnitState { Idle = 0, Chase = 1, Attack = 2 };

    /// Gap between bodies' edges, in metres, under which a running unit strikes.
    static constexpr float RUN_ATTACK_GAP = 1.0f;
    /// Gap under which it stands still to strike.
    static constexpr float STAY_ATTACK_GAP = 0.5f;
    /// Turn rate toward the target while striking, a factor per second.
    static constexpr float FACE_RATE = 10.0f;

    engine::Event<MeleUnitState> OnMeleeUnitSetState;

    MeleUnitState CurrentMeleeState() const { return currentState; }

    /// Strike only when standing close, never on the run.
    bool onlyStayAttack = false;
    /// Played as the blow winds up ("StartHit"); empty for none.
    std::string beginAttackSound;
    /// Played as a plain blow lands; empty for none.
    std::string hitSound = "Hit";
    /// Casts the definition's attack spell; the first caster below the unit when not set.
    engine::Ref<SpellCaster> spellCaster;

    void Initialization() override;
    /// A cast takes the body: the swing is let go, so a cast that waits for the standing pose gets it.
    void OnStartActionAnimation() override;
    void OnStopActionAnimation() override;
    /// The unit fights with its definition's attack spell instead of the plain blow.
    bool IsCaster() const { return attackSpellId != 0; }

private:
    struct DistanceCheck {
        bool canRunAttak = false;
        bool canStayAttack = false;
    };

    void WhenCreated() override;
    void EveryFrame() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnFindTarget(game::Health* targetHealth) override;
    void StopWork() override;

    void SetMeleeState(MeleUnitState state);
    DistanceCheck CheckDistance();
    void Chase();
    void FaceTarget();
    void AttackTarget();
    void StartCast();
    void PlayUnitSound(const std::string& clip) const;

    engine::Ref<MoveBase> move;
    engine::Ref<CanEnterDungeonsObject> myDungeonObject;
    SourceData spellAttackSourceData;
    int attackSpellId = 0;
    MeleUnitState currentState = MeleUnitState::Idle;
    DistanceCheck lastDistanceCheck;
};

} // namespace game

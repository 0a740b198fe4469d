// The fighter that keeps its distance: it shoots a homing arrow, or casts its attack spell, at its clip's "Hit".
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/targets/SpellTarget.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class MoveBase;
class SpellCaster;

/// The mover is optional: a unit without one shoots from where it stands. A unit whose definition names an
/// attack spell casts it through its SpellCaster instead of shooting arrows.
class RangeUnit final : public BattleUnitBase {
public:
    static void Describe(engine::Type<RangeUnit>& type);

    enum class RangeUnitState { Idle = 0, Chase = 1, Attack = 2 };

    /// Metres past the range that a unit already shooting still shoots, so that it does not stutter at the edge.
    static constexpr float ATTACK_RANGE_SLACK = 1.5f;
    /// Turn rate toward the target while shooting, a factor per second.
    static constexpr float FACE_RATE = 10.0f;

    /// Metres, centre to centre.
    float range = 8;
    /// Keep walking while shooting.
    bool canMoveAndAttack = false;
    /// The bow model, for designer-set events.
    engine::Ref<engine::Object> bow;
    /// The arrow in the hand: shown while drawing, and where shots start.
    engine::Ref<engine::Object> arrow;
    /// The flying arrow's template; it must carry an AutoArrow.
    std::string arrowPrefab;
    /// Found among the children when not set.
    engine::Ref<SpellCaster> spellCaster;
    /// Raised after every shot.
    engine::SceneEvent<> onShot;

    void EnableBowView();
    void DisableBowView();
    RangeUnitState CurrentRangeState() const { return currentState; }
    bool IsCaster() const { return attackSpellId != 0; }
    void Initialization() override;

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void OnAnimationEvent(const std::string& eventName) override;
    void OnFindTarget(game::Health* targetHealth) override;
    void StopWork() override;
    void UpdateCharacteristics() override;
    void OnStartActionAnimation() override;

    void SetRangeState(RangeUnitState state);
    bool InRange() const;
    void Chase();
    void FaceTarget();
    void Shoot();
    void ShowHandArrow(bool shown);
    bool CanAutoAttackDamage();

    engine::Ref<MoveBase> move;
    RangeUnitState currentState = RangeUnitState::Idle;
    int attackSpellId = 0;
    SourceData spellAttackSourceData;
    SpellTargetPtr spellTarget;
};

} // namespace game

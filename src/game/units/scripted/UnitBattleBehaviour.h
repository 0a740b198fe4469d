// A boss's programme: an ordered list of steps it plays one at a time while it fights, beside its plain attack.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/SourceData.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/scripted/UnitBattleBehaviourAction.h"

namespace game {

class Health;
class SpellCaster;

/// Starts when its unit enters Battle and stops when it leaves it or dies. With `oneCycle`, or when no step is
/// eligible, it goes silent until the next fight. Steps report through CompleteAction.
class UnitBattleBehaviour final : public engine::Component {
public:
    static void Describe(engine::Type<UnitBattleBehaviour>& type);

    static constexpr std::string_view SOURCE_PREFIX = "UnitSkill_";
    /// The draw a chance is compared with starts here, so a chance of 1 always passes.
    static constexpr float MIN_CHANCE_DRAW = 0.01f;

    std::vector<engine::Poly<UnitBattleBehaviourAction>> actions;
    bool oneCycle = false;
    engine::Ref<game::SpellCaster> spellCaster;

    /// A step's report; ignored from a DontWaitComplete step unless `ignoreDontWaitComplete`.
    void CompleteAction(UnitBattleBehaviourAction& action, bool success, bool ignoreDontWaitComplete = false);
    /// Stops the current step and reports it failed, unless its own stop already did.
    void SkipCurrentAction();
    /// The first step at that place, or null.
    UnitBattleBehaviourAction* GetAction(int actionIndex) const;

    game::SpellCaster* SpellCaster() const { return spellCaster.Get(); }
    game::BattleUnitBase* BattleUnitBase() const { return battleUnit.Get(); }
    game::Health* Health() const { return health.Get(); }
    /// The unit entity's spells; empty without a list.
    const std::vector<int>& SpellList() const { return spells; }
    bool HasSpellList() const { return hasSpellList; }
    /// The source a step casts a spell of the list with; null for a spell not on it.
    SourceData* SpellSource(int spellId);
    bool LastActionIsSuccess() const { return lastActionIsSuccess; }
    bool IsWork() const { return isWork; }
    int CurrentActionIndex() const { return currentActionIndex; }
    /// Completions of a limited step in this fight.
    int CompleteCount(const UnitBattleBehaviourAction& action) const;
    /// Seconds left to the current step, when it has a limit.
    float LeftTimeForAction() const { return leftTimeForAction; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnUnitState(BattleUnitState state);
    void StartActions();
    void StopActions();
    void DoAction();
    void DoActionLater();
    bool ChooseNextAction(bool& wrapped);
    bool IsEligible(const UnitBattleBehaviourAction& action) const;
    void OnSecondTick();
    void ListenTick(bool listen);
    UnitBattleBehaviourAction* Current() const;

    engine::Ref<game::BattleUnitBase> battleUnit;
    engine::Ref<game::Health> health;
    std::vector<int> spells;
    bool hasSpellList = false;
    engine::OrderedMap<int, SourceData> spellIdToSourceData;
    /// By the step's place in the list.
    engine::OrderedMap<int, int> actionsCompleteCount;
    bool isWork = false;
    bool listeningTick = false;
    bool lastActionIsSuccess = false;
    /// Set while a step's own stop runs, so that its failure report is the only one.
    bool stopping = false;
    bool stoppedReported = false;
    int currentActionIndex = 0;
    float leftTimeForAction = 0;
    DelayCallData pendingPlay;
};

} // namespace game

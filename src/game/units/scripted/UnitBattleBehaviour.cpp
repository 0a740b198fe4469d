/*
 * Plays a list of steps in order while the unit is in Battle. DoAction starts the step at
 * currentActionIndex; the step reports to CompleteAction, which records the result, lets
 * ChooseNextAction move the index and plays on. A report may arrive inside the step's own
 * DoAction, so these methods can nest, and state is set before a step is called. A one-second tick
 * skips a step that outlasts its limit. Once isWork is false, late reports start nothing.
 */
#include "game/units/scripted/UnitBattleBehaviour.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/time/FrameUpdateEvent.h"

namespace game {

ENGINE_REGISTER(UnitBattleBehaviour);

void UnitBattleBehaviour::Describe(engine::Type<UnitBattleBehaviour>& type) {
    type.Field("actions", &UnitBattleBehaviour::actions);
    type.Field("oneCycle", &UnitBattleBehaviour::oneCycle);
    type.Field("SpellCaster", &UnitBattleBehaviour::spellCaster);
}

void UnitBattleBehaviour::WhenStarted() {
    // An empty programme subscribes to nothing and stays idle.
    if (actions.empty()) return;
    battleUnit = Get<game::BattleUnitBase>();
    if (battleUnit) battleUnit->OnSetState.Add({this, &UnitBattleBehaviour::OnUnitState});
    health = Get<game::Health>();
    if (!spellCaster) spellCaster = GetObject().GetInChildren<game::SpellCaster>(true);
    if (const auto* list = EntitiesDataManager::FindComponent<SpellsList>(GetID(&GetObject()))) {
        spells = list->Spells;
        hasSpellList = !spells.empty();
    }
    // Each spell gets a source of its own; an id listed twice keeps the later one.
    for (int spellId : spells)
        spellIdToSourceData.InsertOrAssign(spellId,
                                           SourceData(SourceIdManager::RegisterNewSource(SOURCE_PREFIX), health.Get()));
    // A programme without spells still walks, waits and raises its events; its casts simply fail.
    for (int i = 0; i < int(actions.size()); ++i)
        if (actions[i]) actions[i]->Initialization(*this, i);
    // The unit may have entered Battle before this component subscribed. This comes after
    // Initialization because a step needs its owner to report.
    if (battleUnit && battleUnit->CurrentUnitState() == BattleUnitState::Battle) OnUnitState(BattleUnitState::Battle);
}

void UnitBattleBehaviour::WhenDestroyed() {
    ListenTick(false);
    pendingPlay.Cancel();
    if (battleUnit) battleUnit->OnSetState.Remove({this, &UnitBattleBehaviour::OnUnitState});
    for (auto& action : actions)
        if (action) action->OnOwnerDestroy();
}

void UnitBattleBehaviour::OnUnitState(BattleUnitState state) {
    if (state == BattleUnitState::Battle) {
        // A repeated Battle state does not restart a programme that is already running.
        if (!isWork) StartActions();
    } else if (isWork) {
        StopActions();
    }
}

void UnitBattleBehaviour::StartActions() {
    lastActionIsSuccess = false;
    currentActionIndex = 0;
    isWork = true;
    // Completion limits count per fight.
    actionsCompleteCount.Clear();
    DoAction();
}

void UnitBattleBehaviour::StopActions() {
    if (!isWork) return;
    ListenTick(false);
    pendingPlay.Cancel();
    // Lowered before the step is stopped: a step that reports from its own stop still moves the
    // index, but the DoAction that follows returns at once.
    isWork = false;
    if (UnitBattleBehaviourAction* action = Current()) action->StopAction();
    for (auto& each : actions)
        if (each) each->OnStopAllActions();
}

void UnitBattleBehaviour::DoAction() {
    if (!isWork) return;
    if (health && health->IsDeath()) return StopActions();
    UnitBattleBehaviourAction* action = Current();
    if (!action) return;
    // The limit is armed before the step plays. A step that completes at once may start the next
    // one inside the call, and arming afterwards would put this limit on the wrong step.
    if (action->additionalData.MaxCompleteTime > 0) {
        leftTimeForAction = action->additionalData.MaxCompleteTime;
        ListenTick(true);
    }
    const int index = currentActionIndex;
    action->DoAction();
    // Closes a step that is not to be waited for, unless playing it ended the programme or moved
    // it on; reporting then would advance the list once too often.
    if (isWork && currentActionIndex == index && Current() == action && action->additionalData.DontWaitComplete) {
        ListenTick(false);
        CompleteAction(*action, true, true);
    }
}

// Replaces a call still pending, so one DoAction at most is queued.
void UnitBattleBehaviour::DoActionLater() {
    pendingPlay.Cancel();
    pendingPlay = DelayCallManager::DelayCall({this, &UnitBattleBehaviour::DoAction}, 0);
}

// Records the result, then repeats the step, moves on or goes silent. The tick is dropped first so
// that the old limit cannot hit the next step.
void UnitBattleBehaviour::CompleteAction(UnitBattleBehaviourAction& action, bool success, bool ignoreDontWaitComplete) {
    const UnitBattleBehaviourActionAdditionalData& data = action.additionalData;
    if (data.DontWaitComplete && !ignoreDontWaitComplete) return;
    if (stopping && &action == Current()) stoppedReported = true;
    lastActionIsSuccess = success;
    ListenTick(false);
    // A necessary step is repeated without counting or a new choice. The repeat is queued because
    // a step that fails at once would otherwise call itself without end.
    if (!success && data.Necessarily) return DoActionLater();
    // Failures that are not repeated count too. With a limit of 2 the step becomes ineligible
    // after its second completion.
    if (data.MaxCompleteCount > 0) ++actionsCompleteCount[action.ActionIndex()];
    bool wrapped = false;
    if (!ChooseNextAction(wrapped) || (oneCycle && wrapped)) return;
    // A new round is queued, not called: steps that complete at once would otherwise nest deeper
    // with every round.
    if (wrapped)
        DoActionLater();
    else
        DoAction();
}

void UnitBattleBehaviour::SkipCurrentAction() {
    UnitBattleBehaviourAction* action = Current();
    if (!action) return;
    // A step whose stop reports its own failure has completed already; a second report would advance the
    // programme twice and leave two steps running.
    stopping = true;
    stoppedReported = false;
    action->StopAction();
    stopping = false;
    if (!stoppedReported) CompleteAction(*action, false);
}

// Tries each place once, starting after the current one and ending with it. With three steps and
// index 1 the order is 2, 0, 1, and wrapped is set on reaching 0.
bool UnitBattleBehaviour::ChooseNextAction(bool& wrapped) {
    wrapped = false;
    const int count = int(actions.size());
    for (int tried = 0; tried < count; ++tried) {
        if (++currentActionIndex >= count) {
            currentActionIndex = 0;
            wrapped = true;
        }
        const UnitBattleBehaviourAction* action = actions.at(currentActionIndex).Get();
        if (!action || !IsEligible(*action)) continue;
        // Each candidate draws anew; a chance of 0.3 passes about 29 times in 100, since the draw
        // starts at 0.01.
        if (engine::Random::Global().Range(MIN_CHANCE_DRAW, 1.0f) <= action->additionalData.ChanceDoAction) return true;
    }
    return false;
}

bool UnitBattleBehaviour::IsEligible(const UnitBattleBehaviourAction& action) const {
    const UnitBattleBehaviourActionAdditionalData& data = action.additionalData;
    // A limit of 0 or less means no limit.
    return data.IsEnabled && (data.MaxCompleteCount <= 0 || CompleteCount(action) < data.MaxCompleteCount);
}

int UnitBattleBehaviour::CompleteCount(const UnitBattleBehaviourAction& action) const {
    const int* count = actionsCompleteCount.Find(action.ActionIndex());
    return count ? *count : 0;
}

// Counts whole ticks, so limits of 2.5 and 3 both run out on the third.
void UnitBattleBehaviour::OnSecondTick() {
    leftTimeForAction -= 1;
    if (leftTimeForAction <= 0) SkipCurrentAction();
}

void UnitBattleBehaviour::ListenTick(bool listen) {
    // The flag keeps the subscription single, as a repeated step arms the tick again.
    if (listen == listeningTick) return;
    listeningTick = listen;
    if (listen)
        FrameUpdateEvent::OnSecondTick.Add({this, &UnitBattleBehaviour::OnSecondTick});
    else
        FrameUpdateEvent::OnSecondTick.Remove({this, &UnitBattleBehaviour::OnSecondTick});
}

// Null when the index is outside the list or its slot is empty.
UnitBattleBehaviourAction* UnitBattleBehaviour::Current() const {
    if (currentActionIndex < 0 || currentActionIndex >= int(actions.size())) return nullptr;
    return actions[currentActionIndex].Get();
}

UnitBattleBehaviourAction* UnitBattleBehaviour::GetAction(int actionIndex) const {
    for (const auto& action : actions)
        if (action && action->ActionIndex() == actionIndex) return action.Get();
    return nullptr;
}

SourceData* UnitBattleBehaviour::SpellSource(int spellId) { return spellIdToSourceData.Find(spellId); }

} // namespace game

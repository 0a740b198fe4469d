// One step of a boss's programme, and the small steps that need no more than a few lines: wait, die, raise a
// scene event.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Tracked.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"

namespace game {

class UnitBattleBehaviour;

/// How the programme treats one of its steps.
struct UnitBattleBehaviourActionAdditionalData {
    static void Describe(engine::Type<UnitBattleBehaviourActionAdditionalData>& type);

    /// Shown in the step's name only.
    std::string description;
    /// A disabled step is passed over when the next one is chosen; the first step of a fight always plays.
    bool IsEnabled = true;
    /// A failed step is played again on the next frame instead of passed over.
    bool Necessarily = false;
    /// Seconds; 0 for no limit, otherwise at least 2 since the limit counts on the 1 s tick.
    float MaxCompleteTime = 0;
    /// Completions allowed in one fight; 0 for any number.
    int MaxCompleteCount = 0;
    /// Probability that the step is chosen (and, for a cast, that it casts); 1 always passes.
    float ChanceDoAction = 1;
    /// The programme moves on as soon as the step has started; the step's own report is then ignored.
    bool DontWaitComplete = false;
};

/// A step lives inside its programme's list and is copied with it. It reports its end through Complete.
class UnitBattleBehaviourAction : public engine::Tracked {
public:
    static void Describe(engine::Type<UnitBattleBehaviourAction>& type);

    /// Clamps a time limit into what the 1 s tick can count.
    static constexpr float MIN_COMPLETE_TIME = 2;
    static constexpr float MAX_COMPLETE_TIME = 2147483648.0f;

    ~UnitBattleBehaviourAction() override = default;

    /// Once, when the programme starts up; `actionIndex` is the step's place in the list.
    virtual void Initialization(UnitBattleBehaviour& owner, int actionIndex);
    virtual void DoAction() = 0;
    /// The programme stopped or timed the step out; a step that reports failure here must not report again.
    virtual void StopAction() = 0;
    virtual void OnStopAllActions() {}
    /// The programme's component is being destroyed.
    virtual void OnOwnerDestroy() {}

    /// The type name, after the description when there is one.
    std::string Name() const;
    int ActionIndex() const { return actionIndex; }
    UnitBattleBehaviour* Owner() const { return unitBattleBehaviour.Get(); }

    UnitBattleBehaviourActionAdditionalData additionalData;

protected:
    /// Reports to the programme; nothing once it is gone.
    void Complete(bool success);

    engine::Ref<UnitBattleBehaviour> unitBattleBehaviour;
    int actionIndex = 0;
};

/// Waits a number of game seconds, then succeeds.
class DelayUnitBattleBehaviourAction final : public UnitBattleBehaviourAction {
public:
    static void Describe(engine::Type<DelayUnitBattleBehaviourAction>& type);

    /// Game seconds.
    float waitTime = 1;

    void DoAction() override;
    void StopAction() override { pending.Cancel(); }
    void OnOwnerDestroy() override { pending.Cancel(); }

private:
    void OnWaited() { Complete(true); }

    DelayCallData pending;
};

/// Kills its own unit; the death stops the programme, so it never reports.
class DeathUnitBattleBehaviourAction final : public UnitBattleBehaviourAction {
public:
    static void Describe(engine::Type<DeathUnitBattleBehaviourAction>& type);

    /// A technical death gives no loot and counts for no quest.
    bool isTechnicDeath = true;

    void DoAction() override;
    void StopAction() override {}
};

/// Raises a scene event and succeeds; another event is raised whenever the programme stops.
class SceneEventUnitBattleBehaviourAction final : public UnitBattleBehaviourAction {
public:
    static void Describe(engine::Type<SceneEventUnitBattleBehaviourAction>& type);

    engine::SceneEvent<> doActionEvent;
    engine::SceneEvent<> onStopAllActionsEvent;

    void DoAction() override;
    void StopAction() override {}
    void OnStopAllActions() override { onStopAllActionsEvent.Raise(); }
};

} // namespace game

// A workers building's hand: walks to the nearest free node, mines it on its clip's "Hit" and carries the load
// back into the building's warehouse, over and over.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class AnimatorHolder;
class CanEnterDungeonsObject;
class DungeonArea;
class Health;
class MoveBase;
class Resource;
class WorkersBuilding;

ENGINE_ENUM(WorkerState, int, None = 0, Work = 1);

/// Spawned and started by its building; not saved, so a level load spawns the crew anew. While its battle unit
/// fights it stops working and frees its node; it resumes when the fight is over.
class Worker final : public engine::Component {
public:
    static void Describe(engine::Type<Worker>& type);

    /// Seconds between two looks for a free node, and after a node ran out.
    static constexpr float kRetrySeconds = 1;
    /// Metres from the building at which a walking worker puts its load down.
    static constexpr float kPutDistance = 3;
    /// A walk that moved less than this, metres, in kStuckSeconds is given up.
    static constexpr float kStuckDistance = 0.1f;
    static constexpr float kStuckSeconds = 3;

    /// Raised with true when mining starts and false when it stops.
    engine::Event<bool> OnChangeMiningState;
    engine::SceneEvent<> OnStartMining;
    engine::SceneEvent<> OnEndMining;

    /// Once, right after spawning; `onDeath` hears the worker die.
    void Initialization(WorkersBuilding& building, engine::Callback<Worker*> onDeath, int miningPower);
    /// Work starts the loop, None stops it; the same state again does nothing.
    void SetState(WorkerState state);
    /// One step of the loop; safe at any time.
    void Work();
    void SetHitPower(int power) { miningPower = power; }
    void SetMiningSpeedMulty(float multiplier);
    void ResetMiningSpeedMulty() { SetMiningSpeedMulty(1); }

    WorkerState CurrentState() const { return currentState; }
    int CurrentCapacity() const { return currentCapacity; }
    Resource* CurrentResource() const { return currentResource.Get(); }
    int MiningPower() const { return miningPower; }
    /// Each "Hit" of the mining clip lands here; it does nothing without a node.
    void OnMiningAnimationTick();

    /// The load at which the worker goes to deliver; it mines its node to the end, so it may carry more.
    int MaxCapacity = 10;
    /// Metres from a node at which mining starts.
    float resourceStartMiningDistance = 1.2f;
    /// The load on the worker's back, shown from the first hit until it is put down; may be none.
    engine::Ref<engine::Object> res;
    int miningPower = 5;

private:
    void EveryFrame() override;
    void WhenDestroyed() override;

    bool FindResource();
    void MoveToResource();
    void StartMining();
    void DeliverResources();
    void PutResource();
    void StopWork();
    void OnResourceEndCapacity(Resource* node);
    void OnAnimationEvent(const std::string& eventName);
    void OnBattleState(BattleUnitState state);
    void OnDeath(Health& health);
    void OnTeleport(DungeonArea* area);
    void ScheduleWork();
    /// Walks to `point` in `area`, through a gate first when the worker is in another area.
    void GoTo(engine::Vec3 point, DungeonArea* area, engine::Transform* follow);
    DungeonArea* ResourceArea() const;
    DungeonArea* BuildingArea() const;
    bool InReach(const Resource& node) const;
    void SetMining(bool mining);
    engine::Routine CheckStuck();

    WorkerState currentState = WorkerState::None;
    int currentCapacity = 0;
    engine::Ref<Resource> currentResource;
    engine::Ref<WorkersBuilding> workersBuilding;
    DelayCallData waitForWorkDelayCall;
    engine::Ref<MoveBase> move;
    engine::Ref<BattleUnitBase> battleUnit;
    engine::Ref<AnimatorHolder> animatorHolder;
    engine::Ref<CanEnterDungeonsObject> dungeonObject;
    engine::Ref<Health> health;
    engine::Callback<Worker*> onDeathAction;
    engine::RoutineId stuckCheck;
    bool initialized = false;
};

} // namespace game

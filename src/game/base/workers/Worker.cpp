/*
 * Drives a worker through finding a node, walking to it, mining it and carrying the load home.
 * Work is the one place that decides the next step, from the load, the claimed node and the
 * position; the retry timer, a teleport, a finished delivery and a failed walk all lead back to
 * it. EveryFrame notices arrival, and the clip's hits fill the load. StopWork releases the node
 * and halts movement but keeps the load, so an interrupted worker loses nothing it carries.
 * Initialization must run before any of this, as Work does nothing without a building.
 */
#include "game/base/workers/Worker.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/nodes/Resource.h"
#include "game/base/nodes/TileResource.h"
#include "game/base/workers/WorkersBuilding.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/areas/DungeonTeleport.h"
#include "game/units/movement/MoveBase.h"
#include "game/units/visuals/AnimationEventsHandler.h"
#include "game/units/visuals/AnimatorHolder.h"

namespace game {

ENGINE_REGISTER(Worker);

namespace {
constexpr std::string_view kMining = "Mining";
constexpr std::string_view kMiningSpeed = "MiningSpeed";
/// The attack-speed characteristic, which sets how fast the mining clip plays.
constexpr int kAttackSpeedId = 11;

// Null stands for a place outside any dungeon, and GoTo compares it like any other area.
DungeonArea* AreaOfTile(const Tile* tile) {
    if (!tile || !tile->Dungeon) return nullptr;
    return tile->Dungeon->Get<DungeonArea>();
}
} // namespace

void Worker::Describe(engine::Type<Worker>& type) {
    type.Field("MaxCapacity", &Worker::MaxCapacity);
    type.Field("resourceStartMiningDistance", &Worker::resourceStartMiningDistance);
    type.Field("res", &Worker::res);
    type.Field("miningPower", &Worker::miningPower);
    type.Field("OnStartMining", &Worker::OnStartMining);
    type.Field("OnEndMining", &Worker::OnEndMining);
}

void Worker::Initialization(WorkersBuilding& building, engine::Callback<Worker*> onDeath, int power) {
    if (initialized) return;
    initialized = true;
    miningPower = power;
    onDeathAction = std::move(onDeath);
    engine::Object& self = GetObject();
    animatorHolder = self.Get<AnimatorHolder>();
    dungeonObject = self.Get<CanEnterDungeonsObject>();
    if (CanEnterDungeonsObject* area = dungeonObject.Get()) area->OnUseDungeonTeleport.Add({this, &Worker::OnTeleport});
    if (AnimatorHolder* animator = animatorHolder.Get()) {
        if (AnimationEventsHandler* events = animator->AnimationEventHandler())
            events->OnEvent.Add({this, &Worker::OnAnimationEvent});
        if (Characteristics* stats = self.Get<Characteristics>())
            animator->SetAttackSpeed(stats->GetCharacteristic(kAttackSpeedId));
    }
    health = self.Get<Health>();
    if (Health* life = health.Get()) life->OnDeath.Add({this, &Worker::OnDeath});
    move = self.Get<MoveBase>();
    workersBuilding = &building;
    battleUnit = self.Get<BattleUnitBase>();
    if (BattleUnitBase* unit = battleUnit.Get()) {
        // Set before the handler is added, so this change does not reach OnBattleState and start
        // work early; the loop waits for SetState.
        unit->SetState(BattleUnitState::Idle);
        unit->OnSetState.Add({this, &Worker::OnBattleState});
    }
}

void Worker::SetState(WorkerState state) {
    if (state == currentState) return;
    // Stored before the call, because Work returns at once unless the state is already Work.
    currentState = state;
    if (state == WorkerState::Work)
        Work();
    else
        StopWork();
}

// Battle states other than Battle and Idle change nothing here.
void Worker::OnBattleState(BattleUnitState state) {
    if (state == BattleUnitState::Battle && currentState != WorkerState::None) {
        currentState = WorkerState::None;
        StopWork();
    } else if (state == BattleUnitState::Idle && currentState != WorkerState::Work) {
        currentState = WorkerState::Work;
        Work();
    }
}

void Worker::Work() {
    // Delayed and teleport calls can arrive after work has stopped; this check turns them into
    // no-ops.
    if (currentState != WorkerState::Work || !workersBuilding) return;
    // The load is checked before a node is sought, so a full worker claims none on its way home.
    if (currentCapacity >= MaxCapacity) {
        DeliverResources();
        return;
    }
    if (!FindResource()) return;
    if (InReach(*currentResource))
        StartMining();
    else
        MoveToResource();
}

bool Worker::FindResource() {
    // A node claimed earlier is kept, so repeated steps neither claim another nor add the handler
    // twice.
    if (currentResource) return true;
    Resource* node = workersBuilding->GetResource(GetTransform().Position());
    if (!node) {
        ScheduleWork();
        return false;
    }
    currentResource = node;
    node->CurrentWorker = this;
    node->OnEndCapacity.Add({this, &Worker::OnResourceEndCapacity});
    return true;
}

void Worker::ScheduleWork() {
    // Only one retry is pending at a time, and its delay counts from the latest request.
    waitForWorkDelayCall.Cancel();
    waitForWorkDelayCall = DelayCallManager::DelayCall({this, &Worker::Work}, kRetrySeconds);
}

// The distance includes height, and a worker at exactly the limit is not yet in reach.
bool Worker::InReach(const Resource& node) const {
    return glm::distance(GetTransform().Position(), node.GetTransform().Position()) < resourceStartMiningDistance;
}

DungeonArea* Worker::ResourceArea() const {
    const auto* unit = dynamic_cast<const ITileUnit*>(currentResource.Get());
    return unit ? AreaOfTile(unit->ParentTile()) : nullptr;
}

DungeonArea* Worker::BuildingArea() const {
    return workersBuilding ? AreaOfTile(workersBuilding->ParentTile()) : nullptr;
}

void Worker::GoTo(engine::Vec3 point, DungeonArea* area, engine::Transform* follow) {
    MoveBase* mover = move.Get();
    if (!mover) return;
    CanEnterDungeonsObject* areas = dungeonObject.Get();
    DungeonArea* here = areas ? areas->CurrentDungeon() : nullptr;
    // Also true when both are null, that is, when worker and target are both outside dungeons.
    if (here == area) {
        if (follow)
            mover->MoveTo(*follow, true);
        else
            mover->MoveTo(point);
        return;
    }
    // Through the gate first; arriving on the other side runs the step again.
    areas->CanUseDungeons = true;
    if (DungeonTeleport* gate = areas->GetNeedTeleportPosition(area)) mover->MoveTo(gate->GetTransform().Position());
}

void Worker::MoveToResource() {
    if (stuckCheck) StopRoutine(stuckCheck);
    // Each new walk gets a fresh time window; the old routine would still measure from the
    // previous walk's position.
    stuckCheck = StartRoutine(CheckStuck());
    Resource& node = *currentResource;
    const bool placed = dynamic_cast<TileResource*>(&node) != nullptr;
    GoTo(node.GetTransform().Position(), ResourceArea(), placed ? nullptr : &node.GetTransform());
}

void Worker::EveryFrame() {
    // Arrival is looked for only during a walk, so a worker standing at its node does not start
    // mining again each frame.
    if (currentState != WorkerState::Work || !move || !move->IsMoveNow() || !workersBuilding) return;
    if (Resource* node = currentResource.Get()) {
        if (!InReach(*node)) return;
        move->Stop();
        StartMining();
        return;
    }
    // A walk without a node is taken as a delivery. At 2.9 metres the load is put down; at 3 the
    // walk goes on.
    if (glm::distance(workersBuilding->WareHousePosition(), GetTransform().Position()) >= kPutDistance) return;
    // Stopping comes first, because PutResource runs Work, which may order the next walk; a later
    // stop would cancel it.
    move->Stop();
    PutResource();
}

void Worker::StartMining() {
    if (stuckCheck) StopRoutine(stuckCheck);
    stuckCheck = {};
    engine::Vec3 toward = currentResource->GetTransform().Position() - GetTransform().Position();
    // Height is dropped so the worker turns without tilting. When it stands straight above or
    // below the node, no direction is left, and normalising a zero vector is not valid.
    toward.y = 0;
    if (glm::length(toward) > 0) GetTransform().SetRotation(engine::LookRotation(glm::normalize(toward)));
    SetMining(true);
    OnChangeMiningState.RaiseGuarded(true);
    OnStartMining.Raise();
}

void Worker::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "Hit" && currentState == WorkerState::Work) OnMiningAnimationTick();
}

void Worker::OnMiningAnimationTick() {
    Resource* node = currentResource.Get();
    if (!node) return;
    if (engine::Object* load = res.Get()) load->SetActive(true);
    // MaxCapacity is not compared here but in Work, once the node has ended: with a limit of 10, a
    // load of 9 and a hit collecting 5 give 14, and mining goes on.
    currentCapacity += node->OnHit(miningPower, &GetObject(), nullptr).collected;
}

void Worker::OnResourceEndCapacity(Resource*) {
    // StopWork cancels the pending call while a node is held, so the new one must be scheduled
    // after it. When it fires, Work chooses between delivering and finding another node.
    StopWork();
    ScheduleWork();
}

void Worker::DeliverResources() {
    // Must precede GoTo: it stops the mover and withdraws the right to use gates, both of which
    // GoTo may set. It also clears the node, which lets EveryFrame treat the walk as a delivery.
    StopWork();
    GoTo(workersBuilding->WareHousePosition(), BuildingArea(), nullptr);
}

void Worker::PutResource() {
    if (engine::Object* load = res.Get()) load->SetActive(false);
    const int load = currentCapacity;
    // Cleared before Work runs, which would otherwise see a full load and deliver again.
    currentCapacity = 0;
    workersBuilding->PutResource(load);
    Work();
}

void Worker::StopWork() {
    if (CanEnterDungeonsObject* areas = dungeonObject.Get()) areas->CanUseDungeons = false;
    SetMining(false);
    if (MoveBase* mover = move.Get()) mover->Stop();
    if (Resource* node = currentResource.Get()) {
        node->OnEndCapacity.Remove({this, &Worker::OnResourceEndCapacity});
        // The claim is cleared only if it is still this worker's, so another worker's claim
        // survives.
        if (node->CurrentWorker.Get() == this) node->CurrentWorker = nullptr;
        waitForWorkDelayCall.Cancel();
    }
    currentResource = nullptr;
    // Raised on every stop, even when no mining had started, so listeners may hear false without a
    // true before it.
    OnChangeMiningState.RaiseGuarded(false);
    OnEndMining.Raise();
}

void Worker::SetMining(bool mining) {
    if (AnimatorHolder* animator = animatorHolder.Get()) animator->SetBool(kMining, mining);
}

void Worker::SetMiningSpeedMulty(float multiplier) {
    if (AnimatorHolder* animator = animatorHolder.Get()) animator->SetFloat(kMiningSpeed, multiplier);
}

void Worker::OnDeath(Health&) {
    if (currentState != WorkerState::None) {
        currentState = WorkerState::None;
        StopWork();
    }
    // Called last, when the node is already free, and also for a worker that was not working.
    onDeathAction(this);
}

// The load and the claimed node outlast the crossing, so Work picks the same goal and GoTo plans
// from the new area.
void Worker::OnTeleport(DungeonArea*) { Work(); }

engine::Routine Worker::CheckStuck() {
    while (true) {
        const engine::Vec3 start = GetTransform().Position();
        co_await engine::Seconds(kStuckSeconds);
        // Only the start and end of the window are compared: 0.05 metres in three seconds counts
        // as stuck, and so does walking a circle back to the start.
        if (glm::distance(GetTransform().Position(), start) >= kStuckDistance) continue;
        // Cleared before Work, since MoveToResource would otherwise stop this very routine while
        // it is running.
        stuckCheck = {};
        StopWork();
        Work();
        co_return;
    }
}

// The timer, the node's event and the claim all refer to this worker, so they are released here
// without StopWork's events or its calls to the mover and animator.
void Worker::WhenDestroyed() {
    waitForWorkDelayCall.Cancel();
    if (Resource* node = currentResource.Get()) {
        node->OnEndCapacity.Remove({this, &Worker::OnResourceEndCapacity});
        if (node->CurrentWorker.Get() == this) node->CurrentWorker = nullptr;
    }
}

} // namespace game

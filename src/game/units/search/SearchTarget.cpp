/*
 * Keeps a set of candidate healths in reach and hands the owner's callback the one to fight.
 * Candidates come in through the sphere trigger or, with onlyAvailableTargets, through a repeated
 * scan of one list shared by the whole program; both ways meet in AddCandidate and RemoveFromList,
 * which keep the event subscriptions in line with the set. While a state is active, EveryFrame
 * chooses from the set at a fixed period, and an imposed main target can override or back up that
 * choice. Initialization has to come first, because Report calls the callback stored there and
 * trigger contacts are dropped until then.
 */
#include "game/units/search/SearchTarget.h"

#include <algorithm>
#include <limits>

#include "engine/base/Math.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

ENGINE_REGISTER(SearchTarget);

namespace {

// Shared by all searchers. The entries are weak in effect: a destroyed health reads as null but
// keeps its place until it is erased.
struct AvailableState {
    std::vector<engine::Ref<Health>> targets;
};

constinit AvailableState* available = nullptr;

// Created on first use and never deleted, so it depends on no static construction order and is
// still there for components torn down at program end.
AvailableState& Available() {
    if (!available) available = new AvailableState();
    return *available;
}

// Destroyed targets are only forgotten here, quietly: whoever destroyed them has already been told.
void DiscardDestroyed() {
    std::erase_if(Available().targets, [](const engine::Ref<Health>& health) { return !health; });
}

} // namespace

void SearchTarget::Describe(engine::Type<SearchTarget>& type) {
    type.Field("targets", &SearchTarget::targets);
    type.Field("onlyAvailableTargets", &SearchTarget::onlyAvailableTargets);
    type.Field("defaultSearchRadius", &SearchTarget::defaultSearchRadius);
    type.Field("activeSearchRadius", &SearchTarget::activeSearchRadius);
    type.Field("IgnoreActiveSearchRadius", &SearchTarget::IgnoreActiveSearchRadius);
    type.Field("SearchOnlyBattleUnits", &SearchTarget::SearchOnlyBattleUnits);
    type.Field("AlwaysActiveSearch", &SearchTarget::AlwaysActiveSearch);
}

void SearchTarget::AddTargetToAvailable(Health& health) {
    std::vector<engine::Ref<Health>>& targets = Available().targets;
    // A repeated add returns before the event, so listeners hear one add for each stay in the
    // list.
    if (std::find(targets.begin(), targets.end(), engine::Ref<Health>(health)) != targets.end()) return;
    targets.emplace_back(health);
    OnAddTargetToAvailable.Raise(health);
}

void SearchTarget::RemoveTargetFromAvailable(engine::Ref<Health> health) {
    // Erased before the event, so a listener that reads AvailableTargets no longer finds the
    // health.
    std::erase(Available().targets, health);
    OnRemoveTargetFromAvailable.Raise(health);
}

const std::vector<engine::Ref<Health>>& SearchTarget::AvailableTargets() { return Available().targets; }

void SearchTarget::WhenCreated() {
    currentSearchRadius = defaultSearchRadius;
    searchCollider = Get<engine::SphereCollider>();
    if (!searchCollider) return;
    // In trigger mode the collider's own radius replaces the configured default; a scanning search
    // keeps the field's value.
    if (!onlyAvailableTargets) defaultSearchRadius = searchCollider->Radius();
    currentSearchRadius = defaultSearchRadius;
    // Off until Begin switches it on. In a scanning search Begin leaves the collider alone, so it
    // stays off.
    searchCollider->SetEnabled(false);
}

void SearchTarget::WhenDestroyed() {
    // The event is static and outlives this component, so the handler has to be taken off here.
    OnRemoveTargetFromAvailable.Remove({this, &SearchTarget::RemoveFromList});
    mainTargetClearAction.Cancel();
    firstSelectAction.Cancel();
    for (const engine::Ref<Health>& health : inSearchRadiusTargets)
        if (health) Unsubscribe(*health);
}

void SearchTarget::Initialization(engine::Callback<Health*> onFindTarget) {
    if (onlyAvailableTargets) {
        // Removing first keeps a single subscription even if this runs again.
        OnRemoveTargetFromAvailable.Remove({this, &SearchTarget::RemoveFromList});
        OnRemoveTargetFromAvailable.Add({this, &SearchTarget::RemoveFromList});
    }
    inSearchRadiusTargets.clear();
    onFindTargetAction = std::move(onFindTarget);
    initialized = true;
}

void SearchTarget::SetState(SearchTargetState state) {
    const SearchTargetState previous = currentState;
    // This also catches the time-out in EveryFrame: its request for Search becomes ActiveSearch
    // again, with a full timer.
    if (state == SearchTargetState::Search && AlwaysActiveSearch) state = SearchTargetState::ActiveSearch;
    if (state == SearchTargetState::None) {
        Stop();
        return;
    }
    if (state == SearchTargetState::Search) {
        Begin(state, defaultSearchRadius);
    } else {
        currentActiveSearchTime = ACTIVE_SEARCH_TIME;
        Begin(state, IgnoreActiveSearchRadius ? defaultSearchRadius : activeSearchRadius);
    }
    if (!onlyAvailableTargets) return;
    // Scans at once when coming from None, since the routine's first pass only follows after
    // AVAILABLE_TARGETS_CHECK_TIME. `previous` was read before Begin overwrote currentState.
    if (previous == SearchTargetState::None) {
        CheckTargets();
        firstSelectAction.Cancel();
        firstSelectAction = DelayCallManager::DelayCall({this, &SearchTarget::FirstSelect}, FIRST_SELECT_DELAY);
    }
    if (scanRoutine) StopRoutine(scanRoutine);
    scanRoutine = StartRoutine(ScanAvailable());
}

// The radius goes to both users: the collider in trigger mode, and currentSearchRadius, which
// CheckTargets measures against.
void SearchTarget::Begin(SearchTargetState state, float radius) {
    currentState = state;
    if (searchCollider && !onlyAvailableTargets) {
        searchCollider->SetRadius(radius);
        searchCollider->SetEnabled(true);
    }
    currentSearchRadius = radius;
}

void SearchTarget::Stop() {
    // Set before the rest, because RemoveFromList reports nothing in None: a trigger exit set off
    // by disabling the collider then stays silent. The owner is not told of the stop, and
    // lastTarget keeps its value.
    currentState = SearchTargetState::None;
    if (onlyAvailableTargets && scanRoutine) {
        StopRoutine(scanRoutine);
        scanRoutine = {};
    }
    firstSelectAction.Cancel();
    ClearMainTarget();
    if (searchCollider && !onlyAvailableTargets) {
        searchCollider->SetRadius(defaultSearchRadius);
        searchCollider->SetEnabled(false);
    }
    currentSearchRadius = defaultSearchRadius;
    for (const engine::Ref<Health>& health : inSearchRadiusTargets)
        if (health) Unsubscribe(*health);
    inSearchRadiusTargets.clear();
}

void SearchTarget::SetSearchRadius(float defaultRadius, float activeRadius) {
    defaultSearchRadius = defaultRadius;
    activeSearchRadius = activeRadius;
    if (searchCollider) searchCollider->SetRadius(defaultRadius);
}

void SearchTarget::EveryFrame() {
    if (currentState == SearchTargetState::None) return;
    if (currentState == SearchTargetState::ActiveSearch) {
        if (mainTarget && mainTarget->NonTarget()) Report(nullptr);
        currentActiveSearchTime -= engine::Time::Delta();
        if (currentActiveSearchTime <= 0) SetState(SearchTargetState::Search);
    }
    // The delay starts at 0, so the first active frame chooses. With frames of 0.125 s the
    // choosing frame leaves 0.375 and three more bring it to 0, so every fourth frame chooses.
    if (currentSelectClosesTargetDelay <= 0) {
        currentSelectClosesTargetDelay = SELECT_PERIOD;
        SelectClosesTarget();
    }
    currentSelectClosesTargetDelay -= engine::Time::Delta();
}

void SearchTarget::SelectClosesTarget() {
    if (currentState == SearchTargetState::None) return;
    // A fallen main target is no one to chase, least of all once he is up again somewhere else.
    if (mainTarget && mainTarget->IsDeath()) {
        ClearMainTarget();
        // The loss is reported here because the branch without a main target, further down,
        // returns silently when no candidate qualifies.
        if (!GetClosesTarget()) {
            Report(nullptr);
            return;
        }
    }
    Health* target = nullptr;
    if (mainTarget) {
        // A main target holds the search active: once the timer has dropped it to Search, the next
        // choice raises it again.
        if (currentState == SearchTargetState::Search) SetState(SearchTargetState::ActiveSearch);
        target = mainTarget.Get();
        // When others are allowed, the nearest qualifying candidate wins over a living main
        // target, which then serves as fallback while nobody else qualifies. When they are not,
        // the main target is reported at any distance.
        if (canSearchOtherWithMainTargetTarget)
            if (Health* nearest = GetClosesTarget()) target = nearest;
    } else {
        target = GetClosesTarget();
        if (!target) return;
        if (currentState == SearchTargetState::Search) SetState(SearchTargetState::ActiveSearch);
        // Refilled by each successful choice. With choices 0.5 s apart and 4 s on the timer, the
        // active radius lasts about 4 s beyond the last choice that found someone.
        currentActiveSearchTime = ACTIVE_SEARCH_TIME;
    }
    Report(target);
}

void SearchTarget::Report(Health* target) {
    // Stored before the call, so a callback that reads LastTarget or changes the candidates
    // already meets the new choice.
    lastTarget = target;
    onFindTargetAction(target);
}

bool SearchTarget::Qualifies(const Health& health) const {
    if (health.NonTarget() || health.IsDeath()) return false;
    if (!SearchOnlyBattleUnits) return true;
    // A health without a BattleUnitBase fails too, not only a unit outside the Battle state.
    const BattleUnitBase* unit = health.Get<BattleUnitBase>();
    return unit && unit->CurrentUnitState() == BattleUnitState::Battle;
}

Health* SearchTarget::GetClosesTarget() const {
    const engine::Vec3 own = GetTransform().Position();
    Health* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Health>& candidate : inSearchRadiusTargets) {
        Health* health = candidate.Get();
        // Skipped, not removed: a candidate that is untargetable now can be chosen later without
        // entering again.
        if (!health || !Qualifies(*health)) continue;
        const float distance = glm::distance(own, health->GetTransform().Position());
        // Strictly less, so the earlier candidate wins a tie: at distances 5, 3 and 3 the second
        // is kept.
        if (distance < nearestDistance) {
            nearest = health;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void SearchTarget::SetMainTarget(Health& target, float time, bool canSearchOther) {
    if (target.NonTarget()) return;
    canSearchOtherWithMainTargetTarget = canSearchOther;
    // The old timer would otherwise end the new target early: a 5 s target replaced after 3 s
    // would clear its successor 2 s later.
    mainTargetClearAction.Cancel();
    mainTarget = target;
    mainTargetClearAction = DelayCallManager::DelayCall({this, &SearchTarget::OnMainTargetTimeOut}, time);
}

void SearchTarget::ClearMainTarget() {
    mainTarget.Reset();
    mainTargetClearAction.Cancel();
}

void SearchTarget::OnMainTargetTimeOut() {
    mainTarget.Reset();
    if (!GetClosesTarget()) {
        Report(nullptr);
        return;
    }
    SelectClosesTarget();
}

void SearchTarget::FirstSelect() { SelectClosesTarget(); }

void SearchTarget::WhenTriggerEntered(engine::Collider& other) {
    if (!initialized || onlyAvailableTargets) return;
    const EffectReceiver* receiver = other.Get<EffectReceiver>();
    Health* health = receiver ? receiver->HolderHealth() : nullptr;
    if (!health || health->IsDeath()) return;
    // The type list filters trigger entries only; CheckTargets takes available healths of whatever
    // type.
    if (std::find(targets.begin(), targets.end(), health->HealthType) == targets.end()) return;
    AddCandidate(*health);
}

void SearchTarget::WhenTriggerExited(engine::Collider& other) {
    if (!initialized || onlyAvailableTargets) return;
    const EffectReceiver* receiver = other.Get<EffectReceiver>();
    if (Health* health = receiver ? receiver->HolderHealth() : nullptr) RemoveFromList(*health);
}

void SearchTarget::AddCandidate(Health& health) {
    const engine::Ref<Health> ref(health);
    if (std::find(inSearchRadiusTargets.begin(), inSearchRadiusTargets.end(), ref) != inSearchRadiusTargets.end())
        return;
    Unsubscribe(health);
    health.OnDeath.Add({this, &SearchTarget::OnCandidateDeath});
    health.OnStartNonTarget.Add({this, &SearchTarget::OnTargetStartNonTarget});
    inSearchRadiusTargets.push_back(ref);
}

void SearchTarget::Unsubscribe(Health& health) {
    health.OnDeath.Remove({this, &SearchTarget::OnCandidateDeath});
    health.OnStartNonTarget.Remove({this, &SearchTarget::OnTargetStartNonTarget});
}

void SearchTarget::OnCandidateDeath(Health& health) {
    // Cleared before the removal, so that RemoveFromList sees no main target and reports the loss
    // when nobody else qualifies.
    if (mainTarget == engine::Ref<Health>(health)) ClearMainTarget();
    RemoveFromList(health);
}

// By identity: the health may be gone, and then only its place in the set is left to clear.
void SearchTarget::RemoveFromList(engine::Ref<Health> health) {
    if (Health* alive = health.Get()) Unsubscribe(*alive);
    const auto erased = std::erase(inSearchRadiusTargets, health);
    // A scan calls this for each available health out of reach. Without the test on `erased`,
    // those that were never candidates would set off reports too.
    if (currentState == SearchTargetState::None || erased == 0) return;
    if (!GetClosesTarget() && !mainTarget) {
        Report(nullptr);
        return;
    }
    // Losing the reported target calls for a new choice at once; the loss of another candidate can
    // wait for the next period.
    if (health == lastTarget) SelectClosesTarget();
}

void SearchTarget::OnTargetStartNonTarget(Health& health) {
    // The health stays in the set, where Qualifies holds it back until it is targetable again.
    if (engine::Ref<Health>(health) != lastTarget) return;
    ClearMainTarget();
    Report(nullptr);
}

void SearchTarget::CheckTargets() {
    DiscardDestroyed();
    // Collected first, because RemoveFromList erases from the set and would break a loop running
    // over it.
    std::vector<engine::Ref<Health>> gone;
    for (const engine::Ref<Health>& candidate : inSearchRadiusTargets)
        if (!candidate) gone.push_back(candidate);
    for (const engine::Ref<Health>& candidate : gone) RemoveFromList(candidate);

    const engine::Vec3 own = GetTransform().Position();
    // A copy: removing a candidate reports to the unit, which may change the available set.
    const std::vector<engine::Ref<Health>> targetsNow = Available().targets;
    for (const engine::Ref<Health>& candidate : targetsNow) {
        Health* health = candidate.Get();
        if (!health) continue;
        // With a radius of 16 and a multiplier of 1 the squared offset may reach 16, which is 4 m;
        // a multiplier of 4 allows 64, which is 8 m.
        const engine::Vec3 offset = health->GetTransform().Position() - own;
        // Squared distance against the radius itself, not its square: the reach of a scan is the square root
        // of the radius, which is how every scanning unit's reach was tuned.
        if (glm::dot(offset, offset) <= currentSearchRadius * health->GetInTargetDistanceMultiplier)
            AddCandidate(*health);
        else
            RemoveFromList(candidate);
    }
}

engine::Routine SearchTarget::ScanAvailable() {
    while (currentState != SearchTargetState::None) {
        co_await engine::Seconds(AVAILABLE_TARGETS_CHECK_TIME);
        // The state may have changed during the wait, so it is tested again before scanning.
        if (currentState == SearchTargetState::None) break;
        if (!Available().targets.empty()) CheckTargets();
    }
    // Forgets the finished routine, so SetState does not try to stop it.
    scanRoutine = {};
}

} // namespace game

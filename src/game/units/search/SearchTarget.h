// How a fighter picks whom to fight: the nearest enemy within reach, at most twice a second.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/HealthType.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class SphereCollider;
}

namespace game {

class Health;

/// Off, searching within the default radius, or a timed active search within the wider one.
ENGINE_ENUM(SearchTargetState, int, None = 0, Search = 1, ActiveSearch = 2);

/// Candidates come from the object's sphere trigger, or with `onlyAvailableTargets` from a scan of the
/// program-wide available targets every 2 s. Every choice goes to the unit's callback, also repeats.
class SearchTarget final : public engine::Component {
public:
    static void Describe(engine::Type<SearchTarget>& type);

    static constexpr float ACTIVE_SEARCH_TIME = 4.0f;
    /// Seconds between two choices of the nearest candidate.
    static constexpr float SELECT_PERIOD = 0.5f;
    /// Seconds between two scans of the available targets.
    static constexpr float AVAILABLE_TARGETS_CHECK_TIME = 2.0f;
    /// Game seconds from switching a scanning search on to its first choice.
    static constexpr float FIRST_SELECT_DELAY = 0.1f;

    static inline engine::Event<Health&> OnAddTargetToAvailable;
    /// Carries the withdrawn health by identity: it may be destroyed already.
    static inline engine::Event<engine::Ref<Health>> OnRemoveTargetFromAvailable;

    /// Adds the health to the available targets when it is not there yet.
    static void AddTargetToAvailable(Health& health);
    /// Withdraws by identity, so a health that is being or has been destroyed leaves too; raises also when
    /// it was not there.
    static void RemoveTargetFromAvailable(engine::Ref<Health> health);
    /// The available targets in the order they were added; destroyed ones may still be listed until the
    /// next scan.
    static const std::vector<engine::Ref<Health>>& AvailableTargets();

    /// Once, by the unit; `onFindTarget` hears every choice, and null when the target is lost.
    void Initialization(engine::Callback<Health*> onFindTarget);
    void SetState(SearchTargetState state);
    SearchTargetState State() const { return currentState; }
    /// Imposes `target` for `time` game seconds; an untargetable one is refused.
    void SetMainTarget(Health& target, float time, bool canSearchOther);
    /// Drops the main target without reporting anything.
    void ClearMainTarget();
    /// The nearest targetable, living candidate; null when none qualifies.
    Health* GetClosesTarget() const;
    void SetTargetsType(std::vector<HealthType> types) { targets = std::move(types); }
    const std::vector<HealthType>& TargetsType() const { return targets; }
    /// Takes effect at the next SetState.
    void SetSearchRadius(float defaultRadius, float activeRadius);
    /// Metres in force now; also the reach of the scan.
    float CurrentSearchRadius() const { return currentSearchRadius; }
    Health* MainTarget() const { return mainTarget.Get(); }
    Health* LastTarget() const { return lastTarget.Get(); }
    /// The candidates in reach, in the order they came.
    const std::vector<engine::Ref<Health>>& Candidates() const { return inSearchRadiusTargets; }
    /// Scans the available targets now; the routine calls it every 2 s.
    void CheckTargets();

    std::vector<HealthType> targets;
    bool onlyAvailableTargets = false;
    float defaultSearchRadius = 6;
    float activeSearchRadius = 15;
    bool IgnoreActiveSearchRadius = false;
    /// Only fighting battle units count; summons of the hero's side use it.
    bool SearchOnlyBattleUnits = false;
    /// Search is always the active kind.
    bool AlwaysActiveSearch = false;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void EveryFrame() override;

    void Begin(SearchTargetState state, float radius);
    void Stop();
    void SelectClosesTarget();
    void Report(Health* target);
    void AddCandidate(Health& health);
    void RemoveFromList(engine::Ref<Health> health);
    void OnCandidateDeath(Health& health);
    void OnTargetStartNonTarget(Health& health);
    void OnMainTargetTimeOut();
    void FirstSelect();
    void Unsubscribe(Health& health);
    bool Qualifies(const Health& health) const;
    engine::Routine ScanAvailable();

    engine::Ref<engine::SphereCollider> searchCollider;
    engine::Callback<Health*> onFindTargetAction;
    SearchTargetState currentState = SearchTargetState::None;
    float currentSelectClosesTargetDelay = 0;
    float currentActiveSearchTime = 0;
    float currentSearchRadius = 6;
    bool initialized = false;
    bool canSearchOtherWithMainTargetTarget = true;
    engine::Ref<Health> mainTarget;
    engine::Ref<Health> lastTarget;
    DelayCallData mainTargetClearAction;
    DelayCallData firstSelectAction;
    engine::RoutineId scanRoutine;
    std::vector<engine::Ref<Health>> inSearchRadiusTargets;
};

} // namespace game

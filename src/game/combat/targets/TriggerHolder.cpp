/*
 * Finds living targets around an object and separately tracks what touches its trigger. A search
 * overlaps a sphere, keeps the colliders that pass the cone test, resolves each to a health
 * through its effect receiver, filters those, then sorts and returns the pairs. The contact list
 * plays no part in a search: it is filled and emptied by the trigger callbacks, and only while
 * onlyActions is off.
 */
#include "game/combat/targets/TriggerHolder.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/effects/EffectReceiver.h"
#include "game/combat/health/Health.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

ENGINE_REGISTER(TriggerHolder);

namespace {

// The line of sight is drawn to the chest, not the feet, so a kerb does not hide a target.
constexpr float kSightHeight = 1;

// Half the opening lies on each side of forward: an angle of 90 accepts offsets under 45 degrees,
// and one at exactly 45 is out.
bool InsideCone(engine::Vec3 from, engine::Vec3 to, engine::Vec3 forward, float angle) {
    const engine::Vec3 offset = to - from;
    // A target at the very centre has no direction to measure, so it counts as inside.
    if (glm::dot(offset, offset) <= 0) return true;
    return engine::Angle(forward, offset) < angle / 2;
}

// Sort keys are worked out once per target, before sorting, so they cannot change between
// comparisons.
struct Ranked {
    TargetCandidate pair;
    bool inBattle = false;
    float healthFraction = 0;
    float distance = 0;
};

} // namespace

void TriggerHolder::Describe(engine::Type<TriggerHolder>& type) {
    type.Field("radius", &TriggerHolder::radius);
    type.Field("onlyActions", &TriggerHolder::onlyActions);
    type.Field("LayerMask", &TriggerHolder::LayerMask);
    type.Field("WallsLayerMask", &TriggerHolder::WallsLayerMask);
}

void TriggerHolder::WhenStarted() {
    if (!onlyActions) col = GetObject().Get<engine::Collider>();
}

engine::Collider* TriggerHolder::OwnCollider() {
    if (!col) col = GetObject().Get<engine::Collider>();
    return col.Get();
}

std::vector<TargetCandidate> TriggerHolder::GetTriggersHealths(const TargetQuery& query) {
    const float r = query.customRadius != 0 ? query.customRadius : radius;
    // Remembered for LastRadius even when the search finds nobody.
    lastRadius = r;
    const engine::Vec3 centre = GetTransform().Position();
    triggeredColliders.clear();
    for (engine::Collider* found : engine::Physics::OverlapSphere(centre, r, LayerMask)) {
        // The cone is tested against the collider's position, while the distances below are
        // measured to the health's own.
        if (query.zoneType == TriggerZoneType::Cone &&
            !InsideCone(centre, found->GetTransform().Position(), query.forward, query.angle))
            continue;
        triggeredColliders.emplace_back(found);
    }
    std::vector<Ranked> ranked;
    for (const auto& ref : triggeredColliders) {
        engine::Collider* collider = ref.Get();
        if (!collider) continue;
        auto* receiver = collider->GetObject().Get<EffectReceiver>();
        Health* health = receiver ? receiver->HolderHealth() : nullptr;
        if (!health || health->IsDeath() || health == query.ignoredHealth) continue;
        const float distance = glm::distance(centre, health->GetTransform().Position());
        if (query.startFromRadius > 0 && distance < query.startFromRadius) continue;
        if (query.checkWalls && BehindWall(centre, *health)) continue;
        Ranked entry{{collider, health}, false, 0, distance};
        if (query.orderByInBattleCondition) entry.inBattle = IsInBattle(*health);
        const float maximum = health->MaxHealth();
        // A maximum of 0 gives a fraction of 0 instead of a division by zero, which puts that
        // target first when ordering by health.
        entry.healthFraction = maximum > 0 ? health->CurrentHealth() / maximum : 0;
        ranked.push_back(entry);
    }
    const bool byHealth = query.orderByHealthPercent;
    const bool byDistance = query.orderByDistance;
    const bool byBattle = query.orderByInBattleCondition;
    // Keys apply in a fixed priority: battle, then health, then distance. With battle and distance
    // requested, a fighting target at 8 m comes before an idle one at 3 m. Full ties, or a query
    // with no ordering, keep the overlap order because the sort is stable.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        if (byBattle && a.inBattle != b.inBattle) return a.inBattle;
        if (byHealth && a.healthFraction != b.healthFraction) return a.healthFraction < b.healthFraction;
        if (byDistance && a.distance != b.distance) return a.distance < b.distance;
        return false;
    });
    std::vector<TargetCandidate> result;
    result.reserve(ranked.size());
    for (const Ranked& entry : ranked) result.push_back(entry.pair);
    return result;
}

// The last resort is a search through the children of the health's object.
EffectReceiver* TriggerHolder::ReceiverOf(const TargetCandidate& pair) {
    if (engine::Component* collider = pair.collider.Get())
        if (auto* receiver = collider->GetObject().Get<EffectReceiver>()) return receiver;
    Health* health = pair.health.Get();
    if (!health) return nullptr;
    if (EffectReceiver* own = health->GetEffectReceiver()) return own;
    return health->GetObject().GetInChildren<EffectReceiver>(true);
}

bool TriggerHolder::BehindWall(engine::Vec3 from, const Health& target) const {
    const engine::Vec3 aim = target.GetTransform().Position() + engine::axis::Up * kSightHeight;
    const engine::Vec3 offset = aim - from;
    const float length = glm::length(offset);
    // Zero length would make the division below invalid; such a target counts as visible.
    if (length <= 0) return false;
    // The ray stops at the target, so a wall behind it does not hide it.
    return engine::Physics::Raycast(from, offset / length, length, WallsLayerMask).has_value();
}

// The search radius changes whatever the collider is; a collider that is not a sphere keeps its
// size.
void TriggerHolder::SetDistance(float value) {
    radius = value;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(OwnCollider())) sphere->SetRadius(value);
}

void TriggerHolder::Activate() {
    if (engine::Collider* own = OwnCollider()) own->SetEnabled(true);
}

void TriggerHolder::Deactivate() {
    if (engine::Collider* own = OwnCollider()) own->SetEnabled(false);
    // Clearing raises no exit events, so listeners that count contacts must reset themselves.
    triggers.clear();
}

void TriggerHolder::WhenTriggerEntered(engine::Collider& other) {
    if (!onlyActions) {
        const engine::Ref<engine::Collider> ref(other);
        // A collider already listed is dropped without raising the event again. With onlyActions
        // on there is no list to check, so each arrival is raised.
        if (std::find(triggers.begin(), triggers.end(), ref) != triggers.end()) return;
        triggers.push_back(ref);
    }
    OnTriggerEnterAction.Raise(other);
}

void TriggerHolder::WhenTriggerStays(engine::Collider& other) { OnTriggerStayAction.Raise(other); }

void TriggerHolder::WhenTriggerExited(engine::Collider& other) {
    if (!onlyActions) std::erase(triggers, engine::Ref<engine::Collider>(other));
    OnTriggerExitAction.Raise(other);
}

bool TriggerHolder::IsInBattle(const Health& health) {
    const auto* unit = health.GetObject().Get<BattleUnitBase>();
    return unit && unit->CurrentUnitState() == BattleUnitState::Battle;
}

} // namespace game

/*
 * Keeps a wall's health and its building's stock equal and pushes enemies out of its trigger zone.
 * Stock becomes health when work starts; after that each health change is written back as stock,
 * and death empties it, which makes the building call OnStopWork here. Pushing takes two steps:
 * OnTriggerStay collects enemies, and EveryFrame moves them and empties the list. The handlers for
 * health, death and the trigger do nothing unless the building is at work.
 */
#include "game/units/defence/BarricadeDefensiveBuilding.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/units/defence/DefensiveBuildingMain.h"
#include "game/units/defence/DefensiveBuildingsManager.h"
#include "game/units/search/SearchTarget.h"

namespace game {

ENGINE_REGISTER(BarricadeDefensiveBuilding);

namespace {
/// Closer than this an enemy has no direction to be pushed in.
constexpr float kMinPushDistance = 0.00001f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeElasticity = 0.8f;
constexpr int kMinTilt = -3;
constexpr int kMaxTilt = 3;
} // namespace

void BarricadeDefensiveBuilding::Describe(engine::Type<BarricadeDefensiveBuilding>& type) {
    type.Base<DefensiveBuildingMechanicBase>();
    type.Field("health", &BarricadeDefensiveBuilding::health);
    type.Field("triggerHolder", &BarricadeDefensiveBuilding::triggerHolder);
    type.Field("view", &BarricadeDefensiveBuilding::view);
}

void BarricadeDefensiveBuilding::WhenCreated() {
    if (!health) health = GetObject().GetInChildren<game::Health>(true);
    if (!triggerHolder) triggerHolder = GetObject().GetInChildren<game::TriggerHolder>(true);
    if (triggerHolder) triggerHolder->OnTriggerStayAction.Add({this, &BarricadeDefensiveBuilding::OnTriggerStay});
    if (health) {
        health->OnDeath.Add({this, &BarricadeDefensiveBuilding::OnDeath});
        health->OnChangeHealth.Add({this, &BarricadeDefensiveBuilding::OnHealthChange});
        // Not a target until it is built.
        health->SetDeathState(true);
    }
}

void BarricadeDefensiveBuilding::WhenDestroyed() {
    if (triggerHolder) triggerHolder->OnTriggerStayAction.Remove({this, &BarricadeDefensiveBuilding::OnTriggerStay});
    if (health) {
        health->OnDeath.Remove({this, &BarricadeDefensiveBuilding::OnDeath});
        health->OnChangeHealth.Remove({this, &BarricadeDefensiveBuilding::OnHealthChange});
    }
    Withdraw();
    DefensiveBuildingMechanicBase::WhenDestroyed();
}

// Replaces the stock the building has just set with the first level's maximum times the power
// multiplier: 200 at a multiplier of 1.5 gives 300. A multiplier of 0 counts as 1, since it would
// otherwise build a wall with no stock.
void BarricadeDefensiveBuilding::OnFirstBuild() {
    if (!buildingMain) return;
    const float scale = buildingMain->PowerMultiplier() == 0 ? 1.0f : buildingMain->PowerMultiplier();
    buildingMain->SetResource(DefensiveBuildingsManager::GetMaxResources(ID(), 1) * scale, false);
}

void BarricadeDefensiveBuilding::OnStartWork() {
    if (view) {
        // Clears any squash or tilt that an earlier shake left on the model.
        view->SetLocalScale(engine::Vec3(1));
        view->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
    if (health && buildingMain) {
        health->SetDeathState(false);
        // ChangeHealth takes a difference, so this brings health exactly to the stock: a stock of
        // 120 against a health of 300 passes -180. Only then is the wall offered to enemies.
        health->ChangeHealth(buildingMain->GetResourceCount() - health->CurrentHealth(), nullptr);
        SearchTarget::AddTargetToAvailable(*health);
    }
    PlayStartWorkSound();
}

void BarricadeDefensiveBuilding::OnStopWork() {
    Withdraw();
    if (health) health->SetDeathState(true);
}

// The withdrawal goes by identity, so it also works from a destruction in which the health went first.
void BarricadeDefensiveBuilding::Withdraw() { SearchTarget::RemoveTargetFromAvailable(health); }

void BarricadeDefensiveBuilding::OnHealthChange(float change, engine::Object& self, engine::Object* source) {
    (void)change, (void)self, (void)source;
    if (!buildingMain || !buildingMain->IsWork() || !health) return;
    // Fractions are dropped, so 57.8 health shows as 57. The false matters: at 0.6 health the
    // stock reads 0, yet the wall keeps working until OnDeath ends it.
    buildingMain->SetResource(float(int(health->CurrentHealth())), false);
    if (!view) return;
    engine::Random& random = engine::Random::Global();
    const engine::Vec3 squash(random.Range(-SHAKE_SCALE, SHAKE_SCALE), random.Range(-SHAKE_SCALE, SHAKE_SCALE),
                              random.Range(-SHAKE_SCALE, SHAKE_SCALE));
    const float tilt = float(random.Range(kMinTilt, kMaxTilt));
    engine::tween::Punch(*view, engine::tween::Wobble::Scale, squash, SHAKE_TIME, kShakeVibrato, kShakeElasticity);
    engine::tween::Punch(*view, engine::tween::Wobble::Rotation, {tilt, 0, 0}, SHAKE_TIME, kShakeVibrato,
                         kShakeElasticity);
}

void BarricadeDefensiveBuilding::OnDeath(Health& dead) {
    (void)dead;
    // Passing true lets the empty stock stop the building, which calls back into OnStopWork to
    // withdraw the target.
    if (buildingMain && buildingMain->IsWork()) buildingMain->SetResource(0, true);
}

void BarricadeDefensiveBuilding::OnTriggerStay(engine::Collider& other) {
    if (!buildingMain || !buildingMain->IsWork()) return;
    Health* enemy = other.GetObject().GetInParent<Health>();
    if (!enemy || enemy->HealthType != HealthType::Enemy) return;
    engine::Ref<engine::Transform> pushed = &enemy->GetTransform();
    // An enemy with several colliders reports once for each; without this check it would be pushed
    // several times as fast.
    if (std::find(pushTransforms.begin(), pushTransforms.end(), pushed) == pushTransforms.end())
        pushTransforms.push_back(pushed);
}

// The push is spread by frame time: at 0.02 seconds a frame the step is 0.1 metres. The list is
// emptied each time, so an enemy that has left the zone is no longer moved.
void BarricadeDefensiveBuilding::EveryFrame() {
    const engine::Vec3 centre = GetTransform().Position();
    const float step = PUSH_SPEED * engine::Time::Delta();
    for (const auto& pushed : pushTransforms) {
        // An enemy may be gone between the trigger call and this frame.
        if (!pushed) continue;
        engine::Vec3 away = pushed->Position() - centre;
        // Height is ignored, so enemies are pushed along the ground and not up or down.
        away.y = 0;
        const float distance = glm::length(away);
        if (distance < kMinPushDistance) continue;
        pushed->Translate(away / distance * step);
    }
    pushTransforms.clear();
}

} // namespace game

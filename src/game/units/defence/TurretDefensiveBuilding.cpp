/*
 * Runs a timed shooting loop between OnStartWork and OnStopWork. Shoot waits a period, asks
 * NearestEnemy for a target, turns with AimAt and starts a cast, but does not touch the stock
 * itself. The unit is taken in OnCast, when the caster reports the cast, and the frame ends work
 * once the stock is spent. The shooting flag joins the two paths: the loop runs and casts are
 * charged only while it is set.
 */
#include "game/units/defence/TurretDefensiveBuilding.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/casting/SpellCaster.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/SpellTarget.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/units/defence/DefensiveBuildingMain.h"

namespace game {

ENGINE_REGISTER(TurretDefensiveBuilding);

namespace {
constexpr std::string_view kSourcePrefix = "TurretDefensiveBuilding_";
constexpr float kMinAimDistance = 0.01f;
} // namespace

void TurretDefensiveBuilding::Describe(engine::Type<TurretDefensiveBuilding>& type) {
    type.Base<DefensiveBuildingMechanicBase>();
    type.Field("shotPeriod", &TurretDefensiveBuilding::shotPeriod);
    type.Field("health", &TurretDefensiveBuilding::health);
    type.Field("spellCaster", &TurretDefensiveBuilding::spellCaster);
    type.Field("OnActivateSceneEvent", &TurretDefensiveBuilding::OnActivateSceneEvent);
}

void TurretDefensiveBuilding::WhenCreated() {
    if (!health) health = GetObject().GetInChildren<game::Health>(true);
    if (!spellCaster) spellCaster = GetObject().GetInChildren<game::SpellCaster>(true);
    // The turret exists before it is built, so it begins dead; OnStartWork revives it and refills
    // its health.
    if (health) health->SetDeathState(true);
    if (spellCaster) spellCaster->OnCastSpell.Add({this, &TurretDefensiveBuilding::OnCast});
}

void TurretDefensiveBuilding::WhenDestroyed() {
    if (spellCaster) spellCaster->OnCastSpell.Remove({this, &TurretDefensiveBuilding::OnCast});
    DefensiveBuildingMechanicBase::WhenDestroyed();
}

void TurretDefensiveBuilding::OnStartWork() {
    GetObject().SetActive(true);
    if (health) {
        health->SetDeathState(false);
        health->RestoreHealth();
    }
    // Set before the routine starts, because Shoot tests it on entering its loop and would end if
    // it were still false.
    shooting = true;
    // A repeated start replaces the old loop; otherwise two loops would both try to shoot.
    StopRoutine(shootRoutine);
    shootRoutine = StartRoutine(Shoot());
    PlayStartWorkSound();
    OnActivateSceneEvent.Raise();
}

void TurretDefensiveBuilding::OnStopWork() {
    shooting = false;
    StopRoutine(shootRoutine);
    if (health) health->SetDeathState(true);
}

void TurretDefensiveBuilding::OnCast(int spellId) {
    (void)spellId;
    // A cast reported after work has stopped costs nothing.
    if (shooting && buildingMain) buildingMain->TakeResource(1);
}

engine::Routine TurretDefensiveBuilding::Shoot() {
    const auto* attack = EntitiesDataManager::FindComponent<AutoAttackSpellComponent>(ID());
    if (!attack || !spellCaster) co_return;
    const SourceData source(SourceIdManager::RegisterNewSource(kSourcePrefix), health.Get());
    while (shooting) {
        // Waiting first puts the first try one full period after the start. Work may end or the
        // caster may go during the wait, so both are tested again afterwards.
        co_await engine::Seconds(shotPeriod);
        // Nobody in reach costs nothing; the next look comes a period later.
        if (!shooting || !spellCaster || spellCaster->CurrentSpellCast()) continue;
        const TargetCandidate target = NearestEnemy();
        if (!target.health) continue;
        AimAt(target.health->GetTransform().Position());
        // The source is registered once per run of work; each shot takes a copy and refreshes its
        // power.
        SourceData fresh = source;
        fresh.UpdatePower();
        spellCaster->StartCastSpellWithAnimation(attack->SpellId, fresh, std::make_shared<SpellTarget>(target), false,
                                                 true, false);
    }
}

TargetCandidate TurretDefensiveBuilding::NearestEnemy() const {
    TriggerHolder* holder = spellCaster ? spellCaster->GetTriggerHolder() : nullptr;
    if (!holder) return {};
    TargetQuery query;
    query.orderByDistance = true;
    for (const TargetCandidate& candidate : holder->GetTriggersHealths(query)) {
        const Health* found = candidate.health.Get();
        // The query sorts by distance, so the first match is the nearest. With a dead enemy at 1,
        // the hero at 2 and living enemies at 4 and 6, the one at 4 is returned.
        if (found && !found->IsDeath() && found->HealthType == HealthType::Enemy) return candidate;
    }
    return {};
}

void TurretDefensiveBuilding::AimAt(engine::Vec3 point) {
    engine::Vec3 to = point - GetTransform().Position();
    to.y = 0;
    // A target straight above or below leaves no heading once the height is dropped, so the turret
    // keeps its current one. Both sides are squared, so 0.01 is compared as 0.0001.
    if (glm::dot(to, to) <= kMinAimDistance * kMinAimDistance) return;
    GetTransform().SetEulerAngles({0, engine::EulerAngles(engine::LookRotation(to)).y, 0});
}

} // namespace game

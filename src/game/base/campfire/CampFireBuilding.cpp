/*
 * Heals the hero while he rests near the fire. Starting work switches off the player trigger and
 * launches one endless routine, which at each interval looks for the hero by a physics overlap and
 * gives him a share of his maximum health unless he is attacking a target.
 */
#include "game/base/campfire/CampFireBuilding.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"

namespace game {

ENGINE_REGISTER(CampFireBuilding);

void CampFireBuilding::Describe(engine::Type<CampFireBuilding>& type) {
    type.Base<BuildingBase>();
    type.Field("healCenterTransform", &CampFireBuilding::healCenterTransform);
}

void CampFireBuilding::StartWork() {
    BuildingBase::StartWork();
    if (playerTrigger) playerTrigger->Deactivate();
    StartRoutine(Heal());
}

bool CampFireBuilding::HeroNear() const {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return false;
    const engine::Object& heroObject = hero->GetObject();
    const engine::Vec3 centre = healCenterTransform ? healCenterTransform->Position() : GetTransform().Position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kHealRadius)) {
        // The collider found may sit on a child of the hero, so the search climbs the parents
        // until it meets his own object or runs out.
        for (const engine::Object* at = &collider->GetObject(); at; at = at->Parent()) {
            if (at == &heroObject) return true;
        }
    }
    return false;
}

engine::Routine CampFireBuilding::Heal() {
    for (;;) {
        // Waiting first puts every `continue` below behind a pause; without it a hero out of reach
        // would make the loop spin forever.
        co_await engine::Seconds(kHealInterval);
        if (!HeroNear()) continue;
        PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
        const auto* shooting = hero ? hero->GetObject().GetInChildren<PlayerShooting>() : nullptr;
        if (shooting && shooting->IsAttackTarget()) continue;
        // With a maximum of 50, each heal gives 50 * 0.1 = 5.
        if (Health* health = Health::PlayerHealth()) health->ChangeHealth(health->MaxHealth() * kHealShare, nullptr);
    }
}

} // namespace game

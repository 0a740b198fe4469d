// A turret: while it works it shoots its definition's spell at whatever its caster finds in reach.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/effects/EffectManagerBase.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"

namespace game {

class Health;
class SpellCaster;

/// Every cast spends one unit of stock; it turns to the nearest enemy its caster sees and shoots it. Its health is
/// dead (untargetable) whenever it does not work.
class TurretDefensiveBuilding final : public DefensiveBuildingMechanicBase {
public:
    static void Describe(engine::Type<TurretDefensiveBuilding>& type);

    /// Game seconds between two tries to shoot.
    float shotPeriod = 1;
    engine::Ref<game::Health> health;
    /// Found on the object or below when not set.
    engine::Ref<game::SpellCaster> spellCaster;
    engine::SceneEvent<> OnActivateSceneEvent;

    void OnStartWork() override;
    void OnStopWork() override;
    bool IsShooting() const { return shooting; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnCast(int spellId);
    engine::Routine Shoot();
    /// The nearest living enemy its caster's holder sees; empty when none.
    TargetCandidate NearestEnemy() const;
    /// Turns the turret about the up axis to face `point`.
    void AimAt(engine::Vec3 point);

    engine::RoutineId shootRoutine;
    bool shooting = false;
};

} // namespace game

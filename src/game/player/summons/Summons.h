// A master's roster of summoned units: their places beside the master, their joining its fight, and their end.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class Effect;
class Health;
class SummonedUnit;

/// On the master's object, the hero's or a unit's. A summoner carries one from its template: the first roster
/// created starts the summoning, and a summon adds one to a master without it. Its units outlive it: a dead
/// summon is handed back to its pool by a listener that needs no roster.
class Summons final : public engine::Component {
public:
    static void Describe(engine::Type<Summons>& type);

    /// Game seconds the master's target stays a new unit's main target.
    static constexpr float MASTER_TARGET_TIME = 2;

    /// A roster whose master is the hero was created.
    static inline engine::Event<Summons&> OnAddSummonsComponentToPlayer;

    engine::Event<SummonedUnit&> OnAddSummon;
    /// A unit joined, or was teleported back beside the master.
    engine::Event<SummonedUnit&> OnSummonTeleportToMaster;

    /// From the first roster created; later calls do nothing. Calls units for every summon effect and
    /// dismisses them when it ends.
    static void Initialization();
    /// Takes the listeners off again, so that the next call installs them anew. For tests.
    static void ResetForTests();
    /// Makes the summon effect's units for its author; the summon effect's listener.
    static void OnSummon(Effect& effect);
    /// Kills the units of an ended summon effect.
    static void OnDismiss(Effect& effect);

    /// Joins a unit, or refreshes one already in the roster: places, follow state and events again.
    void AddUnit(SummonedUnit& unit);
    void RemoveUnit(SummonedUnit& unit);
    /// Real deaths for the units of that summon effect.
    void RemoveUnitsByEffectId(const std::string& effectId);
    void KillAllSummons();
    void MoveSummonsToMaster();
    /// The unit's place relative to the master in world axes; zero for a unit not in the roster.
    engine::Vec3 GetPositionByMasterOffset(const SummonedUnit& unit) const;
    /// The master's position plus the unit's offset; the world origin for a unit not in the roster.
    engine::Vec3 GetPositionByMaster(const SummonedUnit& unit) const;
    game::Health* MasterHealth();
    const std::vector<engine::Ref<SummonedUnit>>& Units() const { return units; }
    bool IsPlayer() const { return isPlayer; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnMasterState(BattleUnitState state);
    void OnUnitTeleport(SummonedUnit& unit);
    void UpdateOffsets();
    /// The dead unit's hand-back; free so that it still runs for a unit whose roster is gone.
    static void OnUnitDeath(Health& dead);

    std::vector<engine::Ref<SummonedUnit>> units;
    engine::OrderedMap<engine::Ref<SummonedUnit>, engine::Vec3> unitsOffsets;
    engine::Ref<BattleUnitBase> battleUnit;
    engine::Ref<game::Health> masterHealth;
    bool isPlayer = false;
};

} // namespace game

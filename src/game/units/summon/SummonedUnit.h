// A unit called to a master's side: it keeps near its master, joins its fights and is pulled back when it strays.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/combat/health/SourceData.h"

namespace game {

class BattleUnitBase;
class CanEnterDungeonsObject;
class DungeonArea;
class Health;
class MoveBase;
class Summons;

/// Not following, following its master, or on patrol (which nothing serves yet).
ENGINE_ENUM(SummonUnitState, int, None = 0, FollowMaster = 1, Patrol = 2);

/// Bound once by the summoner through Initialization. A unit whose roster is gone (its master unloaded with a
/// station) skips everything that reads the master and otherwise fights and dies as before.
class SummonedUnit final : public engine::Component {
public:
    static void Describe(engine::Type<SummonedUnit>& type);

    /// Game seconds between two looks at the master.
    static constexpr float CHECK_DELAY = 0.5f;
    /// Metres within which a follower counts as arrived: beside the master, at a gate, or tight on its heels.
    static constexpr float FOLLOW_RANGE = 3;
    static constexpr float GATE_RANGE = 1;
    static constexpr float TIGHT_RANGE = 0.5f;
    /// Closer than this the unit aims at the master itself rather than its place beside it.
    static constexpr float NEAR_MASTER = 1;
    /// Game seconds the hero's target stays the unit's main target.
    static constexpr float MASTER_TARGET_TIME = 1;
    /// Metres ahead of the unit of its first step, so that it faces its way at once.
    static constexpr float FIRST_STEP = 0.1f;
    static constexpr int NET_WORTH_ID = 73;

    /// Metres; farther from its place beside the master the unit is teleported there.
    float maxDistanceFromMaster = 10;
    /// Follows even while fighting, on a tight range.
    bool alwaysFollowMaster = false;
    /// While fighting, attacks what the hero shoots at.
    bool takeMasterTarget = false;

    /// Raised after the unit was teleported back beside its master.
    engine::Event<SummonedUnit&> OnTeleportToMaster;

    /// Once, by the summoner: binds the roster and scales the unit by the summoning source.
    void Initialization(const SourceData& sourceData, Summons& summons);
    void SetState(SummonUnitState state);
    /// Puts the unit there with its navigation agent off meanwhile.
    void TeleportTo(engine::Vec3 position);
    /// Teleports the unit beside its master when it is farther than maxDistanceFromMaster.
    void CheckTeleportDistance();

    SummonUnitState State() const { return currentState; }
    game::BattleUnitBase* BattleUnit() const { return battleUnit.Get(); }
    const game::SourceData& SourceData() const { return sourceData; }
    /// Null once the roster (and so the master) is gone.
    game::Summons* Summons() const { return summons.Get(); }
    game::Health* Health() const { return health.Get(); }
    engine::Vec3 NeedPosition() const { return needPosition; }
    float MoveRange() const { return moveRange; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnDeath(game::Health& dead);
    void OnPlayerTeleport(DungeonArea* area);
    void ListenMasterTeleport(bool listen);
    engine::Routine Check();
    void CheckStep();
    void Follow();
    void TakeMasterTarget();
    bool MasterIsHero() const;
    engine::Vec3 MasterPosition() const;

    engine::Ref<game::BattleUnitBase> battleUnit;
    engine::Ref<MoveBase> move;
    engine::Ref<CanEnterDungeonsObject> myDungeonObject;
    engine::Ref<CanEnterDungeonsObject> playerDungeonObject;
    engine::Ref<game::Health> health;
    engine::Ref<game::Summons> summons;
    game::SourceData sourceData;
    SummonUnitState currentState = SummonUnitState::None;
    engine::Vec3 needPosition{0};
    engine::Vec3 followOffset{0};
    float moveRange = 1;
    bool needNewPatrolPosition = false;
    bool listeningMaster = false;
    engine::RoutineId checkRoutine;
};

} // namespace game

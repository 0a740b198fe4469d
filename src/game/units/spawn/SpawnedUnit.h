// The mark of a unit that a spawn zone can make: it links the unit back to its zone and spawn point.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace game {

class AfterBattleBehaviourGoToStartPosition;
class BattleUnitBase;
class Health;
class PrefabComponent;
class SpawnPlace;
class SpawnZone;
struct TileDataComponent;

/// On the template of every spawnable unit. The unit cannot be targeted from its creation until Activate, at
/// the end of its emerge; pooled units keep the component across reuses.
class SpawnedUnit final : public engine::Component {
public:
    static void Describe(engine::Type<SpawnedUnit>& type);

    /// Brings the unit to life at full health; `tileData` scales it, `zone` and `place` may be null.
    void Activate(const TileDataComponent& tileData, SpawnZone* zone, SpawnPlace* place);

    BattleUnitBase* UnitBase() const { return unitBase.Get(); }
    AfterBattleBehaviourGoToStartPosition* AfterBattleBehaviour() const { return afterBattleBehaviour.Get(); }
    PrefabComponent* Prefab() const { return prefabComponent.Get(); }
    game::Health* Health() const { return health.Get(); }
    game::SpawnZone* Zone() const { return spawnZone.Get(); }
    game::SpawnPlace* Place() const { return spawnPlace.Get(); }

    /// Raised at every activation.
    engine::Event<SpawnedUnit&> OnActivateEvent;
    engine::SceneEvent<> OnActivateSceneEvent;
    /// Raised when an emerge starts, before the unit is placed.
    engine::SceneEvent<> OnStartSpawnSceneEvent;

    engine::Ref<BattleUnitBase> unitBase;
    engine::Ref<AfterBattleBehaviourGoToStartPosition> afterBattleBehaviour;
    engine::Ref<PrefabComponent> prefabComponent;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnDeath(game::Health& dead);

    engine::Ref<game::Health> health;
    engine::Ref<game::SpawnZone> spawnZone;
    engine::Ref<game::SpawnPlace> spawnPlace;
};

} // namespace game

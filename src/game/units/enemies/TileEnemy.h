// A hostile unit placed on a land tile: it exists, stands, dies and comes back as its save record says.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"
#include "game/base/tiles/Tile.h"
#include "game/core/time/DelayCallManager.h"
#include "game/units/battle/BattleUnitBase.h"

namespace game {

class CoolDown3DView;
class Health;
class NeedResources;

/// Whether and when a tile enemy was killed.
struct EnemySave {
    static constexpr const char* SaveKey = "EnemySave";
    /// Set at the first kill and never cleared.
    bool Killed = false;
    /// Unix seconds of the kill that started the current respawn wait; 0 until the first kill.
    double KillTime = 0;

    static void Describe(engine::Type<EnemySave>& type);
};

/// Beside the unit's BattleUnitBase and Health. The fighting is the unit's; this decides when it exists, where
/// it stands and whether it lives. The respawn wait is measured in Unix seconds, so it runs on while the game is
/// closed.
class TileEnemy final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<TileEnemy>& type);

    /// The template key of the countdown shown where a dead enemy will return.
    static constexpr std::string_view COOLDOWN_3D_VIEW_PREFAB = "91710518528";
    /// Game seconds between two heals of an idle unit.
    static constexpr float AUTO_HEAL_PERIOD = 2;
    /// Each heal gives back this share of the maximum health.
    static constexpr float AUTO_HEAL_SHARE = 0.2f;

    void Initialize() override;
    /// Brings the unit into the state its record calls for; also the delivery site's completion.
    void Activate();
    /// Seconds until the return, negative once the wait is over; 0 before the record is loaded.
    float GetRespawnTimeLeft() const;
    /// True once the record is loaded and says the unit was ever killed.
    bool IsKillOnce() const { return saveLoaded && save.Killed; }
    /// Seconds from a kill to the return; 0 or less: killed once, dead for good.
    float RespawnTime() const { return respawnTime; }
    const EnemySave& Save() const { return save; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

    /// Raised at the end of every activation, after OnActivate.
    engine::Event<TileEnemy&> OnActivateEvent;

    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::Enemy;
    float respawnTime = 0;
    bool showRespawnTime = false;
    engine::SceneEvent<> OnActivate;
    engine::SceneEvent<> OnRespawn;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    bool IsDeadBySave() const;
    void OnDeath(game::Health& dead);
    void HandleDeath();
    void ScheduleRespawn();
    void Respawn();
    void CheckCountdownView();
    void HideCountdownView();
    void OnBattleUnitSetState(BattleUnitState state);
    engine::Routine AutoHealCoroutine();
    void StopAutoHeal();
    void SaveRecord();

    engine::Ref<Tile> parentTile;
    engine::Ref<game::Health> health;
    engine::Ref<BattleUnitBase> unit;
    engine::Ref<NeedResources> needResources;
    engine::Ref<CoolDown3DView> showRespawnView;
    EnemySave save;
    engine::Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};
    DelayCallData respawnDelay;
    engine::RoutineId autoHeal{};
    bool autoHealRunning = false;
    bool saveLoaded = false;
    bool listensUnit = false;
};

} // namespace game

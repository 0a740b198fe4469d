// A timed challenge on a land tile: stand in its ring, count down from three, then kill enough of what its
// spawner sends before the time runs out, for the loot held back meanwhile and a prize container.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/tiles/Tile.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class ActiveEventBase;
class ActiveEventReward;
class ActiveEventsPanel;
class ActiveZonePlayerTrigger;
class CooldownPanel;
class PlayerActionWithProgressBar;

/// Under the event's tile-unit keys with "ActiveEventSave".
struct ActiveEventSave {
    static constexpr const char* SaveKey = "ActiveEventSave";
    bool Complete = false;
    bool TakeDrop = false;
    /// UTC Unix seconds when the last failure started the cooldown; 0 while none runs.
    double CooldownStartTime = 0;

    static void Describe(engine::Type<ActiveEventSave>& type);
};

/// A tile unit. Whether it runs, its time and its kills live in memory only: a run that ends during an event leaves
/// it ready at the next load, with the cooldown it saved.
class ActiveEvents final : public engine::Component, public ITileUnit {
public:
    static void Describe(engine::Type<ActiveEvents>& type);

    static inline engine::Event<> OnStartEvent;
    static inline engine::Event<> OnFinishEvent;
    static inline engine::Event<> OnFailedEvent;

    engine::Ref<PlayerActionWithProgressBar> actionProgressBar;
    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;
    /// The event's look in the world, hidden once it is won.
    engine::Ref<engine::Object> view;
    engine::Ref<ActiveEventBase> activeEvent;
    engine::Ref<ActiveEventReward> reward;
    engine::Ref<CooldownPanel> cooldownPanel;
    /// Seconds; 0 means none.
    float cooldown = 0;
    /// Seconds the hero has once the countdown is over.
    float eventTime = 180;
    int unitId = 0;
    bool isUniqueIdByWorld = false;
    TileUnitType tileUnitType = TileUnitType::PlayerActivity;

    /// Raised at the end of Initialize for an event that is not won yet.
    engine::Event<> OnInitialization;

    void Initialize() override;
    /// The ring's bar has filled.
    void StartEventCountdown();
    /// The HUD's countdown is over; nothing unless the countdown is still on.
    void StartEvent();
    void FinishEvent();
    void FailedEvent();
    void OnCooldownEnd();
    void OnTakeWeapon();

    bool IsComplete() const { return loaded && save.Complete; }
    bool IsStart() const { return isStart; }
    bool IsCooldown() const { return isCooldown; }
    float LeftTime() const { return leftTime; }
    const ActiveEventSave& Record() const { return save; }

    Tile* ParentTile() const override { return parentTile.Get(); }
    void SetParentTile(Tile* tile) override { parentTile = tile; }
    engine::Object& UnitObject() override { return GetObject(); }
    int UnitId() const override { return unitId; }
    bool IsUniqueIdByWorld() const override { return isUniqueIdByWorld; }
    TileUnitType GetTileUnitType() const override { return tileUnitType; }

private:
    void WhenDestroyed() override;
    void OnSecondTick();
    void Save();
    void CanStart(bool& can);
    void OnZoneEnter();
    void OnZoneExit();
    void SendAnalytics(const char* action);
    ActiveEventsPanel* Panel();

    engine::Ref<Tile> parentTile;
    engine::Ref<ActiveEventsPanel> panel;
    ActiveEventSave save;
    float leftTime = 0;
    bool isCooldown = false;
    bool isStart = false;
    bool running = false;
    bool loaded = false;
    bool ticking = false;
};

} // namespace game

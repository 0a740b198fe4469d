// The fast dungeon: a portal behind a floor puzzle. Once the floor is solved the hero may go in once every two
// hours, for a minute, and is brought back to the portal when the minute is up.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class BoxCollider;
class Object;
class Text;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class DungeonEnterPuzzle;
class PlayerActionWithProgressBar;
class PlayerTeleport;
class ShowableComponent;
class ShowWorldElements;
class TimerPanel;

/// Saved under "FastDungeon". A start time of 0 means the portal may be entered.
struct FastDungeonSave {
    static constexpr const char* SaveKey = "FastDungeon";
    /// Unix seconds of the last entry, from the local clock.
    double StartTime = 0;
    bool PuzzleFinish = false;

    static void Describe(engine::Type<FastDungeonSave>& type);
};

/// A visit in progress is not saved: after a restart the hero is wherever the save put him, and the cooldown
/// counts from the saved entry.
class FastDungeon final : public engine::Component {
public:
    static void Describe(engine::Type<FastDungeon>& type);

    /// Seconds a visit lasts, and seconds between entries.
    static constexpr int time = 60;
    static constexpr float cooldown = 7200;
    /// Seconds the hero stands still in the portal's light before he goes.
    static constexpr float kTeleportDelay = 2.5f;
    static constexpr const char* kPortalSound = "FoxPortal";
    static constexpr float kPortalVolume = 0.7f;

    /// Raised with 0 when a visit starts.
    static inline engine::Event<float> OnStartDungeon;
    static inline engine::Event<> OnFinishDungeon;
    /// True when the hero walks into the zone of a solved portal, false when he leaves it.
    static inline engine::Event<bool> OnTriggerZoneDungeon;

    bool CanEnterDungeon() const { return save.PuzzleFinish && save.StartTime == 0; }
    void StartDungeon();
    void FinishDungeon();
    /// The puzzle's completion.
    void FinishPuzzle();
    void ActivateDungeon();
    void UpdateWindow();
    void OnRefreshTime();
    void EnableTimer();
    void OisableTimer();
    void Save();
    const FastDungeonSave& Record() const { return save; }
    bool IsVisiting() const { return visiting; }
    /// The hero has arrived inside: the visit's minute starts.
    void OnTeleportComplete();

    engine::Ref<engine::Object> enter;
    engine::Ref<DungeonEnterPuzzle> puzzle;
    engine::Ref<engine::Object> enterFx;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<ShowableComponent> enterDungeon;
    engine::Ref<engine::Text> enterText;
    engine::Ref<ShowWorldElements> window;
    engine::Ref<engine::Object> portal;
    engine::Ref<PlayerActionWithProgressBar> actionProgressBarController;
    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnZoneEnter();
    void OnZoneExit();
    void OnEnterButtonClick();
    void CanEnter(bool& can) { can = can && CanEnterDungeon(); }
    engine::Routine Visit();

    FastDungeonSave save;
    engine::Ref<PlayerTeleport> playerTeleport;
    engine::Ref<TimerPanel> timerPanel;
    bool timerOn = false;
    bool visiting = false;
};

} // namespace game

// Every move of the hero to another place goes through here, so the camera, the culling and dungeons follow.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

class DungeonArea;

/// A delayed teleport is cancelled by a step or a shot before it lands; its callback then never comes.
class PlayerTeleport final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerTeleport>& type);

    /// Seconds a map teleport to a check-point takes.
    static constexpr float kMapTeleportDelay = 2.5f;

    /// The dungeon area the hero is in; 0 outside dungeons. Lasts until the next teleport.
    static int CurrentDungeon();
    /// Raised after every teleport lands, with the area.
    static inline engine::Event<int> OnTeleport;
    /// The closed area the hero stands in, for the quest guide's way in and out; null in the open world.
    static inline engine::Ref<DungeonArea> CurrentDungeonArea;

    /// Moves the hero to `position` after `delaySeconds` of game time, or at once for 0 or less.
    void TeleportTo(engine::Vec3 position, int dungeonArea, engine::Callback<> onComplete = {}, float delaySeconds = 0);
    /// To a check-point of the loaded scenes, after the map's delay; nothing for an unknown id.
    void TeleportToCheckPoint(int checkPointId, engine::Callback<> onComplete = {});
    /// False while the hero is shooting and during a boss fight: the map offers no trip then. A trip already under
    /// way goes on while he shoots.
    bool CanTeleport() const;
    bool IsTeleportNow() const { return isTeleportNow; }
    /// For cut-scenes that move the hero themselves.
    void UpdateLastCheckPoint(int checkPointId);

private:
    void WhenCreated() override;
    void EveryFrame() override;
    void WhenDestroyed() override;
    void PlaceAtSavedCheckPoint();
    engine::Routine Delayed(engine::Vec3 position, int dungeonArea, engine::Callback<> onComplete, float delay);
    void Complete(engine::Vec3 position, int dungeonArea, const engine::Callback<>& onComplete);
    void Cancel();

    bool isTeleportNow = false;
};

} // namespace game

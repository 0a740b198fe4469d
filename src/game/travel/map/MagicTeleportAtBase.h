// The way back from the base: after a map teleport home, a portal at the base's check-point glows, and standing in
// it while its ring fills sends the hero back where he left from.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class CheckPoint;
class PlayerActionWithProgressBar;

/// One stands at each base check-point. Nothing of it is saved: after a restart it is dark and the way back is
/// forgotten. It goes dark when the train moves on, since the place it leads to belongs to the old station.
class MagicTeleportAtBase final : public engine::Component {
public:
    static void Describe(engine::Type<MagicTeleportAtBase>& type);

    /// Seconds from a full ring to the arrival.
    static constexpr float kReturnDelay = 1.0f;

    engine::Ref<CheckPoint> BaseCheckPoint;
    engine::Ref<PlayerActionWithProgressBar> actionProgressBar;
    engine::Ref<ActiveZonePlayerTrigger> activeZonePlayerTrigger;
    engine::Ref<engine::Object> view;
    engine::SceneEvent<> OnActivateTeleport;
    engine::SceneEvent<> OnDeactivateTeleport;

    /// Lights the portal, to lead back to `position` in `dungeonArea`.
    void ActivateBaseTeleport(engine::Vec3 position, int dungeonArea);
    /// Puts the portal out and forgets where it led.
    void DeactivateBaseTeleport();
    bool IsActive() const { return isActive; }
    engine::Vec3 TeleportPos() const { return teleportPos; }
    int TeleportDungeonArea() const { return teleportDungeonArea; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Bind();
    void OnZoneEnter();
    void OnZoneExit();
    void OnBarComplete();
    void OnReturned();
    void OnLevelComplete();

    engine::Vec3 teleportPos{0};
    int teleportDungeonArea = 0;
    bool isActive = false;
};

} // namespace game

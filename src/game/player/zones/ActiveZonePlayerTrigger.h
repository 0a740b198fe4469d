// A station's circle on the ground: it tells its station when the hero stands in it, ready, and when that ends.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/base/delivery/IPlayerZone.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerController;
class PlayerMining;
class PlayerShooting;

/// Polls instead of listening to contacts: every 0.3 s while the hero is near, every 3 s otherwise. The hero
/// counts as inside only standing still, out of combat and not mining, unless the zone ignores that condition;
/// so any step, shot or stroke raises an exit, and standing still again a new enter.
class ActiveZonePlayerTrigger final : public engine::Component, public IPlayerZone {
public:
    static void Describe(engine::Type<ActiveZonePlayerTrigger>& type);

    /// Seconds between polls while the hero is near.
    static constexpr float CHECK_DELAY = 0.3f;
    /// Seconds between polls while the hero is far.
    static constexpr float LONG_CHECK_DELAY = 3;
    /// Squared metres beyond which the hero counts as far.
    static constexpr float LONG_CHECK_DISTANCE = 90;
    /// The widest station ring, as a zone's scale (the square of its reach): 2.5 m.
    static constexpr float kLargestRing = 6.25f;

    bool ignoreMove = false;
    bool ignoreAttack = false;
    bool ignoreMining = false;

    /// Stores the callbacks and finds the hero; polling waits for Activate. The radius is the object's x scale.
    void Initialization(engine::Callback<> onEnter, engine::Callback<> onExit);
    /// Shows the ground marker and starts polling; a second call does nothing.
    void Activate() override;
    /// Stops polling; a hero counted inside hears the exit at once, as he does when the object is switched off.
    void Deactivate() override;
    /// Initialization by another name, for the features that see the zone as a player zone.
    void SetActions(engine::Callback<> onEnter, engine::Callback<> onExit) override { Initialization(onEnter, onExit); }
    /// The ground marker is the first child.
    void ShowView();
    void HideView();

    bool IsNowTriggered() const { return isNowTriggered; }
    /// Whether `position` lies within the reach of an active zone, whether or not a zone counts the hero inside
    /// yet: a hero who stops on a station's ring means the station, not the tree beside it.
    static bool AnyRingReaches(engine::Vec3 position);
    bool IsActiveNow() const { return isActiveNow; }
    /// The x scale; the hero is inside within its square root, metres.
    float Radius() const { return radius; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    engine::Routine Poll();
    void SetListed(bool listed);
    bool IsReady() const;
    void SetTriggered(bool triggered);

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerMining> playerMining;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Callback<> onEnter;
    engine::Callback<> onExit;
    float radius = 0;
    float currentCheckDelay = CHECK_DELAY;
    bool isNowTriggered = false;
    bool isActiveNow = false;
    bool listed = false;
    /// The active zones, polled or not; each takes itself off when it stops, is switched off or goes.
    static inline std::vector<ActiveZonePlayerTrigger*> activeZones;
};

} // namespace game

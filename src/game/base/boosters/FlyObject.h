// A ride through the sky: after a rewarded ad the wizard vanishes onto a mount that flies a path laid out in the
// scene, with the camera along, and lands him again when the path ends or the ride is skipped.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class AudioListener;
class Object;
class ParticleSystem;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class StorySkipButton;

/// The hero is hidden, immortal and without control for the whole ride, and always gets all three back at its end.
/// The mount's path is read once, at the first ride: the active objects under `pathParent`, in hierarchy order.
/// Without an ad ready the offer does nothing. Usable again as soon as a ride ends.
class FlyObject final : public engine::Component {
public:
    static void Describe(engine::Type<FlyObject>& type);

    static constexpr const char* AD_PLACEMENT = "FlyActivity";
    static constexpr const char* kFreeText = "FREE";
    static constexpr const char* kFlyAwaySound = "FlyAway";
    static constexpr const char* kThrowSound = "BearThrow";
    /// Seconds the HUD takes to fade away at take-off.
    static constexpr float kHudFadeSeconds = 0.25f;
    /// Share of the hop to the mount after which the hero is on board.
    static constexpr float kBoardShare = 0.9f;
    /// Seconds between boarding and the hero's figure showing on the mount.
    static constexpr float kSettleSeconds = 0.1f;
    /// How far above its point the flying spark ends its hop, and above the figure the boarding puff shows, metres.
    static constexpr engine::Vec3 kHopLift{0, 2, 0};
    static constexpr engine::Vec3 kPuffLift{0, 1, 0};
    /// Metres the mount flies on after the ride before it is put away.
    static constexpr float kFlyOnDistance = 10;
    /// Share of the path ahead the mount faces while it flies.
    static constexpr float kLookAhead = 0.02f;

    bool IsFlyNow() const { return isFlyNow; }
    /// The zone handler: opens the offer; ignored during a ride.
    void OnZoneEnter();
    /// The watched ad's reward; nothing during a ride or without a path.
    void StartFly();
    /// Ends the ride at once, as the skip button does.
    void Skip();
    /// The positions the mount passes, world metres; empty before the first ride.
    const std::vector<engine::Vec3>& Waypoints() const { return waypoints; }
    /// The sum of the straight steps between waypoints, metres.
    float PathDistance() const { return pathDistance; }

    /// The analytics id.
    std::string id = "0";
    std::string title;
    std::string description;
    std::string sprite;
    engine::Ref<ActiveZonePlayerTrigger> trigger;
    engine::Ref<engine::Transform> mountTransform;
    engine::Ref<engine::Object> pathParent;
    /// Metres per second along the path.
    float moveSpeed = 6;
    /// What hops from the hero to the mount at take-off.
    engine::Ref<engine::Transform> flyToMountTransform;
    engine::Ref<engine::ParticleSystem> flyToMountParticle;
    engine::Ref<engine::Transform> flyToMountWayPointTransform;
    /// Seconds of that hop.
    float flyToMountTime = 1;
    /// The hero's figure riding the mount.
    engine::Ref<engine::Object> playerOnMountTransform;
    engine::Ref<engine::ParticleSystem> poofParticle;
    /// Where the hero stands when the ride ends; where he took off when not set.
    engine::Ref<engine::Transform> landingTransform;
    /// Held to end the ride early; the scene-wide skip button when not set.
    engine::Ref<StorySkipButton> skipButton;
    engine::SceneEvent<> onStartFly;
    engine::SceneEvent<> onEndFly;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnZoneExit();
    engine::Routine Fly();
    void BuildPath();
    void StartPath();
    void EndFly();
    void PlayPoof(engine::Vec3 position);
    void ShowSkipButton();
    void HideSkipButton();
    static void PlaySound(const char* name);

    std::vector<engine::Vec3> waypoints;
    float pathDistance = 0;
    bool pathBuilt = false;
    bool isFlyNow = false;
    bool arrowWasShown = false;
    engine::Ref<engine::Object> hero;
    engine::Ref<engine::AudioListener> playerAudioListener;
};

} // namespace game

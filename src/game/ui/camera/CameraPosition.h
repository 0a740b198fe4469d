// A zone where the view leaves the hero while he stands still, to show a building or a view, and comes back as
// soon as he moves, fights or dies.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Collider;
template <class T>
class Type;
} // namespace engine

namespace game {

class Health;
class PlayerCamera;
class PlayerController;
class PlayerShooting;

/// Needs a trigger collider; only the hero's body counts. The main camera's follow is switched off while the
/// viewpoint holds and always switched on again, also when the zone is destroyed meanwhile.
class CameraPosition final : public engine::Component {
public:
    static void Describe(engine::Type<CameraPosition>& type);

    /// Seconds the glide to the viewpoint takes.
    static constexpr float kMoveSeconds = 2;
    /// The follow's settle time while it glides back, then once it has.
    static constexpr float kReturnSmoothTime = 0.4f;
    static constexpr float kNormalSmoothTime = 0.1f;
    static constexpr float kReturnSeconds = 1;
    /// Seconds after a stop before standing still moves the view again.
    static constexpr float kBlockSeconds = 3;

    /// The viewpoint, world space.
    engine::Vec3 position{0};
    /// Its orientation, Euler degrees.
    engine::Vec3 rotation{0};

    /// Nothing when already working. With `time` > 0 the view comes back by itself after that many seconds.
    void StartCameraMove(float time);
    /// Nothing when not working.
    void StopMoveCamera();
    bool IsWorkNow() const { return isWorkNow; }
    bool CanWork() const { return canWork; }

protected:
    void WhenCreated() override;
    void WhenTriggerStays(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void WhenDestroyed() override;

private:
    void FindPlayer();
    bool IsHero(const engine::Collider& other) const;
    void GiveCameraBack();

    bool isWorkNow = false;
    bool canWork = true;
    engine::Ref<PlayerCamera> playerCamera;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<Health> playerHealth;
    DelayCallData delayedSmooth;
    DelayCallData delayedCanWork;
    DelayCallData delayedStopMoveCamera;
};

} // namespace game

// The train's travel: the lever that starts it, the roll along its right axis and the endless backgrounds.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Object;
} // namespace engine

namespace game {

class PlayerActionWithProgressBarController;
class PlayerCamera;

/// At the root of the train. It never stops by itself: it rolls until the station flow calls OnArrival.
class TrainMoveManager final : public engine::Component {
public:
    static void Describe(engine::Type<TrainMoveManager>& type);
    /// Metres between background pieces, and the jump of a piece left behind.
    static constexpr float kBackgroundSpacing = 150;
    static constexpr float kBackgroundJump = 300;
    /// Metres along the axis of the first piece's start.
    static constexpr float kBackgroundStart = 5;
    /// The off-screen marker on the lever while it may be pulled.
    static constexpr const char* kMarkerId = "TrainMove";

    /// Raised plainly when the train departs.
    static inline engine::Event<> OnStartMove;

    /// Metres per second, and per second squared.
    float maxSpeed = 10;
    float acceleration = 2;
    std::vector<engine::Ref<engine::Object>> backGrounds;
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    engine::Ref<PlayerCamera> camera;
    /// Played once as the train departs.
    std::string startMoveSound;
    /// May be absent; its "Start" flag follows the lever.
    engine::Ref<engine::Animator> leverAnimator;
    /// The close view while the train rolls: lower than the one aboard at a station, so that the country beyond the
    /// far wall shows up to the skyline. The station's own close view comes back on arrival; a zero rotation keeps
    /// it all the way.
    engine::Vec3 rideCameraRotation{0};
    engine::Vec3 rideCameraOffset{0};

    /// Once; later calls do nothing.
    void Initialization();
    /// Ignored while the train rolls.
    void SetCanMoveState(bool canMove);
    /// The lever's bar filled.
    void MoveToNextStation();
    /// Back at the origin, standing, with the hero off the train's hierarchy.
    void OnArrival();

    bool CanMoveToNextStation() const { return canMoveToNextStation; }
    bool IsMoving() const { return isMoving; }
    float CurrentSpeed() const { return currentSpeed; }

private:
    void AfterFrame() override;
    void ResetBackgrounds();
    void CanMove(bool& can) { can = can && canMoveToNextStation; }
    void UseRideCamera(bool ride);

    bool canMoveToNextStation = false;
    bool isMoving = false;
    float currentSpeed = 0;
    bool isInitialized = false;
    bool rideCameraOn = false;
    engine::Vec3 stationCameraRotation{0};
    engine::Vec3 stationCameraOffset{0};
};

} // namespace game

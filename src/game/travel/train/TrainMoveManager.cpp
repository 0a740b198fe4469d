/*
 * Rolls the train along its right axis between stations while background pieces leapfrog ahead of
 * it. SetCanMoveState arms the lever, whose filled bar calls MoveToNextStation; from then on
 * AfterFrame speeds the train up and moves it until OnArrival puts it back at the origin. The
 * isMoving flag ties these steps together: it blocks a second departure and changes to the lever
 * during the ride. The camera hangs under the train from the start, the hero only for the ride.
 */
#include "game/travel/train/TrainMoveManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(TrainMoveManager);

void TrainMoveManager::Describe(engine::Type<TrainMoveManager>& type) {
    type.Field("maxSpeed", &TrainMoveManager::maxSpeed);
    type.Field("acceleration", &TrainMoveManager::acceleration);
    type.Field("backGrounds", &TrainMoveManager::backGrounds);
    type.Field("actionProgressbarController", &TrainMoveManager::actionProgressbarController);
    type.Field("camera", &TrainMoveManager::camera);
    type.Field("rideCameraRotation", &TrainMoveManager::rideCameraRotation);
    type.Field("rideCameraOffset", &TrainMoveManager::rideCameraOffset);
    type.Field("startMoveSound", &TrainMoveManager::startMoveSound);
    type.Field("leverAnimator", &TrainMoveManager::leverAnimator);
    type.Action("MoveToNextStation", &TrainMoveManager::MoveToNextStation);
}

void TrainMoveManager::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    if (actionProgressbarController)
        actionProgressbarController->Initialization({this, &TrainMoveManager::MoveToNextStation},
                                                    {this, &TrainMoveManager::CanMove}, 0);
    if (!camera) camera = engine::Ref<PlayerCamera>(engine::FindAny<PlayerCamera>());
    if (camera) camera->GetObject().SetParent(&GetObject());
    // Pieces authored with the train must not roll with it: they stay where the world is.
    for (auto& piece : backGrounds)
        if (piece && piece->IsChildOf(GetObject())) piece->SetParent(nullptr);
    // After the detaching above, because the places are local: under the train they would count
    // from it.
    ResetBackgrounds();
}

void TrainMoveManager::SetCanMoveState(bool canMove) {
    if (isMoving) return;
    canMoveToNextStation = canMove;
    ActiveZonePlayerTrigger* zone =
        actionProgressbarController ? actionProgressbarController->GetPlayerTrigger() : nullptr;
    if (canMove && actionProgressbarController)
        TargetLocationManager::CreateItem(kMarkerId, TargetLocationType::Quest,
                                          zone ? &zone->GetObject() : &actionProgressbarController->GetObject());
    else
        TargetLocationManager::DestroyItem(kMarkerId);
    if (!zone) return;
    if (canMove)
        zone->ShowView();
    else
        zone->HideView();
}

void TrainMoveManager::MoveToNextStation() {
    // A second bar, or the editor command, must not start a second departure.
    if (isMoving) return;
    // Before isMoving is set, since SetCanMoveState returns at once while the train rolls and
    // would leave the marker and the zone up.
    SetCanMoveState(false);
    isMoving = true;
    currentSpeed = 0;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) hero->GetObject().SetParent(&GetObject());
    if (!startMoveSound.empty()) SoundManager::PlaySound(startMoveSound);
    if (leverAnimator) leverAnimator->SetBool("Start", true);
    UseRideCamera(true);
    OnStartMove.Raise();
}

void TrainMoveManager::AfterFrame() {
    if (!isMoving) return;
    const float delta = engine::Time::Delta();
    const float step = acceleration * delta;
    // Within one step of maxSpeed the speed snaps to it instead of overshooting: at acceleration 2
    // and a frame of 0.5 s the step is 1, so 9.5 becomes 10, not 10.5.
    if (std::abs(maxSpeed - currentSpeed) <= step)
        currentSpeed = maxSpeed;
    else
        currentSpeed += currentSpeed < maxSpeed ? step : -step;
    engine::Transform& train = GetTransform();
    const engine::Vec3 right = train.Right();
    train.Translate(right * (currentSpeed * delta));
    for (auto& piece : backGrounds) {
        if (!piece) continue;
        engine::Transform& at = piece->GetTransform();
        // The jump is twice the spacing, so two pieces take turns: one 151 m behind the train
        // lands 149 m ahead, 150 m past the other.
        if (glm::dot(train.Position() - at.Position(), right) > kBackgroundSpacing)
            at.Translate(right * kBackgroundJump);
    }
}

void TrainMoveManager::OnArrival() {
    // While the hero is still a child, so that he is carried back with the train; let go first, he
    // would stay down the line.
    GetTransform().SetPosition(engine::Vec3(0));
    isMoving = false;
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        if (hero->GetObject().IsChildOf(GetObject())) hero->GetObject().SetParent(nullptr);
    ResetBackgrounds();
    if (leverAnimator) leverAnimator->SetBool("Start", false);
    UseRideCamera(false);
}

void TrainMoveManager::UseRideCamera(bool ride) {
    PlayerCamera* view = camera.Get();
    // Without the check against rideCameraOn, a second call with true would store the ride view as
    // the station's. With a zero ride rotation the flag stays false, so arrival has nothing to
    // restore.
    if (!view || ride == rideCameraOn || (ride && rideCameraRotation == engine::Vec3(0))) return;
    if (ride) {
        stationCameraRotation = view->closeCameraRotation;
        stationCameraOffset = view->closeCameraOffset;
    }
    view->SetCloseCameraRotation(ride ? rideCameraRotation : stationCameraRotation);
    view->SetCloseCameraOffset(ride ? rideCameraOffset : stationCameraOffset);
    // He is in the close view already at the lever: the new aim takes effect at once, the offset eases.
    view->SetCloseCameraNow(view->CloseCameraNow());
    rideCameraOn = ride;
}

void TrainMoveManager::ResetBackgrounds() {
    for (std::size_t i = 0; i < backGrounds.size(); ++i) {
        if (!backGrounds[i]) continue;
        engine::Transform& at = backGrounds[i]->GetTransform();
        // Along x the pieces start at 5, 155, 305 and so on; y becomes 0 and z is kept.
        at.SetLocalPosition(engine::Vec3(kBackgroundSpacing * float(i) + kBackgroundStart, 0, at.LocalPosition().z));
    }
}

} // namespace game

/*
 * Lends the main camera to a fixed viewpoint while the hero stands idle in a trigger, then hands
 * it back to its follow. Trigger callbacks decide when, StartCameraMove and StopMoveCamera switch
 * the state, and GiveCameraBack does the part of the return that is shared with destruction.
 * isWorkNow guards both switches, so repeated calls do nothing, while canWork holds back the
 * trigger path for a while after a stop. The follow component and the tweens write to the same
 * transform, so one has to be off before the other starts.
 */
#include "game/ui/camera/CameraPosition.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/health/Health.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"

namespace game {

ENGINE_REGISTER(CameraPosition);

void CameraPosition::Describe(engine::Type<CameraPosition>& type) {
    type.Field("position", &CameraPosition::position);
    type.Field("rotation", &CameraPosition::rotation);
    type.Action("StartCameraMove", &CameraPosition::StartCameraMove);
    type.Action("StopMoveCamera", &CameraPosition::StopMoveCamera);
}

void CameraPosition::WhenCreated() {
    FindPlayer();
    canWork = true;
}

// Called again before each use because the camera or the hero may not exist yet when the zone is
// created. What was found is kept, and the hero's parts are looked up together, with
// playerController marking that lookup as done.
void CameraPosition::FindPlayer() {
    if (!playerCamera)
        if (engine::Camera* main = engine::Camera::Main()) playerCamera = main->Get<PlayerCamera>();
    if (playerController) return;
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    if (!hero) return;
    engine::Object& object = hero->GetObject();
    playerController = object.Get<PlayerController>();
    playerShooting = object.Get<PlayerShooting>();
    playerHealth = object.Get<Health>();
}

bool CameraPosition::IsHero(const engine::Collider& other) const {
    // The hero's own trigger colliders are left out, so that something like a wide sensing radius
    // does not count as his body.
    return !other.IsTrigger() && other.GetObject().Get<PlayerBackPack>();
}

// Runs again for as long as the hero stays, so idleness is judged afresh each time. Parts that
// were not found count as not moving, not fighting and not dead. The 0 passed to StartCameraMove
// means no timed return: the view holds until he acts or leaves.
void CameraPosition::WhenTriggerStays(engine::Collider& other) {
    if (!canWork || !IsHero(other)) return;
    FindPlayer();
    const bool moving = playerController && playerController->IsMove();
    const bool fighting = playerShooting && playerShooting->SomeoneInAttackRadius();
    const bool dead = playerHealth && playerHealth->IsDeath();
    if (moving || fighting || dead)
        StopMoveCamera();
    else
        StartCameraMove(0);
}

void CameraPosition::WhenTriggerExited(engine::Collider& other) {
    if (IsHero(other)) StopMoveCamera();
}

// Does not look at canWork, so a direct call or the named action also works during the block after
// a stop. Without a camera it returns before isWorkNow is set, which lets a later call try again.
void CameraPosition::StartCameraMove(float time) {
    if (isWorkNow) return;
    FindPlayer();
    if (!playerCamera) return;
    PlayerCamera& follow = *playerCamera;
    // The follow must be off before the tweens run, or both would move the camera in the same
    // frames.
    follow.SetEnabled(false);
    follow.SetSmoothTime(kReturnSmoothTime);
    isWorkNow = true;
    engine::Transform& camera = follow.GetTransform();
    engine::tween::Move(camera, position, kMoveSeconds).Ease(engine::Easing::InOutCubic);
    engine::tween::Rotate(camera, rotation, kMoveSeconds).Ease(engine::Easing::InOutCubic);
    // Owned by the zone: a zone gone before the stop gives the camera back when it is destroyed.
    if (time > 0) delayedStopMoveCamera = DelayCallManager::DelayCall({this, &CameraPosition::StopMoveCamera}, time);
}

void CameraPosition::StopMoveCamera() {
    if (!isWorkNow) return;
    // A timed stop still pending would otherwise fire later and cut short the next move.
    delayedStopMoveCamera.Cancel();
    delayedStopMoveCamera = {};
    GiveCameraBack();
    canWork = false;
    delayedCanWork.Cancel();
    // The 3 second block outlasts the 1 second return, so a start from the trigger finds the
    // normal settle time already restored.
    delayedCanWork = DelayCallManager::DelayCall({this, [this] { canWork = true; }}, kBlockSeconds);
}

void CameraPosition::GiveCameraBack() {
    isWorkNow = false;
    if (!playerCamera) return;
    PlayerCamera& follow = *playerCamera;
    // The glide may still be running when the hero moves; it has to end before the follow takes
    // over the transform.
    engine::tween::Kill(follow.GetTransform());
    follow.SetEnabled(true);
    follow.SetSmoothTime(kReturnSmoothTime);
    // An earlier restore left pending would bring the short settle time back in the middle of this
    // return.
    delayedSmooth.Cancel();
    // The follow outlives the zone, so the settle time is put back even when the zone is gone by then.
    engine::Ref<PlayerCamera> camera = playerCamera;
    delayedSmooth = DelayCallManager::DelayCall(engine::Unowned([camera] {
                                                    if (camera) camera->SetSmoothTime(kNormalSmoothTime);
                                                }),
                                                kReturnSeconds);
}

// delayedSmooth is left to run on purpose: it holds only the camera reference, and cancelling it
// would leave the follow at the slow settle time.
void CameraPosition::WhenDestroyed() {
    delayedCanWork.Cancel();
    delayedStopMoveCamera.Cancel();
    if (isWorkNow) GiveCameraBack();
}

} // namespace game

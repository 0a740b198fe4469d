#include "game/quests/cutscenes/CutSceneCamera.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {

ENGINE_REGISTER(CutSceneCamera);

void CutSceneCamera::Describe(engine::Type<CutSceneCamera>& type) {
    type.Field("cutSceneCamera", &CutSceneCamera::cutSceneCamera).Required();
    type.Field("cantWork", &CutSceneCamera::cantWork);
}

void CutSceneCamera::WhenCreated() {
    if (cutSceneCamera) cutSceneCamera->SetEnabled(false);
}

void CutSceneCamera::Init() {
    playerCamera = {};
    mainCamera = {};
    if (PlayerCamera* follow = engine::FindAny<PlayerCamera>()) {
        playerCamera = *follow;
        if (auto* camera = follow->Get<engine::Camera>()) mainCamera = *camera;
    }
}

bool CutSceneCamera::IsWorking() const { return isWorking; }

void CutSceneCamera::StopPlayerCamera() {
    if (cantWork || !cutSceneCamera) return;
    // Starts where the hero's camera stands, so the first move glides away from the game's own view.
    if (mainCamera) {
        const engine::Transform& from = mainCamera->GetTransform();
        GetTransform().SetPosition(from.Position());
        GetTransform().SetRotation(from.Rotation());
        mainCamera->SetEnabled(false);
    }
    if (playerCamera) playerCamera->SetEnabled(false);
    cutSceneCamera->SetEnabled(true);
    isWorking = true;
}

void CutSceneCamera::ResetPlayerCamera() {
    if (cantWork) return;
    engine::tween::Kill(GetTransform());
    if (mainCamera) mainCamera->SetEnabled(true);
    if (cutSceneCamera) cutSceneCamera->SetEnabled(false);
    if (playerCamera) {
        playerCamera->SetEnabled(true);
        playerCamera->FastUpdatePosition();
    }
    isWorking = false;
}

void CutSceneCamera::SetCamera(engine::Vec3 position) {
    if (cantWork) return;
    cutSceneDefaultPos = position;
    engine::tween::Kill(GetTransform());
    GetTransform().SetPosition(position);
}

void CutSceneCamera::MoveCamera(engine::Vec3 position, float duration) {
    if (cantWork) return;
    engine::tween::Kill(GetTransform());
    engine::tween::Move(GetTransform(), position, duration).Ease(engine::Easing::InOutSine);
}

void CutSceneCamera::RotateCamera(engine::Vec3 degrees, float duration) {
    if (cantWork) return;
    engine::tween::Kill(GetTransform());
    engine::tween::Rotate(GetTransform(), degrees, duration).Ease(engine::Easing::InOutSine);
}

void CutSceneCamera::MoveRotateCamera(engine::Vec3 position, engine::Vec3 degrees, float duration) {
    if (cantWork) return;
    engine::tween::Kill(GetTransform());
    engine::tween::Move(GetTransform(), position, duration).Ease(engine::Easing::InOutSine);
    engine::tween::Rotate(GetTransform(), degrees, duration).Ease(engine::Easing::InOutSine);
}

void CutSceneCamera::BackToCutSceneDefaultPos() { MoveCamera(cutSceneDefaultPos); }

} // namespace game

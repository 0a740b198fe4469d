#include "game/player/camera/PlayerCamera.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/movement/PlayerController.h"

namespace game {

namespace {

// A stick pushed less than this leaves the view at rest.
constexpr float kLeanThreshold = 0.1f;
constexpr float kFarZ = 9999;

} // namespace

ENGINE_REGISTER(PlayerCamera);

void PlayerCamera::Describe(engine::Type<PlayerCamera>& type) {
    type.Field("smoothTime", &PlayerCamera::smoothTime);
    type.Field("additionalSmooth", &PlayerCamera::additionalSmooth);
    type.Field("closeCameraRotation", &PlayerCamera::closeCameraRotation);
    type.Field("closeCameraOffset", &PlayerCamera::closeCameraOffset);
    type.Action("SetCloseCameraNow", &PlayerCamera::SetCloseCameraNow);
    type.Action("FastUpdatePosition", &PlayerCamera::FastUpdatePosition);
    type.Action("ResetTarget", &PlayerCamera::ResetTarget);
}

void PlayerCamera::WhenCreated() {
    engine::Transform& transform = GetTransform();
    initialRotation = transform.LocalEulerAngles();
    currentRotation = initialRotation;
    needUpdatePosition = true;
    // The camera is authored beside the hero, but lives in world space.
    if (transform.Parent()) GetObject().SetParent(nullptr, true);
    if (PlayerController* hero = engine::FindAny<PlayerController>()) defaultTarget = &hero->GetTransform();
    target = defaultTarget;
    if (target) offset = transform.Position() - target->Position();
    joystick = engine::FindAny<Joystick>();
}

void PlayerCamera::SetCloseCameraNow(bool close) {
    closeCameraNow = close;
    currentRotation = close ? closeCameraRotation : initialRotation;
}

engine::Vec2 PlayerCamera::StickInput() {
    if (!joystick) joystick = engine::FindAny<Joystick>();
    return joystick ? joystick->Direction() : engine::Vec2(0);
}

void PlayerCamera::AfterFrame() {
    if (!target || !needUpdatePosition) return;
    engine::Transform& transform = GetTransform();
    const float dt = engine::Time::Delta();

    const float k = engine::Clamp01(dt * additionalSmooth);
    const engine::Vec3 goal = closeCameraNow ? closeCameraOffset : engine::Vec3(0);
    currentAdditionalOffset += (goal - currentAdditionalOffset) * k;
    engine::Vec3 desired = target->Position() + offset + currentAdditionalOffset;
    desired.z = std::clamp(desired.z, -kFarZ, kFarZ);
    transform.SetPosition(engine::SmoothDamp(transform.Position(), desired, velocity, smoothTime, dt));

    engine::Vec3 aimed = currentRotation;
    const engine::Vec2 input = StickInput();
    if (glm::length(input) > kLeanThreshold) {
        aimed.x -= std::clamp(kLeanDegrees * input.y, -kLeanDegrees, kLeanDegrees);
        aimed.y += std::clamp(kLeanDegrees * input.x, -kLeanDegrees, kLeanDegrees);
    }
    transform.SetRotation(engine::Slerp(transform.Rotation(), engine::Euler(aimed), engine::Clamp01(kTurnRate * dt)));
}

void PlayerCamera::FastUpdatePosition() {
    if (closeCameraNow) currentAdditionalOffset = closeCameraOffset;
    if (target) GetTransform().SetPosition(target->Position() + offset + currentAdditionalOffset);
    needUpdatePosition = true;
}

} // namespace game

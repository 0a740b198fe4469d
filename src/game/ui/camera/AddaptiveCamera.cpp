#include "game/ui/camera/AddaptiveCamera.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/player/movement/PlayerController.h"

namespace game {

ENGINE_REGISTER(AddaptiveCamera);

void AddaptiveCamera::Describe(engine::Type<AddaptiveCamera>& type) {
    type.Field("secondTarget", &AddaptiveCamera::secondTarget);
    type.Field("smoothTime", &AddaptiveCamera::smoothTime);
    type.Action("FastUpdatePosition", &AddaptiveCamera::FastUpdatePosition);
}

void AddaptiveCamera::WhenStarted() {
    GetObject().SetParent(nullptr);
    if (PlayerController* hero = engine::FindAny<PlayerController>()) target = &hero->GetTransform();
    if (target) offset = GetTransform().Position() - target->Position();
    needUpdatePosition = true;
}

void AddaptiveCamera::FastUpdatePosition() {
    if (!target) return;
    GetTransform().SetPosition(target->Position() + offset);
    velocity = engine::Vec3(0);
}

void AddaptiveCamera::FastUpdatePositionWithFade() {
    needUpdatePosition = false;
    FastUpdatePosition();
    needUpdatePosition = true;
}

void AddaptiveCamera::AfterFrame() {
    if (!target || !needUpdatePosition) return;
    engine::Vec3 aim = target->Position() + offset;
    if (secondTarget) {
        // Seen from the aim rather than from where the camera is now, so the widening does not lag a frame.
        const engine::Vec3 shifted = secondTarget->Position() + (GetTransform().Position() - aim);
        if (!IsVisible(shifted)) aim = (target->Position() + secondTarget->Position()) * 0.5f + offset;
    }
    GetTransform().SetPosition(
        engine::SmoothDamp(GetTransform().Position(), aim, velocity, smoothTime, engine::Time::Delta()));
}

bool AddaptiveCamera::IsVisible(engine::Vec3 world) {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) return false;
    const engine::Vec3 v = main->WorldToViewportPoint(world);
    return v.z > 0 && v.x >= -kViewportSlack && v.x <= 1 + kViewportSlack && v.y >= 0 && v.y <= 1;
}

float AddaptiveCamera::GetDistance(engine::Vec3 world) {
    const engine::Camera* main = engine::Camera::Main();
    if (!main) return 0;
    const engine::Vec3 v = main->WorldToViewportPoint(world);
    const engine::IVec2 size = main->PixelSize();
    const float edge = std::min({v.x, 1 - v.x, v.y, 1 - v.y});
    return edge * static_cast<float>(std::max(size.x, size.y));
}

} // namespace game

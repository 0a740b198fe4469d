/*
 * Places the camera afresh after each frame from the player's position, or from the midpoint of
 * player and target, plus an offset worked out once at start. It then tests where they fall on the
 * main camera's view and shifts or raises the spot. Nothing is carried from one frame's position
 * into the next except through that view test.
 */
#include "game/ui/camera/CameraFollow.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(CameraFollow);

namespace {

// The z test comes first in meaning: a point behind the camera can still project to x and y within
// 0..1.
bool InViewport(engine::Vec3 v) { return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }

/// How far past the framing margin a viewport coordinate lies; 0 inside it.
float PastEdge(float v) {
    // Signed, so the caller can add it directly: 0.04 gives -0.06, 0.5 gives 0 and 1.3 gives 0.4.
    if (v < CameraFollow::kEdge) return v - CameraFollow::kEdge;
    if (v > 1 - CameraFollow::kEdge) return v - (1 - CameraFollow::kEdge);
    return 0;
}

} // namespace

void CameraFollow::Describe(engine::Type<CameraFollow>& type) {
    type.Field("player", &CameraFollow::player).Required();
    type.Field("target", &CameraFollow::target);
    type.Field("cameraHeight", &CameraFollow::cameraHeight);
    type.Field("cameraDistance", &CameraFollow::cameraDistance);
}

void CameraFollow::WhenStarted() {
    // Back from the hero and tilted up by the view's pitch; only the ground-plane part is used.
    const float pitch = glm::radians(kPitchDegrees);
    // At 60 degrees and a distance of 10 this is about (0, 8.66, -5). A later change of
    // cameraDistance leaves it as it is, though the corrections in AfterFrame use the new value at
    // once.
    cameraOffset = engine::Vec3(0, std::sin(pitch), -std::cos(pitch)) * cameraDistance;
}

void CameraFollow::AfterFrame() {
    if (!player) return;
    const engine::Vec3 base = target ? (player->Position() + target->Position()) * 0.5f : player->Position();
    engine::Vec3 position{base.x + cameraOffset.x, cameraHeight, base.z + cameraOffset.z};

    if (const engine::Camera* main = engine::Camera::Main()) {
        const engine::Transform& followed = target ? *target : *player;
        // Measured with the main camera as it stands before SetPosition below. A target at
        // viewport x 1.3 moves the spot 0.4 * 10 = 4 metres along x; viewport y acts on z, since
        // the view looks down on the ground.
        if (target && !InViewport(main->WorldToViewportPoint(followed.Position()))) {
            const engine::Vec3 v = main->WorldToViewportPoint(target->Position());
            position.x += PastEdge(v.x) * cameraDistance;
            position.z += PastEdge(v.y) * cameraDistance;
        } else if (!InViewport(main->WorldToViewportPoint(player->Position()))) {
            position.y = cameraHeight + cameraDistance;
        }
    }
    GetTransform().SetPosition(position);
}

} // namespace game

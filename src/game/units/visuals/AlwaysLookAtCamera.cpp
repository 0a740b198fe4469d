#include "game/units/visuals/AlwaysLookAtCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace game {

ENGINE_REGISTER(AlwaysLookAtCamera);

void AlwaysLookAtCamera::Describe(engine::Type<AlwaysLookAtCamera>& type) { (void)type; }

void AlwaysLookAtCamera::WhenStarted() { camera = engine::Camera::Main(); }

// Looking along the camera's own forward, not at the camera: panels at the screen's edge stay flat to it.
void AlwaysLookAtCamera::AfterFrame() {
    if (!camera) camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& view = camera->GetTransform();
    engine::Transform& own = GetTransform();
    own.LookAt(own.Position() + view.Forward(), view.Up());
}

} // namespace game

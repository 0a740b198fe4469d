/*
 * Holds references to its own object's canvas and to the main camera for others to read; the
 * camera is looked up on creation and again each frame while the reference is empty.
 */
#include "game/ui/widgets/FindCameraForCanvas.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace game {

ENGINE_REGISTER(FindCameraForCanvas);

void FindCameraForCanvas::Describe(engine::Type<FindCameraForCanvas>& type) { (void)type; }

void FindCameraForCanvas::WhenCreated() {
    if (engine::Canvas* own = Get<engine::Canvas>()) canvas = *own;
    worldCamera = engine::Camera::Main();
}

void FindCameraForCanvas::EveryFrame() {
    if (!worldCamera) worldCamera = engine::Camera::Main();
}

} // namespace game

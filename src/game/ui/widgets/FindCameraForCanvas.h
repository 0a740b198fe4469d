// Gives a canvas in the world the camera it is seen through, and finds it again after a change of scene.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
template <class T>
class Type;
} // namespace engine

namespace game {

/// On a world canvas. The camera is the main camera when it is created, and the main one again whenever the one
/// it had is gone.
class FindCameraForCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<FindCameraForCanvas>& type);

    /// Null while no camera draws to the screen.
    engine::Camera* WorldCamera() const { return worldCamera.Get(); }
    engine::Canvas* GetCanvas() const { return canvas.Get(); }

protected:
    void WhenCreated() override;
    void EveryFrame() override;

private:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> worldCamera;
};

} // namespace game

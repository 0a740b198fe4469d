// Keeps a world-space panel parallel to the screen, so its face reads straight on from any camera angle.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
} // namespace engine

namespace game {

/// Turns its object after movement each frame to face the way the main camera faces; does nothing while there
/// is no camera. The camera is taken when the component starts, and again whenever that one is gone.
class AlwaysLookAtCamera final : public engine::Component {
public:
    static void Describe(engine::Type<AlwaysLookAtCamera>& type);

private:
    void WhenStarted() override;
    void AfterFrame() override;

    engine::Ref<engine::Camera> camera;
};

} // namespace game

// The camera that shows a cut-scene while the hero's camera rests.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
template <class T>
class Type;
} // namespace engine

namespace game {

class PlayerCamera;

/// On the cut-scene camera's object. With `cantWork` every operation does nothing, so cut-scenes play through the
/// hero's camera. Every move first stops the moves running, so a turn right after a move ends that move.
class CutSceneCamera final : public engine::Component {
public:
    static void Describe(engine::Type<CutSceneCamera>& type);

    static constexpr float kDefaultDuration = 1.0f;

    engine::Ref<engine::Camera> cutSceneCamera;
    bool cantWork = false;

    /// Takes the scene's main camera: the one the hero's follow drives.
    void Init();
    void StopPlayerCamera();
    void ResetPlayerCamera();
    /// Remembers the position as the default and puts the camera there at once.
    void SetCamera(engine::Vec3 position);
    void MoveCamera(engine::Vec3 position, float duration = kDefaultDuration);
    void RotateCamera(engine::Vec3 degrees, float duration = kDefaultDuration);
    void MoveRotateCamera(engine::Vec3 position, engine::Vec3 degrees, float duration = kDefaultDuration);
    void BackToCutSceneDefaultPos();
    engine::Vec3 DefaultPosition() const { return cutSceneDefaultPos; }
    bool IsWorking() const;

private:
    void WhenCreated() override;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<PlayerCamera> playerCamera;
    engine::Vec3 cutSceneDefaultPos{0};
    bool isWorking = false;
};

} // namespace game

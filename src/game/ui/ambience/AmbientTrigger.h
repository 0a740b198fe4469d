// A zone that switches the area's ambience when something enters it.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/ambience/AmbientManager.h"

namespace game {

/// Needs a trigger collider on its object; its physics layer decides what can enter. Does nothing in a scene
/// without an AmbientManager.
class AmbientTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<AmbientTrigger>& type);

    /// Switches to this zone's ambience; also a content action for scene events.
    void SetAmbient();

    AmbientType ambientType = AmbientType::None;
    bool smooth = true;

protected:
    void WhenTriggerEntered(engine::Collider& other) override;
};

} // namespace game

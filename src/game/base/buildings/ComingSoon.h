// A placeholder in the world for a feature still to come: walking into it tells the player so.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

/// Needs a trigger collider on its object; only the hero, the object named "Player", sets it off.
class ComingSoon final : public engine::Component {
public:
    static void Describe(engine::Type<ComingSoon>& type);

    void HideWindow();

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
};

} // namespace game

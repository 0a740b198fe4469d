// A weapon lying in the world: the hero walks over it, takes it and wears it at once.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

/// On a trigger. Once the weapon is owned the pickup stays gone, also after a restart: the inventory is the record.
class WeaponPickup final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponPickup>& type);

    /// Definition id of the weapon.
    int itemId = 0;

private:
    void WhenStarted() override;
    void WhenTriggerEntered(engine::Collider& other) override;
};

} // namespace game

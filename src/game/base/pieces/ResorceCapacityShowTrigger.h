// Brings up the capacity bars of the resource nodes near whatever carries it (the hero).
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

/// Looks once a second for colliders on the "Resource" layer within RADIUS.
class ResorceCapacityShowTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<ResorceCapacityShowTrigger>& type);

    static constexpr float RADIUS = 4;
    static constexpr float kCheckSeconds = 1;

private:
    void WhenStarted() override;
    engine::Routine Check();

    std::vector<engine::Ref<engine::Collider>> resourcesInRadius;
};

} // namespace game

// A barricade: a wall whose health is its stock; enemies attack it, and those that press against it are pushed off.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "game/units/defence/DefensiveBuildingMechanicBase.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Health;
class TriggerHolder;

/// Its health is offered to enemies as a target only while it works; its death spends the whole stock.
class BarricadeDefensiveBuilding final : public DefensiveBuildingMechanicBase {
public:
    static void Describe(engine::Type<BarricadeDefensiveBuilding>& type);

    /// Metres a second an enemy in the push zone is moved away.
    static constexpr float PUSH_SPEED = 5;
    static constexpr float SHAKE_TIME = 0.5f;
    static constexpr float SHAKE_SCALE = 0.06f;

    engine::Ref<game::Health> health;
    /// The push zone; found on the object or below when not set.
    engine::Ref<game::TriggerHolder> triggerHolder;
    /// The model that shakes when hit.
    engine::Ref<engine::Transform> view;

    void OnFirstBuild() override;
    void OnStartWork() override;
    void OnStopWork() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void OnTriggerStay(engine::Collider& other);
    void OnHealthChange(float change, engine::Object& self, engine::Object* source);
    void OnDeath(Health& dead);
    void Withdraw();

    std::vector<engine::Ref<engine::Transform>> pushTransforms;
};

} // namespace game

// The flash and the little punch that say "that hit landed".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class MeshRenderer;
class Object;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class Health;

/// Beside a Health (its own object's when not set): every wound swaps the renderers to `highLightMaterial`
/// for a period and back, `highLightDuration` long, on game time. Death puts the materials back at once.
class HitHighLight final : public engine::Component {
public:
    static void Describe(engine::Type<HitHighLight>& type);

    bool needPunch = true;
    /// Seconds; 0 still flashes once.
    float highLightDuration = 0;
    /// Seconds the flash stays on, and then off.
    float highLightPeriod = 0.1f;
    std::string highLightMaterial;
    /// What the punch scales, from and back to its size at creation; no punch without it.
    engine::Ref<engine::Transform> view;
    engine::Vec3 testPunch{0.1f, 0.1f, 0.1f};
    /// Seconds.
    float testTIme = 0.2f;
    int testVibrato = 10;
    engine::Ref<Health> health;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;

    /// True between the first swap of a flash and its last restore.
    bool Flashing() const { return flashing; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnChange(float amount, engine::Object& owner, engine::Object* source);
    void OnDeath(Health& dead);
    engine::Routine Flash();
    void Restore();

    // Remembered at creation, so that a flash cut short by death cannot leave its own material behind.
    std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::string>> defaultMaterialInRenderer;
    engine::Vec3 restScale{1};
    engine::RoutineId flash;
    bool flashing = false;
};

} // namespace game

// How a unit falls: it hops back from whoever killed it, takes on the death look, sinks and is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class MeshRenderer;
class Object;
} // namespace engine

namespace game {

class Health;

/// Content wires the health's death event to StartAnimation and every respawn or spawn to OnRespawn;
/// without the latter a reused unit stays invisible.
class UnitDeathAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<UnitDeathAnimation>& type);

    /// Seconds a death presentation may take; pools wait this long before reusing the unit.
    static constexpr float UNIT_DEATH_ANIMATION_TIME = 4.0f;
    static constexpr std::string_view PARTICLE_PREFAB = "781708957184";
    /// Metres the body is thrown back from its killer.
    static constexpr float THROW_DISTANCE = 3.0f;
    /// Metres it lands below where it stood.
    static constexpr float THROW_DROP = 0.75f;
    static constexpr float SINK_DELAY = 2.0f;
    static constexpr float SINK_DEPTH = 1.0f;
    static constexpr float SINK_TIME = 1.0f;

    static constexpr std::string_view DEATH_SOUND = "Poof2";

    void StartAnimation();
    /// Throws the body off the hero with a push and a spin, for scenes that want a tumbling fall instead.
    void RigidBodyAnimation();
    /// Undoes the whole presentation, also halfway through it.
    void OnRespawn();
    bool IsHopping() const { return isWork; }

    bool needParticle = false;
    bool needDeathAnimation = true;
    engine::Ref<engine::Object> viewGO;
    /// The death look's material name; empty keeps each renderer's own.
    std::string material;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    /// The renderer whose rim marks the unit; it goes dark with the death and comes back with the respawn.
    engine::Ref<engine::MeshRenderer> outline;
    float jumpHeight = 0.75f;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EveryFrame() override;

    void OnHealthChange(float change, engine::Object& own, engine::Object* source);
    void PlayBody();
    void SpawnPuff();
    engine::Routine SinkAndHide();

    engine::Ref<game::Health> health;
    engine::Ref<engine::Object> lastDamageSource;
    std::vector<std::string> defaultMaterialInRenderer;
    engine::Vec3 initialPosition{0};
    engine::Vec3 targetPosition{0};
    float jumpDuration = 0.75f;
    float jumpTimer = 0;
    float outlineWidth = 0;
    bool isWork = false;
};

} // namespace game

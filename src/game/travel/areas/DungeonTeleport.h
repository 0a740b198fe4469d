// The gate at one end of an area: a unit standing in it, facing it, comes out at the gate's counterpart.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Object;
} // namespace engine

namespace game {

class CanEnterDungeonsObject;
class DungeonArea;

/// Inert until Initialization pairs it: it lists nobody and moves nobody.
class DungeonTeleport final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonTeleport>& type);
    /// Seconds between looks at the units in the gate.
    static constexpr float kCheckPeriod = 0.5f;
    /// The least dot of a unit's forward with the way to the gate: about 69.5 degrees either side.
    static constexpr float kFacing = 0.35f;

    /// `area` is where units arrive when they pass this gate; `other` is where they come out.
    void Initialization(DungeonArea* area, DungeonTeleport* other);
    /// The box collider's centre in the world, without the object's scale; where arrivals stand.
    engine::Vec3 GetPortPosition() const;
    void Teleport(CanEnterDungeonsObject& unit);
    /// The check, once; the routine runs it every half second.
    void CheckUnits();

    bool IsInitialized() const { return initialized; }
    const std::vector<engine::Ref<CanEnterDungeonsObject>>& Units() const { return units; }
    /// The gate's contacts, also for a unit put there without physics.
    void Enter(engine::Object& other);
    void Exit(engine::Object& other);

private:
    void WhenEnabled() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    engine::Routine Check();

    engine::Ref<DungeonArea> dungeon;
    engine::Ref<DungeonTeleport> otherSide;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::Object> view;
    std::vector<engine::Ref<CanEnterDungeonsObject>> units;
    bool initialized = false;
};

} // namespace game

/*
 * Moves units standing in a gate's trigger to the paired gate. Trigger contacts only maintain a
 * list, and a routine polls it, so a unit that turns toward the gate or gains permission after
 * entering is still taken. Initialization has to pair the gate first; before that no unit is
 * listed.
 */
#include "game/travel/areas/DungeonTeleport.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/travel/areas/CanEnterDungeonsObject.h"
#include "game/travel/areas/DungeonArea.h"

namespace game {

ENGINE_REGISTER(DungeonTeleport);

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = -0.07f;
constexpr float kSamePlace = 0.00001f;

} // namespace

void DungeonTeleport::Describe(engine::Type<DungeonTeleport>&) {}

void DungeonTeleport::Initialization(DungeonArea* area, DungeonTeleport* other) {
    initialized = true;
    view = engine::Ref<engine::Object>(GetObject().Child(0));
    collider = engine::Ref<engine::BoxCollider>(Get<engine::BoxCollider>());
    dungeon = engine::Ref<DungeonArea>(area);
    if (collider) collider->SetEnabled(true);
    otherSide = engine::Ref<DungeonTeleport>(other);
    units.clear();
    // Stopping first keeps a single Check loop alive when the gate is paired again; WhenEnabled
    // does the same.
    StopAllRoutines();
    StartRoutine(Check());
}

void DungeonTeleport::WhenEnabled() {
    if (!initialized) return;
    StopAllRoutines();
    StartRoutine(Check());
}

void DungeonTeleport::WhenTriggerEntered(engine::Collider& other) { Enter(other.GetObject()); }
void DungeonTeleport::WhenTriggerExited(engine::Collider& other) { Exit(other.GetObject()); }

void DungeonTeleport::Enter(engine::Object& other) {
    if (!initialized) return;
    CanEnterDungeonsObject* unit = other.Get<CanEnterDungeonsObject>();
    if (!unit) return;
    // Repeated entries keep one listing, so a single Exit removes the unit however many entries
    // came before.
    if (std::ranges::any_of(units, [unit](const auto& listed) { return listed.Get() == unit; })) return;
    units.emplace_back(unit);
}

void DungeonTeleport::Exit(engine::Object& other) {
    CanEnterDungeonsObject* unit = other.Get<CanEnterDungeonsObject>();
    // An object without the component gives null here, which matches only empty references, so its
    // exit merely prunes the list.
    std::erase_if(units, [unit](const auto& listed) { return !listed || listed.Get() == unit; });
}

engine::Routine DungeonTeleport::Check() {
    for (;;) {
        CheckUnits();
        co_await engine::Seconds(kCheckPeriod);
    }
}

void DungeonTeleport::CheckUnits() {
    if (!initialized || !otherSide) return;
    // A teleport changes the list while it is walked.
    const std::vector<engine::Ref<CanEnterDungeonsObject>> inside = units;
    for (const auto& entry : inside) {
        CanEnterDungeonsObject* unit = entry.Get();
        if (!unit || !unit->CanUseDungeons || unit->BlockTeleportation) continue;
        if (unit->autoTeleportation) {
            const engine::Vec3 way = GetTransform().Position() - unit->GetTransform().Position();
            const float length = glm::length(way);
            // The zero vector avoids a division by zero when the unit stands on the gate's
            // position. Its dot is 0, below kFacing, so such a unit waits. Otherwise 60 degrees
            // off gives 0.5 and passes, while 80 degrees gives about 0.17 and does not.
            const engine::Vec3 direction = length <= kSamePlace ? engine::Vec3(0) : way / length;
            if (glm::dot(unit->GetTransform().Forward(), direction) < kFacing) continue;
        }
        Teleport(*unit);
    }
}

engine::Vec3 DungeonTeleport::GetPortPosition() const {
    const engine::Transform& at = GetTransform();
    const engine::Vec3 centre = collider ? collider->Center() : engine::Vec3(0);
    // The centre is applied along the gate's own axes: (0, 1, 2) means 1 up and 2 ahead of the
    // gate. Without a collider the result is the gate's position.
    return at.Position() + at.Forward() * centre.z + at.Up() * centre.y + at.Right() * centre.x;
}

void DungeonTeleport::Teleport(CanEnterDungeonsObject& unit) {
    if (!otherSide) return;
    if (view) {
        engine::Transform& gate = view->GetTransform();
        // Back to full size before a new shake, so that one cut short does not leave its scale
        // behind.
        gate.SetLocalScale(engine::Vec3(1));
        engine::tween::Kill(gate);
        engine::tween::Shake(gate, engine::tween::Wobble::Scale, kShakeStrength, kShakeSeconds);
    }
    unit.BeforeTeleport();
    // Cleared before the move, so the gate at the other end does not send the unit straight back.
    // OnTeleport restores it for automatic units, for which the facing test then decides.
    unit.CanUseDungeons = false;
    Exit(unit.GetObject());
    engine::Transform& moved = unit.GetTransform();
    moved.SetPosition(otherSide->GetPortPosition());
    moved.SetForward(-GetTransform().Forward());
    // Passes the area this gate leads to; null records the open world.
    unit.OnTeleport(dungeon.Get());
}

} // namespace game

/*
 * Keeps the area a unit is in and the flag that lets gates move it. A gate calls BeforeTeleport,
 * moves the unit and then calls OnTeleport, so the navigation agent is off while the position
 * changes.
 */
#include "game/travel/areas/CanEnterDungeonsObject.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "game/travel/areas/DungeonArea.h"

namespace game {

ENGINE_REGISTER(CanEnterDungeonsObject);

void CanEnterDungeonsObject::Describe(engine::Type<CanEnterDungeonsObject>& type) {
    type.Field("autoTeleportation", &CanEnterDungeonsObject::autoTeleportation);
    type.Field("OnTeleportEvent", &CanEnterDungeonsObject::OnTeleportEvent);
}

void CanEnterDungeonsObject::WhenCreated() {
    CanUseDungeons = autoTeleportation;
    agent = engine::Ref<engine::NavAgent>(Get<engine::NavAgent>());
}

// Recorded, so that a unit sent after another one finds the gate between them.
void CanEnterDungeonsObject::SetDungeon(DungeonArea* area) { currentDungeon = engine::Ref<DungeonArea>(area); }

// With a null area the target is the current one, which compares equal to itself and gives its
// exit. With no current area either, the result is null.
DungeonTeleport* CanEnterDungeonsObject::GetNeedTeleportPosition(DungeonArea* area) const {
    DungeonArea* target = area ? area : currentDungeon.Get();
    return target ? target->GetTeleport(currentDungeon.Get()) : nullptr;
}

void CanEnterDungeonsObject::BeforeTeleport() {
    if (agent) {
        agent->Stop();
        agent->SetEnabled(false);
    }
    OnBeforeTeleport.Raise();
}

void CanEnterDungeonsObject::OnTeleport(DungeonArea* area) {
    // Set before the events, so their listeners already see the new area.
    currentDungeon = engine::Ref<DungeonArea>(area);
    if (agent) agent->SetEnabled(true);
    // The gate cleared this flag before the move; a unit that is not automatic stays barred until
    // something sets it again.
    if (autoTeleportation) CanUseDungeons = true;
    OnUseDungeonTeleport.Raise(area);
    OnTeleportEvent.Raise();
}

} // namespace game

/*
 * Holds an area's two gates and picks one by comparing the caller's current area with this one.
 */
#include "game/travel/areas/DungeonArea.h"

#include "game/travel/areas/DungeonTeleport.h"

namespace game {

ENGINE_REGISTER(DungeonArea);

void DungeonArea::Describe(engine::Type<DungeonArea>& type) {
    type.Field("Type", &DungeonArea::Type);
    type.Field("enterObject", &DungeonArea::enterObject);
    type.Field("exitObject", &DungeonArea::exitObject);
    type.Field("enter", &DungeonArea::enter);
    type.Field("exit", &DungeonArea::exit);
}

DungeonTeleport* DungeonArea::GetTeleport(const DungeonArea* current) const {
    // A null `current`, the open world, never equals this area and so gets the entry gate.
    return current == this ? exit.Get() : enter.Get();
}

} // namespace game

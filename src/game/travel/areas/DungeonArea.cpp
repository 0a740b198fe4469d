#include "game/travel/areas/DungeonArea.h"

namespace game {

ENGINE_REGISTER(DungeonArea);

void DungeonArea::Describe(engine::Type<DungeonArea>& type) {
    type.Field("Type", &DungeonArea::Type);
    type.Field("enterObject", &DungeonArea::enterObject);
    type.Field("exitObject", &DungeonArea::exitObject);
}

} // namespace game

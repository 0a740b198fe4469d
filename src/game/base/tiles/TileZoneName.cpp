#include "game/base/tiles/TileZoneName.h"

namespace game {

ENGINE_REGISTER(TileZoneName);

void TileZoneName::Describe(engine::Type<TileZoneName>& type) { type.Field("ZoneName", &TileZoneName::ZoneName); }

} // namespace game

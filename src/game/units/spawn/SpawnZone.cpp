#include "game/units/spawn/SpawnZone.h"

namespace game {

void SpawnZone::OnDestroyAllSpawns() { OnDestroyAll.Raise(); }

} // namespace game

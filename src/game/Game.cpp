#include "game/Game.h"

namespace game {

void Install() {}

} // namespace game

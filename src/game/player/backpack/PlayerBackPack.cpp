#include "game/player/backpack/PlayerBackPack.h"

#include "engine/scene/Scene.h"

namespace game {

ENGINE_REGISTER(PlayerBackPack);

void PlayerBackPack::Describe(engine::Type<PlayerBackPack>&) {}

// The hero belongs to the main scene and a world load makes a new one, so nothing is cached.
PlayerBackPack* PlayerBackPack::GetPlayerBackPack() { return engine::FindAny<PlayerBackPack>(); }

} // namespace game

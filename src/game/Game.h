// The game's entry: everything the engine needs to know about the game, set up before the first frame.
#pragma once

namespace game {

/// Binds the game's content and start-up hooks to the engine; call once, before the first frame.
void Install();

} // namespace game

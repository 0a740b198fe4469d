// The game's entry: everything the engine needs to know about the game, set up before the first frame.
#pragma once

namespace game {

/// Reads every content file, binds the game's start-up hooks to the engine and asks for the boot scene. False,
/// with the broken file, its line and what was expected said on standard error, when the content cannot be read;
/// the start must then stop with a non-zero exit.
bool Install();

} // namespace game

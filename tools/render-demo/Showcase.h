// A small dusk clearing that shows every kind of drawing: models, shadows, glow, particles, trails, labels.
#pragma once

namespace demo {

/// Fills the active scene; models come from the content folder.
void BuildShowcase();
/// Adds `count` zombies in rows behind the others, for measuring a heavy frame.
void AddCrowd(int count);

} // namespace demo

// Volumes that the designers set for single clips, above whatever the callers ask.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "game/core/data/EntityData.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// One per game, beside the definitions; a clip with an entry plays at that volume (times the sound setting).
struct SoundData final : IEManagerData {
    /// Clip name to volume 0..1.
    engine::OrderedMap<std::string, float> Volumes;

    static void Describe(engine::Type<SoundData>& type);
};

} // namespace game

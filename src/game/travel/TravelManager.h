// World travel: which worlds there are and the end of a journey.
#pragma once

#include <string_view>

#include "engine/base/Event.h"

namespace game {

class TravelManager {
public:
    /// Raised plainly when a journey has ended and the new world plays.
    static inline engine::Event<> OnTravelEnd;

    /// The current world's place in the list of worlds (Level0, Level1), or -1 when it is not one of them.
    static int GetCurrentSceneId();
    static void TravelEnd();
};

} // namespace game

// The train's short banners ("Start the train", the station's task), shown by the game's banner service.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace game {

/// Static. Texts are shown as written, queued behind any banner already up.
class TrainBanner {
public:
    /// Seconds a train banner stays.
    static constexpr float kSeconds = 4;
    /// Raised plainly with the text and its seconds on screen, after the banner is queued.
    static inline engine::Event<const std::string&, float> OnShow;
    static void Show(const std::string& text, float seconds = kSeconds);
};

} // namespace game

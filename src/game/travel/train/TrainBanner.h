// The train's short banners ("Start the train", the station's task), handed to whoever shows banners.
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace game {

/// Static. The interface's banner service listens; texts are shown as written.
class TrainBanner {
public:
    /// Seconds a train banner stays.
    static constexpr float kSeconds = 4;
    /// Raised plainly with the text and its seconds on screen.
    static inline engine::Event<const std::string&, float> OnShow;
    static void Show(const std::string& text, float seconds = kSeconds) { OnShow.Raise(text, seconds); }
};

} // namespace game

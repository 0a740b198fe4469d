// The ports answer in a later frame, as a real ad network or store would: the caller never hears back inside its
// own call.
#pragma once

#include <functional>

namespace engine {

/// Runs queued answers on the frame after they were queued, in the order queued.
class PortAnswers {
public:
    /// `answer` runs guarded in a later frame; it checks its own callback's owner.
    static void Later(std::function<void()> answer);
};

} // namespace engine

// Lets a scene event post a banner after a delay.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

/// The banner comes even when this object is gone by then: the call keeps its own copy of the message, a key of the
/// language table (a key the table lacks shows as itself).
class GameNotificationCall final : public engine::Component {
public:
    static void Describe(engine::Type<GameNotificationCall>& type);

    static constexpr float kDefaultDuration = 4;

    void CallMessage();
    /// What content otherwise sets.
    void Setup(std::string text, float delaySeconds, float durationSeconds);

private:
    std::string message;
    /// Seconds of game time.
    float delay = 0;
    /// Seconds on screen; 0 or less is 4.
    float duration = 0;
};

} // namespace game

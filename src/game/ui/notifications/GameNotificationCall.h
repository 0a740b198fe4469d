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
/// language table (a key the table lacks shows as itself). A tip bound to a quest comes when that quest becomes the
/// current one, and a call while another quest is current is dropped: the tip belongs to its quest's step.
class GameNotificationCall final : public engine::Component {
public:
    static void Describe(engine::Type<GameNotificationCall>& type);

    static constexpr float kDefaultDuration = 4;

    void CallMessage();
    /// What content otherwise sets.
    void Setup(std::string text, float delaySeconds, float durationSeconds, int forQuest = 0);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnNewQuest(int id);
    void Post() const;

    std::string message;
    /// Seconds of game time.
    float delay = 0;
    /// Seconds on screen; 0 or less is 4.
    float duration = 0;
    /// The quest whose tip this is; 0 for none.
    int questId = 0;
};

} // namespace game

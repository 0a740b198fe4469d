// The clock in the train: the local time of day, ticking while the hero is aboard, behind a clock face showing
// the same hour so that it reads as the time and not as a countdown.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class TrainClock final : public engine::Component {
public:
    static void Describe(engine::Type<TrainClock>& type);

    engine::Ref<engine::WorldText> timerText;

    /// "HH:MM" of the local clock's seconds. The day is cut off in double precision first: a float of today's
    /// Unix seconds moves in steps of 128 s.
    static std::string TimeOfDay(double localSeconds);
    /// The clock-face emoji nearest "HH:MM" (to the half hour), then the time itself.
    static std::string ClockText(double localSeconds);
    void UpdateTime();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEnter();
    void OnExit();
};

} // namespace game

// The clock in the train: the local time of day, ticking while the hero is aboard.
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
    void UpdateTime();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEnter();
    void OnExit();
};

} // namespace game

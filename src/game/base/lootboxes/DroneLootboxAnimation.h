// The drone that comes for a taken lootbox and carries it off to the train.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

/// The drone comes from the template "1201731516544"; its carrying point is child 0 of its child 1.
class DroneLootboxAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<DroneLootboxAnimation>& type);

    static constexpr const char* kDroneKey = "1201731516544";
    /// Seconds the drone hovers with the box, then how long it climbs and to what height (metres).
    static constexpr float kLiftDelay = 3;
    static constexpr float kLiftSeconds = 8;
    static constexpr float kLiftHeight = 15;

    /// `onComplete` runs once the box is out of sight; at once when no drone can be made.
    void PlayAnim(engine::Callback<> onComplete);
    void ResetAnim();

    engine::Ref<engine::Object> dronePlace;
    engine::Ref<engine::Object> fx;
    engine::Ref<engine::Object> lootBox;

private:
    void Finish();

    engine::Ref<engine::Object> drone;
    engine::Callback<> onComplete;
};

} // namespace game

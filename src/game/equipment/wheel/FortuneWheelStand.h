// The fortune wheel's stand at a station: stepping up to it opens the wheel, walking away closes it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;

class FortuneWheelStand final : public engine::Component {
public:
    static void Describe(engine::Type<FortuneWheelStand>& type);

    engine::Ref<ActiveZonePlayerTrigger> playerTrigger;

private:
    void WhenStarted() override;
    void OnEnter();
    void OnExit();
};

} // namespace game

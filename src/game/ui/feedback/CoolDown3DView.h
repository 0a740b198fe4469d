// The countdown floating over an enemy that will come back.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Counts down once a second of game time while enabled; the container shows only while time is left.
class CoolDown3DView final : public engine::Component {
public:
    static void Describe(engine::Type<CoolDown3DView>& type);

    /// Seconds until the return.
    void ShowTimer(float leftTime);

    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::Object> container;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void Tick();
    void Redraw();

    float leftTime = 0;
};

} // namespace game

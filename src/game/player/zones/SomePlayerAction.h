// A ready-made station for level design: stand in its zone for the ring's time, optionally pay, then fire an event.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class WorldText;
}

namespace game {

class PlayerActionWithProgressBarController;

/// A hero short of the price may stand in the zone; the countdown simply never moves.
class SomePlayerAction final : public engine::Component {
public:
    static void Describe(engine::Type<SomePlayerAction>& type);

    /// 0: nothing to pay.
    int resourceId = 0;
    int count = 0;
    bool autoInitialization = false;
    /// The controller on this object when not set.
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    /// Shows the price; shown only when there is one.
    engine::Ref<engine::Object> resourceView;
    engine::Ref<engine::WorldText> resourceCountText;
    /// Wired in content; fired after the payment.
    engine::SceneEvent<> onComplete;

    void Initialization();
    void Show();
    /// Switches the zone off and hides the price; also when destroyed.
    void Hide();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void CanPay(bool& can);
    void PayAndFire();
};

} // namespace game

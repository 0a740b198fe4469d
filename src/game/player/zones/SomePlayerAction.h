// A ready-made station for level design: stand in its zone for the ring's time, optionally pay, then fire an event.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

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
    /// Points the quest marker at the station.
    bool needTargetLocation = false;
    /// With a price, the marker shows only while the stock can pay it.
    bool targetLocationOnlyWhenHasResource = true;
    /// The controller on this object when not set.
    engine::Ref<PlayerActionWithProgressBarController> actionProgressbarController;
    /// Shows the price; shown only when there is one.
    engine::Ref<engine::Object> resourceView;
    engine::Ref<engine::SpriteRenderer> resourceIcon;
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
    void OnUpdateStock();
    void SetMarker(bool shown);

    /// Names this station's marker.
    std::string uniqueId;
    bool markerShown = false;
    bool listensToStock = false;
};

} // namespace game

// A heart that flies up from the bottom of the screen into the health row when the hero is healed.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
template <class T>
class Type;
} // namespace engine

namespace game {

class HealthPanel;

/// Lives on an overlay beside the health row, not in it, because the row lays out every child it has. Flies on
/// game time; the heart goes back to its pool at the end, and `onComplete` runs then.
class HearthBoosterAnim final : public engine::Component {
public:
    static void Describe(engine::Type<HearthBoosterAnim>& type);

    /// Where the heart starts, canvas units below the overlay's centre.
    static constexpr engine::Vec3 kStart{0, -960, 0};
    /// How far above the straight line the curve bows.
    static constexpr engine::Vec3 kBow{0, 700, 0};
    static constexpr float kFlightSeconds = 1;
    static constexpr float kPunch = 0.4f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.75f;

    void PlayAnim(engine::Callback<> onComplete = {});
    /// The flight with nothing after it, as a button to try it.
    void PlayTest() { PlayAnim(); }
    /// The heart in flight, or null.
    engine::Object* Heart() const;

private:
    engine::Vec3 Target() const;
    void Arrive();
    void Land();

    std::string prefab = "Ui/FlyingHeart";
    engine::Ref<HealthPanel> healthPanel;
    engine::Ref<engine::Object> heart;
    engine::Callback<> onCompleteAction;
};

} // namespace game

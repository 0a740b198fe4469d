// The night that falls over the screen while the wizard sleeps aboard: a moon and stars over the dark and his
// snores drifting up, until the next station's morning lifts it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShowableComponent;

/// Lives on the HUD, over its black, authored switched off; it runs on real time, as the black does, so that it
/// keeps moving while the next station loads. The static calls do nothing while the interface has none.
class SleepOverlay final : public engine::Component {
public:
    static void Describe(engine::Type<SleepOverlay>& type);

    static constexpr float kFallSeconds = 0.6f;
    static constexpr float kLiftSeconds = 0.9f;
    /// One snore, from the bottom of its rise to the top, fading in and out on the way.
    static constexpr float kSnoreSeconds = 1.4f;
    static constexpr float kSnoreRise = 150;
    /// How far the moon sways up and down, interface units, and how long one sway takes.
    static constexpr float kMoonSway = 14;
    static constexpr float kMoonSwaySeconds = 2.2f;

    static void Fall();
    static void Lift();
    static bool IsDown();
    /// Down, or still lifting.
    static bool IsOnScreen();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::RectTransform> snore;
    engine::Ref<engine::CanvasGroup> snoreGroup;
    engine::Ref<engine::RectTransform> moon;

protected:
    void WhenCreated() override;

private:
    static SleepOverlay* Instance();
    void StartNight();
    void StopNight();

    engine::Vec2 snoreFrom{0};
    engine::Vec2 moonFrom{0};
    bool down = false;
};

} // namespace game

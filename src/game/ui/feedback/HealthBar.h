// The bar over a unit that shows its health while it is being fought, and hides when the fight moves on.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class WorldText;
template <class T>
class Type;
} // namespace engine

namespace game {

class Health;

/// A child of the unit: it follows the unit by being under it, and reads the Health found above it. The fill is a
/// child whose local x runs -1..0 and whose y scale 0..1 with the share of health left.
class HealthBar final : public engine::Component {
public:
    static void Describe(engine::Type<HealthBar>& type);

    /// Seconds without a change before the bar hides itself.
    static constexpr float kShowSeconds = 3.0f;
    /// Changes closer together than this animate once, to the last value.
    static constexpr float kChangeGather = 0.015f;

    /// Full: current and maximum both become `val`.
    void SetMaxValue(float val);
    /// Shows the bar while below the maximum and restarts the auto-hide wait.
    void UpdateValue(float val);
    /// Pops in after `delay` seconds of game time; nothing when already shown.
    void Show(float delay = 0);
    /// Nothing for a bar that ignores hiding, unless the unit died.
    void Hide(float delay = 0, bool onDeath = false);
    bool Hidden() const { return hided; }

    engine::Ref<engine::Object> barParent;
    engine::Ref<engine::Object> fillTransform;
    engine::Ref<engine::WorldText> hpCountText;
    /// Bosses and buildings keep their bar in sight until they fall.
    bool ignoreHide = false;

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void AfterFrame() override;

private:
    void AnimatedChange();
    void OnDeath(Health& health);
    void FaceCamera();

    engine::Ref<Health> health;
    float currentUpdateTime = 0;
    float currentValue = 0;
    float maxValue = 0;
    bool hided = false;
    DelayCallData animatedChangeDelay;
};

} // namespace game

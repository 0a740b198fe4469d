// A life bar drawn by the interface instead of by sprites: for panels and world canvases that scenes set up.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Image;
class Text;
} // namespace engine

namespace game {

class Health;
class ShowableComponent;

/// Driven by whoever holds it, through the same four calls as the sprite bar, or by the health it is given, which
/// it then follows from its start. The fill runs on real time, so it still moves while the game is paused. Every
/// frame it turns to lie flat to the main camera, which only shows on a world canvas.
class HealthBarCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<HealthBarCanvas>& type);

    /// Seconds the fill takes to reach a new value.
    static constexpr float FILL_TIME = 0.2f;

    /// The value and the maximum both become `val`.
    void SetMaxValue(float val);
    void UpdateValue(float val);
    void Show();
    /// `delay` in seconds before the fade; unless the bar always shows, in which case only a death hides it.
    void Hide(float delay, bool onDeath);

    engine::Ref<ShowableComponent> showable;
    /// Its fill amount shows the share of the maximum.
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> countText;
    bool alwaysShow = false;
    /// When set, its maximum, every change and its death drive the bar; a respawn fills it again.
    engine::Ref<Health> health;

    float CurrentValue() const { return currentValue; }
    float MaxValue() const { return maxValue; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void AfterFrame() override;
    void OnHealthInitialised();
    void OnHealthChange(float change, engine::Object& own, engine::Object* source);
    void OnHealthDeath(Health& dead);
    void ChangeFill();
    void ShowText();

    engine::Ref<engine::Camera> camera;
    float currentValue = 0;
    float maxValue = 0;
};

} // namespace game

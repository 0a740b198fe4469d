// The bar over a fighter's head: green for our side, red for theirs, the value in numbers, and gone when idle.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class Health;

/// A child of the fighter. It follows the parent's health by itself: the maximum when it is set up, every change,
/// and death, which hides it until the next change.
class HealthBarColor final : public engine::Component {
public:
    static void Describe(engine::Type<HealthBarColor>& type);

    /// Seconds after the last change that the bar hides itself.
    static constexpr float SHOW_TIME = 3.0f;
    /// Changes within this many game seconds slide the fill once, to the last value.
    static constexpr float FILL_CHANGE_DELAY = 0.015f;
    static constexpr float FILL_SLIDE_TIME = 0.1f;
    static constexpr float HEALTH_BAR_WIDTH = 0.96f;

    static engine::Color PlayerColor() { return engine::Color{168 / 255.0f, 254 / 255.0f, 56 / 255.0f, 1}; }
    static engine::Color EnemyColor() { return engine::Color{229 / 255.0f, 60 / 255.0f, 0, 1}; }

    void SetMaxValue(float val);
    void UpdateValue(float val);
    void Show();
    /// Unless the bar always shows, in which case only a death hides it.
    void Hide(float delay, bool onDeath);
    bool IsShown() const;

    engine::Ref<engine::Object> container;
    engine::Ref<engine::SpriteRenderer> fillImage;
    engine::Ref<engine::WorldText> countText;
    bool alwaysShow = false;

private:
    using Color = engine::Color;

    void WhenStarted() override;
    void WhenDestroyed() override;
    void AfterFrame() override;
    void ChangeFill();
    void ShowText();
    void OnHealthInitialised();
    void OnHealthChange(float change, engine::Object& own, engine::Object* source);
    void OnHealthDeath(game::Health& health);

    engine::Ref<game::Health> health;
    float currentValue = 0;
    float maxValue = 0;
    float currentUpdateTime = SHOW_TIME;
    DelayCallData animatedChangeDelay;
};

} // namespace game

// The combo counter on the HUD while rage lasts: every hundred points of damage dealt count one more.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

class Health;
class ShowableComponent;

/// Counts any damage to others during rage, whoever dealt it; at most one combo a hit.
class ComboPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ComboPanel>& type);

    static constexpr float DamageNeed = 100;
    static constexpr float kFillSeconds = 0.1f;
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kPumpScale = 1.05f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;

    /// The pop-up made at every combo, under this panel.
    std::string itemTemplate;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> comboCountText;

    /// Combos of the current rage; 0 outside rage.
    int ComboCount() const { return comboCount; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnSomeDamaged(Health& health, int id, float change, engine::Object* source);
    void OnRageStart();
    void OnRageStop();
    void SetBar(float value);
    void Pump();

    float damageDone = 0;
    float barDmg = 0;
    int comboCount = 0;
};

/// One "Combo xN" that pops over the counter's bar, fades and is gone.
class ComboPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<ComboPanelItem>& type);

    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 1;

    engine::Ref<engine::Text> comboText;

    /// Destroys its own object once it has faded.
    void Show(int count);
};

} // namespace game

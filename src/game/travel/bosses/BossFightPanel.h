// The boss's portrait, name and life across the top of the HUD while a boss fight is on.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One in the HUD. It takes the resource counters' place while it shows and gives it back when it hides.
class BossFightPanel final : public engine::Component {
public:
    static void Describe(engine::Type<BossFightPanel>& type);

    /// Active exactly while a fight is shown.
    engine::Ref<engine::Object> container;
    engine::Ref<engine::Image> bossIconImage;
    engine::Ref<engine::Text> bossNameText;
    engine::Ref<engine::Text> healthText;
    /// Its fill amount is the boss's share of his maximum.
    engine::Ref<engine::Image> fillHealthImage;

    void SetBossIcon(std::string sprite);
    void SetBossName(std::string name);
    /// "125/300", both rounded half to even; an empty bar for a maximum of 0.
    void UpdateHealthView(float currentHealth, float maxHealth);
    void Show();
    void Hide();

    /// The text the health shows for these values.
    static std::string HealthText(float currentHealth, float maxHealth);
};

} // namespace game

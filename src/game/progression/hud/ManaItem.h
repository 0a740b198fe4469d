// The hero's mana on the combat HUD: a count, a fill bar, and a flash when a spell is tapped without enough.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
class Image;
class Text;
class CanvasGroup;
} // namespace engine

namespace game {

class Health;
class Mana;
class ShowableComponent;

/// Driven by the spells panel, which initialises and shows it once the world is up.
class ManaItem final : public engine::Component {
public:
    static void Describe(engine::Type<ManaItem>& type);

    static constexpr float kFillSeconds = 0.1f;
    static constexpr float kFlashInSeconds = 0.3f;
    static constexpr float kFlashHoldSeconds = 0.1f;
    static constexpr float kFlashOutSeconds = 0.15f;

    /// Follows `mana` from now on, dropping any earlier one, and refreshes at once.
    void Init(Mana& mana, Health* health);
    /// The count rounds up, so a sliver of mana never reads as none.
    void OnUpdateMana(float changeCount);
    void PlayNotEnoughManaAnim();
    void Show();
    void Hide();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> countManaFillImage;
    engine::Ref<engine::CanvasGroup> enoughManaImage;

protected:
    void WhenDestroyed() override;

private:
    engine::Ref<Mana> personageMana;
    engine::Ref<Health> personageHealth;
};

} // namespace game

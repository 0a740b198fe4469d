// What a spell craft looks like inside the craft window: a bar per placed rune that fills in the rune's colour,
// pulsing slots and backdrop, a bobbing orb, then the crafted spell's icon and the panel that presents it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
class Tween;
} // namespace engine

namespace game {

class ShowableComponent;

/// One bar: a mask that widens to reveal a striped picture sliding along while the craft runs; it widens over
/// barDuration after delay, or at once for a craft already running.
class AnimMagicBar final : public engine::Component {
public:
    static void Describe(engine::Type<AnimMagicBar>& type);

    void UpdateBarImage(const std::string& sprite);
    void FillBar(bool needDuration);
    void ResetBar();
    void StartWork() { isWork = true; }
    void StopWork() { isWork = false; }
    float BarWidth() const { return barWidth; }

    engine::Ref<engine::RectTransform> barMaskRectTransform;
    engine::Ref<engine::Image> barRawImage;
    /// Picture widths per second of game time.
    float speed = 0.2f;
    float delay = 0;
    float barDuration = 1;
    bool isWork = false;

protected:
    void WhenCreated() override;
    void EveryFrame() override;

private:
    void TweenWidth(float width, float seconds, float after);

    /// The mask's full width: the picture's own.
    float barWidth = 0;
};

/// The bars of one rune place.
class PlayerSpellCraftAnimItem final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftAnimItem>& type);

    void Init(int slotId);
    void PlayBar(const std::string& sprite, bool fromStart);
    void ResetBar();

private:
    std::vector<engine::Ref<AnimMagicBar>> animBars;
    int currSlotId = 0;
};

/// The crafted spell's icon; a tap asks for its description.
class PlayerSpellCraftFinalSpell final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftFinalSpell>& type);

    void Init(engine::Callback<int> onClick);
    void UpdateItem(int spellId);
    void Show();
    void Hide();

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;

private:
    void OnClick();
    engine::Callback<int> onSpellItemButtonClickAction;
    int currSpellId = 0;
    bool wired = false;
};

/// The panel after a craft: the spell, and a choice between the spell window and crafting on.
class PlayerSpellCraftComplete final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftComplete>& type);

    static constexpr float kTurnSeconds = 4;

    void Init(engine::Callback<> onContinue);
    void UpdateContent(int spellId);
    void Show();
    void Hide();
    void PlayAnim();
    void StopAnim();
    void OnSelectButtonClick();
    void OnContinueButtonClick();
    bool IsShown() const;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> spellImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::CanvasGroup> animImage;

private:
    engine::Callback<> onContinueButtonClickAction;
    int currSpellId = 0;
    bool wired = false;
};

/// The whole animation, owned by the craft window.
class PlayerSpellCraftAnim final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerSpellCraftAnim>& type);

    /// Game-time seconds between the spell's icon and the completion panel.
    static constexpr float kFinishSeconds = 1;

    void Init(engine::Callback<> onAnimFinishEnd);
    void PlayProgressAnim(const std::vector<int>& runeIds, int slotCount, bool fromStart);
    void PlayFinishAnim(int spellId);
    /// Puts the bars and the orb back at rest; the crafted spell's icon too, unless it is to stay on the orb.
    void Cleanup(bool keepSpell = false);
    /// The bar texture of a rune, the default one for a rune without its own.
    std::string RuneSprite(int runeId) const;

    std::vector<engine::Ref<PlayerSpellCraftAnimItem>> animItems;
    std::vector<engine::Ref<engine::CanvasGroup>> slotsFrontImage;
    engine::Ref<engine::CanvasGroup> fadeImage;
    engine::Ref<engine::RectTransform> levitationItemTransform;
    engine::Ref<engine::CanvasGroup> spellCanvasGroup;
    engine::Ref<PlayerSpellCraftFinalSpell> finalSpell;
    /// The bar behind the rune bars, put straight and at its size again by the clean-up.
    engine::Ref<engine::Transform> bakBarTransform;
    std::string defaultSprite;
    std::string fireSprite;
    std::string frostSprite;
    std::string lifeSprite;
    std::string lightingSprite;
    std::string buffSprite;
    std::string windSprite;
    std::string darkSprite;

private:
    void Bob();
    void OnFinishEnd();

    engine::OrderedMap<int, std::string> runeSprites;
    engine::Vec2 startPos{0};
    engine::Callback<> onAnimFinishEndAction;
    DelayCallData animEndDelay;
    bool initialized = false;
};

} // namespace game

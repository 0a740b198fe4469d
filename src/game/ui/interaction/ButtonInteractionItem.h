// One button of the interaction strip: paid with a resource, by a rewarded ad, or free; acting on a tap, on a
// completed hold, or both.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonHold;
class ButtonPunch;

/// Filled by the panel. Taps and holds come from the ButtonHold on the same object; the data's callbacks keep
/// their own owners, so a destroyed world object's button does nothing.
class ButtonInteractionItem final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonInteractionItem>& type);

    /// Glow pulses before it stops by itself: 0.3 s each way.
    static constexpr float kGlowSeconds = 0.3f;
    static constexpr int kGlowLoops = 20;
    static constexpr float kHoldFadeSeconds = 0.1f;
    /// Matches the ButtonHold's hold time, so the fill is full when the hold fires.
    static constexpr float kHoldFillSeconds = 2;
    static constexpr float kNotReadySeconds = 4;
    static constexpr const char* kNotReadyText = "RewardedAd is not ready";

    engine::Color NotActiveItemBackColor = engine::Color::FromHex(0xADADAD);
    engine::Color NotActiveItemBorderColor = engine::Color::FromHex(0x636363);

    void UpdateItem(const ButtonInteractionData& data);
    /// Drops the press listeners and the data; the button then does nothing until filled again.
    void ResetItem();
    /// The colours of a kind of button.
    static ButtonInteractionTypeColor ColorsOf(ButtonInteractionType type);

    ButtonInteractionType ButtonType() const { return buttonType; }
    bool IsGlowing() const;
    float HoldFill() const;
    /// Whether the resource look is the short one.
    bool LooksShort() const { return looksShort; }

private:
    void OnButtonClick();
    void OnRewardedAdClick();
    void OnRewardedAdComplete(bool watched);
    void OnButtonHold();
    void StartHold();
    void StopHold();
    void UpdateResourceLook();
    void StartGlow();
    void StopGlow();
    void SetColors(const engine::Color& back, const engine::Color& border);

    engine::Ref<ButtonPunch> buttonPunch;
    engine::Ref<ButtonHold> buttonHold;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> itemBackImage;
    engine::Ref<engine::Image> itemBorderImage;
    engine::Ref<engine::Text> needText;
    engine::Ref<engine::Image> needImage;
    engine::Ref<engine::Object> ad;
    engine::Ref<engine::Object> resource;
    engine::Ref<engine::Object> free;
    engine::Ref<engine::Text> additionalText;
    engine::Ref<engine::CanvasGroup> holdCG;
    engine::Ref<engine::Image> holdImage;
    engine::Ref<engine::Image> resourceBackImage;
    std::string activeResourceBackSprite;
    std::string nonActiveButtonSprite;
    engine::Ref<engine::CanvasGroup> glowImage;

    engine::Callback<> onButtonClickAction;
    engine::Callback<> onButtonHoldAction;
    Cost resCost;
    ButtonInteractionType buttonType = ButtonInteractionType::Free;
    bool needGlow = false;
    bool looksShort = false;
    std::string adPlacementName;
};

} // namespace game

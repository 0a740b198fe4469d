// One action a world object offers the hero at its place: what it costs, how it is paid and what a tap or a
// hold does.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "game/base/costs/Cost.h"

namespace game {

/// How a button is paid for.
ENGINE_ENUM(ButtonInteractionType, int, Resource = 0, Ad = 1, Free = 2);

/// A plain description; the panel copies what it needs, so a caller may rebuild its list at any time.
struct ButtonInteractionData {
    ButtonInteractionType Type = ButtonInteractionType::Free;
    engine::Callback<> OnButtonClick;
    /// Empty for a button that acts on a tap alone.
    engine::Callback<> OnButtonHold;
    /// Read only by Resource buttons.
    Cost NeedCost;
    int GetId = 0;
    /// The icon's sprite name.
    std::string Sprite;
    /// Shown on Free buttons.
    std::string AdditionalText;
    /// Whether the button is visible; callers recompute it when the stock or their state changes.
    bool CanShow = true;
    /// Pulses until the first tap.
    bool NeedGlow = false;
    /// The rewarded-ad placement of an Ad button.
    std::string PlacementName;

    ButtonInteractionData() = default;
    ButtonInteractionData(ButtonInteractionType type, engine::Callback<> onButtonClick, engine::Callback<> onButtonHold,
                          Cost cost, std::string sprite, bool canShow, bool needGlow)
        : Type(type), OnButtonClick(std::move(onButtonClick)), OnButtonHold(std::move(onButtonHold)), NeedCost(cost),
          Sprite(std::move(sprite)), CanShow(canShow), NeedGlow(needGlow) {}
    ButtonInteractionData(ButtonInteractionType type, engine::Callback<> onButtonClick, std::string sprite,
                          std::string additionalText, bool canShow)
        : Type(type), OnButtonClick(std::move(onButtonClick)), Sprite(std::move(sprite)),
          AdditionalText(std::move(additionalText)), CanShow(canShow) {}
    ButtonInteractionData(ButtonInteractionType type, engine::Callback<> onButtonClick, std::string sprite,
                          bool canShow)
        : Type(type), OnButtonClick(std::move(onButtonClick)), Sprite(std::move(sprite)), CanShow(canShow) {}
};

/// The two colours a kind of button is drawn in.
struct ButtonInteractionTypeColor {
    engine::Color ItemBackColor;
    engine::Color ItemBorderColor;
};

} // namespace game

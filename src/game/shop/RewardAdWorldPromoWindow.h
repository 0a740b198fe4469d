// The content of the world promo window: one reward or a grid of them, and the buttons its opener asks for.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class RewardAdWorldPromoItem;
class WatchRewardedButton;
struct Cost;

/// Filling never clears: an opener writes over what it sets and leaves the rest shown; only Clear (the close)
/// empties the window. Every button runs its opener's action and then closes the window.
class RewardAdWorldPromoWindow final : public engine::Component {
public:
    static void Describe(engine::Type<RewardAdWorldPromoWindow>& type);

    /// The grid's scale for up to this many rewards, and above it.
    static constexpr int kFewRewards = 3;
    /// The grid's columns.
    static constexpr int kCellsInARow = 4;
    static constexpr float kFewRewardsScale = 1.45f;
    static constexpr float kManyRewardsScale = 1.2f;

    /// One reward; a count of 0 or less hides the count.
    void UpdateContent(const std::string& title, const std::string& description, const std::string& sprite, int count);
    /// A grid of (definition id, count) in map order; rewards beyond the last cell are not shown.
    void UpdateContent(const std::string& title, const engine::OrderedMap<int, int>& rewards);
    /// An empty title keeps the buttons' current one; an empty icon hides it. `oneButton` shows the lone one.
    void UpdateRewardButton(engine::Callback<> onCompleteWatchReward, const std::string& adPlacement,
                            const std::string& iconSprite, const std::string& buttonTitle, bool oneButton);
    void UpdateFreeButton(engine::Callback<> onFreeButtonClick, const std::string& freeButtonTitle);
    /// A plate of text in the button row; it does nothing when tapped.
    void UpdateDescriptionButton(const std::string& buttonTitle);
    /// Looks active only when the stock covers `cost`, but runs the action in either look.
    void UpdatePurchaseButton(engine::Callback<> onPurchaseButtonClick, const Cost& cost);
    /// Drops the actions and hides every part.
    void Clear();

    void OnRewardedButtonClick();
    void OnFreeButtonClick();
    void OnPurchaseButtonClick();

    /// The cells, found once below this object, inactive ones included.
    const std::vector<engine::Ref<RewardAdWorldPromoItem>>& Items();

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Object> defaultGO;
    engine::Ref<engine::Object> rewardGridGO;
    engine::Ref<WatchRewardedButton> rewardedButton;
    engine::Ref<WatchRewardedButton> rewardedButtonOne;
    engine::Ref<engine::Button> freeButton;
    engine::Ref<engine::Text> freeButtonText;
    engine::Ref<engine::Button> purchaseButton;
    engine::Ref<ButtonActive> purchaseButtonActive;
    engine::Ref<CostItem> purchaseButtonCost;
    engine::Ref<engine::Object> descriptionButton;
    engine::Ref<engine::Text> descriptionButtonText;
    /// The window's height, in canvas units, while its grid shows a single row, and the grid's place from the top
    /// then: shorter than the window's own, so that it can be drawn larger where the room between the HUD's panels
    /// is low. 0 keeps the window's own height.
    float oneRowHeight = 0;
    float oneRowGridY = 0;

private:
    void WhenCreated() override;
    void OnRewardedAd();
    /// The window's own height and grid place, or the single row's.
    void FitHeight(bool oneRow);
    static void SetActive(engine::Object* object, bool active);
    template <class T>
    static void SetActive(const engine::Ref<T>& part, bool active) {
        if (part) SetActive(&part->GetObject(), active);
    }

    engine::Callback<> onCompleteWatchRewardAction;
    engine::Callback<> onFreeButtonClickAction;
    engine::Callback<> onPurchaseButtonClickAction;
    std::vector<engine::Ref<RewardAdWorldPromoItem>> items;
    bool itemsFound = false;
    float ownHeight = 0;
    float ownGridY = 0;
};

} // namespace game

// The price of a pickup on a screen window: pay it from the stock, or watch an ad for a tenth of it.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/base/costs/Cost.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class ButtonActive;
class WatchRewardedButton;

/// Shows one opener's offer at a time; the opener's callback does the paying, and runs only when the stock holds
/// the first price entry at the tap. The ad's share is a tenth of that entry, rounded half to even, and the
/// button offers exactly what it gives; there is no ad offer when that share is 0.
class CollectableInfoWindow final : public WindowBase {
public:
    static void Describe(engine::Type<CollectableInfoWindow>& type);

    /// The share of the price a watched ad adds to the stock.
    static constexpr float kAdShare = 0.1f;
    static constexpr const char* kAdPlacement = "CollectableInfo";

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { Hide(); }

    /// Fills the window; `id` and `count` are what the pickup gives. The buy asks for the whole first price entry
    /// even when part is delivered; the opener pays only what is still missing.
    void SetContent(engine::Callback<> onCollect, const CostData& price, const CostData& delivered, int id, int count);
    void Buy();
    void OnAdReward();
    /// The count a watched ad adds.
    int AdCount() const;
    bool CanBuy() const;

    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<ButtonActive> buyButtonActive;
    engine::Ref<WatchRewardedButton> rewardButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Image> priceIcon;
    engine::Ref<engine::Text> priceCountText;

protected:
    void WhenDestroyed() override;

private:
    void OnBackTap();
    void Refresh();

    engine::Callback<> onCollect;
    Cost price;
};

/// Opens and closes the scene's window by type; nothing while the interface has none.
class CollectableInfoComponent {
public:
    static void OpenWindow(engine::Callback<> onCollect, const CostData& price, const CostData& delivered, int id,
                           int count);
    static void CloseWindow();
};

} // namespace game

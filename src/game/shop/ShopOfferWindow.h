// The timed offer's window, and the HUD strip of offer icons with their countdowns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"
#include "game/shop/ShopWindowDataManager.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShopWindowItemBigItems;
class ShowOneByOneAnim;
class ShowableComponent;
class StoreProductButton;

/// Window type 23: one offer at a time; opening it for another product replaces what it shows. A payment is
/// remembered from its tap, so it is granted once at the scale it was shown at, whether or not the window is still
/// open, and closes the window only while the window still shows that product.
class ShopOfferWindow final : public WindowBase {
public:
    static void Describe(engine::Type<ShopOfferWindow>& type);

    /// Seconds after opening before a tap beside the window closes it.
    static constexpr float FadeButtonDelay = 1;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OpenWindowData(const ShopWindowTabItemData& product, const ShopOfferWindowData& offer, ShopWindowTabType tab,
                        float showTime);
    /// The resource price after the offer's discount.
    int GetDiscountCost() const;
    void SetTitle(const std::string& text);
    void SetImage(const std::string& sprite);
    void SetDescription(const std::string& text);
    /// The offer window has no profit badge.
    void SetProfit(int) {}
    const ShopWindowTabItemData* Product() const { return data; }
    float LeftTime() const { return leftTime; }

    void OnPurchaseButtonCostClick();
    void OnConfirmPurchase();
    void OnPurchaseStarted(const std::string& productId);
    void OnPurchaseSucceeded(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
    void OnInfoButtonClick();

    engine::Ref<ShowOneByOneAnim> showOneByOneAnim;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<StoreProductButton> buttonHelper;
    engine::Ref<engine::Object> purchaseButtonPrice;
    engine::Ref<engine::Text> oldPriceText;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> bigItemImage;
    engine::Ref<engine::Text> discountText;
    engine::Ref<engine::Button> purchaseButtonCost;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Image> oldCostImage;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> oldCostText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> timerImage;
    engine::Ref<engine::Image> priceBackImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Button> infoButton;
    std::vector<engine::Ref<ShopWindowItemBigItems>> items;

private:
    /// A payment under way: what was on show when it was tapped.
    struct PendingPurchase {
        std::string productId;
        const ShopWindowTabItemData* product = nullptr;
        ShopWindowTabType tab = ShopWindowTabType::StarterPack;
        float scale = 1;
    };

    void WhenDestroyed() override;
    void OnSecondTick();
    void UpdateTimer();
    void EnableBackTap();
    void Listen(bool listen);

    const ShopWindowTabItemData* data = nullptr;
    const ShopOfferWindowData* offerData = nullptr;
    ShopWindowTabType currTabType = ShopWindowTabType::StarterPack;
    float scaleCount = 1;
    float leftTime = 0;
    float currShowTime = 0;
    DelayCallData fadeButtonDelay;
    std::vector<PendingPurchase> pending;
    bool listening = false;
};

/// One offer's icon in the HUD strip; a tap opens its window again.
class ShopOfferHUDItem final : public engine::Component {
public:
    static void Describe(engine::Type<ShopOfferHUDItem>& type);

    void UpdateItem(const std::string& productId, const std::string& sprite, const engine::Color& backColor,
                    const engine::Color& textColor, float showTime);
    void OnItemButtonClick();
    const std::string& ProductId() const { return currProductId; }
    float LeftTime() const { return leftTime; }

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> backAuraImage;
    engine::Ref<engine::Image> timerBackImage;
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Button> button;

private:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void OnSecondTick();
    void UpdateTime();
    void Listen(bool listen);

    std::string currProductId;
    float leftTime = 0;
    float currShowTime = 0;
    bool listening = false;
};

/// The HUD's strip of offer icons; an inactive icon is free.
class ShopOfferPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ShopOfferPanel>& type);

    /// Collects the icons and switches them all off.
    void Init();
    /// The first inactive icon, or null.
    ShopOfferHUDItem* GetFreeItem();

    std::vector<engine::Ref<ShopOfferHUDItem>> items;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    /// Offers started by quests done before the shop was ever opened, and offers still running at a restart,
    /// come back from the first world of the run on.
    void OnWorldInitialization();
};

} // namespace game

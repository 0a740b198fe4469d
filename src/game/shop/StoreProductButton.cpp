/*
 * Shows a product's store price and takes one payment for it from the tap to the store's answer.
 * SetProduct picks the id and Refresh reads the price. A tap puts the product on the pending list
 * before the store is asked, and OnStoreAnswer takes it off again before telling the owner the
 * result.
 */
#include "game/shop/StoreProductButton.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Platform.h"
#include "engine/reflect/Type.h"
#include "engine/render/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {
namespace {

constexpr float kCanvasWidth = 1080;

// The number in a store's price text ("$0.99", "1,99 €"), 0 when it holds none.
float PriceNumber(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // A separator counts only after a digit, so the dot in "Rs. 50" is skipped and the result
        // is 50. A comma becomes a dot: "1,99 €" is read as 1.99.
        if (c >= '0' && c <= '9')
            digits += c;
        else if ((c == '.' || c == ',') && !digits.empty())
            digits += '.';
    }
    return digits.empty() ? 0.0f : std::strtof(digits.c_str(), nullptr);
}

} // namespace

ENGINE_REGISTER(StoreProductButton);

void StoreProductButton::Describe(engine::Type<StoreProductButton>& type) {
    type.Field("button", &StoreProductButton::button);
    type.Field("priceLabel", &StoreProductButton::priceLabel);
}

void StoreProductButton::WhenCreated() {
    // A button that was already assigned is kept.
    if (!button) button = Get<engine::Button>();
    if (button) button->OnClick.Add({this, &StoreProductButton::OnButtonClick});
}

void StoreProductButton::SetProduct(const std::string& androidProductId, const std::string& appleProductId) {
    // The Apple id is used only when the Android one is empty.
    productId = androidProductId.empty() ? appleProductId : androidProductId;
    Refresh();
    // Raised after Refresh, so the owner can already read the price. It comes even when the store
    // does not know the product.
    onProductFetched();
}

void StoreProductButton::Refresh() {
    priceText = productId.empty() ? std::string() : engine::StorePort::PriceText(productId);
    price = PriceNumber(priceText);
    if (priceLabel) priceLabel->SetText(priceText.empty() ? LocalesManager::Locale(kUnavailableLabel) : priceText);
}

bool StoreProductButton::IsPending(const std::string& product) const {
    return std::find(pending.begin(), pending.end(), product) != pending.end();
}

void StoreProductButton::OnButtonClick() {
    // The price is read again on each tap, so a store that came up late can sell without a new
    // SetProduct.
    Refresh();
    if (productId.empty() || priceText.empty()) {
        Say(kUnavailableText);
        return;
    }
    // One payment of a product at a time: a second tap while the store works would pay twice.
    if (IsPending(productId)) return;
    // Must come before the call to the store: an answer for a product that is not on the list is
    // dropped.
    pending.push_back(productId);
    onPurchaseStarted(productId);
    // The id is copied into the callback, because SetProduct may change productId while the store
    // is still working.
    engine::StorePort::Purchase(productId, {this, [this, product = productId](engine::PurchaseResult result) {
                                                OnStoreAnswer(product, result);
                                            }});
}

void StoreProductButton::OnStoreAnswer(std::string product, engine::PurchaseResult result) {
    auto waiting = std::find(pending.begin(), pending.end(), product);
    if (waiting == pending.end()) return;
    // Removed before the owner is told, so the owner can start a new payment of the same product
    // from its callback.
    pending.erase(waiting);
    switch (result) {
    case engine::PurchaseResult::Purchased:
        onPurchaseSucceeded(product);
        return;
    case engine::PurchaseResult::Unavailable:
        Say(kUnavailableText);
        break;
    case engine::PurchaseResult::Failed:
    case engine::PurchaseResult::Restored:
        Say(kFailedText);
        break;
    }
    onPurchaseFailed(product);
}

void StoreProductButton::Say(const char* text) {
    const auto* rect = Get<engine::RectTransform>();
    // At least 1, to keep the division below from dividing by zero.
    const float screenWidth = static_cast<float>(std::max(engine::Draw2D::ScreenSize().x, 1));
    const engine::PixelRect shown = rect ? rect->ScreenRect() : engine::PixelRect{};
    // Turns the button's centre from pixels into canvas units. On a screen 540 pixels wide the
    // factor is 1080 / 540 = 2, so a centre at x 270 becomes 540. Height uses the same factor.
    const engine::Vec2 at = (shown.min + shown.max) * 0.5f * (kCanvasWidth / screenWidth);
    GameNotifications::Show(at, LocalesManager::Locale(text), GameNotifications::kDefaultSeconds);
}

} // namespace game

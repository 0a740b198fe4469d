// The button that buys a product for real money through the device's store: it shows the store's price, starts the
// payment when tapped and tells its owner what the store answered.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
template <class T>
class Type;
enum class PurchaseResult;
} // namespace engine

namespace game {

/// A payment is remembered from the tap until the store answers, and only its first answer counts: a second answer,
/// one for a product that was never tapped here or one after a restart reaches nobody. With no store bound the
/// button says so, on its label and over it when tapped.
class StoreProductButton final : public engine::Component {
public:
    static void Describe(engine::Type<StoreProductButton>& type);

    static constexpr const char* kUnavailableLabel = "Unavailable";
    static constexpr const char* kUnavailableText = "The store is not available";
    static constexpr const char* kFailedText = "The purchase did not go through";

    /// Sets the product and shows its price, or that the store does not know it.
    void SetProduct(const std::string& androidProductId, const std::string& appleProductId);
    /// Asks the store for the price again: a store may come up after the product was set.
    void Refresh();
    /// The product the store is asked for on this device.
    const std::string& ProductId() const { return productId; }
    /// The price as a number; 0 while the store does not know the product.
    float Price() const { return price; }
    const std::string& PriceText() const { return priceText; }
    /// Whether a payment of this product waits for the store's answer.
    bool IsPending(const std::string& product) const;
    void OnButtonClick();

    /// Before the payment starts, with the product being paid for.
    engine::Callback<const std::string&> onPurchaseStarted;
    /// Once for each tapped payment that the store completed, with its product.
    engine::Callback<const std::string&> onPurchaseSucceeded;
    engine::Callback<const std::string&> onPurchaseFailed;
    engine::Callback<> onProductFetched;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceLabel;

private:
    void WhenCreated() override;
    void OnStoreAnswer(std::string product, engine::PurchaseResult result);
    void Say(const char* text);

    std::string productId;
    std::string priceText;
    float price = 0;
    std::vector<std::string> pending;
};

} // namespace game

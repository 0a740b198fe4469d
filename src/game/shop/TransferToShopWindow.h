// The small panel that offers the way to the shop when a price cannot be paid.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
template <class T>
class Type;
} // namespace engine

namespace game {

class CostItem;
class ShowableComponent;

/// One in the interface; each button hides it, the transfer and cancel buttons after running their action.
class TransferToShopWindow final : public engine::Component {
public:
    static void Describe(engine::Type<TransferToShopWindow>& type);

    /// Null while the interface has none.
    static TransferToShopWindow* Instance();

    /// Shows the price that is short and the two choices.
    void ShowTransferToShop(engine::Callback<> onTransfer, engine::Callback<> onCancel, int costId, int costCount);
    void OnTransferButton();
    void OnCancelButton();
    void OnCloseButton();
    bool IsShown() const;

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> transferButton;
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<CostItem> costItem;

private:
    void WhenCreated() override;

    engine::Callback<> onTransferAction;
    engine::Callback<> onCancelAction;
};

} // namespace game

/*
 * Shows a panel with a price and two choices, and runs the caller's callback for the choice that
 * is pressed. ShowTransferToShop stores both callbacks and shows the panel; a button handler then
 * takes its own callback out, hides the panel and runs it. Instance looks the panel up in the
 * scene and keeps the reference for later calls.
 */
#include "game/shop/TransferToShopWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

struct State {
    engine::Ref<TransferToShopWindow> instance;
};

State* state = nullptr;

} // namespace

ENGINE_REGISTER(TransferToShopWindow);

void TransferToShopWindow::Describe(engine::Type<TransferToShopWindow>& type) {
    // Required because showing and hiding use it without a test, while the buttons and the price
    // are tested before use.
    type.Field("showable", &TransferToShopWindow::showable).Required();
    type.Field("transferButton", &TransferToShopWindow::transferButton);
    type.Field("cancelButton", &TransferToShopWindow::cancelButton);
    type.Field("closeButton", &TransferToShopWindow::closeButton);
    type.Field("costItem", &TransferToShopWindow::costItem);
}

TransferToShopWindow* TransferToShopWindow::Instance() {
    if (!state) state = new State();
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!state->instance)
        if (auto* found = engine::FindAny<TransferToShopWindow>(true)) state->instance = *found;
    return state->instance.Get();
}

void TransferToShopWindow::WhenCreated() {
    if (transferButton) transferButton->OnClick.Add({this, &TransferToShopWindow::OnTransferButton});
    if (cancelButton) cancelButton->OnClick.Add({this, &TransferToShopWindow::OnCancelButton});
    if (closeButton) closeButton->OnClick.Add({this, &TransferToShopWindow::OnCloseButton});
}

void TransferToShopWindow::ShowTransferToShop(engine::Callback<> onTransfer, engine::Callback<> onCancel, int costId,
                                              int costCount) {
    // A second call before a choice is made replaces both callbacks, and the first caller's are
    // never run.
    onTransferAction = std::move(onTransfer);
    onCancelAction = std::move(onCancel);
    if (costItem) costItem->UpdateItemOf(costId, costCount);
    showable->Show();
}

bool TransferToShopWindow::IsShown() const { return showable && showable->IsShow(); }

void TransferToShopWindow::OnTransferButton() {
    // The action may open a window over this panel; the panel goes first so the new window is not covered.
    const engine::Callback<> action = std::move(onTransferAction);
    // Emptied before the action runs: the action may call ShowTransferToShop again, and clearing
    // afterwards would wipe the new callback.
    onTransferAction = {};
    showable->Hide();
    action();
}

void TransferToShopWindow::OnCancelButton() {
    const engine::Callback<> action = std::move(onCancelAction);
    onCancelAction = {};
    showable->Hide();
    action();
}

// Runs neither callback; both stay stored until the next ShowTransferToShop replaces them.
void TransferToShopWindow::OnCloseButton() { showable->Hide(); }

} // namespace game

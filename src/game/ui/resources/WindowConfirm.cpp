/*
 * Asks the player a question and runs one of two stored actions, depending on the button pressed.
 * Both forms of ShowWindowConfirm store the actions and texts through Open and then show the
 * dialog; the longer one also switches on a price and reward entries. Either answer goes through
 * Answer, which runs the action, hides the dialog and calls ResetLook to bring back the plain look
 * for the next question.
 */
#include "game/ui/resources/WindowConfirm.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

struct State {
    engine::Ref<WindowConfirm> instance;
};

// Created on first use by S(), so it does not depend on the order in which static objects are set
// up.
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(WindowConfirm);

void WindowConfirm::Describe(engine::Type<WindowConfirm>& type) {
    type.Field("showable", &WindowConfirm::showable).Required();
    type.Field("confirmButton", &WindowConfirm::confirmButton).Required();
    type.Field("cancelButton", &WindowConfirm::cancelButton);
    type.Field("closeButton", &WindowConfirm::closeButton);
    type.Field("confirmButtonText", &WindowConfirm::confirmButtonText);
    type.Field("buttonCostItem", &WindowConfirm::buttonCostItem);
    type.Field("titleText", &WindowConfirm::titleText);
    type.Field("descriptionText", &WindowConfirm::descriptionText);
    type.Field("grid", &WindowConfirm::grid);
}

WindowConfirm* WindowConfirm::Instance() {
    State& s = S();
    // The scene is searched while no dialog is remembered, which lets a caller reach one that has
    // not yet registered itself in WhenCreated. A failed search is not remembered, so the next
    // call tries again.
    if (!s.instance)
        if (auto* found = engine::FindAny<WindowConfirm>(true)) s.instance = *found;
    return s.instance.Get();
}

void WindowConfirm::WhenCreated() {
    S().instance = *this;
    confirmButton->OnClick.Add({this, &WindowConfirm::OnConfirmButton});
    if (cancelButton) cancelButton->OnClick.Add({this, &WindowConfirm::OnCancelButton});
    // Closing counts as refusing: the close button shares the cancel handler and so runs the
    // cancel action.
    if (closeButton) closeButton->OnClick.Add({this, &WindowConfirm::OnCancelButton});
    // Entries are kept in the order of the grid's children, which is the order rewards fill them;
    // children without a CostItem are passed over.
    if (grid)
        for (engine::Object* child : grid->Children())
            if (auto* item = child->Get<CostItem>()) items.emplace_back(*item);
    // This comes after the entries are collected, because ResetLook hides the ones listed in
    // items.
    ResetLook();
}

void WindowConfirm::WhenDestroyed() {
    confirmButton->OnClick.Remove({this, &WindowConfirm::OnConfirmButton});
    if (cancelButton) cancelButton->OnClick.Remove({this, &WindowConfirm::OnCancelButton});
    if (closeButton) closeButton->OnClick.Remove({this, &WindowConfirm::OnCancelButton});
}

bool WindowConfirm::IsShown() const { return showable && showable->IsShow(); }

void WindowConfirm::Open(engine::Callback<> onConfirm, engine::Callback<> onCancel, const std::string& description,
                         const std::string& title) {
    onConfirmAction = std::move(onConfirm);
    onCancelAction = std::move(onCancel);
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
}

void WindowConfirm::ShowWindowConfirm(engine::Callback<> onConfirm, engine::Callback<> onCancel,
                                      const std::string& description, const std::string& title) {
    Open(std::move(onConfirm), std::move(onCancel), description, title);
    showable->Show();
}

void WindowConfirm::ShowWindowConfirm(engine::Callback<> onConfirm, engine::Callback<> onCancel,
                                      const std::string& description, const engine::OrderedMap<int, int>& rewards,
                                      int costId, int costCount, const std::string& title) {
    Open(std::move(onConfirm), std::move(onCancel), description, title);
    // The price, the grid and the entries are just switched on here; switching them off is left to
    // ResetLook.
    if (buttonCostItem) {
        buttonCostItem->UpdateItemOf(costId, costCount);
        buttonCostItem->GetObject().SetActive(true);
    }
    std::size_t next = 0;
    for (const auto& [id, count] : rewards) {
        // Rewards beyond the number of entries are not shown: with three rewards and two entries,
        // the third is dropped from view.
        if (next >= items.size()) break;
        items[next]->UpdateItemOf(id, count);
        items[next]->GetObject().SetActive(true);
        ++next;
    }
    if (grid) grid->SetActive(true);
    // The price takes the place of the button's caption until ResetLook brings the caption back.
    if (confirmButtonText) confirmButtonText->GetObject().SetActive(false);
    showable->Show();
}

void WindowConfirm::OnConfirmButton() { Answer(onConfirmAction); }

void WindowConfirm::OnCancelButton() { Answer(onCancelAction); }

// The stored actions are not cleared afterwards; the next Open replaces both.
void WindowConfirm::Answer(const engine::Callback<>& action) {
    action();
    showable->Hide(0.0f);
    ResetLook();
}

void WindowConfirm::ResetLook() {
    for (auto& item : items)
        if (item) item->GetObject().SetActive(false);
    if (grid) grid->SetActive(false);
    if (buttonCostItem) buttonCostItem->GetObject().SetActive(false);
    if (confirmButtonText) confirmButtonText->GetObject().SetActive(true);
}

} // namespace game

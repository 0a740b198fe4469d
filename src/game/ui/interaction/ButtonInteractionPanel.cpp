/*
 * Maps entry i of a caller's list onto the i-th button item found among the panel's children.
 * World objects come in through the static manager functions, which look up the latest created
 * panel and forward to it, or do nothing without one. Show fills and switches buttons before it
 * starts the fade in, while Hide leaves them until its fade calls AfterHide; both clear leftovers
 * through ResetFrom.
 */
#include "game/ui/interaction/ButtonInteractionPanel.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/ui/interaction/ButtonInteractionItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(ButtonInteractionPanel);

namespace {

struct State {
    engine::Ref<ButtonInteractionPanel> instance;
};

State* state = nullptr;

State& S() {
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up.
    if (!state) state = new State;
    return *state;
}

} // namespace

void ButtonInteractionPanel::Describe(engine::Type<ButtonInteractionPanel>& type) {
    type.Field("showableComponent", &ButtonInteractionPanel::showableComponent).Required();
    type.Action("Hide", &ButtonInteractionPanel::Hide);
}

ButtonInteractionPanel* ButtonInteractionPanel::Instance() { return S().instance.Get(); }

void ButtonInteractionPanel::WhenCreated() {
    S().instance = this;
    CollectItems();
}

void ButtonInteractionPanel::WhenStarted() {
    showableComponent->HideImmediately();
    ResetFrom(0);
}

void ButtonInteractionPanel::CollectItems() {
    items.clear();
    for (ButtonInteractionItem* item : GetObject().GetAllInChildren<ButtonInteractionItem>(true))
        items.emplace_back(item);
}

// Clears buttons from index `first` up: with 5 items and first 3, items 3 and 4. A `first` equal
// to the item count does nothing.
void ButtonInteractionPanel::ResetFrom(std::size_t first) {
    for (std::size_t i = first; i < items.size(); ++i)
        if (ButtonInteractionItem* item = items[i].Get()) {
            item->ResetItem();
            item->GetObject().SetActive(false);
        }
}

void ButtonInteractionPanel::Show(const std::vector<ButtonInteractionData>& list) {
    if (items.empty()) CollectItems();
    currData = list;
    if (currData.size() > items.size()) {
        engine::Log::Error("the interaction strip has {} buttons, {} were offered", items.size(), currData.size());
        // Keeps the list no longer than the items, which the indexing below relies on.
        currData.resize(items.size());
    }
    for (std::size_t i = 0; i < currData.size(); ++i) {
        ButtonInteractionItem& item = *items[i];
        // Filled even when the entry can't show yet, so UpdateConditions can later switch it on
        // without its data.
        item.UpdateItem(currData[i]);
        item.GetObject().SetActive(currData[i].CanShow);
    }
    // A Show inside the last hide's fade cancels that hide's reset, so the rest is reset here.
    ResetFrom(currData.size());
    showableComponent->Show(kFadeSeconds);
}

void ButtonInteractionPanel::Hide() {
    // The list stays until the callback runs, so ShownCount still counts it during the fade.
    showableComponent->Hide({this, &ButtonInteractionPanel::AfterHide}, kFadeSeconds);
}

void ButtonInteractionPanel::AfterHide() {
    ResetFrom(0);
    currData.clear();
}

void ButtonInteractionPanel::UpdateConditions(const std::vector<ButtonInteractionData>& list) {
    const std::size_t count = std::min(list.size(), items.size());
    for (std::size_t i = 0; i < count; ++i)
        if (ButtonInteractionItem* item = items[i].Get()) item->GetObject().SetActive(list[i].CanShow);
}

ButtonInteractionItem* ButtonInteractionPanel::GetItem(int id) {
    if (items.empty()) return nullptr;
    // A negative id falls back to the first button too: with 4 buttons, -1 and 4 both give button
    // 0.
    if (id < 0 || static_cast<std::size_t>(id) >= items.size()) id = 0;
    return items[static_cast<std::size_t>(id)].Get();
}

bool ButtonInteractionPanel::IsShow() const { return showableComponent && showableComponent->IsShow(); }

void ButtonInteractionManager::Show(const std::vector<ButtonInteractionData>& list) {
    if (ButtonInteractionPanel* panel = ButtonInteractionPanel::Instance()) panel->Show(list);
}

void ButtonInteractionManager::Hide() {
    if (ButtonInteractionPanel* panel = ButtonInteractionPanel::Instance()) panel->Hide();
}

void ButtonInteractionManager::UpdateConditions(const std::vector<ButtonInteractionData>& list) {
    if (ButtonInteractionPanel* panel = ButtonInteractionPanel::Instance()) panel->UpdateConditions(list);
}

} // namespace game

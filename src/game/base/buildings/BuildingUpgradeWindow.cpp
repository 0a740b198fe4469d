/*
 * Links the rows of the upgrade window to whichever building filled it last. Initialization
 * connects the buttons once, UpdateParams stores the building's callback, sizes the panel and
 * fills the rows, and a press travels back through that callback with its row index. Opening may
 * start the tutorial glow and closing stops it.
 */
#include "game/base/buildings/BuildingUpgradeWindow.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/base/buildings/BuildingBase.h"
#include "game/base/buildings/BuildingUpgradeItem.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(BuildingUpgradeWindow);

void BuildingUpgradeWindow::Describe(engine::Type<BuildingUpgradeWindow>& type) {
    type.Base<WindowBase>();
    type.Field("upgradeItems", &BuildingUpgradeWindow::upgradeItems);
    type.Field("backGroundImage", &BuildingUpgradeWindow::backGroundImage);
    type.Field("backTapCloseButton", &BuildingUpgradeWindow::backTapCloseButton);
}

void BuildingUpgradeWindow::Initialization(WindowType type) {
    // A second pass would add the handlers again, and one press would then be reported twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &BuildingUpgradeWindow::OnBackTap});
    for (std::size_t i = 0; i < upgradeItems.size(); ++i) {
        BuildingUpgradeItem* row = upgradeItems[i].Get();
        if (!row || !row->UpgradeButton) continue;
        // The position in the list is captured by value and is the same index UpdateParams fills
        // the row with, so a press names the line shown there, even when earlier entries are
        // empty.
        const int index = static_cast<int>(i);
        row->UpgradeButton->OnClick.Add({this, [this, index] { OnUpgradeButtonClick(index); }});
    }
}

void BuildingUpgradeWindow::OpenWindow() {
    OpenWindowTutorial();
    Show();
}

void BuildingUpgradeWindow::CloseWindow() {
    Hide();
    // Clears the glow on close, so the next opening decides afresh whether the tutorial applies.
    for (const auto& row : upgradeItems)
        if (row) row->ResetItem();
}

void BuildingUpgradeWindow::UpdateParams(const BuildingBase& building, engine::Callback<int> onUpgradeButtonClick) {
    // Replaced on every fill, so presses reach the building shown now and not an earlier one.
    currentOnUpgradeButtonClick = std::move(onUpgradeButtonClick);
    const std::vector<BuildingUpgrade>* upgrades = building.Upgrades();
    const std::size_t count = upgrades ? upgrades->size() : 0;
    // Two lines give 150 + 2 * 340 + 40 = 870. A building without lines still gets the height of
    // one row, 530.
    if (engine::RectTransform* back = backGroundImage.Get())
        back->sizeDelta.y =
            kHeaderHeight + kRowStep * static_cast<float>(std::max<std::size_t>(count, 1)) + kFooterHeight;
    for (std::size_t i = 0; i < upgradeItems.size(); ++i) {
        BuildingUpgradeItem* row = upgradeItems[i].Get();
        if (!row) continue;
        row->GetObject().SetActive(i < count);
        if (i < count) row->Fill(building, static_cast<int>(i));
    }
}

void BuildingUpgradeWindow::OnUpgradeButtonClick(int index) {
    if (currentOnUpgradeButtonClick) currentOnUpgradeButtonClick(index);
}

bool BuildingUpgradeWindow::IsNeedShowTutorial(const QuestData* quest) {
    return quest && quest->QuestId == QuestId && !QuestManager::IsCompleteQuest(QuestId);
}

void BuildingUpgradeWindow::OpenWindowTutorial() {
    if (!IsNeedShowTutorial(QuestManager::GetCurrentQuestData()) || upgradeItems.empty()) return;
    if (BuildingUpgradeItem* first = upgradeItems.front().Get()) first->GlowAnim();
}

void BuildingUpgradeWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void BuildingUpgradeWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &BuildingUpgradeWindow::OnBackTap});
    WindowBase::WhenDestroyed();
}

} // namespace game

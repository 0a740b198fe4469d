/*
 * Makes the upgrade button of the spell bench glow while its lesson is due. One flag, raised by a
 * quest completion or by the current quest at opening, decides whether the glow plays; a click
 * stops the glow, and closing the window stops it and clears the flag. Once the lesson's final
 * quest is complete, the next opening or closing drops the subscriptions.
 */
#include "game/progression/spells/PlayerSpellCraftWindowUpgradeTutorial.h"

#include "engine/ui/Button.h"
#include "game/progression/spells/PlayerSpellCraftWindow.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellCraftWindowUpgradeTutorial);

void PlayerSpellCraftWindowUpgradeTutorial::Describe(engine::Type<PlayerSpellCraftWindowUpgradeTutorial>& type) {
    type.Field("window", &PlayerSpellCraftWindowUpgradeTutorial::window);
    type.Field("upgradeButton", &PlayerSpellCraftWindowUpgradeTutorial::upgradeButton);
    type.Field("upgradeButtonGlow", &PlayerSpellCraftWindowUpgradeTutorial::upgradeButtonGlow);
}

void PlayerSpellCraftWindowUpgradeTutorial::WhenStarted() {
    // With the final quest already complete nothing is subscribed, so the other handlers never
    // run. The flag keeps a second start from adding them twice.
    if (QuestManager::IsCompleteQuest(CompleteTutorialQuestId) || subscribed) return;
    subscribed = true;
    if (upgradeButton) upgradeButton->OnClick.Add({this, &PlayerSpellCraftWindowUpgradeTutorial::OnUpgradeButtonClick});
    QuestManager::OnCompleteQuest.Add({this, &PlayerSpellCraftWindowUpgradeTutorial::OnCompleteQuest});
    WindowManager::OnOpenWindow.Add({this, &PlayerSpellCraftWindowUpgradeTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &PlayerSpellCraftWindowUpgradeTutorial::OnCloseWindow});
}

// Takes back what WhenStarted added, the button's handler included, so one flag covers them all.
// It does not stop a running glow; OnCloseWindow does that before calling it.
void PlayerSpellCraftWindowUpgradeTutorial::Cleanup() {
    if (!subscribed) return;
    subscribed = false;
    if (engine::Button* button = upgradeButton.Get())
        button->OnClick.Remove({this, &PlayerSpellCraftWindowUpgradeTutorial::OnUpgradeButtonClick});
    QuestManager::OnCompleteQuest.Remove({this, &PlayerSpellCraftWindowUpgradeTutorial::OnCompleteQuest});
    WindowManager::OnOpenWindow.Remove({this, &PlayerSpellCraftWindowUpgradeTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &PlayerSpellCraftWindowUpgradeTutorial::OnCloseWindow});
}

void PlayerSpellCraftWindowUpgradeTutorial::WhenDestroyed() { Cleanup(); }

// Raises the flag without starting the glow, which only OnOpenWindow does.
void PlayerSpellCraftWindowUpgradeTutorial::OnCompleteQuest(const QuestData& quest, int /*index*/) {
    if (quest.QuestId == UpgradeQuestId) needUpgradeTutorial = true;
}

void PlayerSpellCraftWindowUpgradeTutorial::OnOpenWindow(WindowType type) {
    if (type != WindowType::PlayerSpellCraftWindow) return;
    if (QuestManager::IsCompleteQuest(CompleteTutorialQuestId)) {
        Cleanup();
        return;
    }
    // Covers a lesson already under way when no completion was heard, for example after a restart,
    // as the flag is not saved here.
    if (QuestManager::GetCurrentQuestId() == CompleteTutorialQuestId) needUpgradeTutorial = true;
    if (needUpgradeTutorial && upgradeButtonGlow) upgradeButtonGlow->PlayGlowAnim();
}

// The flag stays up after the click, but the glow does not return before another opening.
void PlayerSpellCraftWindowUpgradeTutorial::OnUpgradeButtonClick() {
    if (needUpgradeTutorial && upgradeButtonGlow) upgradeButtonGlow->StopGlowAnim();
}

void PlayerSpellCraftWindowUpgradeTutorial::OnCloseWindow(WindowType type) {
    if (type != WindowType::PlayerSpellCraftWindow) return;
    needUpgradeTutorial = false;
    if (upgradeButtonGlow) upgradeButtonGlow->StopGlowAnim();
    // Catches a final quest completed while the window was open, without waiting for another
    // opening.
    if (QuestManager::IsCompleteQuest(CompleteTutorialQuestId)) Cleanup();
}

} // namespace game

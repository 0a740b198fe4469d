/*
 * Guides the player through crafting at the spell bench by making the runes and the craft button
 * glow in turn. Quest completions and the current quest raise three flags, and the window's events
 * and the craft button's clicks are answered according to them. Closing the window clears the
 * flags, so the next opening decides anew. Subscriptions are made once at start and dropped on
 * destruction, or at an opening or closing that finds the quests of both lessons complete.
 */
#include "game/progression/spells/PlayerSpellCraftWindowCraftTutorial.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/progression/spells/PlayerSpellCraftWindow.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/resources/WindowsNeedResourcePanel.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellCraftWindowCraftTutorial);

void PlayerSpellCraftWindowCraftTutorial::Describe(engine::Type<PlayerSpellCraftWindowCraftTutorial>& type) {
    // The other references are optional and are tested for null before use, so a lesson still runs
    // without, say, a glow or an intro.
    type.Field("window", &PlayerSpellCraftWindowCraftTutorial::window).Required();
    type.Field("craftButton", &PlayerSpellCraftWindowCraftTutorial::craftButton);
    type.Field("craftButtonGlow", &PlayerSpellCraftWindowCraftTutorial::craftButtonGlow);
    type.Field("runes", &PlayerSpellCraftWindowCraftTutorial::runes);
    type.Field("tutorialButton", &PlayerSpellCraftWindowCraftTutorial::tutorialButton);
    type.Field("firstTutorialShow", &PlayerSpellCraftWindowCraftTutorial::firstTutorialShow);
    type.Field("closeButton", &PlayerSpellCraftWindowCraftTutorial::closeButton);
    type.Field("fadeCloseButton", &PlayerSpellCraftWindowCraftTutorial::fadeCloseButton);
}

// One finished quest is not enough: with 403 complete and 419 still open this returns true, so the
// light guidance can still run.
bool PlayerSpellCraftWindowCraftTutorial::IsNeedTutorial() {
    return !(QuestManager::IsCompleteQuest(CompleteTutorialQuestId) &&
             QuestManager::IsCompleteQuest(SoftCompleteTutorialQuestId));
}

void PlayerSpellCraftWindowCraftTutorial::WhenStarted() {
    // Comes before the early return so that the intro is hidden even when no lesson is due.
    if (firstTutorialShow) firstTutorialShow->HideImmediately();
    if (!IsNeedTutorial()) return;
    // Cleanup resets subscribed but leaves the two button handlers in place, so they need a flag
    // of their own to be added only once.
    if (!wired) {
        wired = true;
        if (tutorialButton)
            tutorialButton->OnClick.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnTutorialButtonClick});
        if (craftButton) craftButton->OnClick.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnCraftButtonClick});
    }
    Init();
}

void PlayerSpellCraftWindowCraftTutorial::Init() {
    if (subscribed) return;
    subscribed = true;
    QuestManager::OnCompleteQuest.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnCompleteQuest});
    WindowManager::OnOpenWindow.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnCloseWindow});
    if (PlayerSpellCraftWindow* bench = window.Get()) {
        bench->OnCombinationCorrect.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnCombinationCorrect});
        bench->OnRuneSlotsUpdate.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnRuneSlotsUpdate});
        bench->OnCraftCompleteAction.Add({this, &PlayerSpellCraftWindowCraftTutorial::OnCraftCompleteAction});
    }
}

// Mirrors Init: a handler added there must be removed here with the same object and method. The
// flag makes repeated calls harmless, as when a closing has already cleaned up before destruction.
void PlayerSpellCraftWindowCraftTutorial::Cleanup() {
    if (!subscribed) return;
    subscribed = false;
    QuestManager::OnCompleteQuest.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnCompleteQuest});
    WindowManager::OnOpenWindow.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnCloseWindow});
    if (PlayerSpellCraftWindow* bench = window.Get()) {
        bench->OnCombinationCorrect.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnCombinationCorrect});
        bench->OnRuneSlotsUpdate.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnRuneSlotsUpdate});
        bench->OnCraftCompleteAction.Remove({this, &PlayerSpellCraftWindowCraftTutorial::OnCraftCompleteAction});
    }
}

void PlayerSpellCraftWindowCraftTutorial::WhenDestroyed() { Cleanup(); }

// Only records what is due. A quest can complete while the bench is closed, and the flag then
// waits for OnOpenWindow to act on it.
void PlayerSpellCraftWindowCraftTutorial::OnCompleteQuest(const QuestData& quest, int /*index*/) {
    if (quest.QuestId == SoftCraftQuestId) needSoftTutorial = true;
    if (quest.QuestId == CompleteTutorialQuestIdDva) needHardTutotrial = true;
    if (quest.QuestId == CraftQuestId) needFirstHardTutotrial = true;
}

void PlayerSpellCraftWindowCraftTutorial::SetCloseButtons(bool on) {
    if (closeButton) closeButton->interactable = on;
    if (fadeCloseButton) fadeCloseButton->interactable = on;
}

void PlayerSpellCraftWindowCraftTutorial::OnOpenWindow(WindowType type) {
    if (type != WindowType::PlayerSpellCraftWindow) return;
    if (!IsNeedTutorial()) {
        Cleanup();
        return;
    }
    // The flags live only in memory, so the current quest can raise them when no completion was
    // heard. Quest 403 as current gives the guided lesson with its intro; 419 gives the light one,
    // which leaves the close buttons working.
    const int current = QuestManager::GetCurrentQuestId();
    if (current == CompleteTutorialQuestId) needFirstHardTutotrial = needHardTutotrial = true;
    if (current == SoftCompleteTutorialQuestId) needSoftTutorial = true;
    if (needHardTutotrial) {
        SetCloseButtons(false);
        if (WindowsNeedResourcePanel* strip = WindowsNeedResourcePanel::Instance()) strip->HidePanel();
    }
    // The intro goes first and the runes glow once its button is tapped. With no intro panel set,
    // or after 404 alone, a guided opening goes straight to glowing runes.
    if (needFirstHardTutotrial && firstTutorialShow) {
        firstTutorialShow->GetObject().SetActive(true);
        firstTutorialShow->Show();
    } else if ((needHardTutotrial || needSoftTutorial) && runes) {
        runes->PlayGlow();
    }
}

void PlayerSpellCraftWindowCraftTutorial::OnTutorialButtonClick() {
    // The panel is deactivated only after the hide of 0.25 seconds has ended, which is why
    // OnOpenWindow activates it again before showing it. The callback runs later, so it tests the
    // reference afresh. The runes start glowing without waiting for it.
    if (ShowableComponent* intro = firstTutorialShow.Get())
        intro->Hide({this,
                     [this] {
                         if (firstTutorialShow) firstTutorialShow->GetObject().SetActive(false);
                     }},
                    kIntroHideSeconds);
    if (runes) runes->PlayGlow();
}

// Moves the glow from the runes to the craft button; OnRuneSlotsUpdate moves it back, so the two
// handlers must stay opposites.
void PlayerSpellCraftWindowCraftTutorial::OnCombinationCorrect() {
    if (!needHardTutotrial && !needSoftTutorial) return;
    if (craftButtonGlow) craftButtonGlow->PlayGlowAnim();
    if (runes) runes->StopGlow();
}

void PlayerSpellCraftWindowCraftTutorial::OnRuneSlotsUpdate() {
    if (!needHardTutotrial && !needSoftTutorial) return;
    if (craftButtonGlow) craftButtonGlow->StopGlowAnim();
    if (runes) runes->PlayGlow();
}

void PlayerSpellCraftWindowCraftTutorial::OnCraftButtonClick() {
    if ((needHardTutotrial || needSoftTutorial) && craftButtonGlow) craftButtonGlow->StopGlowAnim();
}

// The guided craft hands over to the lesson on the spell book as soon as the new spell is shown.
void PlayerSpellCraftWindowCraftTutorial::OnCraftCompleteAction() {
    // The light guidance leaves the window open here, as it does not lock the close buttons
    // itself.
    if (needHardTutotrial) WindowManager::CloseWindow(WindowType::PlayerSpellCraftWindow);
}

void PlayerSpellCraftWindowCraftTutorial::OnCloseWindow(WindowType type) {
    if (type != WindowType::PlayerSpellCraftWindow) return;
    // A flag left standing would bring guidance back at the next opening, whatever quest is
    // current by then.
    needFirstHardTutotrial = needHardTutotrial = needSoftTutorial = false;
    // Done whatever lesson ran, since a guided opening turned these buttons off and nothing else
    // here turns them on again.
    SetCloseButtons(true);
    if (craftButtonGlow) craftButtonGlow->StopGlowAnim();
    if (runes) runes->StopGlow();
    if (ShowableComponent* intro = firstTutorialShow.Get()) intro->HideImmediately();
    if (QuestManager::IsCompleteQuest(CompleteTutorialQuestId) &&
        QuestManager::IsCompleteQuest(SoftCompleteTutorialQuestId))
        Cleanup();
}

} // namespace game

/*
 * Walks the player through putting a freshly crafted spell into a slot, as a chain of event
 * handlers gated by needTutorial. Start raises that flag when quest 417 is already current,
 * OnCompleteQuest when quest 404 has just finished. Control then passes from PointAtBook to
 * OnOpenWindow, OnSelectSpell, OnSpellChange and OnCloseWindow, which drops the flag and sends the
 * quest event. Along the way the button, the card and the slot panel are lifted in turn through
 * LiftedWidget, and one goes back before the next goes up.
 */
#include "game/progression/spells/PlayerSpellChangeTutorial.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/core/boot/WorldManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/movement/PlayerController.h"
#include "game/progression/hud/SpellsPanel.h"
#include "game/progression/spells/PlayerSpellManager.h"
#include "game/progression/spells/PlayerSpellWindow.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerSpellChangeTutorial);

void LiftedWidget::Lift(engine::RectTransform& widget, engine::RectTransform& layer) {
    // Anything still held goes home first, since the fields below are about to be overwritten and
    // its old place would be lost. Lifting the same widget twice therefore still records its true
    // home and not the layer.
    Restore();
    engine::Object& object = widget.GetObject();
    // A card made this frame has not been laid out yet: place it in its list first.
    if (engine::Object* home = object.Parent())
        if (auto* layout = home->Get<engine::LayoutGroup>()) layout->Arrange();
    // Both rectangles are taken before the parent changes, while the widget still stands where the
    // player sees it.
    const engine::UiRect shown = widget.CanvasRect();
    const engine::UiRect under = layer.CanvasRect();
    rect = widget;
    parent = object.Parent();
    siblingIndex = object.SiblingIndex();
    anchorMin = widget.anchorMin;
    anchorMax = widget.anchorMax;
    pivot = widget.pivot;
    anchoredPosition = widget.anchoredPosition;
    sizeDelta = widget.sizeDelta;
    object.SetParent(&layer.GetObject(), false);
    // With both anchors on the layer's min corner and the pivot in the middle, the position is
    // simply the centre's offset from that corner. A widget shown from (300, 200) to (500, 260)
    // over a layer whose min is (100, 50) gets position (300, 180) and size (200, 60).
    widget.anchorMin = widget.anchorMax = engine::Vec2(0);
    widget.pivot = engine::Vec2(0.5f);
    widget.anchoredPosition = shown.Center() - under.min;
    widget.sizeDelta = shown.Size();
}

void LiftedWidget::Restore() {
    engine::RectTransform* widget = rect.Get();
    engine::Object* home = parent.Get();
    // Cleared before the check, so IsLifted turns false even when the widget or its parent is
    // gone, and a second call does nothing.
    rect = {};
    parent = {};
    if (!widget || !home) return;
    engine::Object& object = widget->GetObject();
    object.SetParent(home, false);
    // The index counts among the old parent's children, so it can only be set after the move back.
    object.SetSiblingIndex(siblingIndex);
    widget->anchorMin = anchorMin;
    widget->anchorMax = anchorMax;
    widget->pivot = pivot;
    widget->anchoredPosition = anchoredPosition;
    widget->sizeDelta = sizeDelta;
}

void PlayerSpellChangeTutorial::Describe(engine::Type<PlayerSpellChangeTutorial>& type) {
    type.Field("window", &PlayerSpellChangeTutorial::window).Required();
    type.Field("spellItemContent", &PlayerSpellChangeTutorial::spellItemContent);
    type.Field("spellPanel", &PlayerSpellChangeTutorial::spellPanel);
    type.Field("windowCloseButton", &PlayerSpellChangeTutorial::windowCloseButton);
    type.Field("windowFadeCloseButton", &PlayerSpellChangeTutorial::windowFadeCloseButton);
    type.Field("closeButtonGlow", &PlayerSpellChangeTutorial::closeButtonGlow);
    type.Field("fadeImage", &PlayerSpellChangeTutorial::fadeImage);
    type.Field("upgradeResourcePanel", &PlayerSpellChangeTutorial::upgradeResourcePanel);
}

void PlayerSpellChangeTutorial::SendAfterAssign() {
    QuestManager::Event("SpellSystem", "AfterAssignAnySpell", "Complete", 1, "");
}

void PlayerSpellChangeTutorial::WhenCreated() {
    if (fadeImage) fadeImage->SetActive(false);
    WorldManager::OnAfterAllInitialization.Add({this, &PlayerSpellChangeTutorial::Start});
    // The component may be created after the event has already fired for this world, so Start is
    // then called directly; `started` keeps the two routes from running it twice.
    if (WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) Start();
}

// Once a run, when the first world is up: the quests it reads are that world's.
void PlayerSpellChangeTutorial::Start() {
    WorldManager::OnAfterAllInitialization.Remove({this, &PlayerSpellChangeTutorial::Start});
    if (started) return;
    started = true;
    if (fadeImage) fadeImage->SetActive(false);
    // Quit between the assignment and the book's closing: the closing is what the quest waits for.
    if (QuestManager::GetCurrentQuestId() == AfterCompleteTutorialQuestId) {
        SendAfterAssign();
        return;
    }
    // Returning here leaves nothing subscribed, so needTutorial can no longer be raised by a
    // quest.
    if (QuestManager::IsCompleteQuest(CompleteTutorialQuestId)) return;
    FindHud();
    Subscribe();
    // The handlers are already subscribed at this point: in an earlier quest the lesson just waits
    // for OnCompleteQuest to begin it.
    if (QuestManager::GetCurrentQuestId() != CompleteTutorialQuestId) return;
    needTutorial = true;
    const auto& learned = PlayerSpellSaveManager::GetLearnedCombSpells();
    // OnAddCombSpell did not run for a spell learned in an earlier session, so the id comes from
    // the save. The last entry in iteration order wins, and with no entries the id stays 0.
    for (const auto& [key, spell] : learned) lastCraftedSpell = spell;
    PointAtBook();
}

void PlayerSpellChangeTutorial::FindHud() {
    if (OpenPlayerSpellWindow* button = engine::FindAny<OpenPlayerSpellWindow>(true)) openPlayerSpellWindow = button;
    SpellsPanel* panel = engine::FindAny<SpellsPanel>(true);
    if (!panel) return;
    // The lesson deals with the first slot only, which is also why slot 0 is the one that glows in
    // the book.
    if (!panel->spellItems.empty()) spellItem = panel->spellItems.front();
    if (!panel->spellActiveItems.empty()) spellItemActive = panel->spellActiveItems.front();
}

void PlayerSpellChangeTutorial::Subscribe() {
    if (subscribed) return;
    subscribed = true;
    WindowManager::OnOpenWindow.Add({this, &PlayerSpellChangeTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &PlayerSpellChangeTutorial::OnCloseWindow});
    QuestManager::OnCompleteQuest.Add({this, &PlayerSpellChangeTutorial::OnCompleteQuest});
    PlayerSpellManager::OnAddCombSpell.Add({this, &PlayerSpellChangeTutorial::OnAddCombSpell});
    PlayerSpellManager::OnSpellChange.Add({this, &PlayerSpellChangeTutorial::OnSpellChange});
    if (window) window->onSelectSpell.Add({this, &PlayerSpellChangeTutorial::OnSelectSpell});
}

void PlayerSpellChangeTutorial::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    WindowManager::OnOpenWindow.Remove({this, &PlayerSpellChangeTutorial::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &PlayerSpellChangeTutorial::OnCloseWindow});
    QuestManager::OnCompleteQuest.Remove({this, &PlayerSpellChangeTutorial::OnCompleteQuest});
    PlayerSpellManager::OnAddCombSpell.Remove({this, &PlayerSpellChangeTutorial::OnAddCombSpell});
    PlayerSpellManager::OnSpellChange.Remove({this, &PlayerSpellChangeTutorial::OnSpellChange});
    // The book can be gone before this component, so the reference is checked again here.
    if (PlayerSpellWindow* book = window.Get())
        book->onSelectSpell.Remove({this, &PlayerSpellChangeTutorial::OnSelectSpell});
}

void PlayerSpellChangeTutorial::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &PlayerSpellChangeTutorial::Start});
    delayCloseWindow.Cancel();
    delayUndim.Cancel();
    // Lifted widgets are children of this object now; they go home before it disappears, and the
    // pending delayed calls above are cancelled because they would call into it.
    liftedCard.Restore();
    liftedPanel.Restore();
    liftedButton.Restore();
    Unsubscribe();
}

void PlayerSpellChangeTutorial::SetControlBlocked(bool block) {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    PlayerBlockControl* control = hero ? hero->GetObject().Get<PlayerBlockControl>() : nullptr;
    // Acts only on a change, so Block and UnBlock stay paired: OnSpellChange unblocks, and the
    // same request from OnCloseWindow then does nothing. Without a hero the flag is left alone, so
    // a later call can still take effect.
    if (!control || block == blocked) return;
    blocked = block;
    if (block)
        control->Block();
    else
        control->UnBlock();
}

// The dim covers the whole interface; the spell book's button is lifted above it, the one thing left to tap.
void PlayerSpellChangeTutorial::PointAtBook() {
    // An Undim still pending from an earlier closing would switch the dim off in the middle of the
    // lesson.
    delayUndim.Cancel();
    if (fadeImage) fadeImage->SetActive(true);
    OpenPlayerSpellWindow* button = openPlayerSpellWindow.Get();
    if (!button) return;
    if (button->glow) button->glow->PlayGlowAnim();
    auto* rect = button->GetObject().Get<engine::RectTransform>();
    auto* layer = GetObject().Get<engine::RectTransform>();
    // This can run again while the button is already up, for instance when the craft window closes
    // later in the lesson.
    if (rect && layer && !liftedButton.IsLifted()) liftedButton.Lift(*rect, *layer);
}

void PlayerSpellChangeTutorial::OnAddCombSpell(CombId /*id*/, int spellId) { lastCraftedSpell = spellId; }

void PlayerSpellChangeTutorial::OnCompleteQuest(const QuestData& quest, int /*index*/) {
    // A skipped quest starts no lesson. The dim and the control block below come at once, even if
    // the craft window is still open; OnCloseWindow then makes the call to PointAtBook.
    if (quest.QuestId != CraftQuestId || QuestPanel::LastQuestSkipped) return;
    needTutorial = true;
    if (fadeImage) fadeImage->SetActive(true);
    SetControlBlocked(true);
    // The bench's window is still showing the new spell: the lesson waits for it to close.
    if (WindowManager::IsOpen(WindowType::PlayerSpellCraftWindow)) return;
    if (SpellItemActive* lock = spellItemActive.Get()) lock->StopGlow();
    PointAtBook();
}

void PlayerSpellChangeTutorial::OnOpenWindow(WindowType type) {
    if (!needTutorial || type != WindowType::PlayerSpellWindow) return;
    // Both ways of closing the book are shut until a spell is assigned, as closing it ends the
    // lesson.
    if (windowCloseButton) windowCloseButton->interactable = false;
    if (windowFadeCloseButton) windowFadeCloseButton->interactable = false;
    liftedButton.Restore();
    if (OpenPlayerSpellWindow* button = openPlayerSpellWindow.Get(); button && button->glow)
        button->glow->StopGlowAnim();
    PlayerSpellItemContent* cards = spellItemContent.Get();
    if (!cards) return;
    // The cards are refreshed before the lookup, so that the new spell can have one; if it still
    // has none, nothing is lifted.
    cards->UpdateItems();
    cards->PlayGlow(lastCraftedSpell);
    PlayerSpellItem* card = cards->GetItem(lastCraftedSpell);
    auto* rect = card ? card->GetObject().Get<engine::RectTransform>() : nullptr;
    auto* layer = GetObject().Get<engine::RectTransform>();
    if (rect && layer) liftedCard.Lift(*rect, *layer);
    if (upgradeResourcePanel) upgradeResourcePanel->SetActive(false);
}

void PlayerSpellChangeTutorial::OnSelectSpell(int /*spellId*/) {
    if (!needTutorial) return;
    // The card goes back before the slot panel is lifted. Choosing another card repeats this whole
    // step, which works because Lift first restores a panel that is already up.
    liftedCard.Restore();
    if (PlayerSpellItemContent* cards = spellItemContent.Get()) cards->StopGlow(lastCraftedSpell);
    PlayerSpellWindowPanel* slots = spellPanel.Get();
    if (!slots) return;
    slots->StopGlowSlots();
    auto* rect = slots->GetObject().Get<engine::RectTransform>();
    auto* layer = GetObject().Get<engine::RectTransform>();
    if (rect && layer) liftedPanel.Lift(*rect, *layer);
    slots->PlaySelectedSlotGlowAnim(0);
}

void PlayerSpellChangeTutorial::OnSpellChange(int /*slotId*/, int spellId) {
    // A change to spell 0 puts nothing in the slot, so it does not count as the assignment.
    if (!needTutorial || spellId == 0) return;
    SetControlBlocked(false);
    if (windowCloseButton) windowCloseButton->interactable = true;
    if (closeButtonGlow) closeButtonGlow->PlayGlowAnim();
    if (PlayerSpellItemContent* cards = spellItemContent.Get()) cards->StopGlow(lastCraftedSpell);
    if (PlayerSpellWindowPanel* slots = spellPanel.Get()) slots->StopSelectedSlotGlowAnim(0);
    // A second assignment within the delay starts the 1.5 seconds afresh and leaves a single
    // closing call.
    delayCloseWindow.Cancel();
    delayCloseWindow = DelayCallManager::DelayCall({this, &PlayerSpellChangeTutorial::CloseBook}, kCloseDelay);
}

void PlayerSpellChangeTutorial::CloseBook() {
    // The player may have closed the book by hand during the delay.
    if (PlayerSpellWindow* book = window.Get(); book && WindowManager::IsOpen(WindowType::PlayerSpellWindow))
        book->CloseWindowData();
}

void PlayerSpellChangeTutorial::OnCloseWindow(WindowType type) {
    if (!needTutorial) return;
    if (type == WindowType::PlayerSpellCraftWindow) {
        PointAtBook();
        return;
    }
    if (type != WindowType::PlayerSpellWindow) return;
    delayCloseWindow.Cancel();
    liftedCard.Restore();
    liftedPanel.Restore();
    // Dropped before the quest event goes out, so handlers gated by the flag already see the
    // lesson as over.
    needTutorial = false;
    if (windowCloseButton) windowCloseButton->interactable = true;
    if (windowFadeCloseButton) windowFadeCloseButton->interactable = true;
    SetControlBlocked(false);
    if (closeButtonGlow) closeButtonGlow->StopGlowAnim();
    SendAfterAssign();
    if (SpellItem* first = spellItem.Get()) first->PlayFirstTimeShowSpellAnim();
    delayUndim.Cancel();
    // The dim stays for one more second while the first HUD button plays its animation.
    delayUndim = DelayCallManager::DelayCall({this, &PlayerSpellChangeTutorial::Undim}, kUndimDelay);
}

void PlayerSpellChangeTutorial::Undim() {
    if (upgradeResourcePanel) upgradeResourcePanel->SetActive(true);
    if (fadeImage) fadeImage->SetActive(false);
}

} // namespace game

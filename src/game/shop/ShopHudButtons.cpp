/*
 * Controls when two HUD buttons are on show, from quest progress, shop events and the shop's save.
 * Each starts hidden, then either shows at once if its start quest is already complete or waits
 * for the quest event. The shop button also keeps its new mark and glow in step with the shop
 * window opening and closing, while the no-ads button watches purchases so that it can hide. Flags
 * record the conditional subscriptions, so that teardown removes just those still held.
 */
#include "game/shop/ShopHudButtons.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/shop/ShopWindow.h"
#include "game/shop/ShopWindowManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(OpenShopWindow);
ENGINE_REGISTER(NoAdsButton);

void OpenShopWindow::Describe(engine::Type<OpenShopWindow>& type) {
    type.Field("showable", &OpenShopWindow::showable).Required();
    type.Field("newImage", &OpenShopWindow::newImage);
    type.Field("glow", &OpenShopWindow::glow);
}

void OpenShopWindow::WhenStarted() {
    showable->Hide();
    WindowManager::OnOpenWindow.Add({this, &OpenShopWindow::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &OpenShopWindow::OnCloseWindow});
    ShopWindowManager::OnShopInformNew.Add({this, &OpenShopWindow::OnShopInformNew});
    // A quest finished earlier shows the button plainly; the glow and the mark in OnCompleteQuest
    // are for the moment the quest is completed during play.
    if (QuestManager::IsCompleteQuest(StartQuestId)) {
        showable->Show();
    } else {
        listensToQuests = true;
        QuestManager::OnCompleteQuest.Add({this, &OpenShopWindow::OnCompleteQuest});
    }
    CheckFreeRewards();
}

void OpenShopWindow::WhenDestroyed() {
    WindowManager::OnOpenWindow.Remove({this, &OpenShopWindow::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &OpenShopWindow::OnCloseWindow});
    ShopWindowManager::OnShopInformNew.Remove({this, &OpenShopWindow::OnShopInformNew});
    // The flag is already false if the quest was done at the start or OnCompleteQuest has since
    // unsubscribed.
    if (listensToQuests) QuestManager::OnCompleteQuest.Remove({this, &OpenShopWindow::OnCompleteQuest});
}

void OpenShopWindow::SetNew(bool shown) {
    if (newImage) newImage->SetActive(shown);
}

bool OpenShopWindow::IsNewShown() const { return newImage && newImage->ActiveSelf(); }

void OpenShopWindow::PlayGlow() {
    if (glow) glow->PlayGlowAnim();
}

// A free claim still waiting today marks the button; claiming it does not take the mark away until the shop closes.
void OpenShopWindow::CheckFreeRewards() {
    // One entry with no claims is enough. With counts of 1, 0 and 2 the loop marks the button at
    // the second entry and stops.
    for (const auto& [id, claims] : ShopWindowManager::GetSave().ShopFreeDailyRewards)
        if (claims <= 0) {
            SetNew(true);
            return;
        }
}

void OpenShopWindow::OnShopInformNew() { SetNew(true); }

void OpenShopWindow::OnCompleteQuest(const QuestData& quest, int) {
    if (quest.QuestId != StartQuestId) return;
    showable->Show();
    PlayGlow();
    SetNew(true);
    // The quest is needed once, so the handler removes itself; clearing the flag keeps
    // WhenDestroyed from removing it a second time.
    listensToQuests = false;
    QuestManager::OnCompleteQuest.Remove({this, &OpenShopWindow::OnCompleteQuest});
}

void OpenShopWindow::OnOpenWindow(WindowType type) {
    if (type == WindowType::ShopWindow && glow) glow->StopGlowAnim();
}

void OpenShopWindow::OnCloseWindow(WindowType type) {
    if (type != WindowType::ShopWindow) return;
    // Clearing comes before CheckFreeRewards, which can only set the mark. In the other order a
    // waiting free claim would lose it.
    SetNew(false);
    if (glow) glow->StopGlowAnim();
    CheckFreeRewards();
}

void NoAdsButton::Describe(engine::Type<NoAdsButton>& type) {
    type.Field("showable", &NoAdsButton::showable).Required();
    type.Field("button", &NoAdsButton::button);
}

void NoAdsButton::WhenStarted() {
    showable->Hide();
    // With no-ads owned the button stays hidden for good and subscribes to nothing, so both flags
    // stay false for WhenDestroyed.
    if (ShopWindowManager::GetSave().NoAds) return;
    if (QuestManager::IsCompleteQuest(StartQuestId)) {
        showable->Show();
    } else {
        listensToQuests = true;
        QuestManager::OnCompleteQuest.Add({this, &NoAdsButton::OnCompleteQuest});
    }
    if (!button) button = Get<engine::Button>();
    if (button) button->OnClick.Add({this, &NoAdsButton::OnButtonClick});
    listensToShop = true;
    ShopWindowManager::OnPurchaseUpdate.Add({this, &NoAdsButton::OnPurchaseUpdate});
}

void NoAdsButton::WhenDestroyed() {
    if (listensToQuests) QuestManager::OnCompleteQuest.Remove({this, &NoAdsButton::OnCompleteQuest});
    if (listensToShop) ShopWindowManager::OnPurchaseUpdate.Remove({this, &NoAdsButton::OnPurchaseUpdate});
}

void NoAdsButton::OnButtonClick() { ShopWindow::OpenWindowData(ShopWindowTabType::NoAds); }

void NoAdsButton::OnCompleteQuest(const QuestData& quest, int) {
    if (quest.QuestId != StartQuestId) return;
    // No-ads may have been bought while the quest was still open, so the save is read again before
    // showing.
    if (!ShopWindowManager::GetSave().NoAds) showable->Show();
    listensToQuests = false;
    QuestManager::OnCompleteQuest.Remove({this, &NoAdsButton::OnCompleteQuest});
}

void NoAdsButton::OnPurchaseUpdate() {
    if (ShopWindowManager::GetSave().NoAds) showable->Hide();
}

} // namespace game

/*
 * Shows the button once classes work and switches its mark as windows open and close. The mark has
 * two causes: classes being unlocked while the button is waiting, remembered in unlockMark, and an
 * upgrade being possible when the inventory opens. Mark draws both in the same way, so the window
 * handlers decide when it goes.
 */
#include "game/progression/classes/OpenPlayerClassButton.h"

#include "engine/reflect/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassWindow.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(OpenPlayerClassButton);

void OpenPlayerClassButton::Describe(engine::Type<OpenPlayerClassButton>& type) {
    type.Field("showable", &OpenPlayerClassButton::showable).Required();
    type.Field("newImage", &OpenPlayerClassButton::newImage);
    type.Field("glow", &OpenPlayerClassButton::glow);
    type.Action("OpenClassWindow", &OpenPlayerClassButton::OpenClassWindow);
}

void OpenPlayerClassButton::WhenStarted() {
    WindowManager::OnOpenWindow.Add({this, &OpenPlayerClassButton::OnOpenWindow});
    WindowManager::OnCloseWindow.Add({this, &OpenPlayerClassButton::OnCloseWindow});
    // Starts unmarked whatever state the content left the image in.
    Mark(false);
    if (PlayerClassInform::IsPlayerClassWork()) {
        showable->Show();
        return;
    }
    showable->Hide();
    // Added only when classes do not work yet, so a button that starts with them working gets no
    // unlock mark.
    PlayerClassInform::OnPlayerClassWork.Add({this, &OpenPlayerClassButton::OnPlayerClassWork});
}

void OpenPlayerClassButton::WhenDestroyed() {
    WindowManager::OnOpenWindow.Remove({this, &OpenPlayerClassButton::OnOpenWindow});
    WindowManager::OnCloseWindow.Remove({this, &OpenPlayerClassButton::OnCloseWindow});
    PlayerClassInform::OnPlayerClassWork.Remove({this, &OpenPlayerClassButton::OnPlayerClassWork});
}

void OpenPlayerClassButton::OnPlayerClassWork() {
    // Needed once only; WhenDestroyed covers a button that goes before the unlock.
    PlayerClassInform::OnPlayerClassWork.Remove({this, &OpenPlayerClassButton::OnPlayerClassWork});
    if (showable) showable->Show();
    // Unlocked before the player's eyes: the button calls for a first look until the class window opens.
    unlockMark = true;
    Mark(true);
}

void OpenPlayerClassButton::OnOpenWindow(WindowType type) {
    if (type == WindowType::InventoryWindow && PlayerClassInform::IsCanUpgrade()) Mark(true);
    // Opening the class window ends the unlock mark alone. A mark set for a possible upgrade has
    // unlockMark false and stays on here.
    if (type == WindowType::PlayerClassWindow && unlockMark) {
        unlockMark = false;
        Mark(false);
    }
}

// Closing the class window clears the mark only if IsAlreadyUpgradeFirstLevel holds; closing the
// inventory clears it without that condition.
void OpenPlayerClassButton::OnCloseWindow(WindowType type) {
    if (type == WindowType::InventoryWindow ||
        (type == WindowType::PlayerClassWindow && PlayerClassInform::IsAlreadyUpgradeFirstLevel()))
        Mark(false);
}

void OpenPlayerClassButton::Mark(bool on) {
    // The image is hidden by alpha, so its object stays active. Image and glow are both optional
    // and handled separately.
    if (newImage) newImage->alpha = on ? 1.0f : 0.0f;
    if (!glow) return;
    if (on)
        glow->PlayGlowAnim();
    else
        glow->StopGlowAnim();
}

void OpenPlayerClassButton::OpenClassWindow() {
    // A window that can be fetched is opened through its own call, with 0 as the class; otherwise
    // the manager opens it by type.
    if (auto* window = WindowManager::GetWindow<PlayerClassWindow>(WindowType::PlayerClassWindow))
        window->OpenWindowData(0);
    else
        WindowManager::OpenWindow(WindowType::PlayerClassWindow);
}

} // namespace game

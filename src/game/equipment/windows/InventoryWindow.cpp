/*
 * Redraws the bag's two panels while it is open, and drives the new-item mark and the upgrade glow
 * of a separate component. The two classes never call each other: OpenInventoryWindow learns that
 * the bag was opened from WindowManager::OnOpenWindow. InventoryWindow listens to equipment and
 * level events from OpenWindow to CloseWindow and sends both to UpdateInventory, while
 * OpenInventoryWindow listens from WhenStarted to WhenDestroyed. The manager events are static and
 * can outlive either object, so each Add on them needs a Remove with the same object and method.
 */
#include "game/equipment/windows/InventoryWindow.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/windows/BagItemPanel.h"
#include "game/equipment/windows/PersonageItemPanel.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

ENGINE_REGISTER(InventoryWindow);
ENGINE_REGISTER(OpenInventoryWindow);

void InventoryWindow::Describe(engine::Type<InventoryWindow>& type) {
    type.Base<WindowBase>();
    type.Field("bagItemPanel", &InventoryWindow::bagItemPanel).Required();
    type.Field("personageItemPanel", &InventoryWindow::personageItemPanel).Required();
    type.Field("backTapCloseButton", &InventoryWindow::backTapCloseButton);
    type.Field("titleText", &InventoryWindow::titleText);
}

void InventoryWindow::Initialization(WindowType type) {
    // A repeated call must stop here, or the close button would get a second OnBackTap handler.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &InventoryWindow::OnBackTap});
    if (personageItemPanel) personageItemPanel->Init();
    if (bagItemPanel) bagItemPanel->Init();
    InitializationLocales();
}

void InventoryWindow::InitializationLocales() {
    if (titleText) titleText->SetText(LocalesManager::Locale(kTitleKey));
}

void InventoryWindow::OpenWindow() {
    SoundManager::PlaySound("InventoryOpen", false, false, 1, false, kSoundVolume);
    // Nothing is heard while the bag is closed, so the direct UpdateInventory call below catches
    // up on what changed in the meantime, before Show.
    InventoryEquipmentManager::OnEquipUpdate.Add({this, &InventoryWindow::UpdateInventory});
    InventoryManager::OnUpdateItemLevel.Add({this, &InventoryWindow::UpdateInventory});
    UpdateInventory();
    Show();
}

void InventoryWindow::UpdateInventory() {
    if (personageItemPanel) personageItemPanel->UpdatePanel();
    if (bagItemPanel) {
        bagItemPanel->UpdatePanel();
        // The panel is refreshed first and the tab reopened after it, so an equip or level change
        // keeps the player on the tab already chosen.
        bagItemPanel->OpenCurrentTab();
    }
}

void InventoryWindow::CloseWindow() {
    SoundManager::PlaySound("InventoryClose", false, false, 1, false, kSoundVolume);
    InventoryEquipmentManager::OnEquipUpdate.Remove({this, &InventoryWindow::UpdateInventory});
    InventoryManager::OnUpdateItemLevel.Remove({this, &InventoryWindow::UpdateInventory});
    Hide();
}

void InventoryWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void InventoryWindow::WhenDestroyed() {
    // Covers a window destroyed while still open, when CloseWindow has not run. After a normal
    // close the same handlers have already been taken out, and these calls find nothing of this
    // window's left.
    InventoryEquipmentManager::OnEquipUpdate.Remove({this, &InventoryWindow::UpdateInventory});
    InventoryManager::OnUpdateItemLevel.Remove({this, &InventoryWindow::UpdateInventory});
    WindowBase::WhenDestroyed();
}

void OpenInventoryWindow::Describe(engine::Type<OpenInventoryWindow>& type) {
    type.Field("newImage", &OpenInventoryWindow::newImage);
    type.Field("glow", &OpenInventoryWindow::glow);
}

void OpenInventoryWindow::WhenStarted() {
    InventoryManager::OnAdd.Add({this, &OpenInventoryWindow::OnAdd});
    WindowManager::OnOpenWindow.Add({this, &OpenInventoryWindow::OnOpenWindow});
    PlayerClassInform::OnCanUpgradePlayerClass.Add({this, &OpenInventoryWindow::OnCanUpgradeClass});
    PlayerClassesManager::OnInitialization.Add({this, &OpenInventoryWindow::OnCanUpgradeClass});
    PlayerClassInform::OnStopInform.Add({this, &OpenInventoryWindow::OnStopInform});
    // If the classes were ready before this component started, their OnInitialization may already
    // have been raised, so the check is made by hand once.
    if (PlayerClassesManager::Initialized()) OnCanUpgradeClass();
    // The starting item arrives before anything listens; it still counts as new.
    if (!InventoryManager::GetNewInventoryItems().empty()) Fade(1, 0);
}

void OpenInventoryWindow::WhenDestroyed() {
    InventoryManager::OnAdd.Remove({this, &OpenInventoryWindow::OnAdd});
    WindowManager::OnOpenWindow.Remove({this, &OpenInventoryWindow::OnOpenWindow});
    PlayerClassInform::OnCanUpgradePlayerClass.Remove({this, &OpenInventoryWindow::OnCanUpgradeClass});
    PlayerClassesManager::OnInitialization.Remove({this, &OpenInventoryWindow::OnCanUpgradeClass});
    PlayerClassInform::OnStopInform.Remove({this, &OpenInventoryWindow::OnStopInform});
}

// Until the start class's first upgrade is bought the bag glows for as long as one is affordable; after it, only
// briefly, as a reminder.
void OpenInventoryWindow::OnCanUpgradeClass() {
    // OnInitialization also leads here, and it says nothing about an upgrade being affordable, so
    // that is asked again before any glow starts.
    if (!glow || !PlayerClassInform::IsCanUpgrade()) return;
    if (PlayerClassInform::IsAlreadyUpgradeFirstLevel())
        glow->PlayAndStopGlowAnim();
    else
        glow->PlayGlowAnim();
}

// Nothing left to buy: the glow ends, the first upgrade's too, since it would point at a purchase that cannot be
// made.
void OpenInventoryWindow::OnStopInform() {
    if (glow) glow->StopGlowAnim();
}

void OpenInventoryWindow::OnAdd(int, int) { Fade(1, kShowSeconds); }

// Opening the bag answers the short reminder glow; the first upgrade's endless one waits for that upgrade.
void OpenInventoryWindow::OnOpenWindow(WindowType type) {
    // The event is raised with the type of the window opened; others leave the mark and the glow
    // as they are.
    if (type != WindowType::InventoryWindow) return;
    Fade(0, kHideSeconds);
    if (glow && PlayerClassInform::IsAlreadyUpgradeFirstLevel()) glow->StopGlowAnim();
}

void OpenInventoryWindow::Fade(float alpha, float seconds) {
    engine::CanvasGroup* image = newImage.Get();
    if (!image) return;
    // An earlier fade must end before the alpha is set or a new tween starts. If an item arrives
    // during the 0.15 second fade to 0, the old tween would otherwise go on writing the same alpha
    // as the new 0.25 second fade to 1. It also comes before the instant branch, so a running
    // tween cannot overwrite the value set there.
    engine::tween::Kill(*image);
    // Zero seconds means no tween at all: WhenStarted uses it to have the mark fully visible from
    // the start.
    if (seconds <= 0) {
        image->alpha = alpha;
        return;
    }
    engine::tween::Field(*image, &engine::CanvasGroup::alpha, alpha, seconds).SetRealTime();
}

} // namespace game

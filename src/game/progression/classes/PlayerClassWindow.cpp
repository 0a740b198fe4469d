/*
 * Shows one personage class at a time in currClassId, where 0 means none has been chosen yet.
 * Opening, picking a card and the upgrade window's closing lead to the same two redraws:
 * UpdateWindow for the details, cards and lock panels, and UpdateButtons for the select and
 * upgrade buttons and the glow. The class state is read afresh from PlayerClassesManager,
 * PlayerClassShop and PlayerClassInform on each redraw, so nothing but the shown id is kept here.
 * Closing sets that id back to 0.
 */
#include "game/progression/classes/PlayerClassWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/locale/LocalesManager.h"
#include "game/progression/classes/PlayerClassInfo.h"
#include "game/progression/classes/PlayerClassInform.h"
#include "game/progression/classes/PlayerClassItem.h"
#include "game/progression/classes/PlayerClassShop.h"
#include "game/progression/classes/PlayerClassUpgradeWindow.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/ui/notifications/PlayGlowItemComponent.h"
#include "game/ui/showable/ButtonActive.h"

namespace game {

ENGINE_REGISTER(PlayerClassWindow);

void PlayerClassWindow::Describe(engine::Type<PlayerClassWindow>& type) {
    type.Base<WindowBase>();
    type.Field("classInfo", &PlayerClassWindow::classInfo).Required();
    type.Field("itemsContent", &PlayerClassWindow::itemsContent).Required();
    type.Field("upgradeButton", &PlayerClassWindow::upgradeButton);
    type.Field("upgradeButtonActive", &PlayerClassWindow::upgradeButtonActive);
    type.Field("upgradeButtonGlow", &PlayerClassWindow::upgradeButtonGlow);
    type.Field("selectButton", &PlayerClassWindow::selectButton);
    type.Field("selectButtonActive", &PlayerClassWindow::selectButtonActive);
    type.Field("openButton", &PlayerClassWindow::openButton);
    type.Field("purchaseButton", &PlayerClassWindow::purchaseButton);
    type.Field("classOpenText", &PlayerClassWindow::classOpenText);
}

void PlayerClassWindow::Initialization(WindowType type) {
    // A repeated call ends here; without this the click handlers below would be added a second
    // time and one click would act twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (selectButton) selectButton->OnClick.Add({this, &PlayerClassWindow::OnSelectButton});
    if (upgradeButton) upgradeButton->OnClick.Add({this, &PlayerClassWindow::OnUpgradeButton});
    if (openButton) openButton->OnClick.Add({this, &PlayerClassWindow::OnOpenButton});
    if (purchaseButton) purchaseButton->OnClick.Add({this, &PlayerClassWindow::OnPurchaseButton});
    itemsContent->Init({this, &PlayerClassWindow::OnSelectClass});
    classInfo->Init();
}

void PlayerClassWindow::WhenDestroyed() {
    // The event is static and outlives this window, so a handler left in it would point to a
    // destroyed object.
    WindowManager::OnCloseWindow.Remove({this, &PlayerClassWindow::OnCloseWindowType});
    WindowBase::WhenDestroyed();
}

void PlayerClassWindow::OpenWindowData(int classId) {
    // The id is set before the window opens, because UpdateWindow falls back to the current class
    // when it finds 0. Passing 0 leaves the shown class as it is.
    if (classId != 0 && classId != currClassId) ShowClass(classId);
    WindowManager::OpenWindow(WindowType::PlayerClassWindow);
}

void PlayerClassWindow::OpenWindow() {
    // Removing first keeps a single subscription when the window is opened again without a close
    // between.
    WindowManager::OnCloseWindow.Remove({this, &PlayerClassWindow::OnCloseWindowType});
    WindowManager::OnCloseWindow.Add({this, &PlayerClassWindow::OnCloseWindowType});
    // UpdateWindow goes first: it turns an id of 0 into the current class, which UpdateButtons
    // then reads.
    UpdateWindow();
    UpdateButtons();
    Show();
}

void PlayerClassWindow::CloseWindow() {
    WindowManager::OnCloseWindow.Remove({this, &PlayerClassWindow::OnCloseWindowType});
    Hide();
    classInfo->Cleanup();
    if (upgradeButtonGlow) upgradeButtonGlow->StopGlowAnim();
    currClassId = 0;
}

void PlayerClassWindow::OnCloseWindowType(WindowType type) {
    // Purchases are made in the upgrade window, so its closing is the moment when levels, bought
    // marks and the glow here may be out of date. Other windows change nothing shown.
    if (type != WindowType::PlayerClassUpgradeWindow) return;
    if (PlayerClassInform::IsAlreadyUpgradeFirstLevel() && upgradeButtonGlow) upgradeButtonGlow->StopGlowAnim();
    UpdateWindow();
    UpdateButtons();
}

void PlayerClassWindow::ShowClass(int classId) {
    // The id is stored before the list is told, so if the list reports the selection back,
    // OnSelectClass sees the same id and returns.
    currClassId = classId;
    itemsContent->SelectItem(classId);
}

void PlayerClassWindow::UpdateWindow() {
    if (currClassId == 0) ShowClass(PlayerClassesManager::CurrentClassId());
    // Still 0 when the class system has not been set up, as CurrentClassId answers 0 until then;
    // there is no class to draw.
    if (currClassId == 0) return;
    classInfo->UpdateInfo(currClassId);
    itemsContent->UpdateItems();
    const bool open = PlayerClassesManager::IsClassOpen(currClassId);
    const bool sold = PlayerClassShop::IsClassSold(currClassId);
    // An open class hides both the text panel and the purchase button. A closed class that is sold
    // shows the button, and a closed one that is not sold shows the text on how it is opened.
    if (classOpenText) {
        const auto* data = EntitiesDataManager::FindComponent<PersonageClassData>(currClassId);
        classOpenText->SetText(LocalesManager::Locale(data ? data->ClassOpenedDescription : std::string()));
        // The text's parent is switched so that its backing goes with it; a text without a parent
        // is switched itself.
        engine::Object* panel = classOpenText->GetObject().Parent();
        (panel ? *panel : classOpenText->GetObject()).SetActive(!sold && !open);
    }
    if (purchaseButton) purchaseButton->GetObject().SetActive(sold && !open);
}

void PlayerClassWindow::UpdateButtons() {
    const bool open = PlayerClassesManager::IsClassOpen(currClassId);
    if (selectButton)
        selectButton->GetObject().SetActive(open && currClassId != PlayerClassesManager::CurrentClassId());
    if (selectButtonActive) selectButtonActive->ActiveButton(open && !PlayerClassesManager::IsFormNow());
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(open);
    if (!upgradeButtonGlow) return;
    // There are three outcomes: no upgrade to buy stops the glow, an upgrade to buy before the
    // first one has been made starts it, and otherwise it is left as it was. OnCloseWindowType
    // stops it for that last case.
    if (!PlayerClassInform::IsCanUpgrade(currClassId))
        upgradeButtonGlow->StopGlowAnim();
    else if (!PlayerClassInform::IsAlreadyUpgradeFirstLevel())
        upgradeButtonGlow->PlayGlowAnim();
}

void PlayerClassWindow::OnSelectClass(int classId) {
    if (classId == currClassId) return;
    ShowClass(classId);
    UpdateButtons();
    UpdateWindow();
}

void PlayerClassWindow::OnSelectButton() {
    // SetClass checks neither of these, so this handler has to refuse a closed class and a change
    // during the form.
    if (!PlayerClassesManager::IsClassOpen(currClassId) || PlayerClassesManager::IsFormNow()) return;
    PlayerClassesManager::SetClass(currClassId);
    itemsContent->UpdateItems();
    UpdateButtons();
}

void PlayerClassWindow::OnUpgradeButton() {
    if (!PlayerClassesManager::IsClassOpen(currClassId)) return;
    if (auto* window = WindowManager::GetWindow<PlayerClassUpgradeWindow>(WindowType::PlayerClassUpgradeWindow))
        window->OpenWindowData(currClassId);
}

void PlayerClassWindow::OnOpenButton() {}

void PlayerClassWindow::OnPurchaseButton() {
    // Closing the window resets currClassId to 0, so the id is copied before anything else runs.
    const int classId = currClassId;
    if (PlayerClassShop::openShopForClass) PlayerClassShop::openShopForClass(classId);
    WindowManager::CloseWindow(WindowType::PlayerClassWindow);
}

} // namespace game

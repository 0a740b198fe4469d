/*
 * Shows the choice that MergeManager owns and lets the player change it. Taps on grid entries and
 * slots go to the manager, whose events come back to the grid, which hides the chosen entry and
 * locks unlike ones, and to the panel, which fills a slot and switches the buttons. After a merge
 * the grid is rebuilt from the inventory and the slots are emptied. Grid entries are pooled, so
 * being in use and being visible are separate states. The window sets up both parts once,
 * refreshes them on each opening and adds a tutorial for one quest.
 */
#include "game/equipment/merge/MergeWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/device/AdsManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {
namespace {

// Negative, so the punch pulls the button inwards, by about a fifth of its size.
constexpr float kPunchShare = -0.2f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunchPause = 1;

void SetLock(MergeEquipmentItem& entry, bool on) {
    if (entry.lockImage) entry.lockImage->GetObject().SetActive(on);
    if (entry.lockBackImage) entry.lockBackImage->GetObject().SetActive(on);
}

} // namespace

ENGINE_REGISTER(MergeEquipmentItem);
ENGINE_REGISTER(MergeEquipmentItemContent);
ENGINE_REGISTER(MergeSlotItem);
ENGINE_REGISTER(MergePanel);
ENGINE_REGISTER(MergeWindow);

// --- an entry of the grid -----------------------------------------------------------------------------------

void MergeEquipmentItem::Describe(engine::Type<MergeEquipmentItem>& type) {
    type.Field("equipmentItem", &MergeEquipmentItem::equipmentItem).Required();
    type.Field("button", &MergeEquipmentItem::button);
    type.Field("lockImage", &MergeEquipmentItem::lockImage);
    type.Field("lockBackImage", &MergeEquipmentItem::lockBackImage);
}

void MergeEquipmentItem::Init() {
    // The entry is reused for other items, so its handler is added once; a second one would put
    // the same item into the choice twice on one tap.
    if (hooked || !button) return;
    hooked = true;
    button->OnClick.Add({this, &MergeEquipmentItem::OnClick});
}

void MergeEquipmentItem::OnClick() {
    if (IsActive && UniqueId != 0) MergeManager::AddToMerge(UniqueId);
}

void MergeEquipmentItem::UpdateItem(int uniqueId) {
    UniqueId = uniqueId;
    GetObject().SetName(ShortNameOf(InventoryManager::GetInventoryItemId(uniqueId)));
    equipmentItem->UpdateOwned(uniqueId);
}

// With the id at 0, OnClick ignores the entry until UpdateItem gives it another item.
void MergeEquipmentItem::ResetItem() {
    UniqueId = 0;
    equipmentItem->ResetItem();
}

// `IsActive` means that the entry stands for an owned item, which is not the same as being
// visible. An item on the bench is hidden through its object alone and stays `IsActive`, so
// AddNewItem does not hand its entry to another item.
void MergeEquipmentItem::ActiveItem(bool active) {
    IsActive = active;
    GetObject().SetActive(active);
}

void MergeEquipmentItem::LockImage() { SetLock(*this, true); }
void MergeEquipmentItem::UnlockImage() { SetLock(*this, false); }
void MergeEquipmentItem::GlowAnim() { equipmentItem->GlowAnim(); }

// --- the grid -----------------------------------------------------------------------------------------------

void MergeEquipmentItemContent::Describe(engine::Type<MergeEquipmentItemContent>& type) {
    type.Field("contentTransform", &MergeEquipmentItemContent::contentTransform).Required();
    type.Field("itemTemplate", &MergeEquipmentItemContent::itemTemplate).Required();
    type.Field("wellTransform", &MergeEquipmentItemContent::wellTransform);
    type.Field("panelTransform", &MergeEquipmentItemContent::panelTransform);
}

bool MergeEquipmentItemContent::CanAddNewItem(int definitionId) {
    const EquipmentType kind = EquipmentTypeOf(definitionId);
    // Weapons stay out of the grid; MergeManager replaces them through MergeWeapon.
    if (kind == EquipmentType::None || kind == EquipmentType::Weapon) return false;
    // The same rule as MergeManager::CorrectMergeData, so that the grid offers nothing whose merge
    // would be refused. The two must change together.
    return RarityOf(definitionId) == RarityType::Common ||
           EntitiesDataManager::HasComponent<MergeDataComponent>(definitionId);
}

void MergeEquipmentItemContent::Init() {
    items.clear();
    // The manager's events are static, so each handler is added once and has to come off again in
    // Cleanup.
    if (!listening) {
        listening = true;
        MergeManager::OnAddToMerge.Add({this, &MergeEquipmentItemContent::OnAddToMerge});
        MergeManager::OnRemoveFromMerge.Add({this, &MergeEquipmentItemContent::OnRemoveFromMerge});
        MergeManager::OnMergedUpdate.Add({this, &MergeEquipmentItemContent::OnMergedUpdate});
        MergeManager::OnResetMerge.Add({this, &MergeEquipmentItemContent::OnResetMerge});
    }
    CreateItems();
    UpdateContentSize();
}

void MergeEquipmentItemContent::Cleanup() {
    // May be called repeatedly; WhenDestroyed relies on it so that the static events keep no
    // handler of a destroyed grid.
    if (!listening) return;
    listening = false;
    MergeManager::OnAddToMerge.Remove({this, &MergeEquipmentItemContent::OnAddToMerge});
    MergeManager::OnRemoveFromMerge.Remove({this, &MergeEquipmentItemContent::OnRemoveFromMerge});
    MergeManager::OnMergedUpdate.Remove({this, &MergeEquipmentItemContent::OnMergedUpdate});
    MergeManager::OnResetMerge.Remove({this, &MergeEquipmentItemContent::OnResetMerge});
}

void MergeEquipmentItemContent::WhenDestroyed() { Cleanup(); }

void MergeEquipmentItemContent::CreateItems() {
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems())
        if (CanAddNewItem(item.Id)) AddNewItem(uniqueId);
}

void MergeEquipmentItemContent::AddNewItem(int uniqueId) {
    MergeEquipmentItem* entry = nullptr;
    // Takes the first entry not in use and makes a new one only when there is none. After
    // UpdateItems has freed them all, they are filled from the front, so the grid follows the
    // inventory's sorted order.
    for (const auto& ref : items)
        if (ref && !ref->IsActive) {
            entry = ref.Get();
            break;
        }
    if (!entry) {
        engine::Object& made = itemTemplate.Instantiate(&contentTransform->GetObject());
        // Measured once, on the first entry made; the content and the well get their heights from
        // it.
        if (templateHeight == 0)
            if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
        entry = made.Get<MergeEquipmentItem>();
        if (!entry) return;
        entry->Init();
        items.emplace_back(*entry);
    }
    entry->UpdateItem(uniqueId);
    entry->ActiveItem(true);
}

void MergeEquipmentItemContent::UpdateItems() {
    // All entries are freed before any is filled, or CreateItems would find none to reuse and add
    // a second set.
    for (const auto& ref : items)
        if (MergeEquipmentItem* entry = ref.Get()) {
            entry->ResetItem();
            entry->ActiveItem(false);
        }
    CreateItems();
    UpdateContentSize();
    // Reused entries can still show locks from the last choice, and this clears them.
    OnResetMerge();
}

void MergeEquipmentItemContent::UpdateContentSize() {
    int active = 0;
    // Counts entries in use, including those hidden because their item is on the bench, so the
    // height allows for their return.
    for (const auto& ref : items)
        if (ref && ref->IsActive) ++active;
    // The division is done in floats so that a part-filled row counts as a whole one: with five
    // columns, 11 items give 2.2 and so 3 rows.
    const float rowsHeight = std::ceil(static_cast<float>(active) / kColumns) * (templateHeight + kRowGap);
    contentTransform->sizeDelta.y = rowsHeight;
    FitWell(rowsHeight);
}

// Sized when the window fills and after a merge, not as items go to the bench and back, so that the panel stands
// still under the finger.
void MergeEquipmentItemContent::FitWell(float rowsHeight) {
    engine::RectTransform* well = wellTransform.Get();
    if (!well) return;
    // The authored heights are read once, before the first change. Read again later they would be
    // the shrunken ones, and the well could not grow back.
    if (fullWellHeight <= 0) {
        fullWellHeight = well->sizeDelta.y;
        if (panelTransform) fullPanelHeight = panelTransform->sizeDelta.y;
    }
    const float fewest = kFewestRows * (templateHeight + kRowGap) + kWellMargin;
    // The height follows the rows between two limits. With a full well of 900 and a least height
    // of 400, rows and margin of 300 give 400, 600 give 600 and 1200 give 900.
    const float height = std::min(fullWellHeight, std::max(fewest, rowsHeight + kWellMargin));
    well->sizeDelta.y = height;
    // The panel loses exactly what the well loses: a well going from 900 to 600 takes 300 off the
    // panel.
    if (panelTransform) panelTransform->sizeDelta.y = fullPanelHeight - (fullWellHeight - height);
}

void MergeEquipmentItemContent::OnAddToMerge(int uniqueId) {
    const int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    const RarityType rarity = RarityOf(definitionId);
    const EquipmentType kind = EquipmentTypeOf(definitionId);
    for (const auto& ref : items) {
        MergeEquipmentItem* entry = ref.Get();
        if (!entry || !entry->IsActive) continue;
        const int other = InventoryManager::GetInventoryItemId(entry->UniqueId);
        // Items with this component are locked as soon as anything is chosen, even when they match
        // it.
        if (EntitiesDataManager::HasComponent<MergeUniqueItemComponent>(other)) entry->LockImage();
        // Likeness here is rarity and kind, not definition, so different definitions may share the
        // bench; the first one chosen then decides the result.
        if (RarityOf(other) != rarity || EquipmentTypeOf(other) != kind) entry->LockImage();
        // Hides the object only and leaves `IsActive` set, which is how OnRemoveFromMerge finds
        // the entry again.
        if (entry->UniqueId == uniqueId) entry->GetObject().SetActive(false);
    }
}

void MergeEquipmentItemContent::OnRemoveFromMerge(int uniqueId) {
    // Locks are left as they are, since the items still on the bench go on deciding what fits.
    // They are lifted by OnResetMerge once the choice is empty.
    for (const auto& ref : items)
        if (ref && ref->IsActive && ref->UniqueId == uniqueId) ref->GetObject().SetActive(true);
}

void MergeEquipmentItemContent::OnResetMerge() {
    for (const auto& ref : items)
        if (MergeEquipmentItem* entry = ref.Get()) {
            entry->UnlockImage();
            // Entries not in use stay hidden; the others show again, including any whose item was
            // on the bench.
            if (entry->IsActive) entry->GetObject().SetActive(true);
        }
}

void MergeEquipmentItemContent::OnMergedUpdate() { UpdateItems(); }

void MergeEquipmentItemContent::GlowCurrentItemId(int definitionId) {
    int glowing = 0;
    for (const auto& ref : items) {
        MergeEquipmentItem* entry = ref.Get();
        if (!entry) continue;
        // Stops at the number one merge needs: of five matching items the first three glow, and
        // the other two are locked along with everything else.
        if (glowing < MergeManager::MergeNeedCount &&
            InventoryManager::GetInventoryItemId(entry->UniqueId) == definitionId) {
            entry->GlowAnim();
            ++glowing;
        } else {
            entry->LockImage();
        }
    }
}

// --- the three slots ----------------------------------------------------------------------------------------

void MergeSlotItem::Describe(engine::Type<MergeSlotItem>& type) {
    type.Field("equipmentItem", &MergeSlotItem::equipmentItem).Required();
    type.Field("button", &MergeSlotItem::button);
    type.Field("showableItem", &MergeSlotItem::showableItem);
}

void MergeSlotItem::Init() {
    IsFree = true;
    if (hooked || !button) return;
    hooked = true;
    button->OnClick.Add({this, &MergeSlotItem::OnClick});
}

void MergeSlotItem::OnClick() {
    if (IsFree || UniqueId == 0) return;
    // Copied first because ResetItem sets the id to 0. The slot is free before the manager
    // announces the removal, so handlers of that event already see it empty.
    const int chosen = UniqueId;
    ResetItem();
    MergeManager::RemoveFromMerge(chosen);
}

void MergeSlotItem::UpdateItem(int uniqueId, RarityType rarity, int level, const std::string& sprite) {
    UniqueId = uniqueId;
    equipmentItem->UpdateItem(rarity, level, sprite);
    if (showableItem) showableItem->Show();
    IsFree = false;
}

void MergeSlotItem::ResetItem() {
    if (showableItem) showableItem->Hide();
    IsFree = true;
    UniqueId = 0;
}

void MergePanel::Describe(engine::Type<MergePanel>& type) {
    type.Field("mergeButton", &MergePanel::mergeButton).Required();
    type.Field("mergeAllButton", &MergePanel::mergeAllButton).Required();
    type.Field("mergeButtonActive", &MergePanel::mergeButtonActive);
    type.Field("mergeAllButtonActive", &MergePanel::mergeAllButtonActive);
    type.Field("slotItems", &MergePanel::slotItems);
}

void MergePanel::Init() {
    for (const auto& slot : slotItems)
        if (slot) slot->Init();
    mergeButton->OnClick.Add({this, &MergePanel::OnMerge});
    mergeAllButton->OnClick.Add({this, &MergePanel::OnMergeAll});
    if (listening) return;
    listening = true;
    MergeManager::OnAddToMerge.Add({this, &MergePanel::OnAddToMerge});
    MergeManager::OnRemoveFromMerge.Add({this, &MergePanel::OnRemoveFromMerge});
    MergeManager::OnMergedUpdate.Add({this, &MergePanel::UpdatePanel});
}

void MergePanel::WhenDestroyed() {
    if (!listening) return;
    MergeManager::OnAddToMerge.Remove({this, &MergePanel::OnAddToMerge});
    MergeManager::OnRemoveFromMerge.Remove({this, &MergePanel::OnRemoveFromMerge});
    MergeManager::OnMergedUpdate.Remove({this, &MergePanel::UpdatePanel});
}

void MergePanel::OnMerge() { MergeManager::MergeOneItem(); }
void MergePanel::OnMergeAll() { MergeManager::MergeAll(); }

// Gives the first gap, so the slots can differ from the order of the choice. After A, B and C,
// taking B back and adding D leaves the slots as A, D, C and the choice as A, C, D.
MergeSlotItem* MergePanel::GetNextFreeSlot() {
    for (const auto& slot : slotItems)
        if (slot && slot->IsFree) return slot.Get();
    return nullptr;
}

void MergePanel::OnAddToMerge(int uniqueId) {
    MergeSlotItem* slot = GetNextFreeSlot();
    if (!slot) return;
    const int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    slot->UpdateItem(uniqueId, RarityOf(definitionId), InventoryManager::GetInventoryItemLevel(uniqueId),
                     SpriteOf(definitionId));
    UpdateButtonActive();
}

// The slot has already emptied itself in its OnClick, so only the buttons are left to update.
void MergePanel::OnRemoveFromMerge(int) { UpdateButtonActive(); }

void MergePanel::UpdatePanel() {
    ResetSlotItems();
    UpdateButtonActive();
}

void MergePanel::ResetSlotItems() {
    for (const auto& slot : slotItems)
        if (slot) slot->ResetItem();
}

void MergePanel::UpdateButtonActive() {
    const bool canMerge = MergeManager::CanMerge();
    if (mergeButtonActive) mergeButtonActive->ActiveButton(canMerge);
    // Looks at the whole inventory, so this button can be active while the slots are empty.
    if (mergeAllButtonActive) mergeAllButtonActive->ActiveButton(MergeManager::CanMergeAll());
    MergeButtonPunchReadyCheck();
}

void MergePanel::MergeButtonPunchReadyCheck() {
    engine::Transform& button = mergeButton->GetObject().GetTransform();
    // The old tween is stopped and the scale put back before anything else. Otherwise punches
    // would pile up, and one stopped halfway would leave the button at the wrong size.
    engine::tween::Kill(button);
    button.SetLocalScale(engine::Vec3(1));
    if (!MergeManager::CanMerge()) return;
    // Loops without end on real time, with a pause before the punch; it stops when a later check
    // or MergeButtonPunchClose kills it.
    engine::tween::Punch(button, engine::tween::Wobble::Scale, engine::Vec3(kPunchShare), kPunchSeconds, 1, 1)
        .Delay(kPunchPause)
        .Loops(-1)
        .SetRealTime();
}

// Stops the beat without asking whether a merge is possible, unlike the check above.
void MergePanel::MergeButtonPunchClose() {
    engine::Transform& button = mergeButton->GetObject().GetTransform();
    engine::tween::Kill(button);
    button.SetLocalScale(engine::Vec3(1));
}

// --- the window ---------------------------------------------------------------------------------------------

void MergeWindow::Describe(engine::Type<MergeWindow>& type) {
    type.Base<WindowBase>();
    type.Field("mergePanel", &MergeWindow::mergePanel).Required();
    type.Field("content", &MergeWindow::content).Required();
    type.Field("backTapCloseButton", &MergeWindow::backTapCloseButton);
}

void MergeWindow::Initialization(WindowType type) {
    // Keeps a repeated call from adding the handlers below a second time.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &MergeWindow::OnBackTap});
    MergeManager::OnMergedUpdate.Add({this, &MergeWindow::OnMergeUpdate});
    content->Init();
    mergePanel->Init();
}

void MergeWindow::WhenDestroyed() {
    // The manager's events outlive the window, so its handlers have to come off here, the
    // tutorial's included.
    MergeManager::OnMergedUpdate.Remove({this, &MergeWindow::OnMergeUpdate});
    if (tutorialStatus) CloseWindowTutorial();
    WindowBase::WhenDestroyed();
}

void MergeWindow::OpenWindow() {
    // The inventory may have changed since the last visit, so the grid, slots and buttons are
    // brought up to date before the window shows.
    content->UpdateItems();
    mergePanel->ResetSlotItems();
    mergePanel->UpdateButtonActive();
    Show();
    // Has to follow UpdateItems, which clears all locks and would wipe those the tutorial sets.
    if (IsNeedShowTutorial(QuestManager::GetCurrentQuestData())) OpenWindowTutorial();
    AdsManager::TryShowInterstitialAd();
}

bool MergeWindow::IsNeedShowTutorial(const QuestData* quest) {
    return quest && quest->QuestId == QuestId && !QuestManager::IsCompleteQuest(QuestId);
}

// The first merge is shown the way: the three items the quest asks for glow and everything else is locked, and
// the merge button beats once they are chosen.
void MergeWindow::OpenWindowTutorial() {
    // Opening the window again during the tutorial only renews the glow and the locks; the
    // handlers are already in place.
    if (!tutorialStatus) {
        tutorialStatus = true;
        MergeManager::OnAddToMerge.Add({this, &MergeWindow::OnTutorialAddToMerge});
        MergeManager::OnResetMerge.Add({this, &MergeWindow::OnTutorialResetMerge});
    }
    OnTutorialResetMerge();
}

void MergeWindow::OnTutorialAddToMerge(int) { mergePanel->MergeButtonPunchReadyCheck(); }

// Runs at the start of the tutorial and whenever the choice becomes empty. The grid unlocks
// everything on that same event, so the glow and the locks must be put back after it.
void MergeWindow::OnTutorialResetMerge() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!quest || quest->QuestId != QuestId) return;
    // Stays 0 when the quest's name does not begin with a number, and then nothing glows: "80"
    // gives 80, "boots" gives 0.
    int definitionId = 0;
    const std::string& name = quest->QuestEvents.SecondName;
    std::from_chars(name.data(), name.data() + name.size(), definitionId);
    if (definitionId != 0) content->GlowCurrentItemId(definitionId);
}

void MergeWindow::OnMergeUpdate() {
    // Any merge ends the tutorial, whichever items went into it. If the quest is still open, the
    // next opening of the window starts it again.
    if (tutorialStatus) CloseWindowTutorial();
}

void MergeWindow::CloseWindowTutorial() {
    MergeManager::OnAddToMerge.Remove({this, &MergeWindow::OnTutorialAddToMerge});
    MergeManager::OnResetMerge.Remove({this, &MergeWindow::OnTutorialResetMerge});
    mergePanel->MergeButtonPunchClose();
    tutorialStatus = false;
}

void MergeWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

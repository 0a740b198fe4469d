/*
 * Fills the worn-item slots and the summary values beside them, and opens an item's detail window
 * on a tap. PersonageItemPanel::UpdatePanel does the matching: it looks up each slot's worn id by
 * SlotType, then has the PersonageItem draw or reset itself and sets its new-item mark. The
 * UniqueId a slot keeps decides both what a tap opens and whether the mark can show. It is written
 * by UpdateItem and cleared by the dequip event, so a slot needs Init before it can follow items
 * being taken off.
 */
#include "game/equipment/windows/PersonageItemPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/stock/Stock.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/items/PlayerCharacteristicsBoost.h"
#include "game/equipment/weapons/WeaponItemInfoWindow.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/windows/InventoryItemInfoWindow.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PersonageItem);
ENGINE_REGISTER(PersonageItemPanel);

void PersonageItem::Describe(engine::Type<PersonageItem>& type) {
    type.Field("EquipmentType", &PersonageItem::equipmentType);
    type.Field("SlotType", &PersonageItem::SlotType);
    type.Field("equipmentItem", &PersonageItem::equipmentItem).Required();
    type.Field("showable", &PersonageItem::showable);
    type.Field("itemButton", &PersonageItem::itemButton);
    type.Field("canLevelUpImage", &PersonageItem::canLevelUpImage);
    type.Field("typeImage", &PersonageItem::typeImage);
    type.Field("newItemShowable", &PersonageItem::newItemShowable);
}

void PersonageItem::Init() {
    // Guards against a second subscription, which would open the detail window twice for one tap.
    if (initialized) return;
    initialized = true;
    if (itemButton) itemButton->OnClick.Add({this, &PersonageItem::OpenInventoryItemInfoWindow});
    InventoryEquipmentManager::OnDequipedItem.Add({this, &PersonageItem::OnDequipedItem});
}

void PersonageItem::WhenDestroyed() {
    InventoryEquipmentManager::OnDequipedItem.Remove({this, &PersonageItem::OnDequipedItem});
}

void PersonageItem::OnDequipedItem(int uniqueId, int) {
    // ResetItem leaves UniqueId alone, so this is where an emptied slot forgets its item.
    // Comparing ids lets the other slots ignore the event, and a slot that already holds a
    // replacement keeps it.
    if (uniqueId == UniqueId) UniqueId = 0;
}

void PersonageItem::UpdateItem(int uniqueId) {
    UniqueId = uniqueId;
    const int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    const int level = InventoryManager::GetInventoryItemLevel(uniqueId);
    if (equipmentItem) equipmentItem->UpdateOwned(uniqueId);
    if (canLevelUpImage)
        canLevelUpImage->SetEnabled(Stock::IsEnough(InventoryLevelUpgradeCost::GetItemUpgradeCost(level)) &&
                                    EquipmentRarityDataManager::CanLevelUp(RarityOf(definitionId), level));
    if (showable) showable->Show();
}

void PersonageItem::ResetItem() {
    if (showable) showable->Hide();
    if (canLevelUpImage) canLevelUpImage->SetEnabled(false);
}

void PersonageItem::ActiveNew() {
    if (newItemShowable) newItemShowable->Show();
}

void PersonageItem::DeactiveNew() {
    if (newItemShowable) newItemShowable->HideImmediately();
}

void PersonageItem::OpenInventoryItemInfoWindow() {
    // 0 stands for an empty slot; returning before the sound keeps such a tap silent.
    if (UniqueId == 0) return;
    SoundManager::PlaySound("PressButton", false, false, 1, false, 0.8f);
    if (equipmentType == EquipmentType::Weapon)
        WeaponItemInfoWindow::OpenWindowData(UniqueId, false);
    else
        InventoryItemInfoWindow::OpenWindowData(UniqueId);
}

void PersonageItemPanel::Describe(engine::Type<PersonageItemPanel>& type) {
    type.Field("EquipmentCharacteristics", &PersonageItemPanel::EquipmentCharacteristics);
    type.Field("characteristicItems", &PersonageItemPanel::characteristicItems);
    type.Field("characteristicDetailsButton", &PersonageItemPanel::characteristicDetailsButton);
    type.Field("personageItems", &PersonageItemPanel::personageItems);
}

void PersonageItemPanel::Init() {
    // The slots guard themselves against a repeated Init, but the details button below does not.
    // InventoryWindow::Initialization, which runs its body once, keeps that handler single.
    for (const auto& item : personageItems)
        if (item) item->Init();
    if (characteristicDetailsButton)
        characteristicDetailsButton->OnClick.Add({this, &PersonageItemPanel::OnCharacteristicDetailsButtonClick});
}

void PersonageItemPanel::OnCharacteristicDetailsButtonClick() {
    WindowManager::OpenWindow(WindowType::PersonageStatDetailsWindow);
}

void PersonageItemPanel::UpdatePanel() {
    const auto& slots = InventoryEquipmentManager::GetInventoryEquipedItemsDva();
    // Fetched once for the whole pass, so all slots are checked against the same list of new
    // items.
    const std::vector<int> fresh = InventoryManager::GetNewInventoryItems();
    for (const auto& ref : personageItems) {
        PersonageItem* view = ref.Get();
        if (!view) continue;
        const int* worn = slots.Find(view->SlotType);
        // A slot type missing from the map and one holding 0 both count as empty.
        if (worn && *worn != 0)
            view->UpdateItem(*worn);
        else
            view->ResetItem();
        // The mark is cleared first and shown again only if the item is still new, so a slot whose
        // item has changed or been seen does not keep an old mark.
        view->DeactiveNew();
        if (view->UniqueId != 0 && std::find(fresh.begin(), fresh.end(), view->UniqueId) != fresh.end())
            view->ActiveNew();
    }
    // Ids and rows are paired by position, and the shorter list sets the end. With the default ids
    // 3 and 1 but a single row, only id 3 is shown.
    for (std::size_t i = 0; i < EquipmentCharacteristics.size() && i < characteristicItems.size(); ++i) {
        CharacteristicItem* row = characteristicItems[i].Get();
        if (!row) continue;
        const int id = EquipmentCharacteristics[i];
        // Fractions are rounded up, so a boost of 12.1 is shown as 13 and a small positive one
        // never appears as 0.
        row->UpdateItem(std::ceil(PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(id)), SpriteOf(id));
    }
}

} // namespace game

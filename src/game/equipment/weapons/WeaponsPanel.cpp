/*
 * Runs the weapon strip on the HUD, from which the player switches the worn weapon. UpdateItems
 * fills the entries from the sorted inventory and marks the worn weapon, and UpdateContentSize
 * then places the strip by the number of active entries. A tap on an entry goes through its stored
 * callback to SelectWeapon, which equips the weapon, moves the mark and closes the strip. The icon
 * also follows equip events raised elsewhere, through a subscription that lasts from WhenStarted
 * to WhenDestroyed.
 */
#include "game/equipment/weapons/WeaponsPanel.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/boot/WorldManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(WeaponPanelItem);
ENGINE_REGISTER(WeaponsPanel);

void WeaponPanelItem::Describe(engine::Type<WeaponPanelItem>& type) {
    type.Field("equipmentItem", &WeaponPanelItem::equipmentItem);
    type.Field("button", &WeaponPanelItem::button);
    type.Field("selectedText", &WeaponPanelItem::selectedText);
    type.Field("selectedImage", &WeaponPanelItem::selectedImage);
}

void WeaponPanelItem::Init(int index, engine::Callback<int, int> onSelect) {
    id = index;
    onSelectWeaponItemAction = std::move(onSelect);
    // The index and callback above are replaced on each call, but the button is hooked only once;
    // a second hook would report each tap twice.
    if (hooked || !button) return;
    hooked = true;
    button->OnClick.Add({this, &WeaponPanelItem::OnClick});
}

// Sends the weapon's unique id and the entry's position, in the order SelectWeapon takes them.
void WeaponPanelItem::OnClick() { onSelectWeaponItemAction(currUniqueId, id); }

void WeaponPanelItem::UpdateItem(int uniqueId) {
    currUniqueId = uniqueId;
    GetObject().SetName(ShortNameOf(InventoryManager::GetInventoryItemId(uniqueId)));
    if (equipmentItem) equipmentItem->UpdateOwned(uniqueId);
}

void WeaponPanelItem::SelectItem() {
    if (selectedText) selectedText->GetObject().SetActive(true);
    if (selectedImage) selectedImage->GetObject().SetActive(true);
}

void WeaponPanelItem::UnselectItem() {
    if (selectedText) selectedText->GetObject().SetActive(false);
    if (selectedImage) selectedImage->GetObject().SetActive(false);
}

void WeaponsPanel::Describe(engine::Type<WeaponsPanel>& type) {
    // This button and panelShowable are used without a null check, hence Required; the other
    // references are tested first.
    type.Field("openPanelButton", &WeaponsPanel::openPanelButton).Required();
    type.Field("hidePanelButton", &WeaponsPanel::hidePanelButton);
    type.Field("panelShowable", &WeaponsPanel::panelShowable).Required();
    type.Field("iconImage", &WeaponsPanel::iconImage);
    type.Field("backTapCloseButton", &WeaponsPanel::backTapCloseButton);
    type.Field("backTapShowable", &WeaponsPanel::backTapShowable);
    type.Field("panelRectTransform", &WeaponsPanel::panelRectTransform);
    type.Field("weaponItems", &WeaponsPanel::weaponItems);
}

void WeaponsPanel::WhenStarted() {
    if (backTapShowable) backTapShowable->Hide();
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &WeaponsPanel::HidePanel});
    if (hidePanelButton) hidePanelButton->OnClick.Add({this, &WeaponsPanel::HidePanel});
    openPanelButton->OnClick.Add({this, &WeaponsPanel::ShowPanel});
    for (std::size_t i = 0; i < weaponItems.size(); ++i)
        if (WeaponPanelItem* item = weaponItems[i].Get()) {
            item->Init(static_cast<int>(i), {this, &WeaponsPanel::SelectWeapon});
            // Entries start hidden and UpdateItems turns on those that get a weapon.
            item->GetObject().SetActive(false);
        }
    // The panel refreshes again after world initialization, in addition to the direct UpdateItems
    // call below.
    WorldManager::OnAfterAllInitialization.Add({this, &WeaponsPanel::UpdateItems});
    InventoryEquipmentManager::OnEquipedItem.Add({this, &WeaponsPanel::OnEquipedItem});
    UpdateItems();
}

void WeaponsPanel::WhenDestroyed() {
    // Both events are static and can outlive the panel, so each Add in WhenStarted needs its
    // Remove here, or a later event would call into a destroyed object.
    WorldManager::OnAfterAllInitialization.Remove({this, &WeaponsPanel::UpdateItems});
    InventoryEquipmentManager::OnEquipedItem.Remove({this, &WeaponsPanel::OnEquipedItem});
}

void WeaponsPanel::UpdateItems() {
    const int worn = InventoryEquipmentManager::GetEquipedItem(InventoryEquipmentSlotType::Weapon);
    std::size_t n = 0;
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems()) {
        // Other equipment is passed over without using up an entry, and weapons beyond the last
        // entry are ignored.
        if (EquipmentTypeOf(item.Id) != EquipmentType::Weapon || n >= weaponItems.size()) continue;
        WeaponPanelItem* entry = weaponItems[n].Get();
        if (!entry) continue;
        // Clears the mark first, because this entry may have held the worn weapon on the last pass
        // and the order can shift.
        entry->UnselectItem();
        if (uniqueId == worn) {
            if (iconImage) iconImage->SetSprite(SpriteOf(item.Id));
            // Remembers the marked position so that SelectWeapon can unmark it without searching.
            currId = static_cast<int>(n);
            entry->SelectItem();
        }
        entry->UpdateItem(uniqueId);
        entry->GetObject().SetActive(true);
        ++n;
    }
    // From here n is the number of filled entries. The rest are hidden, so they neither show old
    // weapons nor count in UpdateContentSize.
    for (; n < weaponItems.size(); ++n)
        if (weaponItems[n]) weaponItems[n]->GetObject().SetActive(false);
}

void WeaponsPanel::ShowPanel() {
    // The open button works as a toggle: a press while the strip is shown closes it.
    if (isShow) {
        HidePanel();
        return;
    }
    isShow = true;
    if (backTapShowable) backTapShowable->Show();
    // Must come before UpdateContentSize, which counts the entries this call has made active.
    UpdateItems();
    UpdateContentSize();
    panelShowable->Show();
}

void WeaponsPanel::HidePanel() {
    isShow = false;
    if (backTapShowable) backTapShowable->Hide();
    panelShowable->Hide();
}

void WeaponsPanel::UpdateContentSize() {
    engine::RectTransform* strip = panelRectTransform.Get();
    if (!strip) return;
    int shown = 0;
    for (const auto& item : weaponItems)
        if (item && item->GetObject().ActiveSelf()) ++shown;
    // Each active entry moves the strip 180 to the left from 370, and a strip with entries moves
    // 65 more. Three entries give 370 - 540 - 65 = -235; none gives 370.
    float x = -kEntryStep * static_cast<float>(shown) + kStripOrigin;
    if (shown > 0) x -= kStripInset;
    strip->anchoredPosition.x = x;
}

void WeaponsPanel::SelectWeapon(int uniqueId, int index) {
    // Tapping the weapon already worn changes nothing and just closes the strip.
    if (!InventoryEquipmentManager::IsEquipedItem(uniqueId)) {
        InventoryEquipmentManager::EquipItem(uniqueId);
        if (iconImage) iconImage->SetSprite(SpriteOf(InventoryManager::GetInventoryItemId(uniqueId)));
        // Unmarks the old entry before currId is overwritten; afterwards its position would be
        // lost.
        if (currId >= 0 && static_cast<std::size_t>(currId) < weaponItems.size() && weaponItems[currId])
            weaponItems[static_cast<std::size_t>(currId)]->UnselectItem();
        currId = index;
        if (static_cast<std::size_t>(index) < weaponItems.size() && weaponItems[static_cast<std::size_t>(index)])
            weaponItems[static_cast<std::size_t>(index)]->SelectItem();
    }
    HidePanel();
}

void WeaponsPanel::OnEquipedItem(int uniqueId, int definitionId) {
    // Reacts only when the item sits in the weapon slot, so other equipment does not change the
    // icon. The mark in the strip is left for the next UpdateItems.
    if (uniqueId == InventoryEquipmentManager::GetEquipedItem(InventoryEquipmentSlotType::Weapon) && iconImage)
        iconImage->SetSprite(SpriteOf(definitionId));
}

} // namespace game

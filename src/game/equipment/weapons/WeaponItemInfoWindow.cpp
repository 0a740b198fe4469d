/*
 * Fills and drives the detail popup for a single owned weapon. OpenWindowData is the way in: it
 * looks up the window, caches the item's data by unique id and then asks WindowManager to open it.
 * OpenWindow draws everything from that cache and shows the result, so the caching has to come
 * first. The equip button hands the cached unique id to InventoryEquipmentManager and closes the
 * window, while a back tap only closes it.
 */
#include "game/equipment/weapons/WeaponItemInfoWindow.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/RarityUnlockItem.h"

namespace game {
namespace {

// Order matters: UpdateRarityUnlocks reads this one place past the view's index, so moving an
// entry changes which rarity a view stands for.
constexpr RarityType kRarities[] = {RarityType::Common, RarityType::Uncommon,  RarityType::Rare,
                                    RarityType::Mythic, RarityType::Legendary, RarityType::Epic};

} // namespace

ENGINE_REGISTER(WeaponItemInfoWindow);

void WeaponItemInfoWindow::Describe(engine::Type<WeaponItemInfoWindow>& type) {
    type.Base<WindowBase>();
    // Required marks the two references that are used without a null check; the optional ones are
    // tested before use.
    type.Field("equipmentItem", &WeaponItemInfoWindow::equipmentItem).Required();
    type.Field("titleText", &WeaponItemInfoWindow::titleText);
    type.Field("descriptionText", &WeaponItemInfoWindow::descriptionText);
    type.Field("mainCharacteristicItem", &WeaponItemInfoWindow::mainCharacteristicItem);
    type.Field("equipButton", &WeaponItemInfoWindow::equipButton).Required();
    type.Field("backTapCloseButton", &WeaponItemInfoWindow::backTapCloseButton);
    type.Field("characteristicItems", &WeaponItemInfoWindow::characteristicItems);
    type.Field("rarityUnlockItems", &WeaponItemInfoWindow::rarityUnlockItems);
}

void WeaponItemInfoWindow::OpenWindowData(int uniqueId, bool showEquipButton) {
    if (uniqueId == 0) return;
    auto* window = WindowManager::GetWindow<WeaponItemInfoWindow>(WindowType::WeaponItemInfoWindow);
    if (!window) return;
    // Set on each call that finds the window, so the choice of an earlier caller does not linger.
    window->equipButton->GetObject().SetActive(showEquipButton);
    // Must run before the window opens, because OpenWindow takes no id and draws from the cached
    // fields.
    window->CacheCurrItemData(uniqueId);
    WindowManager::OpenWindow(WindowType::WeaponItemInfoWindow);
}

void WeaponItemInfoWindow::Initialization(WindowType type) {
    // A repeated call stops here, which keeps the click handlers from being added twice and one
    // tap from equipping twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &WeaponItemInfoWindow::OnBackTap});
    equipButton->OnClick.Add({this, &WeaponItemInfoWindow::OnEquipButtonClick});
}

// Takes a snapshot of the item. A later change of level or rarity does not reach the window until
// this runs again.
void WeaponItemInfoWindow::CacheCurrItemData(int uniqueId) {
    currUniqueId = uniqueId;
    currItemId = InventoryManager::GetInventoryItemId(uniqueId);
    itemLevel = InventoryManager::GetInventoryItemLevel(uniqueId);
    rarityType = RarityOf(currItemId);
    equipmentType = EquipmentTypeOf(currItemId);
    boosts = EntitiesDataManager::GetComponent<CharacteristicBoostList>(currItemId).Boosts;
    // The characteristic rows come from the entity that EquipmentInfoSourceOf returns. Without the
    // component the list is emptied, so rows of the previously shown weapon do not stay behind.
    const auto* info = EntitiesDataManager::FindComponent<WeaponInfoDataComponent>(EquipmentInfoSourceOf(currItemId));
    infoCharacteristics = info ? info->Characteristcs.Boosts : std::vector<CharacteristicBoostValue>{};
}

void WeaponItemInfoWindow::OpenWindow() {
    UpdateWindow();
    UpdateWeaponInfo();
    UpdateMainCharacteristicItem();
    UpdateRarityUnlocks();
    Show();
}

void WeaponItemInfoWindow::UpdateWindow() {
    equipmentItem->UpdateItem(rarityType, itemLevel, SpriteOf(currItemId));
    if (titleText) titleText->SetText(NameOf(currItemId));
    if (descriptionText) descriptionText->SetText(LocalesManager::LocaleDescriptionEntity(currItemId).value_or(""));
}

void WeaponItemInfoWindow::UpdateWeaponInfo() {
    // Views and characteristics pair up by index. With five views and three characteristics, views
    // 0 to 2 are filled and views 3 and 4 hidden; characteristics past the last view are not
    // shown.
    for (std::size_t i = 0; i < characteristicItems.size(); ++i) {
        if (!characteristicItems[i]) continue;
        const bool has = i < infoCharacteristics.size();
        characteristicItems[i]->GetObject().SetActive(has);
        if (!has) continue;
        const CharacteristicBoostValue& boost = infoCharacteristics[i];
        // A non-zero percentage wins over the flat value and is scaled from a fraction: 0.25
        // becomes 25, while a percentage of 0 with a value of 40 gives 40.
        UpdateCharacteristicItem(i, boost.CharacteristicID,
                                 boost.PercentValue == 0 ? boost.Value : boost.PercentValue * 100);
    }
}

void WeaponItemInfoWindow::UpdateCharacteristicItem(std::size_t index, int characteristicId, float value) {
    WeaponCharacteristicItem* cell = characteristicItems.at(index).Get();
    if (!cell) return;
    cell->UpdateItem(characteristicId, NameOf(characteristicId), value, SpriteOf(characteristicId),
                     EntitiesDataManager::GetComponent<CharacteristicInfo>(characteristicId).MaximumValue);
}

void WeaponItemInfoWindow::UpdateMainCharacteristicItem() {
    CharacteristicItem* row = mainCharacteristicItem.Get();
    if (!row || boosts.empty()) return;
    const CharacteristicBoostValue& first = boosts.front();
    // Here the flat value wins, and the percentage counts only when that value is exactly 0. A
    // PercentValue of 0.15 gives a base of 15, and the level bonus is added to the 15, not to the
    // 0.15.
    const bool percent = first.Value == 0;
    const float value = (percent ? first.PercentValue * 100 : first.Value) +
                        EquipmentCharacteristicUpgrade::GetStatUpgradeValue(itemLevel);
    row->UpdateItem(first.CharacteristicID, NameOf(first.CharacteristicID), value, SpriteOf(first.CharacteristicID),
                    percent, true);
}

void WeaponItemInfoWindow::UpdateRarityUnlocks() {
    const bool hasInfo = EntitiesDataManager::HasComponent<EquipmentInfoDataComponent>(currItemId) ||
                         EntitiesDataManager::HasComponent<EquipmentInfoMainDataComponent>(currItemId);
    const auto* info =
        EntitiesDataManager::FindComponent<EquipmentInfoDataComponent>(EquipmentInfoSourceOf(currItemId));
    // View 0 asks for Uncommon and view 4 for Epic; from view 5 on the table has run out and Epic
    // is used again.
    for (std::size_t i = 0; i < rarityUnlockItems.size(); ++i) {
        RarityUnlockItem* view = rarityUnlockItems[i].Get();
        if (!view) continue;
        // Steps start at the first rarity above Common.
        const RarityType rarity = i + 1 < std::size(kRarities) ? kRarities[i + 1] : RarityType::Epic;
        // A null step, from missing info or a rarity without an entry, hides the view. The reached
        // flag further down compares enum values as numbers, so it relies on them rising with
        // rarity.
        const RarityUnlockData* step = hasInfo && info ? info->RarityUnlocks.Find(rarity) : nullptr;
        view->GetObject().SetActive(step != nullptr);
        if (step)
            view->UpdateItem(rarity, step->Sprite, LocalesManager::Locale(step->Description),
                             static_cast<int>(rarityType) >= static_cast<int>(rarity));
    }
}

void WeaponItemInfoWindow::OnEquipButtonClick() {
    InventoryEquipmentManager::EquipItem(currUniqueId, equipmentType);
    WindowManager::CloseWindow(*this);
}

void WeaponItemInfoWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

/*
 * Runs the weapon upgrade window: one row per owned weapon family, plus locked rows for families
 * not owned yet. WeaponsWindow builds the list once on initialization, refreshes it on each
 * opening and listens for stock changes only while open. WeaponsContent finds or creates the row
 * for a family and hands it the weapon's unique id. Each row caches level, rarity, costs and
 * boosts, draws from that cache and fills it again after an upgrade. Locked rows draw fixed values
 * and hide themselves once their family enters the inventory.
 */
#include "game/equipment/weapons/WeaponsWindow.h"

#include <string>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/merge/MergeManager.h"
#include "game/equipment/weapons/WeaponItemInfoWindow.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/RarityUnlockItem.h"
#include "game/ui/hud/CountIncreaseTextAnim.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ButtonActive.h"
#include <cmath>

namespace game {
namespace {

// Rarity steps above Common, in display order; view i of a row stands for entry i.
constexpr RarityType kSteps[] = {RarityType::Uncommon, RarityType::Rare, RarityType::Mythic, RarityType::Legendary,
                                 RarityType::Epic};

void Punch(engine::Component* part) {
    if (!part) return;
    engine::Transform& transform = part->GetObject().GetTransform();
    // A running tween is killed and the scale put back to 1 first. Otherwise quick repeated taps
    // would start the next punch from a half-finished scale and the part could end up the wrong
    // size.
    engine::tween::Kill(transform);
    transform.SetLocalScale(engine::Vec3(1));
    engine::tween::Punch(transform, engine::tween::Wobble::Scale, engine::Vec3(0.2f), 0.2f, 10, 1).SetRealTime();
}

void SetActive(engine::Component* part, bool on) {
    if (part) part->GetObject().SetActive(on);
}

void ShowCost(CostItem* item, const CostData& cost) {
    // Only the first entry of a cost is displayed; with an empty cost the item keeps what it
    // showed before.
    if (!item || cost.Cost.empty()) return;
    item->UpdateItem(cost.Cost.front().Count, SpriteOf(cost.Cost.front().ResourceType));
}

} // namespace

ENGINE_REGISTER(WeaponUpgradeItem);
ENGINE_REGISTER(WeaponUpgradeItemClose);
ENGINE_REGISTER(WeaponsContent);
ENGINE_REGISTER(WeaponsWindow);

void WeaponUpgradeItem::Describe(engine::Type<WeaponUpgradeItem>& type) {
    type.Field("equipmentItem", &WeaponUpgradeItem::equipmentItem).Required();
    type.Field("nameText", &WeaponUpgradeItem::nameText);
    type.Field("levelText", &WeaponUpgradeItem::levelText);
    type.Field("attackText", &WeaponUpgradeItem::attackText);
    type.Field("attackTitleText", &WeaponUpgradeItem::attackTitleText);
    type.Field("rarityUnlockItems", &WeaponUpgradeItem::rarityUnlockItems);
    type.Field("levelUpCostItem", &WeaponUpgradeItem::levelUpCostItem);
    type.Field("rarityUpCostItem", &WeaponUpgradeItem::rarityUpCostItem);
    type.Field("levelUpButton", &WeaponUpgradeItem::levelUpButton).Required();
    type.Field("levelUpButtonActive", &WeaponUpgradeItem::levelUpButtonActive);
    type.Field("levelUpMaxLvlText", &WeaponUpgradeItem::levelUpMaxLvlText);
    type.Field("rarityUpButton", &WeaponUpgradeItem::rarityUpButton).Required();
    type.Field("rarityUpButtonActive", &WeaponUpgradeItem::rarityUpButtonActive);
    type.Field("rarityUpMaxLvlText", &WeaponUpgradeItem::rarityUpMaxLvlText);
    type.Field("attackTextAnim", &WeaponUpgradeItem::attackTextAnim);
    type.Field("openInfoWindowButton", &WeaponUpgradeItem::openInfoWindowButton);
}

void WeaponUpgradeItem::WhenCreated() {
    // The two upgrade buttons are Required and so are hooked without a check; the info button is
    // optional.
    levelUpButton->OnClick.Add({this, &WeaponUpgradeItem::OnLevelUpButtonClick});
    rarityUpButton->OnClick.Add({this, &WeaponUpgradeItem::OnRarityUpButtonClick});
    if (openInfoWindowButton)
        openInfoWindowButton->OnClick.Add({this, &WeaponUpgradeItem::OnOpenInfoWindowButtonClick});
}

// Caching comes first because the drawing steps read only cached fields. Pass true for upgrade
// after a purchase to let the attack number count up instead of jumping.
void WeaponUpgradeItem::UpdateItem(int uniqueId, bool upgrade) {
    CacheCurrItemData(uniqueId);
    GetObject().SetName(ShortNameOf(currItemId));
    UpdateViewItem(upgrade);
    UpdateRarityUnlocks();
}

void WeaponUpgradeItem::CacheCurrItemData(int uniqueId) {
    currUniqueId = uniqueId;
    currItemId = InventoryManager::GetInventoryItemId(uniqueId);
    itemLevel = InventoryManager::GetInventoryItemLevel(uniqueId);
    rarityType = RarityOf(currItemId);
    equipmentType = EquipmentTypeOf(currItemId);
    maxItemLevel = EquipmentRarityDataManager::GetMaxLevel(rarityType);
    // Both costs belong to the current level and rarity, so they go stale after an upgrade until
    // UpdateItem runs again.
    levelUpCostData = InventoryLevelUpgradeCost::GetItemUpgradeCost(itemLevel);
    rarityUpCostData = InventoryLevelUpgradeCost::GetWeaponCraftCost(rarityType);
    boosts = EntitiesDataManager::GetComponent<CharacteristicBoostList>(currItemId).Boosts;
}

void WeaponUpgradeItem::UpdateViewItem(bool upgrade) {
    equipmentItem->UpdateItem(rarityType, itemLevel, SpriteOf(currItemId));
    ShowCost(levelUpCostItem.Get(), levelUpCostData);
    ShowCost(rarityUpCostItem.Get(), rarityUpCostData);
    if (nameText) nameText->SetText(NameOf(currItemId));
    // Levels are stored from 0 and shown from 1: level 0 with a maximum of 4 reads "Lv. 1/5".
    if (levelText) levelText->SetText("Lv. " + std::to_string(itemLevel + 1) + "/" + std::to_string(maxItemLevel + 1));
    // At the cap the maximum label takes the place of the cost; the two are never shown together.
    const bool atCap = itemLevel >= maxItemLevel;
    SetActive(levelUpMaxLvlText.Get(), atCap);
    SetActive(levelUpCostItem.Get(), !atCap);
    const bool lastRarity = rarityType == RarityType::Legendary;
    SetActive(rarityUpMaxLvlText.Get(), lastRarity);
    SetActive(rarityUpCostItem.Get(), !lastRarity);
    UpdateMainCharacteristicItem(upgrade);
    UpdateButtonActives();
}

void WeaponUpgradeItem::UpdateMainCharacteristicItem(bool upgrade) {
    if (!attackText || boosts.empty()) return;
    const CharacteristicBoostValue& first = boosts.front();
    // The flat value is used unless it is 0, then the percentage scaled to whole numbers: 0.2
    // gives 20.
    const float base = first.Value != 0 ? first.Value : first.PercentValue * 100;
    const float value = base + EquipmentCharacteristicUpgrade::GetStatUpgradeValue(itemLevel);
    if (upgrade && attackTextAnim) {
        // Works out the number to count from, using the bonus one level lower, with level 0 as the
        // floor. With a base of 10 and a previous bonus of 3.6, the floor gives 13, where plain
        // rounding of 13.6 would give 14.
        const float before =
            base + std::floor(EquipmentCharacteristicUpgrade::GetStatUpgradeValue(std::max(itemLevel - 1, 0)));
        attackTextAnim->PlayAnim(engine::RoundToInt(before), engine::RoundToInt(value), kCountSeconds);
        // The text is left to the animation; writing the final value here as well would interfere
        // with the count.
        return;
    }
    attackText->SetText(CharacteristicItem::FormatNumber(value));
}

// Uses only cached costs and level, so it is cheap enough to run for each row on a stock change.
// Levelling needs the resources and a level below the cap; raising rarity needs the resources and
// a MergeDataComponent on the item.
void WeaponUpgradeItem::UpdateButtonActives() {
    const bool canLevel = Stock::IsEnough(levelUpCostData) && itemLevel < maxItemLevel;
    const bool canRaise =
        Stock::IsEnough(rarityUpCostData) && EntitiesDataManager::HasComponent<MergeDataComponent>(currItemId);
    if (levelUpButtonActive) levelUpButtonActive->ActiveButton(canLevel);
    if (rarityUpButtonActive) rarityUpButtonActive->ActiveButton(canRaise);
}

void WeaponUpgradeItem::UpdateRarityUnlocks() {
    const auto* info = EntitiesDataManager::FindComponent<EquipmentInfoDataComponent>(currItemId);
    // Bounded by both the views and the steps, so a surplus on either side is ignored.
    for (std::size_t i = 0; i < rarityUnlockItems.size() && i < std::size(kSteps); ++i) {
        RarityUnlockItem* view = rarityUnlockItems[i].Get();
        if (!view) continue;
        const RarityUnlockData* step = info ? info->RarityUnlocks.Find(kSteps[i]) : nullptr;
        // Without a step the view is still updated, with an empty sprite name. The last argument
        // marks the steps the weapon has reached and relies on enum values rising with rarity.
        view->UpdateItem(kSteps[i], step ? step->Sprite : std::string(),
                         static_cast<int>(rarityType) >= static_cast<int>(kSteps[i]));
    }
}

void WeaponUpgradeItem::OnLevelUpButtonClick() {
    // Checks the conditions again at the click instead of relying on the button's last displayed
    // state.
    if (!Stock::IsEnough(levelUpCostData) || itemLevel == maxItemLevel) return;
    // The cost goes along with the call, so this handler does not take it from Stock itself,
    // unlike the rarity upgrade.
    InventoryManager::LevelUpItem(currUniqueId, levelUpCostData);
    // Reads the new level and the next cost into the cache before the animation plays.
    UpdateItem(currUniqueId, true);
    PlayLvlUpAnim();
}

void WeaponUpgradeItem::OnRarityUpButtonClick() {
    const auto* merge = EntitiesDataManager::FindComponent<MergeDataComponent>(currItemId);
    if (!Stock::IsEnough(rarityUpCostData) || !merge) return;
    // Keeps a copy of the price for the old rarity, since any refresh of this row overwrites
    // rarityUpCostData.
    const CostData paid = rarityUpCostData;
    const int next = MergeManager::MergeWeapon(currUniqueId, merge->MergeItemId, itemLevel);
    Stock::Take(paid, GameAnalResType::PlayerActivity);
    // The merge returns a unique id, and the row switches to it here. The animation and the
    // analytics event below therefore see the new item id and rarity.
    UpdateItem(next, true);
    PlayUpgradeAnim();
    Analytics::CustomEvent("WeaponUpgrade", {{"id", currItemId}, {"rarity", RarityName(rarityType)}});
}

void WeaponUpgradeItem::OnOpenInfoWindowButtonClick() { WeaponItemInfoWindow::OpenWindowData(currUniqueId, false); }

void WeaponUpgradeItem::PlayLvlUpAnim() {
    Punch(attackText.Get());
    Punch(attackTitleText.Get());
    Punch(levelText.Get());
    equipmentItem->PlayBumpAnim();
}

void WeaponUpgradeItem::PlayUpgradeAnim() {
    // Rarity value 1 maps to view 0, value 2 to view 1 and so on. Value 0 gives -1 and is dropped
    // by the range check, as is a rarity without a view.
    const int index = static_cast<int>(rarityType) - 1;
    if (index >= 0 && index < static_cast<int>(rarityUnlockItems.size()))
        Punch(rarityUnlockItems[static_cast<std::size_t>(index)].Get());
}

// --- families not owned yet ---------------------------------------------------------------------------------

void WeaponUpgradeItemClose::Describe(engine::Type<WeaponUpgradeItemClose>& type) {
    type.Field("equipmentItem", &WeaponUpgradeItemClose::equipmentItem);
    type.Field("sprite", &WeaponUpgradeItemClose::sprite);
    type.Field("title", &WeaponUpgradeItemClose::title);
    type.Field("value", &WeaponUpgradeItemClose::value);
    type.Field("unlock", &WeaponUpgradeItemClose::unlock);
    type.Field("weaponType", &WeaponUpgradeItemClose::weaponType);
    type.Field("rarityType", &WeaponUpgradeItemClose::rarityType);
    type.Field("nameText", &WeaponUpgradeItemClose::nameText);
    type.Field("levelText", &WeaponUpgradeItemClose::levelText);
    type.Field("attackText", &WeaponUpgradeItemClose::attackText);
    type.Field("lvlButtonActive", &WeaponUpgradeItemClose::lvlButtonActive);
    type.Field("upgradeButtonActive", &WeaponUpgradeItemClose::upgradeButtonActive);
    type.Field("rarityUnlockItems", &WeaponUpgradeItemClose::rarityUnlockItems);
    type.Field("unlockText", &WeaponUpgradeItemClose::unlockText);
}

void WeaponUpgradeItemClose::WhenStarted() {
    UpdateItem();
    // Set before CheckItem runs, so that a family already owned at the start is unsubscribed at
    // once.
    listening = true;
    InventoryManager::OnAdd.Add({this, &WeaponUpgradeItemClose::OnAdd});
    CheckItem();
}

void WeaponUpgradeItemClose::WhenDestroyed() {
    // CheckItem may have removed the handler already; the flag keeps the two in step.
    if (listening) InventoryManager::OnAdd.Remove({this, &WeaponUpgradeItemClose::OnAdd});
}

void WeaponUpgradeItemClose::OnAdd(int, int) { CheckItem(); }

void WeaponUpgradeItemClose::UpdateItem() {
    // Covers Uncommon to Legendary, the first four steps, all drawn as not reached.
    for (std::size_t i = 0; i < rarityUnlockItems.size() && i < 4; ++i)
        if (rarityUnlockItems[i]) rarityUnlockItems[i]->UpdateItem(kSteps[i], {}, false);
    // Everything here comes from the row's own fields, not from the inventory, so one call at the
    // start is enough.
    if (equipmentItem) equipmentItem->UpdateItem(rarityType, 0, sprite);
    if (nameText) nameText->SetText(title);
    if (levelText) levelText->SetText("Lv. 1/5");
    if (attackText) attackText->SetText(value);
    if (lvlButtonActive) lvlButtonActive->ActiveButton(false);
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(false);
    if (unlockText) unlockText->SetText(unlock);
}

void WeaponUpgradeItemClose::CheckItem() {
    // A Pistol row leaves here and is never hidden by this method.
    if (weaponType == WeaponType::Pistol) return;
    if (!InventoryManager::ContainsInventoryItemId(weaponType)) return;
    // Once the family is owned the locked row has done its work: it hides, stops listening and is
    // not shown again from here.
    GetObject().SetActive(false);
    if (listening) InventoryManager::OnAdd.Remove({this, &WeaponUpgradeItemClose::OnAdd});
    listening = false;
}

// --- the list -----------------------------------------------------------------------------------------------

void WeaponsContent::Describe(engine::Type<WeaponsContent>& type) {
    type.Field("contentTransform", &WeaponsContent::contentTransform).Required();
    type.Field("itemTemplate", &WeaponsContent::itemTemplate).Required();
}

// Starts from empty collections, gathers the locked rows already placed under the content and then
// builds the owned ones.
void WeaponsContent::Init() {
    items = {};
    closeItems.clear();
    for (WeaponUpgradeItemClose* row : contentTransform->GetObject().GetAllInChildren<WeaponUpgradeItemClose>(true))
        closeItems.emplace_back(*row);
    UpdateItems();
}

WeaponUpgradeItem* WeaponsContent::Row(WeaponType type) {
    const engine::Ref<WeaponUpgradeItem>* row = items.Find(type);
    return row ? row->Get() : nullptr;
}

void WeaponsContent::UpdateItems() {
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems()) {
        if (EquipmentTypeOf(item.Id) != EquipmentType::Weapon) continue;
        const auto family = EntitiesDataManager::GetComponent<WeaponTypeDataComponent>(item.Id).WeaponType;
        // Rows are kept by family, not by unique id, so a weapon that gets a new id within its
        // family reuses its row.
        WeaponUpgradeItem* row = Row(family);
        if (!row) {
            engine::Object& made = itemTemplate.Instantiate(&contentTransform->GetObject());
            // The height is read from the first created row that has a RectTransform and then kept
            // for sizing the content.
            if (templateHeight == 0)
                if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
            row = made.Get<WeaponUpgradeItem>();
            if (!row) continue;
            items.InsertOrAssign(family, engine::Ref<WeaponUpgradeItem>(*row));
        }
        // Runs for new and existing rows alike. If a family has several weapons, the last one in
        // the sorted order is the one displayed.
        row->UpdateItem(uniqueId, false);
    }
    // Comes after the loop, because the height depends on rows that may just have been created.
    UpdateContentSize();
    SortItems();
}

void WeaponsContent::UpdateContentSize() {
    int rows = 0;
    for (const auto& [family, row] : items)
        if (row && row->GetObject().ActiveSelf()) ++rows;
    for (const auto& row : closeItems)
        if (row && row->GetObject().ActiveSelf()) ++rows;
    // Hidden locked rows are left out of the count. Two owned rows and one visible locked row make
    // the content three times the row height plus gap.
    contentTransform->sizeDelta.y = (templateHeight + kRowGap) * static_cast<float>(rows);
}

void WeaponsContent::SortItems() {
    int index = 0;
    for (const auto& [family, row] : items)
        if (row) row->GetObject().SetSiblingIndex(index++);
}

void WeaponsContent::UpdateCostButtons() {
    for (const auto& [family, row] : items)
        if (row) row->UpdateButtonActives();
}

void WeaponsWindow::Describe(engine::Type<WeaponsWindow>& type) {
    type.Base<WindowBase>();
    type.Field("content", &WeaponsWindow::content).Required();
    type.Field("backTapCloseButton", &WeaponsWindow::backTapCloseButton);
}

void WeaponsWindow::Initialization(WindowType type) {
    // Guards against a second run, which would add the back handler again and rebuild the list.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &WeaponsWindow::OnBackTap});
    content->Init();
}

void WeaponsWindow::OpenWindow() {
    // Subscribed only while open, since OpenWindow refreshes all rows anyway. CloseWindow must
    // remove the handler, or each reopening would add another.
    Stock::OnUpdateStock.Add({this, &WeaponsWindow::OnUpdateStock});
    content->UpdateItems();
    Show();
}

void WeaponsWindow::CloseWindow() {
    Stock::OnUpdateStock.Remove({this, &WeaponsWindow::OnUpdateStock});
    Hide();
}

void WeaponsWindow::WhenDestroyed() {
    // Covers a window destroyed while still open, when CloseWindow has not run; the stock event
    // must not keep a handler to it.
    Stock::OnUpdateStock.Remove({this, &WeaponsWindow::OnUpdateStock});
    WindowBase::WhenDestroyed();
}

// Stock affects only what can be afforded, so the buttons are refreshed and the rest of each row
// is left alone.
void WeaponsWindow::OnUpdateStock() { content->UpdateCostButtons(); }

void WeaponsWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

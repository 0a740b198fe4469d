/*
 * Shows one owned item in detail and lets the player equip it, take it off, raise its level or
 * reset it for a refund. OpenWindowData caches the item's data and lays out the grid before the
 * window opens, and OpenWindow then draws the remaining parts from that cache. While open, the
 * window listens to OnUpdateItemLevel, which makes it cache and draw again. A currItemId of 0
 * means it holds no item. The reset runs through ItemLevelDownWindow, which is handed the item and
 * its refund, shows the result and passes both to InventoryManager on confirmation.
 */
#include "game/equipment/windows/InventoryItemInfoWindow.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/spells/SpellData.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/data/StaticIds.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/items/EquipmentRarityData.h"
#include "game/equipment/items/InventoryLevelUpgradeCost.h"
#include "game/equipment/widgets/CharacteristicItem.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/RarityUnlockItem.h"
#include "game/equipment/widgets/ResourceItem.h"
#include "game/equipment/widgets/SpellDescriptionItem.h"
#include "game/equipment/windows/BagItemPanel.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/showable/ButtonActive.h"

namespace game {
namespace {

constexpr float kTipSeconds = 3;
// The position in this table decides which unlock row shows which rarity, so reordering it
// reorders the rows. Rows past the sixth stay hidden.
constexpr RarityType kRarities[] = {RarityType::Common, RarityType::Uncommon,  RarityType::Rare,
                                    RarityType::Mythic, RarityType::Legendary, RarityType::Epic};

// Adds up every gold entry and ignores other resources: 50 gold, 3 of something else and 20 gold
// give 70. A cost without gold gives 0.
int GoldOf(const CostData& cost) {
    int gold = 0;
    for (const Cost& entry : cost.Cost)
        if (entry.ResourceType == StaticIds::Gold) gold += entry.Count;
    return gold;
}

bool IsPercent(int characteristicId) {
    return EntitiesDataManager::GetComponent<CharacteristicInfo>(characteristicId).IsPercent;
}

// Accepts null, so optional parts can be passed straight from their Ref.
void SetActive(engine::Component* part, bool on) {
    if (part) part->GetObject().SetActive(on);
}

} // namespace

ENGINE_REGISTER(InventoryItemInfoWindow);
ENGINE_REGISTER(ItemLevelDownWindow);

void InventoryItemInfoWindow::Describe(engine::Type<InventoryItemInfoWindow>& type) {
    type.Base<WindowBase>();
    type.Field("equipmentItem", &InventoryItemInfoWindow::equipmentItem).Required();
    type.Field("titleText", &InventoryItemInfoWindow::titleText);
    type.Field("equipButton", &InventoryItemInfoWindow::equipButton).Required();
    type.Field("dequipButton", &InventoryItemInfoWindow::dequipButton).Required();
    type.Field("levelUpButton", &InventoryItemInfoWindow::levelUpButton).Required();
    type.Field("maxLevelButton", &InventoryItemInfoWindow::maxLevelButton).Required();
    type.Field("levelDownButton", &InventoryItemInfoWindow::levelDownButton).Required();
    type.Field("backTapCloseButton", &InventoryItemInfoWindow::backTapCloseButton);
    type.Field("levelUpButtonActive", &InventoryItemInfoWindow::levelUpButtonActive);
    type.Field("maxLevelButtonActive", &InventoryItemInfoWindow::maxLevelButtonActive);
    type.Field("levelDownButtonActive", &InventoryItemInfoWindow::levelDownButtonActive);
    type.Field("mainCharacteristicItem", &InventoryItemInfoWindow::mainCharacteristicItem).Required();
    type.Field("additionalWeaponCharacteristicItem", &InventoryItemInfoWindow::additionalWeaponCharacteristicItem);
    type.Field("characteristicsGrid", &InventoryItemInfoWindow::characteristicsGrid).Required();
    type.Field("backRectTransform", &InventoryItemInfoWindow::backRectTransform);
    type.Field("separatorImage", &InventoryItemInfoWindow::separatorImage);
}

void InventoryItemInfoWindow::OpenWindowData(int uniqueId) {
    // An id of 0 stands for no item.
    if (uniqueId == 0) return;
    auto* window = WindowManager::GetWindow<InventoryItemInfoWindow>(WindowType::InventoryItemInfoWindow);
    if (!window) return;
    // The cache has to be filled first, because the grid is built from the cached boosts and
    // spells. OpenWindow does not lay out the grid itself, so skipping the next call would show
    // the cells and size of an earlier item.
    window->CacheCurrItemData(uniqueId);
    window->UpdateContentSize();
    WindowManager::OpenWindow(WindowType::InventoryItemInfoWindow);
}

// Adds up the price of every step taken so far. The cost at index i pays for going from level i to
// i + 1, so level 3 sums indexes 0, 1 and 2, and level 0 gives an empty refund.
CostData InventoryItemInfoWindow::RefundFor(int level) {
    CostData refund;
    for (int i = 0; i < level; ++i) refund.AddCount(InventoryLevelUpgradeCost::GetItemUpgradeCost(i));
    return refund;
}

// Buys steps one after another while the running sum stays within the gold, and returns the level
// reached with the total price. From level 2 with cap 5, gold 100 and step prices 30, 40 and 50,
// the sum goes 30, 70, then 120 is too much, so the result is level 4 for 70. If no step can be
// bought, the level comes back unchanged with price 0.
std::pair<int, int> InventoryItemInfoWindow::MaxLevelFor(int level, int cap, int gold) {
    if (level >= cap) return {level, 0};
    int total = GoldOf(InventoryLevelUpgradeCost::GetItemUpgradeCost(level));
    if (total > gold) return {level, 0};
    int reached = level + 1;
    while (reached < cap) {
        // Summed in a wider type because two int prices could overflow. Casting back loses
        // nothing, as trial is by then no greater than gold, which is an int.
        const long long trial =
            static_cast<long long>(total) + GoldOf(InventoryLevelUpgradeCost::GetItemUpgradeCost(reached));
        if (trial > gold) break;
        total = static_cast<int>(trial);
        ++reached;
    }
    return {reached, total};
}

void InventoryItemInfoWindow::Initialization(WindowType type) {
    // A second pass would collect the same cells again and add every button handler twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    // The order in which the cells are found is the order in which UpdateContentSize fills them.
    for (CharacteristicItem* cell : characteristicsGrid->GetObject().GetAllInChildren<CharacteristicItem>(true)) {
        characteristicItems.emplace_back(*cell);
        cell->Init(
            engine::Callback<CharacteristicItem&>{this, &InventoryItemInfoWindow::OnCharacteristicItemButtonClick});
    }
    for (CostItem* cost : GetObject().GetAllInChildren<CostItem>(true)) costItems.emplace_back(*cost);
    if (auto* spell = GetObject().GetInChildren<SpellDescriptionItem>(true)) spellDescriptionItem = *spell;
    for (RarityUnlockItem* unlock : GetObject().GetAllInChildren<RarityUnlockItem>(true))
        rarityUnlockItems.emplace_back(*unlock);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &InventoryItemInfoWindow::OnBackTap});
    maxLevelButton->OnClick.Add({this, &InventoryItemInfoWindow::OnMaxLevelButtonClick});
    equipButton->OnClick.Add({this, &InventoryItemInfoWindow::OnEquipButtonClick});
    dequipButton->OnClick.Add({this, &InventoryItemInfoWindow::OnDequipButtonClick});
    levelUpButton->OnClick.Add({this, &InventoryItemInfoWindow::OnLevelUpButtonClick});
    levelDownButton->OnClick.Add({this, &InventoryItemInfoWindow::OnLevelDownButtonClick});
    mainCharacteristicItem->Init(
        engine::Callback<CharacteristicItem&>{this, &InventoryItemInfoWindow::OnCharacteristicItemButtonClick});
    // This cell is given a bare value and no characteristic id, so its tap carries a text key to
    // localize in place of an entity to look up.
    if (additionalWeaponCharacteristicItem)
        additionalWeaponCharacteristicItem->Init(
            engine::Callback<CharacteristicItem&, std::string>{
                this, &InventoryItemInfoWindow::OnSpecificCharacteristicItemButtonClick},
            kIncreaseDamage);
}

// Reloads everything the drawing methods read. The order matters: the definition id gives the
// rarity, the rarity gives the level cap, and the level gives the price.
void InventoryItemInfoWindow::CacheCurrItemData(int uniqueId) {
    currUniqueId = uniqueId;
    currItemId = InventoryManager::GetInventoryItemId(uniqueId);
    itemLevel = InventoryManager::GetInventoryItemLevel(uniqueId);
    rarityType = RarityOf(currItemId);
    maxItemLevel = EquipmentRarityDataManager::GetMaxLevel(rarityType);
    equipmentType = EquipmentTypeOf(currItemId);
    // The price of the next step, from the current level to the one above, with the same indexing
    // as RefundFor.
    costData = InventoryLevelUpgradeCost::GetItemUpgradeCost(itemLevel);
    boosts = EntitiesDataManager::GetComponent<CharacteristicBoostList>(currItemId).Boosts;
    spells = EntitiesDataManager::GetComponent<SpellsList>(currItemId).Spells;
}

void InventoryItemInfoWindow::OpenWindow() {
    // Paired with the Remove in CloseWindow, so a closed window does not react to level changes.
    InventoryManager::OnUpdateItemLevel.Add({this, &InventoryItemInfoWindow::OnUpdateItemLevel});
    UpdateButtons();
    UpdateLevelUpgradeCost();
    UpdateWindow();
    UpdateMainCharacteristicItem();
    UpdateAdditionalWeaponCharacteristicItem();
    UpdateSkillDescriptionItem();
    UpdateRarityUnlocks();
    Show();
    InventoryManager::ResetNewStatus(currUniqueId);
}

void InventoryItemInfoWindow::CloseWindow() {
    InventoryManager::OnUpdateItemLevel.Remove({this, &InventoryItemInfoWindow::OnUpdateItemLevel});
    Hide();
    Cleanup();
}

void InventoryItemInfoWindow::Cleanup() {
    for (const auto& cell : characteristicItems) SetActive(cell.Get(), false);
    SetActive(additionalWeaponCharacteristicItem.Get(), false);
    // Makes OnUpdateItemLevel return early until another item is cached. currUniqueId keeps its
    // old value, so it is no sign of an open item.
    currItemId = 0;
}

void InventoryItemInfoWindow::WhenDestroyed() {
    // A window destroyed while open has not been through CloseWindow, and the event would still
    // hold a callback to it.
    InventoryManager::OnUpdateItemLevel.Remove({this, &InventoryItemInfoWindow::OnUpdateItemLevel});
    WindowBase::WhenDestroyed();
}

// Fills the grid with all boosts except the first flat value, which the main cell shows, and sizes
// the grid and the background to match. One boost can take two places, one for its flat value and
// one for its percentage.
void InventoryItemInfoWindow::UpdateContentSize() {
    std::size_t next = 0;
    // Hands out cells in order. When they run out, further values are not drawn.
    auto fill = [&](int id, float value, bool percent) {
        if (next >= characteristicItems.size()) return;
        CharacteristicItem* cell = characteristicItems[next++].Get();
        if (!cell) return;
        cell->UpdateItem(id, NameOf(id), value, SpriteOf(id), percent, true);
        cell->GetObject().SetActive(true);
    };
    // Cells from the previous item are switched off first, since the new one may need fewer.
    for (const auto& ref : characteristicItems) SetActive(ref.Get(), false);
    // A weapon starts at 1 to leave room for its additional characteristic cell.
    int shown = equipmentType == EquipmentType::Weapon ? 1 : 0;
    for (std::size_t i = 0; i < boosts.size(); ++i) {
        const CharacteristicBoostValue& boost = boosts[i];
        if (boost.Value != 0) {
            ++shown;
            if (i > 0) fill(boost.CharacteristicID, boost.Value, IsPercent(boost.CharacteristicID));
        }
        if (boost.PercentValue != 0) {
            ++shown;
            // Stored as a fraction and shown in percent: 0.15 becomes 15.
            fill(boost.CharacteristicID, boost.PercentValue * 100, true);
        }
    }
    // Two cells to a row, with one place taken off for the main cell. A weapon with three flat
    // boosts counts 4, and 3 / 2 rounds up to 2 rows. An item with nothing to show gives -0.5,
    // which rounds up to zero rows.
    float height = std::ceil(static_cast<float>(shown - 1) / 2) * kRowHeight;
    if (height < 0) height = 0;
    if (!spells.empty()) height += kSpellHeight;
    characteristicsGrid->sizeDelta = {kGridWidth, height};
    if (backRectTransform) backRectTransform->sizeDelta.y = height + kBackExtra;
}

// Exactly one of the two buttons is active, depending on whether this very item is worn.
void InventoryItemInfoWindow::UpdateButtons() {
    const bool worn = InventoryEquipmentManager::IsEquipedItem(currUniqueId);
    equipButton->GetObject().SetActive(!worn);
    dequipButton->GetObject().SetActive(worn);
}

void InventoryItemInfoWindow::UpdateLevelUpgradeCost() {
    const bool belowCap = itemLevel < maxItemLevel;
    for (std::size_t i = 0; i < costItems.size(); ++i) {
        CostItem* row = costItems[i].Get();
        if (!row) continue;
        if (i >= costData.Cost.size()) continue;
        const Cost& entry = costData.Cost[i];
        row->UpdateItem(entry.Count, Stock::GetCount(entry.ResourceType), SpriteOf(entry.ResourceType));
    }
    // Both conditions are needed: at the cap there is no step left to buy, however much is in
    // stock. The two buttons share the result because raising to the maximum also starts with
    // paying for one step.
    const bool canPay = Stock::IsEnough(costData) && belowCap;
    if (levelUpButtonActive) levelUpButtonActive->ActiveButton(canPay);
    if (maxLevelButtonActive) maxLevelButtonActive->ActiveButton(canPay);
}

void InventoryItemInfoWindow::UpdateWindow() {
    equipmentItem->UpdateItem(rarityType, itemLevel, SpriteOf(currItemId));
    // Matches OnLevelDownButtonClick, which does nothing at level 0.
    if (levelDownButtonActive) levelDownButtonActive->ActiveButton(itemLevel > 0);
    if (titleText) titleText->SetText(NameOf(currItemId));
}

// Shows the first boost together with the bonus of the current level. Without boosts the cell is
// hidden.
void InventoryItemInfoWindow::UpdateMainCharacteristicItem() {
    if (boosts.empty()) {
        SetActive(mainCharacteristicItem.Get(), false);
        return;
    }
    SetActive(mainCharacteristicItem.Get(), true);
    const CharacteristicBoostValue& first = boosts.front();
    // The flat value wins when there is one; the percentage is used only when it is zero.
    const bool percent = first.Value == 0;
    const float base = percent ? first.PercentValue * 100 : first.Value;
    // The bonus is added after the scaling to percent, so it counts in percentage points: a
    // PercentValue of 0.1 with a bonus of 4 shows 14.
    const float value = base + EquipmentCharacteristicUpgrade::GetStatUpgradeValue(itemLevel);
    mainCharacteristicItem->UpdateItem(first.CharacteristicID, NameOf(first.CharacteristicID), value,
                                       SpriteOf(first.CharacteristicID), percent, true);
}

// Shows the value of the first effect of the weapon's auto attack spell, or 0 if the spell is not
// found or has no effects. Other kinds of item hide the cell.
void InventoryItemInfoWindow::UpdateAdditionalWeaponCharacteristicItem() {
    CharacteristicItem* cell = additionalWeaponCharacteristicItem.Get();
    if (!cell) return;
    if (equipmentType != EquipmentType::Weapon) {
        cell->GetObject().SetActive(false);
        return;
    }
    const int spellId = EntitiesDataManager::GetComponent<AutoAttackSpellComponent>(currItemId).SpellId;
    const auto* spell = EntitiesDataManager::FindComponent<SpellData>(spellId);
    cell->UpdateItem(spell && !spell->Effects.empty() ? spell->Effects.front().Value : 0);
    cell->GetObject().SetActive(true);
}

// Describes only the first spell of the item. With no spells, both the row and the separator are
// hidden.
void InventoryItemInfoWindow::UpdateSkillDescriptionItem() {
    SpellDescriptionItem* row = spellDescriptionItem.Get();
    if (!row) return;
    if (spells.empty()) {
        row->GetObject().SetActive(false);
        SetActive(separatorImage.Get(), false);
        return;
    }
    // The separator divides the grid from the spell, so it needs something above it: a second
    // boost or the weapon's additional cell. Armour with a single boost and a spell gets none.
    SetActive(separatorImage.Get(), boosts.size() >= 2 || equipmentType == EquipmentType::Weapon);
    const int spellId = spells.front();
    const auto spell = EntitiesDataManager::GetComponent<SpellData>(spellId);
    row->UpdateItem(NameOf(spellId), LocalesManager::LocaleDescriptionEntity(spellId).value_or(""), SpriteOf(spellId),
                    spell.ManaCostUse, spell.Cooldown);
    row->GetObject().SetActive(true);
}

void InventoryItemInfoWindow::UpdateRarityUnlocks() {
    // Either component is enough to count as having unlocks. With neither, every row is hidden.
    const bool hasInfo = EntitiesDataManager::HasComponent<EquipmentInfoDataComponent>(currItemId) ||
                         EntitiesDataManager::HasComponent<EquipmentInfoMainDataComponent>(currItemId);
    // Read from the entity that EquipmentInfoSourceOf returns, not directly from currItemId. A
    // null result also hides all rows.
    const auto* info =
        EntitiesDataManager::FindComponent<EquipmentInfoDataComponent>(EquipmentInfoSourceOf(currItemId));
    for (std::size_t i = 0; i < rarityUnlockItems.size(); ++i) {
        RarityUnlockItem* view = rarityUnlockItems[i].Get();
        if (!view) continue;
        // The bound on i comes before the table is indexed, as the window may hold more rows than
        // there are rarities. A rarity without an entry gives null and hides its row.
        const RarityUnlockData* step =
            hasInfo && info && i < std::size(kRarities) ? info->RarityUnlocks.Find(kRarities[i]) : nullptr;
        view->GetObject().SetActive(step != nullptr);
        // The last argument tells whether the item has reached this step. It compares enum values,
        // so it relies on RarityType being numbered from lower to higher.
        if (step)
            view->UpdateItem(kRarities[i], step->Sprite, LocalesManager::Locale(step->Description),
                             static_cast<int>(rarityType) >= static_cast<int>(kRarities[i]));
    }
}

// Caches again before drawing, because the level, the price and the buttons that depend on them
// have changed. The additional weapon cell is left alone: its value comes from the item's
// definition, not its level.
void InventoryItemInfoWindow::OnUpdateItemLevel() {
    if (currItemId == 0) return;
    CacheCurrItemData(currUniqueId);
    UpdateButtons();
    UpdateLevelUpgradeCost();
    UpdateWindow();
    UpdateMainCharacteristicItem();
    UpdateSkillDescriptionItem();
    UpdateRarityUnlocks();
}

void InventoryItemInfoWindow::Bump() {
    mainCharacteristicItem->PlayBumpAnim();
    equipmentItem->PlayBumpLevelAnim();
}

void InventoryItemInfoWindow::OnEquipButtonClick() {
    // Worn items are kept by kind, so the cached equipmentType goes along with the id.
    InventoryEquipmentManager::EquipItem(currUniqueId, equipmentType);
    WindowManager::CloseWindow(*this);
}

void InventoryItemInfoWindow::OnDequipButtonClick() {
    InventoryEquipmentManager::DequipItem(currUniqueId, equipmentType);
    WindowManager::CloseWindow(*this);
}

void InventoryItemInfoWindow::OnLevelUpButtonClick() {
    if (itemLevel == maxItemLevel) return;
    InventoryManager::LevelUpItem(currUniqueId, costData);
    UpdateContentSize();
    Bump();
}

void InventoryItemInfoWindow::OnMaxLevelButtonClick() {
    // Checks the whole price of the first step, including resources other than gold; the plan
    // below looks at gold alone.
    if (itemLevel >= maxItemLevel || !Stock::IsEnough(costData)) return;
    const auto [level, gold] = MaxLevelFor(itemLevel, maxItemLevel, Stock::GetCount(StaticIds::Gold));
    if (level == itemLevel) return;
    // All the steps go through as one change with a single gold sum. From level 2 to 4 at 30 and
    // 40, that is one payment of 70.
    InventoryManager::MaxLevelItem(currUniqueId, CostData({Cost(StaticIds::Gold, gold)}), level);
    Bump();
}

void InventoryItemInfoWindow::OnLevelDownButtonClick() {
    if (itemLevel == 0) return;
    // Nothing is reset yet. The refund for all levels is worked out here, and the second window
    // waits for a confirmation.
    ItemLevelDownWindow::OpenWindowData(currUniqueId, RefundFor(itemLevel));
}

void InventoryItemInfoWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

// Uses the localized description of the characteristic, or the entity's own ItemDescrition when
// there is none. An id without an entity shows no tip.
void InventoryItemInfoWindow::OnCharacteristicItemButtonClick(CharacteristicItem& cell) {
    const EntityData* entity = EntitiesDataManager::GetEntity(cell.CurrId);
    if (!entity) return;
    if (WindowTip* tip = WindowTip::Instance())
        tip->ShowTip(LocalesManager::LocaleDescriptionEntity(cell.CurrId).value_or(entity->ItemDescrition),
                     CanvasCentre(cell), kTipSeconds);
}

void InventoryItemInfoWindow::OnSpecificCharacteristicItemButtonClick(CharacteristicItem& cell, std::string text) {
    if (WindowTip* tip = WindowTip::Instance())
        tip->ShowTip(LocalesManager::Locale(text), CanvasCentre(cell), kTipSeconds);
}

// --- the reset ----------------------------------------------------------------------------------------------

void ItemLevelDownWindow::Describe(engine::Type<ItemLevelDownWindow>& type) {
    type.Base<WindowBase>();
    type.Field("levelDownButton", &ItemLevelDownWindow::levelDownButton).Required();
    type.Field("backTapCloseButton", &ItemLevelDownWindow::backTapCloseButton);
    type.Field("equipmentItem", &ItemLevelDownWindow::equipmentItem).Required();
    type.Field("refaundEquipmentItem", &ItemLevelDownWindow::refaundEquipmentItem).Required();
}

void ItemLevelDownWindow::OpenWindowData(int uniqueId, const CostData& refund) {
    auto* window = WindowManager::GetWindow<ItemLevelDownWindow>(WindowType::ItemLevelDownWindow);
    if (!window || uniqueId == 0) return;
    // These fields are set before opening because OpenWindow draws from them.
    window->currUniqueId = uniqueId;
    window->currItemId = InventoryManager::GetInventoryItemId(uniqueId);
    window->refundCostData = refund;
    WindowManager::OpenWindow(WindowType::ItemLevelDownWindow);
}

void ItemLevelDownWindow::Initialization(WindowType type) {
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    for (ResourceItem* cell : GetObject().GetAllInChildren<ResourceItem>(true)) refuandItems.emplace_back(*cell);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &ItemLevelDownWindow::OnBackTap});
    levelDownButton->OnClick.Add({this, &ItemLevelDownWindow::OnLevelDownButtonClick});
}

// Shows the item as it is now beside the same definition at level 0, with the refund below in
// cells.
void ItemLevelDownWindow::OpenWindow() {
    equipmentItem->UpdateOwned(currUniqueId);
    refaundEquipmentItem->UpdateDefinition(currItemId, 0);
    for (std::size_t i = 0; i < refuandItems.size(); ++i) {
        ResourceItem* cell = refuandItems[i].Get();
        if (!cell) continue;
        // Cell i shows entry i of the refund. With 2 entries and 4 cells, the first two are filled
        // and the others switched off, so nothing stays from an earlier refund.
        const bool has = i < refundCostData.Cost.size();
        cell->GetObject().SetActive(has);
        if (has) {
            const Cost& entry = refundCostData.Cost[i];
            cell->UpdateItem(entry.ResourceType, entry.Count, SpriteOf(entry.ResourceType));
        }
    }
    Show();
}

void ItemLevelDownWindow::CloseWindow() {
    Hide();
    // With the id cleared, a click that arrives after closing stops at the check in
    // OnLevelDownButtonClick.
    currUniqueId = 0;
    currItemId = 0;
}

void ItemLevelDownWindow::OnLevelDownButtonClick() {
    if (currUniqueId == 0) return;
    // Has to come before closing, since CloseWindow clears the id used here.
    InventoryManager::LevelDownItem(currUniqueId, refundCostData);
    WindowManager::CloseWindow(*this);
}

void ItemLevelDownWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

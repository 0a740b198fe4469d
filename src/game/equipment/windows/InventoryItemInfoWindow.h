// One owned item in detail: wear it or take it off, raise its level by one or as far as the gold goes, or reset
// it to the first level for every coin it cost.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/base/costs/Cost.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class CharacteristicItem;
class CostItem;
class EquipmentItem;
class RarityUnlockItem;
class SpellDescriptionItem;

/// Weapons open in their own window; this one still lays a weapon out if it is given one.
class InventoryItemInfoWindow final : public WindowBase {
public:
    static void Describe(engine::Type<InventoryItemInfoWindow>& type);

    static constexpr float kRowHeight = 170;
    static constexpr float kSpellHeight = 210;
    static constexpr float kGridWidth = 800;
    static constexpr float kBackExtra = 1090;
    static constexpr const char* kIncreaseDamage = "Increase damage";

    /// Nothing for 0, or without a window of this type.
    static void OpenWindowData(int uniqueId);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void Cleanup() override;

    /// Gold paid to reach `level` one level at a time from the first.
    static CostData RefundFor(int level);
    /// The level reached and the gold paid by raising from `level` as far as `gold` goes, up to `cap`.
    static std::pair<int, int> MaxLevelFor(int level, int cap, int gold);

    void OnEquipButtonClick();
    void OnDequipButtonClick();
    void OnLevelUpButtonClick();
    void OnMaxLevelButtonClick();
    void OnLevelDownButtonClick();

    int CurrentUniqueId() const { return currUniqueId; }
    int CurrentLevel() const { return itemLevel; }

    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> dequipButton;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::Button> maxLevelButton;
    engine::Ref<engine::Button> levelDownButton;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<ButtonActive> levelUpButtonActive;
    engine::Ref<ButtonActive> maxLevelButtonActive;
    engine::Ref<ButtonActive> levelDownButtonActive;
    engine::Ref<CharacteristicItem> mainCharacteristicItem;
    engine::Ref<CharacteristicItem> additionalWeaponCharacteristicItem;
    /// The holder of the characteristic cells and the spell row.
    engine::Ref<engine::RectTransform> characteristicsGrid;
    engine::Ref<engine::RectTransform> backRectTransform;
    engine::Ref<engine::Image> separatorImage;

private:
    void WhenDestroyed() override;
    void CacheCurrItemData(int uniqueId);
    void UpdateContentSize();
    void UpdateButtons();
    void UpdateLevelUpgradeCost();
    void UpdateWindow();
    void UpdateMainCharacteristicItem();
    void UpdateAdditionalWeaponCharacteristicItem();
    void UpdateSkillDescriptionItem();
    void UpdateRarityUnlocks();
    void OnUpdateItemLevel();
    void OnBackTap();
    void OnCharacteristicItemButtonClick(CharacteristicItem& cell);
    void OnSpecificCharacteristicItemButtonClick(CharacteristicItem& cell, std::string text);
    void Bump();

    std::vector<engine::Ref<CharacteristicItem>> characteristicItems;
    std::vector<engine::Ref<CostItem>> costItems;
    engine::Ref<SpellDescriptionItem> spellDescriptionItem;
    std::vector<engine::Ref<RarityUnlockItem>> rarityUnlockItems;

    int currUniqueId = 0;
    int currItemId = 0;
    int itemLevel = 0;
    int maxItemLevel = 0;
    EquipmentType equipmentType = EquipmentType::None;
    RarityType rarityType = RarityType::Common;
    CostData costData;
    std::vector<CharacteristicBoostValue> boosts;
    std::vector<int> spells;
};

/// Asks before an item goes back to its first level, showing it now and after, and the gold returned.
class ItemLevelDownWindow final : public WindowBase {
public:
    static void Describe(engine::Type<ItemLevelDownWindow>& type);

    static void OpenWindowData(int uniqueId, const CostData& refund);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnLevelDownButtonClick();

    engine::Ref<engine::Button> levelDownButton;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<EquipmentItem> refaundEquipmentItem;

private:
    void OnBackTap();

    std::vector<engine::Ref<class ResourceItem>> refuandItems;
    int currUniqueId = 0;
    int currItemId = 0;
    CostData refundCostData;
};

} // namespace game

// The weapons the hero owns, a row for each family: level them up for gold and raise their rarity for
// blueprints; families not found yet show what is still out there.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/base/costs/Cost.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ButtonActive;
class CostItem;
class CountIncreaseTextAnim;
class EquipmentItem;
class RarityUnlockItem;

/// One owned weapon: its picture, level, attack and rarity steps, and its two upgrade buttons.
class WeaponUpgradeItem final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponUpgradeItem>& type);

    static constexpr float kCountSeconds = 1;

    /// With `upgrade` the attack counts up from its value a level lower.
    void UpdateItem(int uniqueId, bool upgrade);
    void UpdateButtonActives();
    void OnLevelUpButtonClick();
    void OnRarityUpButtonClick();
    void OnOpenInfoWindowButtonClick();
    int UniqueId() const { return currUniqueId; }

    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> attackTitleText;
    std::vector<engine::Ref<RarityUnlockItem>> rarityUnlockItems;
    engine::Ref<CostItem> levelUpCostItem;
    engine::Ref<CostItem> rarityUpCostItem;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<ButtonActive> levelUpButtonActive;
    engine::Ref<engine::Text> levelUpMaxLvlText;
    engine::Ref<engine::Button> rarityUpButton;
    engine::Ref<ButtonActive> rarityUpButtonActive;
    engine::Ref<engine::Text> rarityUpMaxLvlText;
    engine::Ref<CountIncreaseTextAnim> attackTextAnim;
    engine::Ref<engine::Button> openInfoWindowButton;

private:
    void WhenCreated() override;
    void CacheCurrItemData(int uniqueId);
    void UpdateViewItem(bool upgrade);
    void UpdateMainCharacteristicItem(bool upgrade);
    void UpdateRarityUnlocks();
    void PlayLvlUpAnim();
    void PlayUpgradeAnim();

    int currUniqueId = 0;
    int currItemId = 0;
    int itemLevel = 0;
    int maxItemLevel = 0;
    RarityType rarityType = RarityType::Common;
    EquipmentType equipmentType = EquipmentType::None;
    CostData levelUpCostData;
    CostData rarityUpCostData;
    std::vector<CharacteristicBoostValue> boosts;
};

/// A family not owned yet, all authored: what it will be and where it is found. The first family is the one
/// every hero starts with, so its row never hides.
class WeaponUpgradeItemClose final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponUpgradeItemClose>& type);

    void UpdateItem();
    void CheckItem();

    engine::Ref<EquipmentItem> equipmentItem;
    std::string sprite;
    std::string title;
    std::string value;
    std::string unlock;
    game::WeaponType weaponType = game::WeaponType::Pistol;
    game::RarityType rarityType = game::RarityType::Common;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<ButtonActive> lvlButtonActive;
    engine::Ref<ButtonActive> upgradeButtonActive;
    std::vector<engine::Ref<RarityUnlockItem>> rarityUnlockItems;
    engine::Ref<engine::Text> unlockText;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnAdd(int uniqueId, int definitionId);

    bool listening = false;
};

/// The rows by family in the order they were first made; rows are never removed.
class WeaponsContent final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponsContent>& type);

    static constexpr float kRowGap = 18;

    void Init();
    void UpdateItems();
    void UpdateContentSize();
    void UpdateCostButtons();
    WeaponUpgradeItem* Row(WeaponType type);

    engine::Ref<engine::RectTransform> contentTransform;
    engine::TemplateRef itemTemplate;

private:
    void SortItems();

    engine::OrderedMap<WeaponType, engine::Ref<WeaponUpgradeItem>> items;
    std::vector<engine::Ref<WeaponUpgradeItemClose>> closeItems;
    float templateHeight = 0;
};

class WeaponsWindow final : public WindowBase {
public:
    static void Describe(engine::Type<WeaponsWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    engine::Ref<WeaponsContent> content;
    engine::Ref<engine::Button> backTapCloseButton;

private:
    void WhenDestroyed() override;
    void OnUpdateStock();
    void OnBackTap();
};

} // namespace game

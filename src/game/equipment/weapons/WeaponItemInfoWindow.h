// One weapon in detail: what it is, its characteristics against their maximum, and its rarity steps.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class CharacteristicItem;
class EquipmentItem;
class RarityUnlockItem;
class WeaponCharacteristicItem;

// Holds a snapshot of one weapon, replaced as a whole by CacheCurrItemData; the private Update
// methods only read it.
class WeaponItemInfoWindow final : public WindowBase {
public:
    static void Describe(engine::Type<WeaponItemInfoWindow>& type);

    /// Nothing for 0; the equip button shows only when asked for.
    static void OpenWindowData(int uniqueId, bool showEquipButton);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override { Hide(); }
    void OnEquipButtonClick();

    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<CharacteristicItem> mainCharacteristicItem;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> backTapCloseButton;
    // Matched by index with infoCharacteristics; views without a partner are hidden and null
    // entries skipped.
    std::vector<engine::Ref<WeaponCharacteristicItem>> characteristicItems;
    std::vector<engine::Ref<RarityUnlockItem>> rarityUnlockItems;

private:
    void CacheCurrItemData(int uniqueId);
    void UpdateWindow();
    void UpdateWeaponInfo();
    void UpdateMainCharacteristicItem();
    // The index must lie inside characteristicItems, since it is read with at(), which throws
    // otherwise.
    void UpdateCharacteristicItem(std::size_t index, int characteristicId, float value);
    void UpdateRarityUnlocks();
    void OnBackTap();

    // Stays 0 until the first item is cached; OpenWindowData turns 0 away, so it never replaces a
    // cached id.
    int currUniqueId = 0;
    int currItemId = 0;
    int itemLevel = 0;
    RarityType rarityType = RarityType::Common;
    EquipmentType equipmentType = EquipmentType::None;
    // The item's own boosts. Only the first is displayed, as the main characteristic, with the
    // level bonus added.
    std::vector<CharacteristicBoostValue> boosts;
    // Taken from the info source rather than the item itself, and shown without a level bonus.
    std::vector<CharacteristicBoostValue> infoCharacteristics;
};

} // namespace game

// The hero's side of the inventory window: the four worn slots and the power and health they add up to.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"

namespace engine {
class Button;
class Image;
template <class T>
class Type;
} // namespace engine

namespace game {

class CharacteristicItem;
class EquipmentItem;
class ShowableComponent;

/// One worn slot. Empty, it shows only its kind's outline; tapping it then does nothing.
class PersonageItem final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageItem>& type);

    void Init();
    void UpdateItem(int uniqueId);
    void ResetItem();
    void ActiveNew();
    void DeactiveNew();
    void OpenInventoryItemInfoWindow();

    EquipmentType equipmentType = EquipmentType::None;
    InventoryEquipmentSlotType SlotType = InventoryEquipmentSlotType::None;
    int UniqueId = 0;
    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::Button> itemButton;
    /// Lit while the stock pays the item's next level and the level is below its cap.
    engine::Ref<engine::Image> canLevelUpImage;
    engine::Ref<engine::Image> typeImage;
    engine::Ref<ShowableComponent> newItemShowable;

private:
    void WhenDestroyed() override;
    void OnDequipedItem(int uniqueId, int definitionId);

    bool initialized = false;
};

class PersonageItemPanel final : public engine::Component {
public:
    static void Describe(engine::Type<PersonageItemPanel>& type);

    void Init();
    void UpdatePanel();
    void OnCharacteristicDetailsButtonClick();

    /// Power percent and maximum health by default; row i shows id i.
    std::vector<int> EquipmentCharacteristics{3, 1};
    std::vector<engine::Ref<CharacteristicItem>> characteristicItems;
    engine::Ref<engine::Button> characteristicDetailsButton;
    std::vector<engine::Ref<PersonageItem>> personageItems;
};

} // namespace game

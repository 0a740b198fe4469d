// The HUD's weapon button: the worn weapon's icon, opening a strip of every owned weapon to switch between.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class EquipmentItem;
class ShowableComponent;

class WeaponPanelItem final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponPanelItem>& type);

    void Init(int index, engine::Callback<int, int> onSelect);
    void UpdateItem(int uniqueId);
    void SelectItem();
    void UnselectItem();
    int UniqueId() const { return currUniqueId; }

    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> selectedText;
    engine::Ref<engine::Image> selectedImage;

private:
    void OnClick();

    int currUniqueId = 0;
    int id = 0;
    engine::Callback<int, int> onSelectWeaponItemAction;
    bool hooked = false;
};

/// Refreshes at every world start and whenever it is opened. One entry for each owned weapon: at most one a
/// family is owned, so four suffice.
class WeaponsPanel final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponsPanel>& type);

    static constexpr float kEntryStep = 180;
    static constexpr float kStripOrigin = 370;
    static constexpr float kStripInset = 65;

    void ShowPanel();
    void HidePanel();
    void UpdateItems();
    void UpdateContentSize();
    void SelectWeapon(int uniqueId, int index);
    bool IsShown() const { return isShow; }

    engine::Ref<engine::Button> openPanelButton;
    engine::Ref<engine::Button> hidePanelButton;
    engine::Ref<ShowableComponent> panelShowable;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<ShowableComponent> backTapShowable;
    engine::Ref<engine::RectTransform> panelRectTransform;
    std::vector<engine::Ref<WeaponPanelItem>> weaponItems;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnEquipedItem(int uniqueId, int definitionId);

    int currId = 0;
    bool isShow = false;
};

} // namespace game

// The bag of the inventory window: four tabs over pages of owned items and resources.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/equipment/items/EquipmentData.h"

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
class ResourceItem;
class ShowableComponent;

/// One cell of the bag: an owned item, with its new-item mark.
class InventoryItem final : public engine::Component {
public:
    static void Describe(engine::Type<InventoryItem>& type);

    void Init(int uniqueId);
    void UpdateItem(int uniqueId);
    void ActiveNew();
    void DeactiveNew();
    /// A weapon opens the weapon info window with its equip button, anything else the item info window.
    void OpenInventoryItemInfoWindow();

    int UniqueId = 0;
    EquipmentType equipmentType = EquipmentType::None;
    engine::Ref<EquipmentItem> equipmentItem;
    engine::Ref<engine::Button> itemButton;
    engine::Ref<ShowableComponent> newPointerShowable;

private:
    bool hooked = false;
};

/// A tab button: light while its page shows.
class BagTab final : public engine::Component {
public:
    static void Describe(engine::Type<BagTab>& type);

    void Init(engine::Callback<int> onClick, int tabId);
    void Show();
    void Hide();

    engine::Ref<engine::Button> tabButton;
    engine::Ref<engine::Image> tabButtonActive;
    engine::Ref<engine::Text> titleText;
    engine::Color ButtonHideColor = engine::Color::FromHex(0xC3C3C3);
    engine::Color ButtonShowColor = engine::Color::FromHex(0xEBFFFF);
    engine::Color TextHideColor = engine::Color::FromHex(0x969696);
    engine::Color TextShowColor = engine::Color::FromHex(0x676767);

private:
    void OnClick();

    engine::Callback<int> onClickAction;
    int id = 0;
};

/// A page of the bag. Views are pooled: hidden and reused, and created only when a page shows more than ever
/// before.
class BagContent : public engine::Component {
public:
    static void Describe(engine::Type<BagContent>& type);

    virtual void Init() = 0;
    virtual void UpdateItems() = 0;
    virtual void UpdateContentSize() = 0;
    void Show();
    void Hide();

    /// The rectangle that holds the created views.
    engine::Ref<engine::RectTransform> contentTransform;
    engine::TemplateRef itemTemplate;
    engine::Ref<ShowableComponent> showable;

protected:
    float TemplateHeight() const;

    float templateHeight = 0;
};

/// Owned items of the kinds the page takes, the worn ones left out, in the collection's sorted order.
class InventoryItemsContent : public BagContent {
public:
    static void Describe(engine::Type<InventoryItemsContent>& type);

    static constexpr int kColumns = 5;
    static constexpr float kRowGap = 5;

    void Init() override;
    void UpdateItems() override;
    void UpdateContentSize() override;

    const std::vector<engine::Ref<InventoryItem>>& Items() const { return items; }

protected:
    virtual bool Accepts(EquipmentType kind) const = 0;

private:
    std::vector<engine::Ref<InventoryItem>> items;
};

/// Head, chest and boots.
class InventoryEquipmentContent final : public InventoryItemsContent {
public:
    static void Describe(engine::Type<InventoryEquipmentContent>& type);

protected:
    bool Accepts(EquipmentType kind) const override { return kind > EquipmentType::Weapon; }
};

class InventoryWeaponEquipmentContent final : public InventoryItemsContent {
public:
    static void Describe(engine::Type<InventoryWeaponEquipmentContent>& type);

protected:
    bool Accepts(EquipmentType kind) const override { return kind == EquipmentType::Weapon; }
};

/// The alchemist's page takes no kind of item, so it stays empty.
class AlchemistContent final : public InventoryItemsContent {
public:
    static void Describe(engine::Type<AlchemistContent>& type);

protected:
    bool Accepts(EquipmentType) const override { return false; }
};

/// The resources kept in the bag that the stock holds any of; a tap tells what one is.
class ResourceContent final : public BagContent {
public:
    static void Describe(engine::Type<ResourceContent>& type);

    static constexpr int kColumns = 4;

    void Init() override;
    void UpdateItems() override;
    void UpdateContentSize() override;

    /// The bag's resources with a count above 0, in definition order.
    static std::vector<int> ShownResources();

private:
    ResourceItem& NewView(int resourceId);
    void ShowWindowTio(ResourceItem& view);

    std::vector<engine::Ref<ResourceItem>> items;
};

class BagItemPanel final : public engine::Component {
public:
    static void Describe(engine::Type<BagItemPanel>& type);

    void Init();
    /// Every page, hidden ones too.
    void UpdatePanel();
    void OnBagTabButtonClick(int tabId);
    void OpenCurrentTab() { OnBagTabButtonClick(currentTabId); }
    int CurrentTabId() const { return currentTabId; }

    /// Tab i shows page i.
    std::vector<engine::Ref<BagTab>> tabs;
    std::vector<engine::Ref<BagContent>> contents;

private:
    int currentTabId = 0;
};

/// Canvas units from the bottom left at the middle of an element.
engine::Vec2 CanvasCentre(const engine::Component& element);

} // namespace game

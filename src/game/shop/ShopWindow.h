// The shop window: pages chosen by tab buttons, each a scroll of titled sections of product cards, built once from
// the catalogue and switched on and off as purchases and quests change what is for sale.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/shop/ShopWindowDataManager.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class Object;
class RectTransform;
class ScrollView;
class Text;
template <class T>
class Type;
} // namespace engine

namespace game {

class ShopWindowItemBase;
class ShowableComponent;

/// The templates of a section and of each kind of card.
class ShopWindowPrefabs final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowPrefabs>& type);

    /// Null for a kind without a template.
    const engine::TemplateRef* For(ShowWindowTabItemType kind) const;

    engine::TemplateRef contentItem;
    engine::TemplateRef shopItemFree;
    engine::TemplateRef shopItemPrice;
    engine::TemplateRef shopItemCost;
    engine::TemplateRef shopItemBigPrice;
    engine::TemplateRef shopItemBigCost;
};

/// One titled section: a grid of cards for the products of one kind of tab.
class ShopWindowContentItem final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowContentItem>& type);

    /// Cards at least this wide fill a row of three.
    static constexpr float kWideCard = 400;
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 508;
    static constexpr float kTitleHeight = 154;
    static constexpr float kWideCardGap = 10;

    /// Gives the k-th card the k-th product shown in the shop, then lays the section out.
    void Init(ShopWindowTabType tab, const std::string& name, const std::vector<ShopWindowTabItemData>& products);
    /// Refreshes every card; the section shows while any card does.
    void UpdateContentItem();
    /// Sizes the grid and the section to the cards that show; returns the section's height.
    float UpdateContentSize();
    float Height() const { return height; }
    bool IsShown() const;

    ShopWindowTabType TabType = ShopWindowTabType::StarterPack;
    engine::Ref<engine::RectTransform> ContentTransform;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::RectTransform> itemsTransform;
    engine::Ref<engine::GridLayout> gridLayoutGroup;
    std::vector<engine::Ref<ShopWindowItemBase>> items;

private:
    float height = 0;
};

/// One page: a vertical scroll of sections, one for each kind of tab it holds.
class ShopWindowMainContent final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowMainContent>& type);

    static constexpr float kSectionGap = 25;
    static constexpr float kScrollSeconds = 0.5f;

    /// Builds the page `index` of the catalogue, once; a page with no entry stays empty.
    void Init(int index, const ShopWindowPrefabs& prefabs);
    void UpdateItems();
    void UpdateContentSize();
    /// At least one section shows.
    bool CanShowContent() const;
    bool Holds(ShopWindowTabType tab) const;
    /// Holds that section and it shows.
    bool IsActiveTabType(ShopWindowTabType tab) const;
    void Show();
    void Hide();
    /// The new marks of the cards go off.
    void Cleanup();
    void ScrollToTop();
    /// Scrolls so that the section sits in the middle of the view, as far as the page allows.
    void ScrollToTab(ShopWindowTabType tab);

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::ScrollView> scrollRect;
    /// The rectangle that holds the sections.
    engine::Ref<engine::RectTransform> contentTransform;
    engine::OrderedMap<ShopWindowTabType, engine::Ref<ShopWindowContentItem>> items;

private:
    void SetScroll(float offset);
};

/// One tab button; button i chooses page i.
class ShopWindowTab final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowTab>& type);

    void Init(engine::Callback<> onClick);
    /// The lock shows on a page that cannot show, the title on one that can.
    void UpdateTab(bool canShow);
    void SetShown(bool shown);
    void ShowNew(bool shown);
    bool IsNewShown() const;

    engine::Ref<engine::Button> tabButton;
    engine::Ref<engine::Image> tabImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Object> lockImage;
    engine::Ref<engine::Object> newImage;
    engine::Ref<engine::Object> tabButtonActive;
    engine::Color ButtonHideColor = engine::Color::FromHex(0x7FB0C8);
    engine::Color ButtonShowColor = engine::Color::FromHex(0x0095DB);
    engine::Color TextHideColor = engine::Color::FromHex(0xFFFFFF);
    engine::Color TextShowColor = engine::Color::FromHex(0xFFFFFF);
};

/// The tab buttons and their pages, in child order.
class ShopWindowTabs final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWindowTabs>& type);

    void Init(const ShopWindowPrefabs& prefabs);
    void OnTabButtonClick(int index);
    /// Every page refreshed, then the buttons' locks.
    void UpdateTab();
    /// Every page refreshed and the shown one laid out again; after every grant.
    void UpdateContents();
    /// Opens the last page that holds a section of that kind (page 0 when none) and scrolls to it.
    void OpenCurrentTab(ShopWindowTabType tab);
    void OpenCurrentTab();
    bool IsActiveTabType(ShopWindowTabType tab) const;
    void ShowNew(ShopWindowTabType tab);
    /// Every page hidden, its new marks off and its button plain.
    void Cleanup();
    int CurrentTabId() const { return currentTabId; }
    ShopWindowMainContent* Page(int index) const;
    ShopWindowTab* Button(int index) const;

    std::vector<engine::Ref<ShopWindowTab>> tabs;
    std::vector<engine::Ref<ShopWindowMainContent>> contents;

private:
    int PageOf(ShopWindowTabType tab) const;
    void HideCurrent();

    int currentTabId = 0;
};

/// Window type 22; full size, so the HUD hides while it is open.
class ShopWindow final : public WindowBase {
public:
    static void Describe(engine::Type<ShopWindow>& type);

    static constexpr float kPumpScale = 1.2f;
    static constexpr float kPumpUpSeconds = 0.3f;
    static constexpr float kPumpDownSeconds = 0.15f;

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Opens the shop unless it is open, at the page and section of that kind.
    static void OpenWindowData(ShopWindowTabType tab);
    bool IsCurrentTabTypeIsActive(ShopWindowTabType tab) const;
    void ShowBag();
    void HideBag();
    void PumpBag();
    ShowableComponent* Bag() const { return bag.Get(); }
    ShopWindowTabs* Tabs() const { return tabs.Get(); }

    engine::Ref<ShopWindowTabs> tabs;
    engine::Ref<ShopWindowPrefabs> prefabs;
    engine::Ref<ShowableComponent> bag;

private:
    void WhenDestroyed() override;
    void OnPurchaseUpdate();
    void OnShopInformNewTab(ShopWindowTabType tab);
};

} // namespace game

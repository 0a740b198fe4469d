/*
 * Builds the shop window from the shop data and keeps its pages, sections and cards in step with
 * what can be bought. Initialization has the tabs fill each page once: a page makes its sections,
 * and a section binds its cards to products. Later refreshes run from the cards upward, because a
 * card's visibility decides its section's, the shown sections give the page's height, and a page
 * without any is locked on its tab button. Pages and tab buttons are paired by index, and
 * currentTabId names the page that the next switch hides. The window also holds the bag that
 * purchase icons fly into.
 */
#include "game/shop/ShopWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/shop/ShopWindowItems.h"
#include "game/shop/ShopWindowManager.h"
#include "game/shop/StoreProductButton.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

namespace {

// Looks the value up among the enum's registered names and falls back to its number, so a section
// still gets a name when its type has none.
std::string TabName(ShopWindowTabType tab) {
    for (const auto& [name, value] : engine::detail::EnumValues(typeid(ShopWindowTabType), EngineEnumText(tab)))
        if (value == static_cast<int>(tab)) return name;
    return std::to_string(static_cast<int>(tab));
}

} // namespace

ENGINE_REGISTER(ShopWindowPrefabs);
ENGINE_REGISTER(ShopWindowContentItem);
ENGINE_REGISTER(ShopWindowMainContent);
ENGINE_REGISTER(ShopWindowTab);
ENGINE_REGISTER(ShopWindowTabs);
ENGINE_REGISTER(ShopWindow);

// --- templates ----------------------------------------------------------------------------------------------------

void ShopWindowPrefabs::Describe(engine::Type<ShopWindowPrefabs>& type) {
    type.Field("contentItem", &ShopWindowPrefabs::contentItem).Required();
    type.Field("shopItemFree", &ShopWindowPrefabs::shopItemFree);
    type.Field("shopItemPrice", &ShopWindowPrefabs::shopItemPrice);
    type.Field("shopItemCost", &ShopWindowPrefabs::shopItemCost);
    type.Field("shopItemBigPrice", &ShopWindowPrefabs::shopItemBigPrice);
    type.Field("shopItemBigCost", &ShopWindowPrefabs::shopItemBigCost);
}

// Gives null both for a kind without a case here and for a template left unset, so the caller has
// one test to make before creating a card.
const engine::TemplateRef* ShopWindowPrefabs::For(ShowWindowTabItemType kind) const {
    const engine::TemplateRef* found = nullptr;
    switch (kind) {
    case ShowWindowTabItemType::Free:
        found = &shopItemFree;
        break;
    case ShowWindowTabItemType::Price:
        found = &shopItemPrice;
        break;
    case ShowWindowTabItemType::Cost:
        found = &shopItemCost;
        break;
    case ShowWindowTabItemType::BigPrice:
        found = &shopItemBigPrice;
        break;
    case ShowWindowTabItemType::BigCost:
        found = &shopItemBigCost;
        break;
    }
    return found && *found ? found : nullptr;
}

// --- a section ----------------------------------------------------------------------------------------------------

void ShopWindowContentItem::Describe(engine::Type<ShopWindowContentItem>& type) {
    type.Field("ContentTransform", &ShopWindowContentItem::ContentTransform);
    type.Field("titleText", &ShopWindowContentItem::titleText);
    type.Field("itemsTransform", &ShopWindowContentItem::itemsTransform).Required();
    type.Field("gridLayoutGroup", &ShopWindowContentItem::gridLayoutGroup);
}

// The cards must already stand under itemsTransform when this is called, as they are collected
// from there and not created here.
void ShopWindowContentItem::Init(ShopWindowTabType tab, const std::string& name,
                                 const std::vector<ShopWindowTabItemData>& products) {
    TabType = tab;
    if (!ContentTransform) ContentTransform = Get<engine::RectTransform>();
    if (titleText) titleText->SetText(LocalesManager::Locale(name));
    items.clear();
    for (auto* card : itemsTransform->GetObject().GetAllInChildren<ShopWindowItemBase>(true)) items.emplace_back(card);
    std::size_t next = 0;
    for (const ShopWindowTabItemData& product : products) {
        // The page skips the same products when it makes the cards. The two tests must agree,
        // because cards and products are matched by position.
        if (product.NotShowInShop) continue;
        // More products than cards is tolerated; the surplus products get no card.
        if (next >= items.size()) break;
        if (ShopWindowItemBase* card = items[next++].Get()) card->Init(tab, product);
    }
    UpdateContentSize();
}

// Reads the section's own switch, not whether it is visible on screen, so it also answers for a
// section on a page that is switched off.
bool ShopWindowContentItem::IsShown() const { return GetObject().ActiveSelf(); }

void ShopWindowContentItem::UpdateContentItem() {
    bool any = false;
    for (const auto& card : items) {
        if (!card) continue;
        card->UpdateItem();
        // Read after UpdateItem, which may switch the card on or off. A section with no active
        // card, or with no cards at all, is switched off as a whole.
        any = any || card->GetObject().ActiveSelf();
    }
    GetObject().SetActive(any);
}

// Works out the heights from the cards active at this moment, so it has to run after
// UpdateContentItem whenever visibility may have changed.
float ShopWindowContentItem::UpdateContentSize() {
    engine::Vec2 cell{0};
    int active = 0;
    int wide = 0;
    for (const auto& card : items) {
        if (!card) continue;
        const auto* rect = card->Get<engine::RectTransform>();
        // The first card with a size sets the cell for the whole grid, even if that card is
        // inactive, so the layout keeps its shape when cards disappear.
        if (cell == engine::Vec2(0) && rect) cell = rect->sizeDelta;
        if (!card->GetObject().ActiveSelf()) continue;
        ++active;
        if (rect && rect->sizeDelta.x >= kWideCard) ++wide;
    }
    const bool wideCells = cell.x >= kWideCard;
    if (gridLayoutGroup) {
        gridLayoutGroup->cellSize = cell;
        gridLayoutGroup->spacing = {10, wideCells ? 15.0f : 10.0f};
        // Wide cells are stacked in a single column, as the first sized card decides for the
        // section.
        gridLayoutGroup->columns = wideCells ? 1 : kColumns;
    }
    // A wide card takes the room of three cells: four active cards, one of them wide, make 6.
    const int cells = active + 2 * wide;
    // Rounds up to full rows: with three columns, 6 cells need 2 rows and 7 cells need 3.
    const int rows = (cells + kColumns - 1) / kColumns;
    // At least one row is reserved, so a section with no active card still gets a valid height.
    const float gridHeight = kRowHeight * static_cast<float>(std::max(rows, 1));
    if (itemsTransform) itemsTransform->sizeDelta.y = gridHeight;
    height = gridHeight + kTitleHeight + (wideCells ? kWideCardGap * static_cast<float>(active) : 0.0f);
    if (ContentTransform) ContentTransform->sizeDelta.y = height;
    return height;
}

// --- a page -------------------------------------------------------------------------------------------------------

void ShopWindowMainContent::Describe(engine::Type<ShopWindowMainContent>& type) {
    type.Field("showable", &ShopWindowMainContent::showable);
    type.Field("scrollRect", &ShopWindowMainContent::scrollRect);
    type.Field("contentTransform", &ShopWindowMainContent::contentTransform).Required();
}

// The page index selects the entry in ShopWindowDatas. Without data, or with an index past its
// end, the page stays empty and CanShowContent later answers false.
void ShopWindowMainContent::Init(int index, const ShopWindowPrefabs& prefabs) {
    const ShopWindowDataManager* data = ShopWindowManager::Data();
    if (data && index >= 0 && static_cast<std::size_t>(index) < data->ShopWindowDatas.size()) {
        engine::Object& holder = contentTransform->GetObject();
        for (const ShopWindowTabData& section : data->ShopWindowDatas.at(static_cast<std::size_t>(index)).TabDatas) {
            engine::Object& made = prefabs.contentItem.Instantiate(&holder);
            auto* item = made.Get<ShopWindowContentItem>();
            if (!item) continue;
            // Sections and cards are named after what they sell, which is also what a playtest taps.
            made.SetName(TabName(section.TabType));
            engine::Object& grid = item->itemsTransform->GetObject();
            for (const ShopWindowTabItemData& product : section.TabItemDatas) {
                if (product.NotShowInShop) continue;
                if (const engine::TemplateRef* card = prefabs.For(product.Type))
                    card->Instantiate(&grid).SetName(product.ProductId);
            }
            // Comes after the loop above, since Init gathers the cards that loop has just made.
            item->Init(section.TabType, section.Name, section.TabItemDatas);
            // Sections are keyed by type, so a second section of the same type on this page would
            // take over the key, and refreshes would no longer reach the first.
            items.InsertOrAssign(section.TabType, engine::Ref<ShopWindowContentItem>(item));
        }
    }
    // Pages start hidden and inactive; OnTabButtonClick is what brings one up.
    if (showable) showable->HideImmediately();
    GetObject().SetActive(false);
}

// Each section settles its visibility first, then its height, and the page adds the heights up
// last, as each step reads the result of the one before.
void ShopWindowMainContent::UpdateItems() {
    for (auto& [tab, section] : items) {
        if (!section) continue;
        section->UpdateContentItem();
        section->UpdateContentSize();
    }
    UpdateContentSize();
}

void ShopWindowMainContent::UpdateContentSize() {
    float total = 0;
    for (auto& [tab, section] : items)
        if (section && section->IsShown()) total += section->Height() + kSectionGap;
    contentTransform->sizeDelta.y = total;
}

bool ShopWindowMainContent::CanShowContent() const {
    for (const auto& [tab, section] : items)
        if (section && section->IsShown()) return true;
    return false;
}

bool ShopWindowMainContent::Holds(ShopWindowTabType tab) const { return items.Contains(tab); }

// Answers false when the page has no such section, and also when the section is there but all its
// cards are off.
bool ShopWindowMainContent::IsActiveTabType(ShopWindowTabType tab) const {
    const auto* section = items.Find(tab);
    return section && *section && (*section)->IsShown();
}

// A page that is not shown is switched off as well, so that only the shown one takes the finger that scrolls.
void ShopWindowMainContent::Show() {
    GetObject().SetActive(true);
    if (showable) showable->Show(0.1f);
}

void ShopWindowMainContent::Hide() {
    // Cleanup hides all pages, so most calls can meet a page that is already off and has nothing
    // to fade.
    if (!GetObject().ActiveSelf()) return;
    if (!showable) {
        GetObject().SetActive(false);
        return;
    }
    showable->Hide({this, [this] {
                        // The page may have been shown again before the fade ended, for instance
                        // when the current tab is tapped, which hides and shows the same page. The
                        // check keeps that late callback from switching it off.
                        if (!showable || !showable->IsShow()) GetObject().SetActive(false);
                    }});
}

void ShopWindowMainContent::Cleanup() {
    for (auto& [tab, section] : items) {
        if (!section) continue;
        for (const auto& card : section->items)
            if (card) card->Cleanup();
    }
}

void ShopWindowMainContent::SetScroll(float offset) {
    engine::Vec2 at = contentTransform->anchoredPosition;
    at.y = offset;
    contentTransform->anchoredPosition = at;
    // Stops the view's own motion, so that leftover momentum does not carry the page away from the
    // offset just set.
    if (scrollRect) scrollRect->StopMovement();
}

void ShopWindowMainContent::ScrollToTop() {
    engine::tween::Kill(*contentTransform);
    SetScroll(0);
}

void ShopWindowMainContent::ScrollToTab(ShopWindowTabType tab) {
    const auto* found = items.Find(tab);
    if (!found || !*found) return;
    // The sections stand one under the other from the top; the view shows a window of them.
    float top = 0;
    for (auto& [kind, section] : items) {
        if (!section || !section->IsShown()) continue;
        // Adds up just the shown sections before the wanted one, which relies on the map being
        // walked in the order the sections stand on the page.
        if (kind == tab) break;
        top += section->Height() + kSectionGap;
    }
    const auto* viewport = scrollRect ? scrollRect->Get<engine::RectTransform>() : nullptr;
    // Without a scroll view the height counts as 0, and the target is then the section's middle.
    const float view = viewport ? viewport->Size().y : 0;
    const float page = contentTransform->sizeDelta.y;
    // Centres the section in the view: top 1000, height 400 and view 800 give 1000 - 400 + 200 =
    // 800. A first section gives -200 and is held at 0. The inner max keeps the upper bound from
    // dropping below 0 on a page shorter than the view, as std::clamp requires ordered bounds.
    const float target = std::clamp(top - view / 2 + (*found)->Height() / 2, 0.0f, std::max(page - view, 0.0f));
    engine::tween::Kill(*contentTransform);
    engine::tween::Value<float>(contentTransform->anchoredPosition.y, target, kScrollSeconds,
                                {this, [this](float offset) { SetScroll(offset); }})
        .Ease(engine::Easing::InOutQuad)
        .SetRealTime();
}

// --- tab buttons --------------------------------------------------------------------------------------------------

void ShopWindowTab::Describe(engine::Type<ShopWindowTab>& type) {
    type.Field("tabButton", &ShopWindowTab::tabButton);
    type.Field("tabImage", &ShopWindowTab::tabImage);
    type.Field("titleText", &ShopWindowTab::titleText);
    type.Field("lockImage", &ShopWindowTab::lockImage);
    type.Field("newImage", &ShopWindowTab::newImage);
    type.Field("tabButtonActive", &ShopWindowTab::tabButtonActive);
    type.Field("ButtonHideColor", &ShopWindowTab::ButtonHideColor);
    type.Field("ButtonShowColor", &ShopWindowTab::ButtonShowColor);
    type.Field("TextHideColor", &ShopWindowTab::TextHideColor);
    type.Field("TextShowColor", &ShopWindowTab::TextShowColor);
}

// Adds a click handler on each call without removing an earlier one, so it must run once per tab;
// ShopWindow::Initialization guards for that.
void ShopWindowTab::Init(engine::Callback<> onClick) {
    // References left unset fall back to the components on the tab's own object.
    if (!tabButton) tabButton = Get<engine::Button>();
    if (!tabImage) tabImage = Get<engine::Image>();
    if (tabButton) tabButton->OnClick.Add(std::move(onClick));
}

void ShopWindowTab::UpdateTab(bool canShow) {
    // The lock and the title take turns: a page with nothing to show has the lock in place of its
    // name.
    if (lockImage) lockImage->SetActive(!canShow);
    if (titleText) titleText->GetObject().SetActive(canShow);
}

void ShopWindowTab::SetShown(bool shown) {
    if (tabImage) tabImage->color = shown ? ButtonShowColor : ButtonHideColor;
    if (titleText) titleText->color = shown ? TextShowColor : TextHideColor;
    // Deselecting a tab also takes its new badge off, while selecting it leaves the badge alone.
    if (!shown) ShowNew(false);
}

void ShopWindowTab::ShowNew(bool shown) {
    if (newImage) newImage->SetActive(shown);
}

bool ShopWindowTab::IsNewShown() const { return newImage && newImage->ActiveSelf(); }

void ShopWindowTabs::Describe(engine::Type<ShopWindowTabs>& type) {
    type.Field("tabs", &ShopWindowTabs::tabs);
    type.Field("contents", &ShopWindowTabs::contents);
}

// Walks the pages, not the buttons, so a button beyond the last page gets no click handler. A page
// without a button is still built and can be opened by its section type.
void ShopWindowTabs::Init(const ShopWindowPrefabs& prefabs) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const int index = static_cast<int>(i);
        if (ShopWindowTab* button = Button(index)) button->Init({this, [this, index] { OnTabButtonClick(index); }});
        if (ShopWindowMainContent* page = Page(index)) page->Init(index, prefabs);
    }
    currentTabId = 0;
}

// An index out of range and an unset reference both give null, so callers need a single check.
ShopWindowMainContent* ShopWindowTabs::Page(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= contents.size()) return nullptr;
    return contents.at(static_cast<std::size_t>(index)).Get();
}

ShopWindowTab* ShopWindowTabs::Button(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) return nullptr;
    return tabs.at(static_cast<std::size_t>(index)).Get();
}

void ShopWindowTabs::HideCurrent() {
    if (ShopWindowMainContent* page = Page(currentTabId)) page->Hide();
    if (ShopWindowTab* button = Button(currentTabId)) button->SetShown(false);
}

void ShopWindowTabs::OnTabButtonClick(int index) {
    ShopWindowMainContent* page = Page(index);
    // A tap on a locked tab ends here, before anything is hidden, so the current page stays up.
    if (!page || !page->CanShowContent()) return;
    // Must run before currentTabId changes, since it hides whichever page that index names.
    HideCurrent();
    // The height is brought up to date before the page appears and before its scroll position is
    // reset.
    page->UpdateContentSize();
    page->Show();
    if (ShopWindowTab* button = Button(index)) button->SetShown(true);
    currentTabId = index;
    page->ScrollToTop();
}

void ShopWindowTabs::UpdateTab() {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        ShopWindowMainContent* page = Page(static_cast<int>(i));
        if (!page) continue;
        page->UpdateItems();
        if (ShopWindowTab* button = Button(static_cast<int>(i))) button->UpdateTab(page->CanShowContent());
    }
}

// Refreshes after a purchase without switching tabs: pages first, then the buttons, whose locks
// depend on what the pages can now show.
void ShopWindowTabs::UpdateContents() {
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (ShopWindowMainContent* page = Page(static_cast<int>(i))) page->UpdateItems();
    if (ShopWindowMainContent* shown = Page(currentTabId)) shown->UpdateContentSize();
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (ShopWindowTab* button = Button(static_cast<int>(i)); button && Page(static_cast<int>(i)))
            button->UpdateTab(Page(static_cast<int>(i))->CanShowContent());
}

// When several pages hold the type the last one wins, and when none does the answer is 0. Callers
// that must tell page 0 from not found have to ask Holds as well.
int ShopWindowTabs::PageOf(ShopWindowTabType tab) const {
    int found = 0;
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (ShopWindowMainContent* page = Page(static_cast<int>(i)); page && page->Holds(tab))
            found = static_cast<int>(i);
    return found;
}

void ShopWindowTabs::OpenCurrentTab(ShopWindowTabType tab) {
    const int index = PageOf(tab);
    // On the page already chosen the switch is skipped, so the view scrolls on from where it is
    // instead of jumping to the top first.
    if (index != currentTabId) {
        Cleanup();
        OnTabButtonClick(index);
    }
    // Holds is asked again because PageOf also answers 0 for a type that no page has.
    if (ShopWindowMainContent* page = Page(index); page && page->Holds(tab)) page->ScrollToTab(tab);
}

void ShopWindowTabs::OpenCurrentTab() {
    if (currentTabId != 0) Cleanup();
    OnTabButtonClick(0);
}

bool ShopWindowTabs::IsActiveTabType(ShopWindowTabType tab) const {
    const ShopWindowMainContent* page = Page(PageOf(tab));
    // If PageOf fell back to page 0, that page does not hold the type and the result is false.
    return page && page->IsActiveTabType(tab);
}

// Marks the button of each page that holds the type, unlike PageOf, which settles on one.
void ShopWindowTabs::ShowNew(ShopWindowTabType tab) {
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (ShopWindowMainContent* page = Page(static_cast<int>(i)); page && page->Holds(tab))
            if (ShopWindowTab* button = Button(static_cast<int>(i))) button->ShowNew(true);
}

// Hides the pages, cleans their cards and deselects the buttons, but leaves currentTabId as it
// was; the callers in this class and the window choose the next page themselves.
void ShopWindowTabs::Cleanup() {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (ShopWindowMainContent* page = Page(static_cast<int>(i))) {
            page->Hide();
            page->Cleanup();
        }
        if (ShopWindowTab* button = Button(static_cast<int>(i))) button->SetShown(false);
    }
}

// --- the window ---------------------------------------------------------------------------------------------------

void ShopWindow::Describe(engine::Type<ShopWindow>& type) {
    type.Base<WindowBase>();
    type.Field("tabs", &ShopWindow::tabs).Required();
    type.Field("prefabs", &ShopWindow::prefabs).Required();
    type.Field("Bag", &ShopWindow::bag);
}

void ShopWindow::Initialization(WindowType type) {
    // Asked before the base call, after which a first call could not be told from a repeated one.
    // A second run would build the cards and add the handlers again.
    const bool first = !IsInitialized();
    WindowBase::Initialization(type);
    if (!first) return;
    tabs->Init(*prefabs);
    if (bag) bag->HideImmediately();
    // The handlers stay on while the window is closed, so purchases made then still refresh its
    // pages. WhenDestroyed removes them with the same object and method pairs.
    ShopWindowManager::OnPurchaseUpdate.Add({this, &ShopWindow::OnPurchaseUpdate});
    ShopWindowManager::OnShopInformNewTab.Add({this, &ShopWindow::OnShopInformNewTab});
}

void ShopWindow::WhenDestroyed() {
    ShopWindowManager::OnPurchaseUpdate.Remove({this, &ShopWindow::OnPurchaseUpdate});
    ShopWindowManager::OnShopInformNewTab.Remove({this, &ShopWindow::OnShopInformNewTab});
    WindowBase::WhenDestroyed();
}

void ShopWindow::OnPurchaseUpdate() { tabs->UpdateContents(); }

void ShopWindow::OnShopInformNewTab(ShopWindowTabType tab) { tabs->ShowNew(tab); }

// UpdateTab has to come before the click on tab 0, which is refused if page 0 has no shown
// section. Cleanup in between clears what the last visit left selected.
void ShopWindow::OpenWindow() {
    for (auto* button : GetObject().GetAllInChildren<StoreProductButton>(true)) button->Refresh();
    tabs->UpdateTab();
    tabs->Cleanup();
    tabs->OnTabButtonClick(0);
    Show();
}

void ShopWindow::CloseWindow() {
    tabs->Cleanup();
    // Hides the bag whatever flights are still on their way.
    HideBag();
    Hide();
}

void ShopWindow::OpenWindowData(ShopWindowTabType tab) {
    auto* window = WindowManager::GetWindow<ShopWindow>(WindowType::ShopWindow);
    if (!window) return;
    // A window already open is not opened again, so its page is kept and OpenCurrentTab may only
    // need to scroll.
    if (!WindowManager::IsWindowOpen(WindowType::ShopWindow)) WindowManager::OpenWindow(WindowType::ShopWindow);
    window->tabs->OpenCurrentTab(tab);
}

// Tells whether the section has something to show, not whether its page is the one selected.
bool ShopWindow::IsCurrentTabTypeIsActive(ShopWindowTabType tab) const { return tabs && tabs->IsActiveTabType(tab); }

void ShopWindow::ShowBag() {
    if (bag) bag->Show();
}

void ShopWindow::HideBag() {
    if (bag) bag->Hide();
}

void ShopWindow::PumpBag() {
    if (!bag) return;
    engine::Transform& at = bag->GetTransform();
    // Icons of one flight land about 0.1 s apart, so a pump may still be running. It is ended and
    // the scale put back to 1, so each pump starts from the same size.
    engine::tween::Kill(at);
    at.SetLocalScale(engine::Vec3(1));
    engine::tween::Scale(at, kPumpScale, kPumpUpSeconds)
        .Ease(engine::Easing::Linear)
        .SetRealTime()
        .OnComplete({this, [this] {
                         // The bag is tested again, as it may have gone while it was growing.
                         if (bag)
                             engine::tween::Scale(bag->GetTransform(), 1.0f, kPumpDownSeconds)
                                 .Ease(engine::Easing::Linear)
                                 .SetRealTime();
                     }});
}

} // namespace game

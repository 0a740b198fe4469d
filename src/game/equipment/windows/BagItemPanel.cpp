/*
 * Fills the pages of the bag with cells for owned items and resources, and switches pages by tab.
 * BagItemPanel::Init prepares the pages and hooks the tabs, UpdatePanel refills the pages from the
 * inventory and the stock, and a tab click hides the other pages before showing its own. During a
 * refill a cell's active flag marks it as taken: all cells are switched off first, then each entry
 * claims the first inactive one. Switching tabs does not refill anything, so UpdatePanel has to
 * run after the owned items change.
 */
#include "game/equipment/windows/BagItemPanel.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/weapons/WeaponItemInfoWindow.h"
#include "game/equipment/widgets/EquipmentItem.h"
#include "game/equipment/widgets/ResourceItem.h"
#include "game/equipment/windows/InventoryItemInfoWindow.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kPressVolume = 0.8f;
constexpr float kTipSeconds = 3;

void Activate(engine::Component& view, bool on) { view.GetObject().SetActive(on); }

} // namespace

ENGINE_REGISTER(InventoryItem);
ENGINE_REGISTER(BagTab);
ENGINE_REGISTER(InventoryEquipmentContent);
ENGINE_REGISTER(InventoryWeaponEquipmentContent);
ENGINE_REGISTER(AlchemistContent);
ENGINE_REGISTER(ResourceContent);
ENGINE_REGISTER(BagItemPanel);

// Averages the two corners of the canvas rectangle: (100, 40) and (180, 120) give (140, 80). An
// element without a RectTransform gives (0, 0).
engine::Vec2 CanvasCentre(const engine::Component& element) {
    const auto* rect = element.GetObject().Get<engine::RectTransform>();
    if (!rect) return engine::Vec2(0);
    const engine::UiRect area = rect->CanvasRect();
    return (area.min + area.max) * 0.5f;
}

// --- a cell -------------------------------------------------------------------------------------------------

void InventoryItem::Describe(engine::Type<InventoryItem>& type) {
    type.Field("equipmentItem", &InventoryItem::equipmentItem);
    type.Field("itemButton", &InventoryItem::itemButton);
    type.Field("newPointerShowable", &InventoryItem::newPointerShowable);
}

void InventoryItem::Init(int uniqueId) {
    UniqueId = uniqueId;
    // The flag keeps a repeated Init from adding the click handler again. The id above is still
    // replaced.
    if (hooked || !itemButton) return;
    hooked = true;
    itemButton->OnClick.Add({this, &InventoryItem::OpenInventoryItemInfoWindow});
}

// Points a pooled cell at another item. The click handler reads UniqueId and equipmentType when it
// runs, so it needs no new hook, but both must be replaced here together or a tap would open the
// wrong window.
void InventoryItem::UpdateItem(int uniqueId) {
    UniqueId = uniqueId;
    const int definitionId = InventoryManager::GetInventoryItemId(uniqueId);
    equipmentType = EquipmentTypeOf(definitionId);
    GetObject().SetName(ShortNameOf(definitionId));
    if (equipmentItem) equipmentItem->UpdateOwned(uniqueId);
}

void InventoryItem::ActiveNew() {
    if (newPointerShowable) newPointerShowable->Show();
}

void InventoryItem::DeactiveNew() {
    if (newPointerShowable) newPointerShowable->Hide();
}

void InventoryItem::OpenInventoryItemInfoWindow() {
    SoundManager::PlaySound("PressButton", false, false, 1, false, kPressVolume);
    // The kind is the one stored by the last UpdateItem. A cell that has only been through Init
    // still has None and takes the second branch.
    if (equipmentType == EquipmentType::Weapon)
        WeaponItemInfoWindow::OpenWindowData(UniqueId, true);
    else
        InventoryItemInfoWindow::OpenWindowData(UniqueId);
}

// --- a tab --------------------------------------------------------------------------------------------------

void BagTab::Describe(engine::Type<BagTab>& type) {
    type.Field("tabButton", &BagTab::tabButton).Required();
    type.Field("tabButtonActive", &BagTab::tabButtonActive);
    type.Field("titleText", &BagTab::titleText);
    type.Field("ButtonHideColor", &BagTab::ButtonHideColor);
    type.Field("ButtonShowColor", &BagTab::ButtonShowColor);
    type.Field("TextHideColor", &BagTab::TextHideColor);
    type.Field("TextShowColor", &BagTab::TextShowColor);
}

void BagTab::Init(engine::Callback<int> onClick, int tabId) {
    onClickAction = std::move(onClick);
    id = tabId;
    if (tabButton) tabButton->OnClick.Add({this, &BagTab::OnClick});
}

void BagTab::OnClick() { onClickAction(id); }

void BagTab::Show() {
    // The colour goes to the Image on the button's own object. Without a button or an Image there,
    // only the title changes.
    if (auto* image = tabButton ? tabButton->GetObject().Get<engine::Image>() : nullptr) image->color = ButtonShowColor;
    if (titleText) titleText->color = TextShowColor;
}

void BagTab::Hide() {
    if (auto* image = tabButton ? tabButton->GetObject().Get<engine::Image>() : nullptr) image->color = ButtonHideColor;
    if (titleText) titleText->color = TextHideColor;
}

// --- pages --------------------------------------------------------------------------------------------------

void BagContent::Describe(engine::Type<BagContent>& type) {
    type.Field("contentTransform", &BagContent::contentTransform).Required();
    type.Field("itemTemplate", &BagContent::itemTemplate).Required();
    type.Field("showable", &BagContent::showable);
}

void BagContent::Show() {
    GetObject().SetActive(true);
    if (showable) showable->Show(0.1f);
}

void BagContent::Hide() {
    // Hidden at once and not gradually, because the next line switches the whole object off.
    if (showable) showable->HideImmediately();
    GetObject().SetActive(false);
}

float BagContent::TemplateHeight() const { return templateHeight; }

void InventoryItemsContent::Describe(engine::Type<InventoryItemsContent>& type) { type.Base<BagContent>(); }
void InventoryEquipmentContent::Describe(engine::Type<InventoryEquipmentContent>& type) {
    type.Base<InventoryItemsContent>();
}
void InventoryWeaponEquipmentContent::Describe(engine::Type<InventoryWeaponEquipmentContent>& type) {
    type.Base<InventoryItemsContent>();
}
void AlchemistContent::Describe(engine::Type<AlchemistContent>& type) { type.Base<InventoryItemsContent>(); }

// Makes no cells, so the content starts at height 0. The first UpdateItems creates them as they
// are needed.
void InventoryItemsContent::Init() {
    items.clear();
    UpdateContentSize();
}

// Works in three passes: free the cells, collect the ids to show, then bind one cell to each id.
// Cells are claimed from the front of the list, so the sorted order carries over to them. With 4
// cells and 6 items, the first 4 are reused and 2 more are made.
void InventoryItemsContent::UpdateItems() {
    for (const auto& ref : items)
        if (InventoryItem* view = ref.Get()) {
            Activate(*view, false);
            // Clears the mark of the previous item, since the cell may be bound to one that is not
            // new.
            if (view->newPointerShowable) view->newPointerShowable->HideImmediately();
        }
    const engine::OrderedMap<EquipmentType, int> worn = InventoryEquipmentManager::GetInventoryEquipedItems();
    std::vector<int> shown;
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems()) {
        bool isWorn = false;
        // Compared by unique id and not by definition, so a second copy of a worn item still shows
        // in the bag.
        for (const auto& [kind, wornId] : worn) isWorn = isWorn || wornId == uniqueId;
        if (isWorn || !Accepts(EquipmentTypeOf(item.Id))) continue;
        shown.push_back(uniqueId);
    }
    const std::vector<int> fresh = InventoryManager::GetNewInventoryItems();
    for (int uniqueId : shown) {
        InventoryItem* view = nullptr;
        for (const auto& ref : items)
            if (ref && !ref->GetObject().ActiveSelf()) {
                view = ref.Get();
                break;
            }
        if (!view) {
            engine::Object& made =
                itemTemplate.Instantiate(contentTransform ? &contentTransform->GetObject() : nullptr);
            view = made.Get<InventoryItem>();
            // A template without an InventoryItem cannot be bound, so this id gets no cell and the
            // loop goes on.
            if (!view) continue;
            // Zero means not measured yet. The first view that has a rectangle sets the height
            // used for every row.
            if (templateHeight == 0)
                if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
            view->Init(uniqueId);
            items.emplace_back(*view);
        }
        view->UpdateItem(uniqueId);
        // Must happen before the next id is handled: the search above would otherwise find this
        // cell inactive and bind it again.
        Activate(*view, true);
        if (std::find(fresh.begin(), fresh.end(), uniqueId) != fresh.end()) view->ActiveNew();
    }
    UpdateContentSize();
}

// Sizes the page by the cells in use, so it shrinks when items leave. With 12 active cells and a
// template height of 100, 12 / 5 is 2.4, rounded up to 3 rows of 105, which makes 315.
void InventoryItemsContent::UpdateContentSize() {
    engine::RectTransform* content = contentTransform.Get();
    if (!content) return;
    int active = 0;
    for (const auto& ref : items)
        if (ref && ref->GetObject().ActiveSelf()) ++active;
    // The cast comes before the division; whole-number division would drop the part-filled last
    // row.
    const float rows = std::ceil(static_cast<float>(active) / kColumns);
    content->sizeDelta.y = rows * (templateHeight + kRowGap);
}

std::vector<int> ResourceContent::ShownResources() {
    std::vector<int> shown;
    // A null list gives an empty result, and so a page with no active views.
    if (const std::vector<int>* ids = EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Resource))
        for (int id : *ids)
            if (EntitiesDataManager::HasComponent<StockInventoryComponent>(id) && Stock::GetCount(id) > 0)
                shown.push_back(id);
    return shown;
}

void ResourceContent::Describe(engine::Type<ResourceContent>& type) { type.Base<BagContent>(); }

// Creates a view and adds it to the pool. Both Init and UpdateItems go through here, so the tap
// handler is attached once for each view.
ResourceItem& ResourceContent::NewView(int resourceId) {
    engine::Object& made = itemTemplate.Instantiate(contentTransform ? &contentTransform->GetObject() : nullptr);
    if (templateHeight == 0)
        if (auto* rect = made.Get<engine::RectTransform>()) templateHeight = rect->sizeDelta.y;
    // The template may lack a ResourceItem, in which case one is added. That is why this returns a
    // reference and callers need no null check.
    ResourceItem& view = made.GetOrAdd<ResourceItem>();
    view.Init(resourceId, {this, &ResourceContent::ShowWindowTio});
    items.emplace_back(view);
    return view;
}

void ResourceContent::Init() {
    items.clear();
    // These views get only an id and a tap handler here. Count, picture and object name come with
    // UpdateItems.
    for (int id : ShownResources()) NewView(id);
    UpdateContentSize();
}

void ResourceContent::UpdateItems() {
    // Deactivating every view first is what makes them available to the search below.
    for (const auto& ref : items)
        if (ref) Activate(*ref, false);
    for (int id : ShownResources()) {
        ResourceItem* view = nullptr;
        for (const auto& ref : items)
            if (ref && !ref->GetObject().ActiveSelf()) {
                view = ref.Get();
                break;
            }
        if (!view) view = &NewView(id);
        view->UpdateItem(id, Stock::GetCount(id), SpriteOf(id));
        view->GetObject().SetName(ShortNameOf(id));
        Activate(*view, true);
    }
    UpdateContentSize();
}

void ResourceContent::UpdateContentSize() {
    // Every view ever made counts, so the page keeps its height as resources run out.
    if (engine::RectTransform* content = contentTransform.Get())
        content->sizeDelta.y = templateHeight * std::ceil(static_cast<float>(items.size()) * 0.25f);
}

// Takes the id from the tapped view at that moment, so a reused view describes the resource it
// shows now. An empty ItemDescrition falls back to LocaleDescription, and an unknown id shows no
// tip.
void ResourceContent::ShowWindowTio(ResourceItem& view) {
    const EntityData* entity = EntitiesDataManager::GetEntity(view.ItemId);
    if (!entity) return;
    if (WindowTip* tip = WindowTip::Instance())
        tip->ShowTip(
            LocalesManager::Locale(entity->ItemDescrition.empty() ? entity->LocaleDescription : entity->ItemDescrition),
            CanvasCentre(view), kTipSeconds);
}

// --- the tabs and their pages -------------------------------------------------------------------------------

void BagItemPanel::Describe(engine::Type<BagItemPanel>& type) {
    type.Field("tabs", &BagItemPanel::tabs);
    type.Field("contents", &BagItemPanel::contents);
}

void BagItemPanel::Init() {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // The index becomes the tab's id, which ties tab i to page i. There may be fewer tabs than
        // pages; a page without a tab is still initialized.
        if (i < tabs.size() && tabs[i]) tabs[i]->Init({this, &BagItemPanel::OnBagTabButtonClick}, static_cast<int>(i));
        if (contents[i]) contents[i]->Init();
    }
    // Only remembers the first page. Nothing is shown until OpenCurrentTab or a click.
    currentTabId = 0;
}

void BagItemPanel::UpdatePanel() {
    for (const auto& content : contents)
        if (content) content->UpdateItems();
}

void BagItemPanel::OnBagTabButtonClick(int tabId) {
    // An id outside the pages changes nothing, so the open page stays as it is.
    if (tabId < 0 || static_cast<std::size_t>(tabId) >= contents.size()) return;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // The chosen page is skipped so that clicking the open tab again does not switch it off
        // first.
        if (static_cast<int>(i) == tabId) continue;
        if (contents[i]) contents[i]->Hide();
        if (i < tabs.size() && tabs[i]) tabs[i]->Hide();
    }
    if (BagContent* chosen = contents.at(static_cast<std::size_t>(tabId)).Get()) {
        // Recomputes the height from the cells already bound; the contents are those of the last
        // UpdateItems.
        chosen->UpdateContentSize();
        chosen->Show();
    }
    if (static_cast<std::size_t>(tabId) < tabs.size() && tabs[static_cast<std::size_t>(tabId)])
        tabs[static_cast<std::size_t>(tabId)]->Show();
    // Kept so that OpenCurrentTab can come back to this page.
    currentTabId = tabId;
}

} // namespace game

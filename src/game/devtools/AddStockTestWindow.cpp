/*
 * Lets a developer add items to the stock or take them away, choosing an item and an amount from
 * two drop-down lists. A DevDropdown owns its options and reuses its row views; a tapped row
 * reports its index to Select, which updates the header, folds the list and raises OnValueChanged.
 * The window turns those indexes into an id and a count, which the add and take buttons pass to
 * TestPanel. Counts are filled in at start, names at the first permitted Show.
 */
#include "game/devtools/AddStockTestWindow.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EditorLists.h"
#include "game/core/data/StaticIds.h"
#include "game/devtools/DevTools.h"
#include "game/ui/showable/ShowableComponent.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {
namespace {

constexpr int kFastGold = 5000;
constexpr int kFastBlueprints = 1000;
constexpr int kFastTrophies = 1000;
constexpr int kFastSamples = 100;

// A missing sprite becomes an empty name, which the lists treat as no icon.
std::string SpriteOf(int id) {
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

} // namespace

// --- DevDropdown ---

ENGINE_REGISTER(DevDropdown);

void DevDropdown::Describe(engine::Type<DevDropdown>& type) {
    type.Field("button", &DevDropdown::button).Required();
    type.Field("label", &DevDropdown::label);
    type.Field("icon", &DevDropdown::icon);
    type.Field("list", &DevDropdown::list).Required();
    type.Field("content", &DevDropdown::content).Required();
    type.Field("itemTemplate", &DevDropdown::itemTemplate);
    type.Field("itemHeight", &DevDropdown::itemHeight);
    type.Field("placeholder", &DevDropdown::placeholder);
    type.Action("Toggle", &DevDropdown::Toggle);
    type.Action("Fold", &DevDropdown::Fold);
}

void DevDropdown::WhenStarted() {
    // A second subscription would toggle the list twice per tap and leave it as it was, hence the
    // flag.
    if (!wired && button) button->OnClick.Add({this, &DevDropdown::Toggle});
    wired = true;
    Fold();
    Refresh();
}

void DevDropdown::WhenDestroyed() {
    if (wired && button) button->OnClick.Remove({this, &DevDropdown::Toggle});
}

void DevDropdown::SetOptions(std::vector<DevDropdownOption> choices) {
    options = std::move(choices);
    // Cleared before Refresh, which would otherwise look up the old index among the new options;
    // at() throws when it is out of range.
    value = -1;
    BuildItems();
    Refresh();
}

// Grows the pool of row views to the number of options and never shrinks it: going from 10 options
// to 4 keeps 10 views and switches six off.
void DevDropdown::BuildItems() {
    if (!content || itemTemplate.empty()) return;
    while (items.size() < options.size())
        items.emplace_back(&engine::Templates::Instantiate(itemTemplate, &content->GetObject()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::Object* view = items[i].Get();
        // A view destroyed elsewhere leaves a null entry, which is skipped and not made again.
        if (!view) continue;
        const bool used = i < options.size();
        view->SetActive(used);
        if (!used) continue;
        // The rows above plus half a row: with a height of 40, rows 0 and 1 sit at -20 and -60.
        if (auto* rect = view->Get<engine::RectTransform>()) rect->anchoredPosition.y = -itemHeight * (float(i) + 0.5f);
        if (auto* item = view->Get<DevDropdownItem>()) item->Bind(*this, static_cast<int>(i));
    }
    // Counts the options, not the pooled views: 4 options of height 40 give 160.
    content->sizeDelta.y = itemHeight * static_cast<float>(options.size());
    content->anchoredPosition.y = 0;
}

// An index out of range changes nothing. Value, header and folding are settled before the event,
// so a listener sees the finished state; choosing the current entry again still raises it.
void DevDropdown::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    value = index;
    Refresh();
    Fold();
    OnValueChanged.Raise(index);
}

void DevDropdown::Toggle() {
    if (list) list->SetActive(!list->ActiveSelf());
}

void DevDropdown::Fold() {
    if (list) list->SetActive(false);
}

void DevDropdown::Refresh() {
    // A value of -1 means that nothing is chosen, and the placeholder is shown.
    const DevDropdownOption* chosen = value >= 0 ? &options.at(value) : nullptr;
    if (label) label->SetText(chosen ? chosen->text : placeholder);
    if (icon) {
        icon->SetSprite(chosen ? chosen->sprite : std::string());
        icon->GetObject().SetActive(chosen && !chosen->sprite.empty());
    }
}

// --- DevDropdownItem ---

ENGINE_REGISTER(DevDropdownItem);

void DevDropdownItem::Describe(engine::Type<DevDropdownItem>& type) {
    type.Field("button", &DevDropdownItem::button).Required();
    type.Field("label", &DevDropdownItem::label);
    type.Field("icon", &DevDropdownItem::icon);
}

// Runs again for the same view whenever the options are rebuilt. The click listener is added only
// the first time, which is enough because OnClick reads the index at the moment of the tap.
void DevDropdownItem::Bind(DevDropdown& list, int position) {
    owner = &list;
    index = position;
    if (!wired && button) button->OnClick.Add({this, &DevDropdownItem::OnClick});
    wired = true;
    const DevDropdownOption& option = list.Options().at(position);
    if (label) label->SetText(option.text);
    if (icon) {
        icon->SetSprite(option.sprite);
        icon->GetObject().SetActive(!option.sprite.empty());
    }
}

void DevDropdownItem::WhenDestroyed() {
    if (wired && button) button->OnClick.Remove({this, &DevDropdownItem::OnClick});
}

void DevDropdownItem::OnClick() {
    if (owner) owner->Select(index);
}

// --- AddStockTestWindow ---

ENGINE_REGISTER(AddStockTestWindow);

void AddStockTestWindow::Describe(engine::Type<AddStockTestWindow>& type) {
    type.Field("openButton", &AddStockTestWindow::openButton);
    type.Field("fastButton", &AddStockTestWindow::fastButton);
    type.Field("closeButton", &AddStockTestWindow::closeButton);
    type.Field("addButton", &AddStockTestWindow::addButton);
    type.Field("takeButton", &AddStockTestWindow::takeButton);
    type.Field("backTapCloseButton", &AddStockTestWindow::backTapCloseButton);
    type.Field("showable", &AddStockTestWindow::showable).Required();
    type.Field("nameDropdown", &AddStockTestWindow::nameDropdown).Required();
    type.Field("countDropdown", &AddStockTestWindow::countDropdown).Required();
    type.Action("Show", &AddStockTestWindow::Show);
    type.Action("Hide", &AddStockTestWindow::Hide);
}

void AddStockTestWindow::WhenStarted() {
    currCount = 1;
    if (!wired) {
        wired = true;
        if (openButton) openButton->OnClick.Add({this, &AddStockTestWindow::Show});
        if (closeButton) closeButton->OnClick.Add({this, &AddStockTestWindow::Hide});
        if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &AddStockTestWindow::Hide});
        if (fastButton) fastButton->OnClick.Add({this, &AddStockTestWindow::OnFastButtonClick});
        if (addButton) addButton->OnClick.Add({this, &AddStockTestWindow::OnAddButtonClick});
        if (takeButton) takeButton->OnClick.Add({this, &AddStockTestWindow::OnTakeButtonClick});
        // Both lists are required fields, so they are used without the null check that the
        // optional buttons get.
        nameDropdown->OnValueChanged.Add({this, &AddStockTestWindow::OnNameDropdownValueChanged});
        countDropdown->OnValueChanged.Add({this, &AddStockTestWindow::OnCountDropdownValueChanged});
    }
    std::vector<DevDropdownOption> counts;
    for (int count : kCounts) counts.push_back({std::to_string(count), {}});
    countDropdown->SetOptions(std::move(counts));
    // Must follow the subscription above: Select raises OnValueChanged, and that sets currCount to
    // the first entry of kCounts, in step with the header.
    countDropdown->Select(0);
}

void AddStockTestWindow::WhenDestroyed() {
    if (!wired) return;
    if (openButton) openButton->OnClick.Remove({this, &AddStockTestWindow::Show});
    if (closeButton) closeButton->OnClick.Remove({this, &AddStockTestWindow::Hide});
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &AddStockTestWindow::Hide});
    if (fastButton) fastButton->OnClick.Remove({this, &AddStockTestWindow::OnFastButtonClick});
    if (addButton) addButton->OnClick.Remove({this, &AddStockTestWindow::OnAddButtonClick});
    if (takeButton) takeButton->OnClick.Remove({this, &AddStockTestWindow::OnTakeButtonClick});
    // Checked here, unlike at start, because a list may be gone before the window during teardown.
    if (nameDropdown) nameDropdown->OnValueChanged.Remove({this, &AddStockTestWindow::OnNameDropdownValueChanged});
    if (countDropdown) countDropdown->OnValueChanged.Remove({this, &AddStockTestWindow::OnCountDropdownValueChanged});
}

void AddStockTestWindow::Show() {
    if (!engine::Device::DeveloperMode()) return;
    // The name list has a view for every definition: made when a developer first opens the window, not at every
    // player's start.
    if (!filled) FillDropDown();
    showable->Show(kFadeSeconds);
}

void AddStockTestWindow::Hide() {
    // Folded first, so that the next Show opens with both lists closed.
    nameDropdown->Fold();
    countDropdown->Fold();
    showable->Hide({}, kFadeSeconds);
}

// Builds three collections that must agree: the choices and dropdownOptions share one order, and
// allItems maps a name to its id. A tap on row 2 thus finds the third accepted name, and through
// it the id. An entry skipped in one must be skipped in all.
void AddStockTestWindow::FillDropDown() {
    dropdownOptions.clear();
    allItems.Clear();
    std::vector<DevDropdownOption> choices;
    ValueList entries = EasyAminDataHelper::GetAllResources();
    const ValueList gear = EasyAminDataHelper::GetAllEquipments();
    // Resources come first, so a resource keeps its name when a piece of gear has the same one.
    entries.insert(entries.end(), gear.begin(), gear.end());
    for (const auto& [name, id] : entries) {
        // The lists open with an empty entry; a repeated name would hide the second definition.
        if (name.empty() || allItems.Contains(name)) continue;
        allItems.InsertOrAssign(name, id);
        dropdownOptions.push_back(name);
        choices.push_back({name, SpriteOf(id)});
    }
    nameDropdown->SetOptions(std::move(choices));
    // SetOptions drops the selection without raising an event, so the id is cleared by hand. Add
    // and take then do nothing until a name is picked.
    currId = 0;
    filled = true;
}

// An index outside kCounts yields kOtherCount, so the lookup never reads past the array.
int AddStockTestWindow::CountAt(int position) {
    constexpr int known = static_cast<int>(std::size(kCounts));
    return position >= 0 && position < known ? kCounts[position] : kOtherCount;
}

void AddStockTestWindow::OnNameDropdownValueChanged(int index) {
    if (index < 0 || index >= static_cast<int>(dropdownOptions.size())) return;
    const int* id = allItems.Find(dropdownOptions[index]);
    // 0 stands for no item, and the add and take buttons ignore it.
    currId = id ? *id : 0;
}

void AddStockTestWindow::OnCountDropdownValueChanged(int index) { currCount = CountAt(index); }

void AddStockTestWindow::OnAddButtonClick() {
    if (currId != 0) TestPanel::Add(currId, currCount);
}

void AddStockTestWindow::OnTakeButtonClick() {
    if (currId != 0) TestPanel::Take(currId, currCount);
}

// Hands out a fixed bundle directly through Stock, whatever the two lists show: the trophy and
// sample amounts are given per colour, so the four trophies make 4000 in total and the four
// samples 400.
void AddStockTestWindow::OnFastButtonClick() {
    Stock::Add(StaticIds::Gold, kFastGold, GameAnalResType::None);
    Stock::Add(StaticIds::WeaponBlueprint, kFastBlueprints, GameAnalResType::None);
    for (int trophy : {StaticIds::TrophyGreen, StaticIds::TrophyYellow, StaticIds::TrophyRed, StaticIds::TrophyBlue})
        Stock::Add(trophy, kFastTrophies, GameAnalResType::None);
    for (int sample : {StaticIds::LabGreen, StaticIds::LabYellow, StaticIds::LabBlue, StaticIds::LabRed})
        Stock::Add(sample, kFastSamples, GameAnalResType::None);
}

} // namespace game

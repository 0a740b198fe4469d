/*
 * Shows a dungeon's levels as a scrolling list of rows with reward slots, and lets the player pick
 * one and enter it. Fill stores the dungeon and the enter callback, then has the list hide its
 * rows and refill them from DungeonManager and the saved record. Choosing a row, by click or while
 * the list is filled, passes its level up through callbacks to OnChangeLevel, which decides
 * whether the enter button is active. Rows and slots are pooled, so they must be reset before they
 * show new data. The enter button hands the chosen level to the stored callback and closes the
 * window.
 */
#include "game/travel/dungeons/DungeonWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/text/TextFormater.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(DungeonLevelRewardItem);
ENGINE_REGISTER(DungeonLevelItem);
ENGINE_REGISTER(DungeonLevelItemContent);
ENGINE_REGISTER(DungeonWindow);

namespace {

// The float divisor matters: 233 / 255.0f gives about 0.914, while integer division would turn
// every channel below 255 into 0.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

} // namespace

// A reward slot.

void DungeonLevelRewardItem::Describe(engine::Type<DungeonLevelRewardItem>& type) {
    // Only the icon is required. The other images and texts may be left unset, so the methods
    // below test each pointer before using it.
    type.Field("iconImage", &DungeonLevelRewardItem::iconImage).Required();
    type.Field("countGroup", &DungeonLevelRewardItem::countGroup);
    type.Field("countText", &DungeonLevelRewardItem::countText);
    type.Field("backImage", &DungeonLevelRewardItem::backImage);
    type.Field("frontImage", &DungeonLevelRewardItem::frontImage);
    type.Field("borderImage", &DungeonLevelRewardItem::borderImage);
    type.Field("randomSprite", &DungeonLevelRewardItem::randomSprite);
    type.Field("randomText", &DungeonLevelRewardItem::randomText);
}

engine::Color DungeonLevelRewardItem::FrontColor(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return Rgb(233, 233, 233);
    case RarityType::Uncommon:
        return Rgb(153, 255, 178);
    case RarityType::Rare:
        return Rgb(153, 207, 255);
    case RarityType::Mythic:
        return Rgb(217, 179, 255);
    case RarityType::Legendary:
        return Rgb(255, 252, 179);
    case RarityType::Epic:
        return Rgb(255, 204, 179);
    }
    // Reached only by a value outside the listed rarities; it gets the same grey as Common.
    return Rgb(233, 233, 233);
}

engine::Color DungeonLevelRewardItem::BorderColor(RarityType rarity) {
    switch (rarity) {
    case RarityType::Common:
        return Rgb(180, 180, 180);
    case RarityType::Uncommon:
        return Rgb(112, 204, 67);
    case RarityType::Rare:
        return Rgb(122, 180, 255);
    case RarityType::Mythic:
        return Rgb(116, 0, 255);
    case RarityType::Legendary:
        return Rgb(255, 233, 0);
    case RarityType::Epic:
        return Rgb(255, 0, 0);
    }
    return Rgb(180, 180, 180);
}

// Hides the slot and puts back the neutral colours. UpdateItem paints only equipment, so without
// this a reused slot showing a plain resource would keep the rarity colours and random label of
// its last reward.
void DungeonLevelRewardItem::ResetItem() {
    GetObject().SetActive(false);
    if (frontImage) frontImage->color = engine::Color(0, 0, 0, 1);
    if (borderImage) borderImage->color = DefaultBorderColor;
    if (backImage) backImage->color = DefaultBackColor;
    if (randomText) randomText->SetActive(false);
}

void DungeonLevelRewardItem::Paint(RarityType rarity) {
    if (frontImage) frontImage->color = FrontColor(rarity);
    if (borderImage) borderImage->color = BorderColor(rarity);
    if (backImage) backImage->color = engine::Color(1, 1, 1, 1);
}

// Expects a slot that ResetItem has just cleared, since it sets colours and the random label but
// never takes them away.
void DungeonLevelRewardItem::UpdateItem(const DungeonLevelRewardData& reward) {
    const EntityData* entity = reward.Id != 0 ? EntitiesDataManager::GetEntity(reward.Id) : nullptr;
    // Id 0 means there is no fixed item to show, so the slot gets the random sprite; an id with no
    // entity falls back to the same sprite.
    if (iconImage) iconImage->SetSprite(reward.Id == 0 || !entity ? randomSprite : entity->Sprite);
    // A count of 0 or 1 is hidden through the group's alpha, so the number appears from 2 up.
    if (countGroup) countGroup->alpha = reward.Count < 2 ? 0.0f : 1.0f;
    if (countText) countText->SetText(TextFormater::CountTextToThousand(reward.Count));
    if (reward.Id != 0 && EntitiesDataManager::HasComponent<EquipmentTypeComponent>(reward.Id)) {
        const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(reward.Id);
        Paint(rarity ? rarity->RarityType : RarityType::Common);
    }
    // Runs after the fixed-item case, so if a reward has both an equipment id and a random piece,
    // the random piece's rarity decides the colours.
    if (reward.RandomEquipment) {
        Paint(reward.RandomEquipment->RarityType);
        if (randomText) randomText->SetActive(true);
    }
    GetObject().SetActive(true);
}

// A row.

void DungeonLevelItem::Describe(engine::Type<DungeonLevelItem>& type) {
    type.Field("button", &DungeonLevelItem::button).Required();
    type.Field("buttonImage", &DungeonLevelItem::buttonImage).Required();
    type.Field("levelText", &DungeonLevelItem::levelText).Required();
    type.Field("recordText", &DungeonLevelItem::recordText);
    type.Field("lockImage", &DungeonLevelItem::lockImage);
}

// Removing the handler before adding it keeps one subscription when Init runs again on the same
// row; otherwise one click would report the level twice.
void DungeonLevelItem::Init(engine::Callback<DungeonLevelItem*, int> onClick) {
    onButtonClickAction = onClick;
    if (button) {
        button->OnClick.Remove({this, &DungeonLevelItem::OnButtonClick});
        button->OnClick.Add({this, &DungeonLevelItem::OnButtonClick});
    }
    std::vector<DungeonLevelRewardItem*> found;
    GetObject().GetAllInChildren(found, true);
    rewardItems.assign(found.begin(), found.end());
}

void DungeonLevelItem::WhenDestroyed() {
    if (button) button->OnClick.Remove({this, &DungeonLevelItem::OnButtonClick});
}

// The level is read at click time, so a row reused for another level reports the new one without
// subscribing again.
void DungeonLevelItem::OnButtonClick() { onButtonClickAction(this, currLevel); }

void DungeonLevelItem::UpdateItem(int level, float bestTime, const std::vector<DungeonLevelRewardData>& rewards,
                                  bool completed, bool isCurrent, bool isProgress) {
    currLevel = level;
    // Levels count from 0 in the code and from 1 on screen: level 0 is shown with the number 1.
    if (levelText) levelText->SetText(LocalesManager::Locale("Level &", {std::to_string(level + 1)}));
    // The caller passes 0 when no time is recorded; the text is hidden for a level not completed,
    // so that 0 is not shown as a record there.
    if (recordText) {
        recordText->SetText(LocalesManager::Locale("Best time: ") + TextFormater::SecondsFormaterSmart(bestTime, true));
        recordText->GetObject().SetActive(completed);
    }
    if (lockImage) lockImage->SetActive(!completed && !isProgress);
    // The current level's colour wins over the other two. With ProgressLevel 2 and level 2
    // current, levels 0 and 1 are completed and get UnselectColor, level 2 gets SelectColor, and
    // level 3 gets LockColor and the lock image.
    if (buttonImage)
        buttonImage->color = isCurrent ? SelectColor : (completed || isProgress) ? UnselectColor : LockColor;
    // Each slot is reset first, so slots past the end of the rewards stay hidden: two rewards in a
    // row of four slots leave the last two off. Rewards beyond the number of slots are not shown.
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        DungeonLevelRewardItem* slot = rewardItems[i].Get();
        if (!slot) continue;
        slot->ResetItem();
        if (i < rewards.size()) slot->UpdateItem(rewards[i]);
    }
    GetObject().SetActive(true);
}

void DungeonLevelItem::ResetItem() { GetObject().SetActive(false); }
void DungeonLevelItem::SelectItem() {
    if (buttonImage) buttonImage->color = SelectColor;
}
// Never needs LockColor, because it is called on the row chosen before, and a row is chosen only
// after passing the check in OnLevelItemClick.
void DungeonLevelItem::UnselectItem() {
    if (buttonImage) buttonImage->color = UnselectColor;
}

// The list.

void DungeonLevelItemContent::Describe(engine::Type<DungeonLevelItemContent>& type) {
    type.Field("itemTemplate", &DungeonLevelItemContent::itemTemplate).Required();
    type.Field("content", &DungeonLevelItemContent::content).Required();
    type.Field("itemHeight", &DungeonLevelItemContent::itemHeight);
}

// The list holds weak references, so rows destroyed elsewhere are skipped here. The order of items
// is kept, and AddNewItem relies on it to place rows.
std::vector<DungeonLevelItem*> DungeonLevelItemContent::Items() const {
    std::vector<DungeonLevelItem*> alive;
    for (const engine::Ref<DungeonLevelItem>& item : items)
        if (DungeonLevelItem* row = item.Get()) alive.push_back(row);
    return alive;
}

// Adopts the rows already placed under the content as the start of the pool; AddNewItem creates
// more when these run out.
void DungeonLevelItemContent::Init(engine::Callback<int> onChangeLevel) {
    onChangeLevelAction = onChangeLevel;
    items.clear();
    if (!content) return;
    std::vector<DungeonLevelItem*> found;
    content->GetObject().GetAllInChildren(found, true);
    for (DungeonLevelItem* row : found) {
        row->Init({this, &DungeonLevelItemContent::OnLevelItemClick});
        items.emplace_back(row);
    }
}

// The order matters. Rows must be hidden before filling, as AddNewItem takes only hidden ones, and
// the size and scroll depend on which rows ended up shown and chosen.
void DungeonLevelItemContent::UpdateContentData(int id) {
    currDungeonId = id;
    RemoveItems();
    UpdateItems();
    UpdateContentSize();
}

void DungeonLevelItemContent::RemoveItems() {
    // Forgetting the choice keeps UpdateContentSize from scrolling to a row picked for the
    // previous dungeon when no level gets selected in this one.
    currItem = nullptr;
    for (DungeonLevelItem* row : Items()) row->ResetItem();
}

void DungeonLevelItemContent::UpdateItems() {
    const int count = DungeonManager::GetDungeonData(currDungeonId).LevelCount;
    for (int level = 0; level < count; ++level)
        AddNewItem(level, DungeonManager::GetDungeonReward(currDungeonId, level));
}

void DungeonLevelItemContent::AddNewItem(int level, const std::vector<DungeonLevelRewardData>& rewards) {
    DungeonLevelItem* row = nullptr;
    // Takes the first hidden row. As all were hidden beforehand and levels arrive in rising order,
    // level 0 gets the first row, level 1 the second, and so on.
    for (DungeonLevelItem* free : Items())
        if (!free->GetObject().ActiveSelf()) {
            row = free;
            break;
        }
    if (!row && content && itemTemplate) {
        engine::Object& made = itemTemplate.Instantiate(&content->GetObject());
        row = made.Get<DungeonLevelItem>();
        if (!row) return;
        items.emplace_back(row);
        row->Init({this, &DungeonLevelItemContent::OnLevelItemClick});
    }
    if (!row) return;
    const DungeonSaveData& record = DungeonSaveManager::GetSave(currDungeonId);
    const float* best = record.TimeSpent.Find(level);
    const int current = DungeonManager::GetDungeonCurrentLevel(currDungeonId);
    row->UpdateItem(level, best ? *best : 0, rewards,
                    DungeonManager::IsDungeonCompleteLevelProgress(currDungeonId, level), level == current,
                    level == record.ProgressLevel);
    // The rows stack down from the top in level order.
    if (auto* rect = row->GetObject().Get<engine::RectTransform>()) {
        // The index is the number of shown rows ahead of this one in the pool. With an itemHeight
        // of 100 and a kRowGap of 10, the third row has index 2 and sits at y = -220.
        int index = 0;
        for (DungeonLevelItem* other : Items()) {
            if (other == row) break;
            if (other->GetObject().ActiveSelf()) ++index;
        }
        rect->anchoredPosition = engine::Vec2(0, -static_cast<float>(index) * (itemHeight + kRowGap));
    }
    // Selects the current level as a click would, which also tells the window about it. This must
    // follow UpdateItem, which sets the row's colour itself.
    if (level == current) OnLevelItemClick(row, level);
}

void DungeonLevelItemContent::UpdateContentSize() {
    if (!content) return;
    int shown = 0;
    for (DungeonLevelItem* row : Items())
        if (row->GetObject().ActiveSelf()) ++shown;
    const float height = itemHeight + kRowGap;
    content->sizeDelta = engine::Vec2(content->sizeDelta.x, height * static_cast<float>(shown));
    float selected = 0;
    if (DungeonLevelItem* row = currItem.Get())
        if (auto* rect = row->GetObject().Get<engine::RectTransform>()) selected = rect->anchoredPosition.y;
    // The list scrolls to keep the chosen level in view, but never past its end, so a list that fits its
    // frame stays where it is.
    float room = 0;
    if (const engine::Object* frame = content->GetObject().Parent())
        if (const auto* view = frame->Get<engine::RectTransform>()) room = view->sizeDelta.y;
    // The lower bound of 0 also keeps the clamp below valid, since std::clamp needs its upper
    // limit to be no less than its lower one.
    const float most = std::max(0.0f, content->sizeDelta.y - room);
    // Leaves one and a half rows above the chosen one. With rows 110 apart, ten rows and a frame
    // of 400, the furthest scroll is 700: the sixth row at y = -550 gives 550 - 165 = 385, the
    // second gives 110 - 165, raised to 0, and the tenth gives 825, cut to 700.
    content->anchoredPosition = engine::Vec2(0, std::clamp(std::abs(selected) - 1.5f * height, 0.0f, most));
}

void DungeonLevelItemContent::OnLevelItemClick(DungeonLevelItem* item, int level) {
    // A level the manager does not accept is ignored entirely: the old row stays highlighted and
    // the window keeps its level.
    if (!item || !DungeonManager::IsDungeonLevelProgress(currDungeonId, level)) return;
    // The previous row is unselected before the new one is selected, so clicking the chosen row
    // again leaves it highlighted.
    if (DungeonLevelItem* previous = currItem.Get()) previous->UnselectItem();
    item->SelectItem();
    currItem = item;
    onChangeLevelAction(level);
}

// The window.

void DungeonWindow::Describe(engine::Type<DungeonWindow>& type) {
    type.Base<WindowBase>();
    type.Field("backTapCloseButton", &DungeonWindow::backTapCloseButton);
    type.Field("enterButton", &DungeonWindow::enterButton).Required();
    type.Field("enterButtonActive", &DungeonWindow::enterButtonActive);
    type.Field("windowTip", &DungeonWindow::windowTip);
    type.Field("content", &DungeonWindow::content).Required();
    type.Field("cooldownText", &DungeonWindow::cooldownText).Required();
    type.Field("titleText", &DungeonWindow::titleText);
}

void DungeonWindow::OpenWindowData(int id, engine::Callback<int> enter) {
    // Filled before opening, because UpdateWindow reads the dungeon id and level that Fill stores.
    if (auto* window = WindowManager::GetWindow<DungeonWindow>(WindowType::DungeonWindow)) window->Fill(id, enter);
    WindowManager::OpenWindow(WindowType::DungeonWindow);
}

void DungeonWindow::CloseIfOpen() {
    if (WindowManager::IsOpen(WindowType::DungeonWindow)) WindowManager::CloseWindow(WindowType::DungeonWindow);
}

void DungeonWindow::Initialization(WindowType type) {
    // The handlers are added here without being removed first, so this return is what keeps a
    // second call from subscribing the buttons twice.
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &DungeonWindow::OnBackTap});
    if (enterButton) enterButton->OnClick.Add({this, &DungeonWindow::OnEnterButtonClick});
    if (content) content->Init({this, &DungeonWindow::OnChangeLevel});
}

void DungeonWindow::WhenDestroyed() {
    if (backTapCloseButton) backTapCloseButton->OnClick.Remove({this, &DungeonWindow::OnBackTap});
    if (enterButton) enterButton->OnClick.Remove({this, &DungeonWindow::OnEnterButtonClick});
    WindowBase::WhenDestroyed();
}

void DungeonWindow::Fill(int id, engine::Callback<int> enter) {
    onEnterButtonClickAction = enter;
    // Must be set before the list is filled: filling selects a row, which calls OnChangeLevel, and
    // that asks the manager about currId.
    currId = id;
    currLevel = DungeonManager::GetDungeonCurrentLevel(id);
    if (titleText) titleText->SetText(LocalesManager::LocaleNameEntity(id).value_or(LocalesManager::Locale("Dungeon")));
    if (content) content->UpdateContentData(id);
}

void DungeonWindow::OpenWindow() {
    UpdateWindow();
    Show();
}

void DungeonWindow::UpdateWindow() {
    if (enterButtonActive) enterButtonActive->ActiveButton(DungeonManager::CanEnterDungeon(currId, currLevel));
    if (!cooldownText) return;
    // With no cooldown running, the line shows the dungeon's description instead: the localized
    // one, else the entity's own, else nothing.
    if (DungeonManager::NeedResetDungeon(currId)) {
        const EntityData* entity = EntitiesDataManager::GetEntity(currId);
        cooldownText->SetText(
            LocalesManager::LocaleDescriptionEntity(currId).value_or(entity ? entity->ItemDescrition : ""));
        return;
    }
    // The remaining time is worked out at this call, so the text changes only when UpdateWindow
    // runs again.
    cooldownText->SetText(LocalesManager::Locale("Dungeon reset in: ") +
                          TextFormater::SecondsFormaterShort(DungeonManager::GetCooldown(currId), true));
}

void DungeonWindow::OnChangeLevel(int level) {
    currLevel = level;
    // A level can be selectable and still not enterable: while a cooldown runs, only the running
    // run's level may be entered, so the button is judged anew for each choice.
    if (enterButtonActive) enterButtonActive->ActiveButton(DungeonManager::CanEnterDungeon(currId, level));
}

void DungeonWindow::OnEnterButtonClick() {
    // Asks again instead of relying on the button's look, since the cooldown may have started or
    // ended since it was last updated.
    if (!DungeonManager::CanEnterDungeon(currId, currLevel)) return;
    // Local copies keep the call intact if the callback refills this window and so replaces the
    // stored callback and level while it runs.
    const engine::Callback<int> enter = onEnterButtonClickAction;
    const int level = currLevel;
    enter(level);
    WindowManager::CloseWindow(*this);
}

void DungeonWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

void DungeonWindow::OnShowItemTipButton(const std::string& text, engine::Vec2 position) {
    // Prefers the tip assigned to this window and otherwise uses the shared one; with neither,
    // nothing is shown.
    WindowTip* tip = windowTip ? windowTip.Get() : WindowTip::Instance();
    if (tip) tip->ShowTip(text, position, WindowTip::kDefaultSeconds);
}

} // namespace game

/*
 * Shows the characteristics a player can raise, each with its value now and at the next level, and
 * spends stock to raise one. Refreshes flow down: the window asks the content, which reads levels,
 * values and prices from UpgradesManager and counts from Stock, then hands plain numbers to its
 * rows. Taps flow back up through the callbacks each row receives in Init, and the content takes
 * the payment and raises the level. Redrawing after an upgrade hangs on
 * UpgradesManager::OnUpgrade, not on the tap. Initialization builds the rows, so it has to come
 * before OpenWindow, which refreshes them and starts listening to Stock.
 */
#include "game/progression/upgrades/PlayerUpgradeWindow.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/core/analytics/ResourceAnalytic.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/device/AdsManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/devtools/DevKeys.h"
#include "game/progression/upgrades/UpgradesManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/engine/QuestData.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/widgets/AdminCharacteristicsColors.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(PlayerUpgradeRow);
ENGINE_REGISTER(PlayerUpgradeContent);
ENGINE_REGISTER(PlayerUpgradeWindow);

namespace {

// Time for one sweep of the glow from clear to full; the way back takes as long again, so a full
// pulse lasts two seconds.
constexpr float kGlowSeconds = 1;
constexpr float kTipSeconds = 3;
// A row with two prices packs them closer and draws them at 0.9 size; a single price gets the
// wider spacing and full size.
constexpr float kPairSpacing = 2.77f;
constexpr float kSingleSpacing = 9;
constexpr float kPairScale = 0.9f;

std::string SpriteName(int id) {
    // An entity without a sprite yields an empty name, so callers need no null check.
    const engine::Sprite* sprite = SpriteManager::GetEntitySprite(id);
    return sprite ? sprite->name : std::string();
}

// One decimal, halves to even, no trailing zeros.
std::string OneDecimal(float value) {
    // Scales, rounds to a whole number and scales back: 7.96 becomes 79.6, then 80, then 8, and
    // prints as "8"; 12.34 prints as "12.3". The stream's default six significant digits hide the
    // float error left by the division.
    const float rounded = static_cast<float>(engine::RoundToInt(value * 10)) / 10;
    std::ostringstream text;
    text << rounded;
    return text.str();
}

} // namespace

// One row.

void PlayerUpgradeRow::Describe(engine::Type<PlayerUpgradeRow>& type) {
    type.Field("backImage", &PlayerUpgradeRow::backImage);
    type.Field("iconImage", &PlayerUpgradeRow::iconImage);
    type.Field("nameText", &PlayerUpgradeRow::nameText);
    type.Field("levelText", &PlayerUpgradeRow::levelText);
    type.Field("valueText", &PlayerUpgradeRow::valueText);
    type.Field("maxLevelText", &PlayerUpgradeRow::maxLevelText);
    type.Field("upgradeButton", &PlayerUpgradeRow::upgradeButton);
    type.Field("upgradeButtonActive", &PlayerUpgradeRow::upgradeButtonActive);
    type.Field("costItemGroup", &PlayerUpgradeRow::costItemGroup);
    type.Field("costItem", &PlayerUpgradeRow::costItem);
    type.Field("additionalCostItem", &PlayerUpgradeRow::additionalCostItem);
    type.Field("glowImage", &PlayerUpgradeRow::glowImage);
    type.Field("tipButton", &PlayerUpgradeRow::tipButton);
}

void PlayerUpgradeRow::Init(engine::Callback<int> onUpgrade, engine::Callback<int, engine::Vec2> onClick, int id,
                            const std::string& sprite, const std::string& title) {
    // Set before anything else because UpdateMaxLevelItem, the handlers and the colour lookup
    // below depend on this row's id.
    characteristicId = id;
    onUpgradeCharacteristic = std::move(onUpgrade);
    onClickCharacteristic = std::move(onClick);
    GetObject().SetName("Upgrade " + std::to_string(id));
    if (iconImage) iconImage->SetSprite(sprite);
    if (nameText) nameText->SetText(title);
    UpdateMaxLevelItem();
    // Init may run again with a new id or callbacks. The handlers read those from the fields when
    // tapped, so they are added once; adding them twice would make one tap count as two.
    if (!wired) {
        wired = true;
        if (upgradeButton) upgradeButton->OnClick.Add({this, &PlayerUpgradeRow::OnUpgrade});
        if (tipButton) tipButton->OnClick.Add({this, &PlayerUpgradeRow::OnTip});
    }
    if (backImage) {
        const engine::Color tint = AdminCharacteristicsColors::GetColor(id);
        // A colour with four zero components counts as "no tint set" and leaves the template's own
        // background colour in place.
        if (tint.r != 0 || tint.g != 0 || tint.b != 0 || tint.a != 0) backImage->color = tint;
    }
}

void PlayerUpgradeRow::OnUpgrade() {
    if (onUpgradeCharacteristic) onUpgradeCharacteristic(characteristicId);
}

void PlayerUpgradeRow::OnTip() {
    if (!onClickCharacteristic) return;
    const auto* rect = iconImage ? iconImage->GetObject().Get<engine::RectTransform>() : nullptr;
    // The tip is placed from the icon's centre in canvas coordinates, lowered by kTipDrop. Without
    // an icon or its rect the origin stands in, so the tip still opens.
    const engine::Vec2 at = rect ? rect->CanvasRect().Center() : engine::Vec2(0);
    onClickCharacteristic(characteristicId, at - engine::Vec2(0, kTipDrop));
}

void PlayerUpgradeRow::UpdateItem(int level, float currValue, float nextValue, bool percent) {
    // Every redraw of the values also ends a running glow, so a glow has to be started after the
    // refresh, never before it.
    ResetItem();
    const std::string unit = percent ? "%" : "";
    if (valueText)
        valueText->SetText(OneDecimal(currValue) + unit + " > <color=#0AA300>" + OneDecimal(nextValue) + unit +
                           "</color>");
    // Levels are stored from zero but shown from one: stored level 0 reads as 1, stored level 4 as
    // 5.
    if (levelText) levelText->SetText(LocalesManager::Locale("Lv.&", {std::to_string(level + 1)}));
}

void PlayerUpgradeRow::UpdateCostItem(int need, int has, const std::string& sprite, int extraNeed, int extraHas,
                                      const std::string& extraSprite) {
    // A second price of zero means there is none. This one flag then drives spacing, scale and
    // whether the second price is shown.
    const bool pair = extraNeed != 0;
    if (costItemGroup) costItemGroup->spacing.x = pair ? kPairSpacing : kSingleSpacing;
    for (const auto& price : {costItem, additionalCostItem})
        if (price) price->GetTransform().SetLocalScale(engine::Vec3(pair ? kPairScale : 1, pair ? kPairScale : 1, 1));
    if (costItem) {
        costItem->GetObject().SetActive(true);
        costItem->UpdateItem(need, has, sprite);
    }
    if (additionalCostItem) {
        additionalCostItem->GetObject().SetActive(pair);
        if (pair) additionalCostItem->UpdateItem(extraNeed, extraHas, extraSprite);
    }
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(CanUpgradeToNextLevel(need, has, extraNeed, extraHas));
    if (maxLevelText) maxLevelText->SetActive(false);
    // Has to stay last: for a characteristic that can't go higher it hides the prices shown above,
    // brings back the label and switches the button off again.
    UpdateMaxLevelItem();
}

bool PlayerUpgradeRow::CanUpgradeToNextLevel(int need, int has, int extraNeed, int extraHas) const {
    // Both prices must be covered. With 60 of 50 and 4 of 5 the answer is no; a row with a single
    // price passes 0 and 0 for the second, and 0 >= 0 lets it through.
    return UpgradesManager::CanUpgradeToNextLevel(characteristicId) && has >= need && extraHas >= extraNeed;
}

void PlayerUpgradeRow::UpdateMaxLevelItem() {
    // Does nothing while a further level exists, so it can turn the max-level look on but never
    // off. UpdateCostItem is what hides the label again.
    if (UpgradesManager::CanUpgradeToNextLevel(characteristicId)) return;
    if (maxLevelText) maxLevelText->SetActive(true);
    for (const auto& price : {costItem, additionalCostItem})
        if (price) price->GetObject().SetActive(false);
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(false);
}

void PlayerUpgradeRow::GlowAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // Drops an earlier pulse first; otherwise a second call would leave two tweens driving the
    // same alpha. The pulse has no end of its own and runs until ResetItem kills it.
    engine::tween::Kill(*glow);
    glow->alpha = 0;
    engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds)
        .Ease(engine::Easing::Linear)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

void PlayerUpgradeRow::ResetItem() {
    if (engine::CanvasGroup* glow = glowImage.Get()) {
        engine::tween::Kill(*glow);
        // Killing the tween leaves alpha wherever the pulse had got to, so it is cleared by hand.
        glow->alpha = 0;
    }
}

// The list.

void PlayerUpgradeContent::Describe(engine::Type<PlayerUpgradeContent>& type) {
    type.Field("itemTemplate", &PlayerUpgradeContent::itemTemplate);
    type.Field("itemHeight", &PlayerUpgradeContent::itemHeight);
    type.Field("contentTransform", &PlayerUpgradeContent::contentTransform);
    type.Field("characteristicsOpenAfterQuests", &PlayerUpgradeContent::characteristicsOpenAfterQuests);
}

void PlayerUpgradeContent::Init() {
    CreateItems();
    if (!subscribed) UpgradesManager::OnUpgrade.Add({this, &PlayerUpgradeContent::OnUpgrade});
    subscribed = true;
}

void PlayerUpgradeContent::CreateItems() {
    // Rows are built once and kept; a later call returns here, and UpdateItems is the way to
    // refresh them.
    if (!items.Empty()) return;
    for (int id : UpgradesManager::Values().data.GetAllCharacteristicsIds()) {
        // An id listed twice keeps its first row.
        if (items.Find(id)) continue;
        engine::Object& made = engine::Templates::Instantiate(
            itemTemplate, contentTransform ? &contentTransform->GetObject() : &GetObject());
        auto* row = made.Get<PlayerUpgradeRow>();
        if (!row) continue;
        row->Init({this, &PlayerUpgradeContent::OnUpgradeCharacteristic},
                  {this, &PlayerUpgradeContent::OnCharacteristicItemButtonClick}, id, SpriteName(id),
                  LocalesManager::LocaleNameEntity(id).value_or(""));
        items[id] = row;
    }
    // Order matters: the content height counts active rows, so closed ones have to be switched off
    // first.
    UpdateClosedUpgrades();
    UpdateContentSize();
}

PlayerUpgradeRow* PlayerUpgradeContent::Item(int characteristicId) const {
    // Null for an unknown id as well as for a row that is gone, so callers make one check.
    const engine::Ref<PlayerUpgradeRow>* row = items.Find(characteristicId);
    return row ? row->Get() : nullptr;
}

void PlayerUpgradeContent::UpdateItems() {
    // Puts the list back at its top on each full refresh.
    if (engine::RectTransform* list = contentTransform.Get()) list->anchoredPosition.y = 0;
    for (const auto& [id, row] : items) {
        UpdateItem(id);
        UpdateCostItem(id);
    }
    UpdateClosedUpgrades();
    UpdateContentSize();
}

void PlayerUpgradeContent::UpdateItem(int characteristicId) {
    PlayerUpgradeRow* row = Item(characteristicId);
    if (!row) return;
    const int level = UpgradesManager::GetLevel(characteristicId);
    const UpgradeValues& values = UpgradesManager::Values();
    const float now = values.GetValue(characteristicId, level);
    // The stored level gives the left-hand number and the level after it the green one.
    const float next = values.GetValue(characteristicId, level + 1);
    const auto* info = EntitiesDataManager::FindComponent<CharacteristicInfo>(characteristicId);
    // Without characteristic info the value is shown as a plain number, with no percent sign.
    row->UpdateItem(level, now, next, info && info->IsPercent);
}

void PlayerUpgradeContent::UpdateCostItem(int characteristicId) {
    PlayerUpgradeRow* row = Item(characteristicId);
    if (!row) return;
    const std::optional<CostData> price =
        UpgradesManager::Values().GetCost(characteristicId, UpgradesManager::GetLevel(characteristicId) + 1);
    // With no price to show, the row's price part is left as it stands.
    if (!price || price->Cost.empty()) return;
    const Cost& main = price->Cost.front();
    const Cost* extra = price->Cost.size() > 1 ? &price->Cost[1] : nullptr;
    // The first two entries of the price are shown. A price of 100 and 5 fills both places; a
    // price with one entry passes 0 as the second count, which the row takes as a single price.
    row->UpdateCostItem(main.Count, Stock::GetCount(main.ResourceType), SpriteName(main.ResourceType),
                        extra ? extra->Count : 0, extra ? Stock::GetCount(extra->ResourceType) : 0,
                        extra ? SpriteName(extra->ResourceType) : std::string());
}

void PlayerUpgradeContent::UpdateCostItems() {
    for (const auto& [id, row] : items) UpdateCostItem(id);
}

void PlayerUpgradeContent::UpdateClosedUpgrades() {
    // Characteristics missing from this list are not touched, so they keep the state they were
    // made with. The others appear once their quest is complete.
    for (const auto& [id, quest] : characteristicsOpenAfterQuests)
        if (PlayerUpgradeRow* row = Item(id)) row->GetObject().SetActive(QuestManager::IsCompleteQuest(quest));
}

void PlayerUpgradeContent::UpdateContentSize() {
    engine::RectTransform* list = contentTransform.Get();
    if (!list) return;
    int active = 0;
    for (const auto& [id, row] : items)
        if (row && row->GetObject().ActiveSelf()) ++active;
    // Hidden rows take up no height: with five rows and two of them closed, the list is three row
    // heights and three gaps tall.
    list->sizeDelta.y = (itemHeight + kRowGap) * static_cast<float>(active);
}

void PlayerUpgradeContent::OnUpgrade(int characteristicId) {
    UpdateItem(characteristicId);
    // One row has a new value, but its payment may have made other rows unaffordable, so the
    // prices of all rows are checked again.
    UpdateCostItems();
}

void PlayerUpgradeContent::OnUpgradeCharacteristic(int characteristicId) {
    // Checked here again instead of relying on the button's look, so a tap on a maxed
    // characteristic takes nothing.
    if (!UpgradesManager::CanUpgradeToNextLevel(characteristicId)) return;
    const std::optional<CostData> price = UpgradesManager::GetCost(characteristicId);
    // A missing price stops the upgrade even with the developer key, which waives only the stock
    // check.
    if (!price || (!Stock::IsEnough(*price) && !DevKeys::ForceUpgrade())) return;
    // The price was fetched above, before the level changes, so what is paid belongs to the step
    // being bought.
    Stock::Take(*price, GameAnalResType::PlayerUpgrade, {}, true);
    UpgradesManager::UpgradeToNextLevel(characteristicId);
}

void PlayerUpgradeContent::OnCharacteristicItemButtonClick(int id, engine::Vec2 position) {
    // Prefers the tip the window handed over and falls back to the shared one.
    WindowTip* tip = windowTip ? windowTip.Get() : WindowTip::Instance();
    if (!tip) return;
    tip->ShowTip(LocalesManager::LocaleDescriptionEntity(id).value_or(""), position, kTipSeconds);
}

void PlayerUpgradeContent::GlowItem(int characteristicId) {
    if (PlayerUpgradeRow* row = Item(characteristicId)) row->GlowAnim();
}

void PlayerUpgradeContent::Cleanup() {
    // OnUpgrade is reached through the class, not this object, so the handler must be removed
    // before the list goes away. The flag makes repeated calls harmless.
    if (subscribed) UpgradesManager::OnUpgrade.Remove({this, &PlayerUpgradeContent::OnUpgrade});
    subscribed = false;
}

void PlayerUpgradeContent::WhenDestroyed() { Cleanup(); }

// The window.

void PlayerUpgradeWindow::Describe(engine::Type<PlayerUpgradeWindow>& type) {
    type.Base<WindowBase>();
    type.Field("UpgradeResources", &PlayerUpgradeWindow::UpgradeResources);
    type.Field("backTapCloseButton", &PlayerUpgradeWindow::backTapCloseButton);
    type.Field("content", &PlayerUpgradeWindow::content);
    type.Field("windowTip", &PlayerUpgradeWindow::windowTip);
    type.Field("needResourceItems", &PlayerUpgradeWindow::needResourceItems);
}

void PlayerUpgradeWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    // The base runs on each call, but rows, handlers and counters are set up once.
    if (wired) return;
    wired = true;
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &PlayerUpgradeWindow::OnCloseButtonClick});
    if (content) {
        content->windowTip = windowTip;
        content->Init();
        // Must follow Init, since it walks the rows that Init creates.
        content->UpdateItems();
    }
    InitNeedResourcePanel();
}

void PlayerUpgradeWindow::SubscribeStock(bool on) {
    // Keeps adding and removing in pairs: opening twice still leaves one handler per event, and
    // closing a window that was never opened removes nothing.
    if (on == stockSubscribed) return;
    stockSubscribed = on;
    if (on) {
        Stock::OnAddResource.Add({this, &PlayerUpgradeWindow::OnUpdateStock});
        Stock::OnTakeResource.Add({this, &PlayerUpgradeWindow::OnUpdateStock});
    } else {
        Stock::OnAddResource.Remove({this, &PlayerUpgradeWindow::OnUpdateStock});
        Stock::OnTakeResource.Remove({this, &PlayerUpgradeWindow::OnUpdateStock});
    }
}

void PlayerUpgradeWindow::OpenWindow() {
    SubscribeStock(true);
    // Stock changes went unheard while the window was closed, so rows and counters are brought up
    // to date here.
    if (content) content->UpdateItems();
    UpdateNeedResourcePanel();
    // Comes after UpdateItems, which would otherwise put out the glow it starts.
    OpenWindowTutorial();
    Show();
    AdsManager::TryShowInterstitialAd();
}

void PlayerUpgradeWindow::CloseWindow() {
    SubscribeStock(false);
    Hide();
}

void PlayerUpgradeWindow::InitNeedResourcePanel() {
    // Counters and resources are matched by position, and the shorter list sets the limit.
    for (std::size_t i = 0; i < needResourceItems.size() && i < UpgradeResources.size(); ++i)
        if (NeedResourceItem* counter = needResourceItems[i].Get()) {
            const int id = UpgradeResources[i];
            // Sets the icon along with the count. UpdateNeedResourcePanel passes no icon, so it
            // relies on this having run first.
            counter->UpdateItem(id, Stock::GetCount(id), SpriteName(id));
        }
}

void PlayerUpgradeWindow::UpdateNeedResourcePanel() {
    for (std::size_t i = 0; i < needResourceItems.size() && i < UpgradeResources.size(); ++i)
        if (NeedResourceItem* counter = needResourceItems[i].Get())
            counter->UpdateItem(UpgradeResources[i], Stock::GetCount(UpgradeResources[i]));
}

void PlayerUpgradeWindow::OnUpdateStock(int id, int /*resCount*/) {
    // Runs for any resource, before the filter below, because a price may use one that has no
    // counter.
    if (content) content->UpdateCostItems();
    const auto found = std::find(UpgradeResources.begin(), UpgradeResources.end(), id);
    if (found == UpgradeResources.end()) return;
    UpdateNeedResourcePanel();
    const std::size_t index = static_cast<std::size_t>(found - UpgradeResources.begin());
    // The resource's position picks the counter: the second entry of UpgradeResources pumps the
    // second counter, if there is one.
    if (index < needResourceItems.size() && needResourceItems[index]) needResourceItems[index]->PlayPumpAnim();
}

bool PlayerUpgradeWindow::IsNeedShowTutorial(const QuestData* questData) {
    // Accepts null, which lets OpenWindowTutorial pass the current quest straight in and read it
    // afterwards.
    return questData && questData->QuestEvents.EventName == EventName;
}

void PlayerUpgradeWindow::OpenWindowTutorial() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!IsNeedShowTutorial(quest) || !content) return;
    const std::string& name = quest->QuestEvents.SecondName;
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be a non-zero number: "12" glows row 12, while "12a", an empty name and
    // "0" glow nothing.
    if (error != std::errc() || end != name.data() + name.size() || id == 0) return;
    content->GlowItem(id);
}

void PlayerUpgradeWindow::WhenDestroyed() {
    // Covers a window destroyed while open, when CloseWindow has not removed the Stock handlers.
    SubscribeStock(false);
    WindowBase::WhenDestroyed();
}

} // namespace game

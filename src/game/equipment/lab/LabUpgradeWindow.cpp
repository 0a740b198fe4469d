/*
 * Shows the lab upgrades as a scrolling list with one row per lab level, highest first, and the
 * cards of a row laid out in pairs. LabUpgradeWindow builds the list once through
 * LabUpgradeContent, which creates the rows, and each row creates its cards. Refreshes take the
 * same path down, from window to content to row to card, and the cards read their state anew from
 * LabUpgradesManager and Stock. A purchase starts at a card's button, passes through a confirm
 * dialog and is tested again before it is made. The window listens to stock and notification
 * events only while it is open, so opening it refreshes everything first.
 */
#include "game/equipment/lab/LabUpgradeWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/equipment/lab/LabNotifications.h"
#include "game/equipment/lab/LabUpgradesManager.h"
#include "game/equipment/lab/LabWindow.h"
#include "game/ui/resources/CostItem.h"
#include "game/ui/resources/NeedResourceItem.h"
#include "game/ui/resources/WindowConfirm.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/sprites/SpriteManager.h"

namespace game {

ENGINE_REGISTER(LabUpgradeItem);
ENGINE_REGISTER(LabUpgradeDoubleItem);
ENGINE_REGISTER(LabUpgradeContentItem);
ENGINE_REGISTER(LabUpgradeContentItemClose);
ENGINE_REGISTER(LabUpgradeContent);
ENGINE_REGISTER(LabUpgradeWindow);

namespace {

// Turns channels of 0 to 255 into the engine's 0 to 1, fully opaque: 180 becomes about 0.71.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// border also colours the elite frames and the price box; iconBack is used only behind the icon.
struct AreaColors {
    engine::Color border;
    engine::Color iconBack;
    engine::Color back;
};

// By LabUpgradeAreaType; a locked card takes the first row.
constexpr AreaColors kAreaColors[] = {
    {Rgb(180, 180, 180), Rgb(180, 180, 180), Rgb(130, 130, 130)},
    {Rgb(131, 209, 183), Rgb(131, 209, 183), Rgb(69, 163, 168)},
    {Rgb(229, 207, 146), Rgb(229, 207, 146), Rgb(154, 150, 124)},
    {Rgb(122, 180, 255), Rgb(76, 156, 205), Rgb(85, 122, 183)},
    {Rgb(231, 167, 134), Rgb(231, 167, 134), Rgb(161, 122, 112)},
    {Rgb(184, 124, 255), Rgb(184, 124, 255), Rgb(118, 68, 178)},
};

// An unset reference is skipped, so a layout may leave out a part. Show below does the same.
void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->color = color;
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// One card.

void LabUpgradeItem::Describe(engine::Type<LabUpgradeItem>& type) {
    type.Field("borderImage", &LabUpgradeItem::borderImage);
    type.Field("borderIconImage", &LabUpgradeItem::borderIconImage);
    type.Field("backImage", &LabUpgradeItem::backImage);
    type.Field("backIconImage", &LabUpgradeItem::backIconImage);
    type.Field("iconImage", &LabUpgradeItem::iconImage);
    type.Field("eliteBorderImage", &LabUpgradeItem::eliteBorderImage);
    type.Field("eliteBorderIconImage", &LabUpgradeItem::eliteBorderIconImage);
    type.Field("upgradeCostBackImage", &LabUpgradeItem::upgradeCostBackImage);
    type.Field("shadowImage", &LabUpgradeItem::shadowImage);
    type.Field("eliteShadowImage", &LabUpgradeItem::eliteShadowImage);
    type.Field("upgradeStatusImage", &LabUpgradeItem::upgradeStatusImage);
    type.Field("lockStatusImage", &LabUpgradeItem::lockStatusImage);
    type.Field("descriptionText", &LabUpgradeItem::descriptionText);
    type.Field("upgradeButton", &LabUpgradeItem::upgradeButton);
    type.Field("upgradeButtonActive", &LabUpgradeItem::upgradeButtonActive);
    type.Field("glowImage", &LabUpgradeItem::glowImage);
    type.Field("upgradeCost", &LabUpgradeItem::upgradeCost);
    type.Field("costItems", &LabUpgradeItem::costItems);
}

// May be called again with another level; the wired flag keeps the click handler from being added
// twice, which would run one click two times.
void LabUpgradeItem::Init(int level) {
    currLevel = level;
    if (upgradeButton && !wired) upgradeButton->OnClick.Add({this, &LabUpgradeItem::OnUpgradeButtonClick});
    wired = true;
}

// Takes back the handler that Init added, so that the button's event does not keep pointing at a
// destroyed card.
void LabUpgradeItem::WhenDestroyed() {
    if (upgradeButton && wired) upgradeButton->OnClick.Remove({this, &LabUpgradeItem::OnUpgradeButtonClick});
}

// The card keeps the id and looks the upgrade up at each use. Callers must be ready for null.
LabUpgrade* LabUpgradeItem::Upgrade() const { return LabUpgradesManager::GetUpgrade(currUpgradeId); }

// Levels count from 0 here: a card of level 2 is locked at lab level 1 and opens at lab level 2,
// though its row is titled with 3.
bool LabUpgradeItem::IsLock() const { return LabUpgradesManager::LabLevel() < currLevel; }

bool LabUpgradeItem::IsUpgrade() const {
    const LabUpgrade* upgrade = Upgrade();
    return upgrade && upgrade->Level > 0;
}

void LabUpgradeItem::UpdateItem() { UpdateItem(currUpgradeId); }

// Redraws the whole card from the current state, so it can be repeated at will. An id without an
// upgrade is remembered but leaves the look as it was.
void LabUpgradeItem::UpdateItem(int upgradeId) {
    currUpgradeId = upgradeId;
    const LabUpgrade* upgrade = Upgrade();
    if (!upgrade) return;
    if (const engine::Sprite* sprite = SpriteManager::GetEntitySprite(upgradeId); sprite && iconImage)
        iconImage->SetSprite(sprite->name);
    if (descriptionText) descriptionText->SetText(upgrade->Description());
    UpdateColors(upgrade->DataComponent.AreaType);
    SetEliteItem(upgrade->DataComponent.EliteLevel == 1);
    UpdateLockStatus();
    // A bought card hides its button and price, so there are no costs left to fill in.
    if (IsUpgrade()) {
        SetUpgradeStatusItem();
        return;
    }
    // From here on the card is not bought. Parts that an earlier refresh may have switched the
    // other way are set explicitly, as the same card is reused for other states.
    Show(upgradeStatusImage, false);
    // Only the lock hides the button. A price that the stock cannot pay leaves it visible, and
    // UpdateCostItems makes it inactive.
    if (upgradeButton) upgradeButton->GetObject().SetActive(!IsLock());
    Show(upgradeCost, true);
    // A locked card lists no price, so it shows no empty box for one either: its lock says enough.
    if (upgradeCostBackImage) upgradeCostBackImage->GetObject().SetActive(!IsLock());
    UpdateCostItems();
}

void LabUpgradeItem::UpdateColors(LabUpgradeAreaType areaType) {
    // The area is clamped to the table's six rows, so a value of 9 takes row 5 and a negative one
    // takes row 0. An area added to the enum needs its own row here, or it shares the last one's
    // colours.
    const int row =
        IsLock() ? 0 : std::clamp(static_cast<int>(areaType), 0, static_cast<int>(std::size(kAreaColors)) - 1);
    const AreaColors& colors = kAreaColors[row];
    Tint(backImage, colors.back);
    Tint(backIconImage, colors.iconBack);
    Tint(borderImage, colors.border);
    Tint(borderIconImage, colors.border);
    Tint(upgradeCostBackImage, colors.border);
    Tint(eliteBorderImage, colors.border);
    Tint(eliteBorderIconImage, colors.border);
}

// Swaps the plain frame and shadow for the elite ones, or back. Both sides are set on each call,
// so exactly one set is on whichever state came before.
void LabUpgradeItem::SetEliteItem(bool eliteStatus) {
    if (eliteBorderImage) eliteBorderImage->GetObject().SetActive(eliteStatus);
    if (eliteBorderIconImage) eliteBorderIconImage->GetObject().SetActive(eliteStatus);
    Show(eliteShadowImage, eliteStatus);
    // Only the image component is switched here; the object itself stays active, unlike that of
    // the icon's border.
    if (borderImage) borderImage->SetEnabled(!eliteStatus);
    if (borderIconImage) borderIconImage->GetObject().SetActive(!eliteStatus);
    Show(shadowImage, !eliteStatus);
}

void LabUpgradeItem::UpdateLockStatus() {
    const bool locked = IsLock();
    Show(lockStatusImage, locked);
    // An open card leaves its cost items alone here, because UpdateCostItems decides how many of
    // them to show.
    if (!locked) return;
    for (const auto& cost : costItems)
        if (cost) cost->GetObject().SetActive(false);
}

// Used by a refresh of a bought card and right after a purchase, so the card changes at once
// without waiting for the next refresh.
void LabUpgradeItem::SetUpgradeStatusItem() {
    if (upgradeButton) upgradeButton->GetObject().SetActive(false);
    Show(upgradeCost, false);
    Show(upgradeStatusImage, true);
    if (upgradeCostBackImage) upgradeCostBackImage->GetObject().SetActive(false);
}

// Fills the authored cost boxes in the order of the price and hides the rest: with three boxes and
// a price of two resources, the third is hidden. A locked card or one without a price hides them
// all and makes the button inactive.
void LabUpgradeItem::UpdateCostItems() {
    const LabUpgrade* upgrade = Upgrade();
    const CostList* price = upgrade ? upgrade->GetCost() : nullptr;
    const bool locked = IsLock();
    for (std::size_t i = 0; i < costItems.size(); ++i) {
        CostItem* item = costItems[i].Get();
        if (!item) continue;
        const bool shown = !locked && price && i < price->Cost.Cost.size();
        item->GetObject().SetActive(shown);
        if (!shown) continue;
        const Cost& entry = price->Cost.Cost[i];
        const engine::Sprite* sprite = SpriteManager::GetEntitySprite(entry.ResourceType);
        // The stock's count goes in beside the price, so these numbers age when the stock changes
        // and need another refresh.
        item->UpdateItem(entry.Count, Stock::GetCount(entry.ResourceType), sprite ? sprite->name : std::string());
    }
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(!locked && price && Stock::IsEnough(price->Cost));
}

void LabUpgradeItem::OnUpgradeButtonClick() {
    const LabUpgrade* upgrade = Upgrade();
    const CostList* price = upgrade ? upgrade->GetCost() : nullptr;
    // Tested against the live state, since the button may still show what held at the last
    // refresh. Nothing is spent here; the click only opens the dialog.
    if (!upgrade || IsLock() || IsUpgrade() || !price || !Stock::IsEnough(price->Cost)) return;
    WindowConfirm* confirm = WindowConfirm::Instance();
    if (!confirm) return;
    const std::string name = LocalesManager::LocaleNameEntity(currUpgradeId).value_or("");
    // The card itself is the target of the confirm callback, and the callback for the other answer
    // is left empty.
    confirm->ShowWindowConfirm({this, &LabUpgradeItem::OnConfirmUpgrade}, {},
                               LocalesManager::Locale("Upgrade &?", {name}), LocalesManager::Locale("Upgrade"));
}

void LabUpgradeItem::OnConfirmUpgrade() {
    LabUpgrade* upgrade = Upgrade();
    const CostList* price = upgrade ? upgrade->GetCost() : nullptr;
    // The dialog may have waited while the stock changed; and an upgrade is bought once.
    if (!upgrade || IsUpgrade() || IsLock() || !price || !Stock::IsEnough(price->Cost)) return;
    upgrade->Upgrade(1);
    PlayUpgradeAnim();
    SetUpgradeStatusItem();
}

// Fades the glow in, then fades it out while it grows to twice its size. Stopping any earlier run
// first gives it a fixed starting point: alpha 0 and scale 1.
void LabUpgradeItem::PlayUpgradeAnim() {
    StopUpgradeAnim();
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    engine::Transform& transform = glow->GetTransform();
    engine::tween::Sequence()
        .Append(
            engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowInSeconds).Ease(engine::Easing::Linear))
        .Append(engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 0.0f, kGlowOutSeconds)
                    .Ease(engine::Easing::Linear))
        .Join(engine::tween::Scale(transform, 2.0f, kGlowGrowSeconds).Ease(engine::Easing::Linear))
        .SetRealTime();
}

void LabUpgradeItem::StopUpgradeAnim() {
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // The fade runs on the canvas group and the growth on its transform, so each target has its
    // own tweens to kill. The reset is also needed after a run that ended normally, which leaves
    // the glow invisible but at scale 2.
    engine::tween::Kill(*glow);
    engine::tween::Kill(glow->GetTransform());
    glow->alpha = 0;
    glow->GetTransform().SetLocalScale(engine::Vec3(1));
}

// Holds only until the next UpdateCostItems, which sets the button by lock and stock again.
void LabUpgradeItem::UpdateButtonActive(bool active) {
    if (upgradeButtonActive) upgradeButtonActive->ActiveButton(active);
}

void LabUpgradeDoubleItem::Describe(engine::Type<LabUpgradeDoubleItem>& type) {
    type.Field("item1", &LabUpgradeDoubleItem::item1);
    type.Field("item2", &LabUpgradeDoubleItem::item2);
}

// One row.

void LabUpgradeContentItem::Describe(engine::Type<LabUpgradeContentItem>& type) {
    type.Field("grid", &LabUpgradeContentItem::grid);
    type.Field("pairTemplate", &LabUpgradeContentItem::pairTemplate);
    type.Field("itemHeight", &LabUpgradeContentItem::itemHeight);
    type.Field("levelText", &LabUpgradeContentItem::levelText);
    type.Field("lockImage", &LabUpgradeContentItem::lockImage);
    type.Field("lockBackImage", &LabUpgradeContentItem::lockBackImage);
}

void LabUpgradeContentItem::Init() {}

// Same rule as LabUpgradeItem::IsLock, for the row's own lock picture and cover.
void LabUpgradeContentItem::ApplyLock() {
    const bool locked = LabUpgradesManager::LabLevel() < currLvl;
    if (lockImage) lockImage->SetActive(locked);
    if (lockBackImage) lockBackImage->GetObject().SetActive(locked);
}

// Makes one pair object for every two upgrades. Five upgrades give pairs at i = 0, 2 and 4, placed
// 0, 1 and 2 steps down, and the last pair hides its second card. Nothing here removes earlier
// pairs, so a row is meant to be filled once.
void LabUpgradeContentItem::CreateItems(int level, const std::vector<LabUpgrade*>& upgrades) {
    currLvl = level;
    // The level is stored from 0 and shown from 1, so level 0 reads as 1.
    if (levelText) levelText->SetText(LocalesManager::Locale("Lv.&", {std::to_string(level + 1)}));
    ApplyLock();
    if (!grid || pairTemplate.empty()) return;
    const float pairStep = itemHeight + kLineGap;
    for (std::size_t i = 0; i < upgrades.size(); i += 2) {
        engine::Object& made = engine::Templates::Instantiate(pairTemplate, &grid->GetObject());
        made.SetName("Pair " + std::to_string(i / 2 + 1));
        auto* pair = made.Get<LabUpgradeDoubleItem>();
        // Negative y goes down from the top of the grid. The integer division i / 2 gives the line
        // number.
        if (auto* rect = made.Get<engine::RectTransform>())
            rect->anchoredPosition.y = -static_cast<float>(i / 2) * pairStep;
        if (!pair) continue;
        for (std::size_t side = 0; side < 2; ++side) {
            LabUpgradeItem* card = (side == 0 ? pair->item1 : pair->item2).Get();
            if (!card) continue;
            if (i + side >= upgrades.size()) {
                card->GetObject().SetActive(false);
                continue;
            }
            const int id = upgrades[i + side]->UpgradeId;
            // Init must come before UpdateItem, because the lock test inside the refresh needs the
            // card's level.
            card->Init(level);
            card->UpdateItem(id);
            items[id] = *card;
        }
    }
    UpdateContentSize();
}

void LabUpgradeContentItem::UpdateContentSize() {
    // Rounds up so that a single last card still gets a line: five cards give 2.5, hence 3 lines.
    // Only cards that were really created are counted, and an empty row keeps just its header
    // height.
    const float lines = std::ceil(static_cast<float>(items.Size()) / 2.0f);
    const float gridHeight = (itemHeight + kLineGap) * lines;
    if (auto* rect = Get<engine::RectTransform>()) rect->sizeDelta.y = gridHeight + kRowHeader;
    if (grid) grid->sizeDelta.y = gridHeight;
    // The cover takes the grid's size after that was set, so it matches the cards of a locked row.
    if (lockBackImage && grid) lockBackImage->sizeDelta = grid->sizeDelta;
}

// Reads back what UpdateContentSize stored, so it is right only after the row has created its
// items.
float LabUpgradeContentItem::Height() const {
    const auto* rect = Get<engine::RectTransform>();
    return rect ? rect->sizeDelta.y : 0;
}

void LabUpgradeContentItem::UpdateItem() {
    ApplyLock();
    for (const auto& [id, card] : items)
        if (card) card->UpdateItem(id);
}

void LabUpgradeContentItemClose::Describe(engine::Type<LabUpgradeContentItemClose>& type) {
    type.Field("levelText", &LabUpgradeContentItemClose::levelText);
    type.Field("lockText", &LabUpgradeContentItemClose::lockText);
    type.Field("level", &LabUpgradeContentItemClose::level);
    type.Field("lockDescription", &LabUpgradeContentItemClose::lockDescription);
}

void LabUpgradeContentItemClose::WhenStarted() {
    // The level goes in as authored, without the 1 that LabUpgradeContentItem::CreateItems adds.
    if (levelText) levelText->SetText(LocalesManager::Locale("Lv.&", {level}));
    if (lockText) lockText->SetText(LocalesManager::Locale(lockDescription));
}

// The rows.

void LabUpgradeContent::Describe(engine::Type<LabUpgradeContent>& type) {
    type.Field("itemTemplate", &LabUpgradeContent::itemTemplate);
    type.Field("scroll", &LabUpgradeContent::scroll);
}

void LabUpgradeContent::Init() { CreateItems(); }

void LabUpgradeContent::CreateItems() {
    // built is set only past this test, so a call made without a template does not block a later
    // one.
    if (built || itemTemplate.empty()) return;
    built = true;
    const auto& byLevel = LabUpgradesManager::UpgradesByLevel();
    std::vector<int> levels;
    for (const auto& [level, upgrades] : byLevel) levels.push_back(level);
    // Sorting through reverse iterators leaves the vector in descending order: 0, 1, 2 becomes 2,
    // 1, 0.
    std::sort(levels.rbegin(), levels.rend());
    for (int level : levels) {
        engine::Object& made = engine::Templates::Instantiate(itemTemplate, &GetObject());
        made.SetName("Level " + std::to_string(level + 1));
        // Moves the new row to the end of the children, behind the authored locked rows and the
        // higher levels.
        made.SetSiblingIndex(static_cast<int>(GetObject().Children().size()) - 1);
        auto* row = made.Get<LabUpgradeContentItem>();
        if (!row) continue;
        row->Init();
        // The level came from this same map, so Find cannot come back null here.
        row->CreateItems(level, *byLevel.Find(level));
        contentItems[level] = *row;
    }
    UpdateContentSize();
}

// Rows hang from the top, highest level first, below the locked rows authored for the levels still to come.
void LabUpgradeContent::UpdateContentSize() {
    // y runs downward as rows are placed, and its final value gives the content's height. Say
    // padding 10, gap 5 and two rows of 100: they sit at -10 and -115, y ends at -220 and the
    // height is 230.
    float y = -kPadding;
    for (engine::Object* child : GetObject().Children()) {
        auto* rect = child->Get<engine::RectTransform>();
        // Children of other kinds are passed over, among them the created rows, which the next
        // loop places by their own computed height.
        if (!rect || !child->Get<LabUpgradeContentItemClose>()) continue;
        rect->anchoredPosition.y = y;
        y -= rect->sizeDelta.y + kRowGap;
    }
    for (const auto& [level, row] : contentItems) {
        if (!row) continue;
        if (auto* rect = row->Get<engine::RectTransform>()) rect->anchoredPosition.y = y;
        y -= row->Height() + kRowGap;
    }
    if (auto* rect = Get<engine::RectTransform>()) {
        rect->sizeDelta.y = -y + kPadding;
        rect->anchoredPosition = engine::Vec2(0);
    }
}

void LabUpgradeContent::UpdateItems() {
    for (const auto& [level, row] : contentItems)
        if (row) row->UpdateItem();
}

// Jumps to the bottom of the list, where the lowest level is. Content of 1000 in a view of 600
// moves up by 400; content shorter than the view stays at 0.
void LabUpgradeContent::ScrollTo() {
    auto* rect = Get<engine::RectTransform>();
    engine::ScrollView* view = scroll.Get();
    if (!rect || !view) return;
    // Without a viewport the scroll view's own rectangle counts as the visible area.
    const engine::RectTransform* port = view->viewport ? view->viewport.Get() : view->Get<engine::RectTransform>();
    const float viewHeight = port ? port->Size().y : 0;
    // Stopped first, so that motion left from an earlier drag does not carry the list away from
    // the new position.
    view->StopMovement();
    rect->anchoredPosition.y = std::max(0.0f, rect->Size().y - viewHeight);
}

// The window.

void LabUpgradeWindow::Describe(engine::Type<LabUpgradeWindow>& type) {
    type.Base<WindowBase>();
    type.Field("content", &LabUpgradeWindow::content);
    type.Field("labButton", &LabUpgradeWindow::labButton);
    type.Field("level", &LabUpgradeWindow::level);
    type.Field("tabs", &LabUpgradeWindow::tabs);
    type.Field("needResourceItems", &LabUpgradeWindow::needResourceItems);
}

// Runs its body once. labResources has to be filled before the panel is updated, as the panel
// takes its ids from there.
void LabUpgradeWindow::Initialization(WindowType type) {
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    if (content) content->Init();
    if (level) level->Init();
    if (labButton) labButton->OnClick.Add({this, &LabUpgradeWindow::OnLabButton});
    labResources = LabUpgradesManager::MutagensAndDNA();
    UpdateNeedResourcesPanel();
}

void LabUpgradeWindow::Cleanup() {
    if (labButton) labButton->OnClick.Remove({this, &LabUpgradeWindow::OnLabButton});
    // Does nothing if the window was already closed, as CloseWindow has then unsubscribed.
    Subscribe(false);
}

// The research tab goes through the window manager like any window, so the zone and the close button still
// find it open.
void LabUpgradeWindow::OnLabButton() {
    WindowManager::CloseWindow(*this);
    WindowManager::OpenWindow(WindowType::LabWindow);
}

// Events were not heard while the window was closed, so resources, level, tabs and cards are all
// brought up to date before it is shown.
void LabUpgradeWindow::OpenWindow() {
    UpdateNeedResourcesPanel();
    if (level) level->UpdateLevel();
    if (tabs) tabs->UpdateTabs();
    if (content) {
        content->ScrollTo();
        content->UpdateItems();
    }
    ShowImmediately();
    Subscribe(true);
}

void LabUpgradeWindow::CloseWindow() {
    Subscribe(false);
    Hide();
}

void LabUpgradeWindow::Subscribe(bool on) {
    // Keeps adding and removing in balance: a second open does not add the handlers twice. Both
    // events are static, so they must be released before the window goes away.
    if (on == subscribed) return;
    subscribed = on;
    if (on) {
        Stock::OnTakeResource.Add({this, &LabUpgradeWindow::OnTakeResource});
        LabNotifications::OnChanged.Add({this, &LabUpgradeWindow::OnLabNotified});
    } else {
        Stock::OnTakeResource.Remove({this, &LabUpgradeWindow::OnTakeResource});
        LabNotifications::OnChanged.Remove({this, &LabUpgradeWindow::OnLabNotified});
    }
}

void LabUpgradeWindow::OnTakeResource(int id, int) {
    // Spending other resources cannot change what a card can afford, so it is ignored. A lab
    // resource can be part of several prices, hence all cards are refreshed and not just the
    // bought one.
    if (std::find(labResources.begin(), labResources.end(), id) == labResources.end()) return;
    if (content) content->UpdateItems();
    UpdateNeedResourcesPanel();
}

void LabUpgradeWindow::OnLabNotified() {
    if (tabs) tabs->UpdateTabs();
}

void LabUpgradeWindow::UpdateNeedResourcesPanel() {
    // Boxes and resources are matched by position up to the shorter list; extra boxes keep what
    // they show.
    for (std::size_t i = 0; i < needResourceItems.size() && i < labResources.size(); ++i)
        if (NeedResourceItem* item = needResourceItems[i].Get())
            item->UpdateItem(labResources[i], Stock::GetCount(labResources[i]));
}

} // namespace game

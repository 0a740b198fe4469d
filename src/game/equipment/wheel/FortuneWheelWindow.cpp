/*
 * Shows the rolls the manager has already decided and passes taps back to it. A pay button calls
 * Craft, the manager raises OnCraft, and the window hands the roll to the wheel, which turns to an
 * angle in the right sector, runs the roll's OnEndAnim and opens the reward window. The OnEndAnim
 * of a rarity-up roll makes the manager raise OnCraft again, so the wheel can be re-entered from
 * inside its own CraftResult. Rolls that come while it is busy wait in a queue and start one at a
 * time.
 */
#include "game/equipment/wheel/FortuneWheelWindow.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Values.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/time/FrameUpdateEvent.h"
#include "game/equipment/items/EquipmentInfoData.h"
#include "game/equipment/merge/RewardItemsWindow.h"
#include "game/equipment/windows/BagItemPanel.h"
#include "game/ui/ads/WatchRewardedButton.h"
#include "game/ui/notifications/WindowTip.h"
#include "game/ui/showable/ButtonActive.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {
namespace {

constexpr float kTipSeconds = 3;
constexpr float kWheelSoundVolume = 0.4f;

// Rarity up at one rarity starts a roll one step higher, so another rarity up from there would
// give two steps on; that is the colour its sector shows meanwhile.
RarityType TwoStepsOn(RarityType rarity) {
    return FortuneWheelManager::NextRarity(FortuneWheelManager::NextRarity(rarity));
}

} // namespace

ENGINE_REGISTER(FortuneWheelItem);
ENGINE_REGISTER(FortuneWheel);
ENGINE_REGISTER(FortuneWheelCraftButton);
ENGINE_REGISTER(FortuneWheelWindow);

// --- a sector -----------------------------------------------------------------------------------------------

void FortuneWheelItem::Describe(engine::Type<FortuneWheelItem>& type) {
    type.Field("iconImage", &FortuneWheelItem::iconImage).Required();
}

engine::Color FortuneWheelItem::BorderColor(RarityType rarity) {
    static const engine::Color kColours[6] = {engine::Color::FromHex(0xB4B4B4), engine::Color::FromHex(0x1EFF00),
                                              engine::Color::FromHex(0x0064FF), engine::Color::FromHex(0x7400FF),
                                              engine::Color::FromHex(0xFFE900), engine::Color::FromHex(0xFF0000)};
    const int index = static_cast<int>(rarity);
    return index >= 0 && index < 6 ? kColours[index] : kColours[0];
}

void FortuneWheelItem::Init(FortuneWheelCategory category, const std::string& sprite) {
    Category = category;
    iconImage->SetSprite(sprite);
}

void FortuneWheelItem::UpdateColor(RarityType rarity) { iconImage->color = BorderColor(rarity); }

// --- the wheel ----------------------------------------------------------------------------------------------

void FortuneWheel::Describe(engine::Type<FortuneWheel>& type) {
    type.Field("wheelTransform", &FortuneWheel::wheelTransform).Required();
}

// Degrees between which the wheel may stop for each category. The ranges leave gaps, such as 58 to
// 73 between Weapon and Head, where it does not stop. The order is that of the wheel, not the
// enum: RarityUp is 1 in the enum but sits last, at 302 to 354.
std::pair<float, float> FortuneWheel::CategoryPosition(FortuneWheelCategory category) {
    switch (category) {
    case FortuneWheelCategory::Weapon:
        return {8, 58};
    case FortuneWheelCategory::Head:
        return {73, 117};
    case FortuneWheelCategory::Chest:
        return {130, 174};
    case FortuneWheelCategory::Boots:
        return {188, 230};
    case FortuneWheelCategory::Gloves:
        return {243, 290};
    case FortuneWheelCategory::RarityUp:
        return {302, 354};
    case FortuneWheelCategory::None:
        break;
    }
    return {0, 0};
}

// Needs the wheel unturned: the positions recorded here are what SetAngle rotates, so a call after
// a spin would count that turn twice.
void FortuneWheel::InitItems() {
    items.clear();
    for (FortuneWheelItem* item : wheelTransform->GetObject().GetAllInChildren<FortuneWheelItem>(true))
        items.emplace_back(*item);
    basePositions.clear();
    for (const auto& item : items) {
        const auto* rect = item ? item->GetObject().Get<engine::RectTransform>() : nullptr;
        basePositions.push_back(rect ? rect->anchoredPosition : engine::Vec2(0));
    }
    const FortuneWheelDataManager* data = FortuneWheelManager::Data();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The category comes from the child order: the first sector is RarityUp, the sixth Gloves.
        const auto category = static_cast<FortuneWheelCategory>(static_cast<int>(i) + 1);
        const FortuneWheelCategoryData* entry = data ? data->CategoryData.Find(category) : nullptr;
        if (items[i]) items[i]->Init(category, entry ? entry->Sprite : std::string());
    }
}

// A roll that comes during a spin, or while queued rolls wait for the reward window to close,
// joins the end of the queue.
void FortuneWheel::RollCraft(const FortuneWheelCraftData& data) {
    if (spinning || holdForReward) {
        waiting.push_back(data);
        return;
    }
    Start(data);
}

// Draws the stopping angle inside the category's range, for Weapon between 8 and 58. With the
// animation skipped the result follows within this call, so callers must have finished with the
// queue and the flags before it.
void FortuneWheel::Start(FortuneWheelCraftData data) {
    currCraftData = std::move(data);
    const auto [from, to] = CategoryPosition(currCraftData.Category);
    const float angle = engine::Random::Global().Range(from, to);
    if (spin) spin->Kill();
    if (FortuneWheelManager::GetSkipAnim()) {
        SetAngle(angle);
        CraftResult(currCraftData);
        return;
    }
    spinning = true;
    // At least four whole turns, always the same way round.
    const float start = std::fmod(currentAngle, 360.0f);
    // fmod drops whole turns but keeps the sign, so a wheel left at -1400 starts from -320, which
    // looks the same. kExtraTurns has to be a multiple of 360 for the wheel to stop at the drawn
    // angle.
    spin = engine::tween::Value<float>(start, angle - kExtraTurns, kSpinSeconds, {this, &FortuneWheel::SetAngle})
               .Ease(engine::Easing::OutQuart)
               .SetRealTime()
               .OnComplete({this, &FortuneWheel::OnSpinEnd});
}

void FortuneWheel::SetAngle(float angle) {
    currentAngle = angle;
    wheelTransform->GetObject().GetTransform().SetLocalEulerAngles({0, 0, angle});
    // The sectors ride round the hub with the wheel.
    const float radians = angle * engine::kDegToRad;
    const float c = std::cos(radians);
    const float sn = std::sin(radians);
    for (std::size_t i = 0; i < items.size() && i < basePositions.size(); ++i) {
        auto* rect = items[i] ? items[i]->GetObject().Get<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        // Rotated from the recorded position, not the present one, so rounding does not build up
        // over the frames: at 90 degrees a base of (0, 100) gives (-100, 0).
        const engine::Vec2 base = basePositions[i];
        rect->anchoredPosition = {base.x * c - base.y * sn, base.x * sn + base.y * c};
    }
}

void FortuneWheel::OnSpinEnd() {
    // Cleared before CraftResult, which may start a new spin; clearing afterwards would drop the
    // new handle.
    spin = {};
    CraftResult(currCraftData);
}

// Takes the roll by value because OnEndAnim can start another one, which overwrites currCraftData
// while this method still uses its own roll.
void FortuneWheel::CraftResult(FortuneWheelCraftData data) {
    // Cleared before OnEndAnim, so that the roll a rarity up sets off starts at once, ahead of
    // those in the queue.
    spinning = false;
    if (data.OnEndAnim) data.OnEndAnim(data);
    OpenRewardItemsWindow(data);
    FortuneWheelItem* rarityUp = nullptr;
    for (const auto& item : items)
        if (item && item->Category == FortuneWheelCategory::RarityUp) {
            rarityUp = item.Get();
            break;
        }
    if (rarityUp) {
        if (data.Category != FortuneWheelCategory::RarityUp) {
            rarityUp->ResetItem();
            SoundManager::PlaySound("WheelItem", false, false, 1, false, kWheelSoundVolume);
        } else {
            rarityUp->UpdateColor(TwoStepsOn(data.RarityType));
        }
    }
    // spinning is true again if OnEndAnim has set off a follow-up spin; the end of that spin will
    // take care of the queue.
    if (spinning || waiting.empty()) return;
    if (WindowManager::IsWindowOpen(WindowType::RewardItemsWindow)) {
        // With the animation skipped, a follow-up that ran inside OnEndAnim may have hooked the
        // event already; the flag keeps it to one listener.
        if (!holdForReward) WindowManager::OnCloseWindow.Add({this, &FortuneWheel::OnWindowClosed});
        holdForReward = true;
        return;
    }
    StartNextWaiting();
}

void FortuneWheel::StartNextWaiting() {
    if (waiting.empty()) return;
    // Taken out of the queue before Start, which with the animation skipped can come back here for
    // the next one.
    FortuneWheelCraftData next = std::move(waiting.front());
    waiting.pop_front();
    Start(std::move(next));
}

void FortuneWheel::OnWindowClosed(WindowType type) {
    if (type != WindowType::RewardItemsWindow || !holdForReward) return;
    // The flag and the listener go before the next roll starts, since that roll may set both again
    // in the same call.
    holdForReward = false;
    WindowManager::OnCloseWindow.Remove({this, &FortuneWheel::OnWindowClosed});
    StartNextWaiting();
}

void FortuneWheel::WhenDestroyed() {
    if (holdForReward) WindowManager::OnCloseWindow.Remove({this, &FortuneWheel::OnWindowClosed});
    holdForReward = false;
}

void FortuneWheel::OpenRewardItemsWindow(const FortuneWheelCraftData& data) {
    if (data.Category == FortuneWheelCategory::RarityUp || data.UniqueId == 0) return;
    RewardItemsWindow::OpenWindowData(std::vector<int>{data.UniqueId});
}

// --- a pay button -------------------------------------------------------------------------------------------

void FortuneWheelCraftButton::Describe(engine::Type<FortuneWheelCraftButton>& type) {
    type.Field("countText", &FortuneWheelCraftButton::countText);
    type.Field("iconImage", &FortuneWheelCraftButton::iconImage);
    type.Field("craftButton", &FortuneWheelCraftButton::craftButton).Required();
    type.Field("craftButtonActive", &FortuneWheelCraftButton::craftButtonActive);
}

void FortuneWheelCraftButton::Init(int resourceId) {
    costId = resourceId;
    if (iconImage) iconImage->SetSprite(SpriteOf(resourceId));
    // Init may be called again to change the resource; a second handler would call Craft twice for
    // one tap.
    if (hooked) return;
    hooked = true;
    craftButton->OnClick.Add({this, &FortuneWheelCraftButton::OnCraftButtonClick});
}

void FortuneWheelCraftButton::UpdateItem(int count) {
    if (countText) countText->SetText(TextFormater::CountTextToThousand(count));
    if (craftButtonActive) craftButtonActive->ActiveButton(Stock::IsEnough(costId, count));
}

void FortuneWheelCraftButton::OnCraftButtonClick() {
    if (costId != 0) FortuneWheelManager::Craft(costId, RarityType::Common);
}

// --- the window ---------------------------------------------------------------------------------------------

void FortuneWheelWindow::Describe(engine::Type<FortuneWheelWindow>& type) {
    type.Base<WindowBase>();
    type.Field("wheel", &FortuneWheelWindow::wheel).Required();
    type.Field("skipAnimToggle", &FortuneWheelWindow::skipAnimToggle);
    type.Field("timerText", &FortuneWheelWindow::timerText);
    type.Field("backTapCloseButton", &FortuneWheelWindow::backTapCloseButton);
    type.Field("watchRewardedButton", &FortuneWheelWindow::watchRewardedButton);
    type.Field("buttons", &FortuneWheelWindow::buttons);
}

void FortuneWheelWindow::Initialization(WindowType type) {
    if (IsInitialized()) return;
    WindowBase::Initialization(type);
    FortuneWheelManager::Init();
    // These two stay hooked while the window is closed, so a follow-up roll that comes then still
    // reaches the wheel.
    FortuneWheelManager::OnSomeCraft.Add({this, &FortuneWheelWindow::UpdateButtons});
    FortuneWheelManager::OnCraft.Add({this, &FortuneWheelWindow::OnCraft});
    if (backTapCloseButton) backTapCloseButton->OnClick.Add({this, &FortuneWheelWindow::OnBackTap});
    InitButtons();
    wheel->InitItems();
}

void FortuneWheelWindow::WhenDestroyed() {
    FortuneWheelManager::OnSomeCraft.Remove({this, &FortuneWheelWindow::UpdateButtons});
    FortuneWheelManager::OnCraft.Remove({this, &FortuneWheelWindow::OnCraft});
    FrameUpdateEvent::onSecondTick.Remove({this, &FortuneWheelWindow::TimerUpdate});
    Stock::OnUpdateStock.Remove({this, &FortuneWheelWindow::UpdateButtons});
    ServerRefreshTimer::OnRefreshTime.Remove({this, &FortuneWheelWindow::UpdateButtons});
    WindowBase::WhenDestroyed();
}

void FortuneWheelWindow::InitButtons() {
    if (skipAnimToggle) {
        skipAnimToggle->SetOn(FortuneWheelManager::GetSkipAnim(), false);
        skipAnimToggle->OnValueChanged.Add({this, &FortuneWheelWindow::OnSkipAnimToggleClick});
    }
    std::size_t i = 0;
    // Prices and buttons are paired by position, here and in UpdateButtons: by default Wood,
    // Crystal, Ticket. The index moves on past an empty slot, so the rest stay matched, and
    // buttons beyond the last price are hidden.
    for (const auto& [resource, price] : FortuneWheelManager::GetCraftCosts()) {
        if (i >= buttons.size()) break;
        if (buttons[i]) buttons[i]->Init(resource);
        ++i;
    }
    for (; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->GetObject().SetActive(false);
    if (watchRewardedButton) {
        watchRewardedButton->UpdateButton(FortuneWheelManager::kFreePlacement);
        watchRewardedButton->Init({this, &FortuneWheelWindow::OnFreeRoll}, {}, {this, &FortuneWheelWindow::OnNotReady});
    }
}

void FortuneWheelWindow::OpenWindow() {
    // Set before UpdateButtons, which calls OnShow on the rewarded button only while this is true.
    // Show comes last, so the window appears with current values.
    open = true;
    FrameUpdateEvent::onSecondTick.Add({this, &FortuneWheelWindow::TimerUpdate});
    Stock::OnUpdateStock.Add({this, &FortuneWheelWindow::UpdateButtons});
    // The day's refresh puts the prices back while the window is open; the manager, listening from its start, has
    // reset them by the time this runs.
    ServerRefreshTimer::OnRefreshTime.Add({this, &FortuneWheelWindow::UpdateButtons});
    TimerUpdate();
    UpdateButtons();
    Show();
}

void FortuneWheelWindow::CloseWindow() {
    open = false;
    FrameUpdateEvent::onSecondTick.Remove({this, &FortuneWheelWindow::TimerUpdate});
    Stock::OnUpdateStock.Remove({this, &FortuneWheelWindow::UpdateButtons});
    ServerRefreshTimer::OnRefreshTime.Remove({this, &FortuneWheelWindow::UpdateButtons});
    Hide();
}

void FortuneWheelWindow::TimerUpdate() {
    if (timerText)
        timerText->SetText(
            TextFormater::SecondsFormaterShort(static_cast<float>(ServerRefreshTimer::RemainingTimeSeconds()), true));
    UpdateAdButton();
}

// The free roll waits out its cooldown: the button takes no taps until it has run down.
void FortuneWheelWindow::UpdateAdButton() {
    if (!watchRewardedButton) return;
    const float cooldown = FortuneWheelManager::GetRewardCooldown();
    if (cooldown > 0) {
        watchRewardedButton->StopWork();
        watchRewardedButton->UpdateItem(cooldown);
    } else {
        watchRewardedButton->StartWork();
        watchRewardedButton->UpdateItem(0);
    }
}

void FortuneWheelWindow::UpdateButtons() {
    std::size_t i = 0;
    for (const auto& [resource, price] : FortuneWheelManager::GetCraftCosts()) {
        if (i >= buttons.size()) break;
        if (buttons[i]) buttons[i]->UpdateItem(price);
        ++i;
    }
    // This method also runs for rolls made with the window closed, hence the test. The cooldown is
    // applied after OnShow and so has the last word on the button.
    if (watchRewardedButton && open) watchRewardedButton->OnShow();
    UpdateAdButton();
}

// Takes effect from the next roll to start; a spin under way runs to its end. CanCraft stops
// waiting for it at once, so further paid rolls go into the queue.
void FortuneWheelWindow::OnSkipAnimToggleClick(bool skip) { FortuneWheelManager::SetSkipAnimation(skip); }

void FortuneWheelWindow::OnCraft(const FortuneWheelCraftData& data) { wheel->RollCraft(data); }

void FortuneWheelWindow::OnFreeRoll() {
    FortuneWheelManager::OnRewardedComplete();
    // If the manager refuses the roll because of the cooldown, it raises no event, so the button
    // is brought up to date here.
    UpdateAdButton();
}

void FortuneWheelWindow::OnNotReady() {
    if (WindowTip* tip = WindowTip::Instance())
        tip->ShowTip(LocalesManager::Locale(kNotReady), CanvasCentre(*watchRewardedButton) + engine::Vec2(0, kTipAbove),
                     kTipSeconds);
}

void FortuneWheelWindow::OnBackTap() { WindowManager::CloseWindow(*this); }

} // namespace game

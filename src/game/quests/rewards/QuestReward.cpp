/*
 * Fills the two reward views from a cost list and runs the list's fades as routines. Both views
 * gather their slots in Initialization, which has to come before UpdateData, since a row without
 * slots shows nothing. The list keeps one routine id, so a new phase stops the one before it, and
 * isShow drops only when the hide fade has run out.
 */
#include "game/quests/rewards/QuestReward.h"

#include <algorithm>

#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/quests/rewards/QuestRewardItem.h"

namespace game {

ENGINE_REGISTER(QuestRewardButton);
ENGINE_REGISTER(QuestReward);

void QuestRewardRow::Collect(const engine::Object& root) {
    items.clear();
    for (QuestRewardItem* item : root.GetAllInChildren<QuestRewardItem>(true)) items.emplace_back(item);
}

// Entries and slots pair by index: an entry whose slot is empty is skipped, not moved to the next
// slot, and is left out of the count.
int QuestRewardRow::Fill(const CostData& reward) {
    for (const auto& item : items)
        if (item) item->Hide();
    int shown = 0;
    for (std::size_t i = 0; i < reward.Cost.size() && i < items.size(); ++i) {
        if (!items[i]) continue;
        items[i]->UpdateItem(reward.Cost[i].ResourceType, reward.Cost[i].Count);
        items[i]->Show();
        ++shown;
    }
    return shown;
}

void QuestRewardButton::Describe(engine::Type<QuestRewardButton>& type) { (void)type; }

void QuestRewardButton::Initialization() { row.Collect(GetObject()); }

void QuestRewardButton::UpdateData(const CostData& reward) { row.Fill(reward); }

void QuestReward::Describe(engine::Type<QuestReward>& type) {
    type.Field("canvasGroup", &QuestReward::canvasGroup);
    type.Field("backImage", &QuestReward::backImage);
    type.Action("Toggle", &QuestReward::Toggle);
}

void QuestReward::SetAlpha(float value, float seconds) {
    // Recorded before the group check, so Alpha() follows the aim even when no group is set.
    alpha = value;
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    engine::tween::Kill(*group);
    engine::tween::Field(*group, &engine::CanvasGroup::alpha, value, seconds);
}

engine::Vec2 QuestReward::BackSize(int shown) {
    // Two items to a row, and an odd count rounds its half to the even number of rows; a lone item still takes a
    // row, or the background would shrink to a strip above it.
    const int half = shown / 2;
    const int rows = std::max(1, half + (shown % 2 == 1 && half % 2 == 1 ? 1 : 0));
    // x is the height, y the position. Three items make half 1, which is odd, so 2 rows: height
    // 155, position 0.
    return {(rows - 1) * ItemHeight + StartBackHeight, StartBackPos - (rows - 1) * (ItemHeight / 2)};
}

void QuestReward::Initialization() { row.Collect(GetObject()); }

void QuestReward::UpdateData(const CostData& reward) {
    back = BackSize(row.Fill(reward));
    if (backImage) {
        // The background keeps its width.
        backImage->sizeDelta.y = back.x;
        backImage->anchoredPosition = {0, back.y};
    }
}

void QuestReward::Show() {
    if (isShow) return;
    isShow = true;
    StopRoutine(fade);
    SetAlpha(1, kFadeInTime);
    fade = StartRoutine(ShowFor());
}

void QuestReward::Hide(bool needDelay) {
    if (!isShow) return;
    StopRoutine(fade);
    fade = StartRoutine(HideAfter(needDelay ? kShownTime : 0));
}

void QuestReward::Toggle() {
    // isShow stays true through the fade-out, so a tap then restarts the hide instead of reopening
    // the list.
    if (isShow)
        Hide(false);
    else
        Show();
}

engine::Routine QuestReward::ShowFor() {
    co_await engine::Seconds(kFadeInTime);
    // Hide stops the routine held in fade, which is this one, so nothing may follow the call.
    Hide(true);
}

engine::Routine QuestReward::HideAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    SetAlpha(0, kFadeOutTime);
    co_await engine::Seconds(kFadeOutTime);
    isShow = false;
}

} // namespace game

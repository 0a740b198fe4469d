// The two views of the current quest's reward: the list the player opens from the panel, which closes by itself
// after a while, and the compact row shown while a reward waits.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/base/costs/Cost.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

class QuestRewardItem;

/// Fills the item slots found among the view's children; entries past the last slot are not shown.
class QuestRewardRow {
public:
    /// Collects the slots, inactive ones included, in hierarchy order.
    void Collect(const engine::Object& root);
    /// Hides every slot, then fills and shows one per entry in order; returns how many are shown.
    int Fill(const CostData& reward);
    const std::vector<engine::Ref<QuestRewardItem>>& Items() const { return items; }

private:
    std::vector<engine::Ref<QuestRewardItem>> items;
};

/// The compact row.
class QuestRewardButton final : public engine::Component {
public:
    static void Describe(engine::Type<QuestRewardButton>& type);

    void Initialization();
    void UpdateData(const CostData& reward);
    const QuestRewardRow& Row() const { return row; }

private:
    QuestRewardRow row;
};

/// The list. It counts as shown from the start of Show until its hide fade ends.
class QuestReward final : public engine::Component {
public:
    static void Describe(engine::Type<QuestReward>& type);

    /// Interface units.
    static constexpr float ItemHeight = 50;
    static constexpr float StartBackHeight = 105;
    static constexpr float StartBackPos = 25;
    /// Seconds.
    static constexpr float kFadeInTime = 0.25f;
    static constexpr float kShownTime = 3;
    static constexpr float kFadeOutTime = 0.15f;

    /// The background's height and vertical place for `shown` items, two to a row (halves round to even).
    static engine::Vec2 BackSize(int shown);

    /// Fades the list; may be left empty.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The background, sized to the rows; may be left empty.
    engine::Ref<engine::RectTransform> backImage;

    void Initialization();
    void UpdateData(const CostData& reward);
    void Show();
    /// After kShownTime when `needDelay`, else at once; nothing when not shown.
    void Hide(bool needDelay);
    /// The button: closes an open list at once, else opens it.
    void Toggle();
    bool IsShow() const { return isShow; }
    /// The fade's current aim: 1 while shown, 0 once a hide began.
    float Alpha() const { return alpha; }
    engine::Vec2 Back() const { return back; }
    const QuestRewardRow& Row() const { return row; }

private:
    /// Fades the list toward `value` over `seconds`.
    void SetAlpha(float value, float seconds);
    engine::Routine ShowFor();
    engine::Routine HideAfter(float delay);

    QuestRewardRow row;
    engine::Vec2 back = BackSize(0);
    float alpha = 0;
    bool isShow = false;
    engine::RoutineId fade;
};

} // namespace game

// The HUD's quest panel: the current quest's texts, progress and reward. It is also what keeps the chain moving:
// when it sees a quest complete it pays the reward and moves on, so without the panel in the scene the chain
// waits.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/guidance/QuestGuidance.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class Button;
class CanvasGroup;
class Toggle;
class Image;
class Text;
} // namespace engine

namespace game {

struct QuestData;
struct QuestSaveData;
class QuestReward;
class QuestRewardButton;

/// Derived from the current quest's record.
enum class QuestStatus { NoQuests = 0, Process = 1, Reward = 2, StartNewQuest = 3 };

/// How the glow behind the panel plays.
enum class QuestGlow { None = 0, Pulse = 1, Flash = 2 };

/// What the panel shows; the HUD draws it.
struct QuestPanelView {
    std::string title;
    std::string description;
    /// Sprite name.
    std::string icon;
    /// Where the bar's fill is headed, 0..1.
    float barFill = 0;
    /// "3/10".
    std::string barText;
    bool questInfo = false;
    bool getRewardButton = false;
    bool rewardHand = false;
    bool compactReward = false;
    /// The hint that the panel can be hidden.
    bool clickHint = false;
    QuestGlow glow = QuestGlow::None;
    /// Where the panel's fade is headed: 1 shown, 0 hidden; it takes touches only while shown.
    float alpha = 0;
};

/// One, in the HUD; lives for the whole run.
class QuestPanel final : public engine::Component {
public:
    static void Describe(engine::Type<QuestPanel>& type);

    static constexpr int CLICK_TUTORIAL_START_QUEST_ID = 90;
    /// Up to this quest index the glow pulses without end; later it flashes once.
    static constexpr int ClickTutorialStartQuestIndex = 10;
    /// Seconds between target picks of a quest that asks for them.
    static constexpr float kUpdatePeriod = 1;
    /// Game-time seconds from a world's initialisation, or the last change of targets, to the next check.
    static constexpr float kCheckDelay = 1;

    /// The developer key that completes the current quest.
    static constexpr std::string_view kSkipKey = "Q";

    /// True only while a developer tool forces a completion; story content ignores such completions.
    static inline bool LastQuestSkipped = false;

    // What the panel draws into; any of them may be left empty.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> questInfo;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Text> barText;
    engine::Ref<engine::Object> getRewardButton;
    engine::Ref<engine::Object> rewardHand;
    engine::Ref<engine::Object> clickToHideTextGo;
    engine::Ref<engine::Object> clickToHideHandGo;
    engine::Ref<engine::CanvasGroup> glowImage;
    /// Makes the target's off-screen marker wave, for a player who has lost sight of where to go.
    engine::Ref<engine::Button> questBackButton;
    /// The player's switch of the path guide at his feet.
    engine::Ref<engine::Toggle> gpsToggle;
    engine::Ref<QuestReward> questRewardInfo;
    engine::Ref<QuestRewardButton> questRewardButton;
    /// The reward button's face: what the quest pays first, with its amount, before any tap.
    engine::Ref<QuestRewardButton> rewardFace;

    static QuestStatus GetQuestStatus();

    /// Refuses while there is no quest.
    void Show();
    /// Refuses while a reward waits.
    void Hide();
    bool IsShow() const { return isShow; }
    /// Refreshes from the quest engine, paying and moving on when due.
    void UpdateQuest();
    /// Grants the reward of the completed quest to the stock, marks it taken and moves on.
    void OnGetRewardButtonClick();
    /// The reward list's button.
    void ToggleRewardList();
    /// The developer key: completes the current quest as a skip.
    void SkipQuest();

    const QuestPanelView& View() const { return view; }
    QuestGuidance& Guidance() { return guidance; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void OnGpsToggle(bool on);

    void Initialization();
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnUpdateQuest(const QuestData& quest, const QuestSaveData& save);
    void OnUpdateTargets();
    void OnTeleport(int);
    void StartNewQuest();
    void EvaluateNeedUpdate();
    void PlayGlowAnim();
    void OnCloseWindow(WindowType type);
    void StartClickTutorial();
    void StopClickTutorial();
    void StartRewardHandPulse();
    /// Hands the view to the scene's texts, images and groups.
    void Present();

    QuestGuidance guidance;
    QuestPanelView view;
    bool isShow = false;
    int previousQuestId = 0;
    /// Where the bar was last sent; the bar itself may still be sliding toward it.
    float barTarget = -1;
    float updateTime = kUpdatePeriod;
    bool needUpdateQuest = false;
    DelayCallData afterUpdateTargetsCheckComplete;
};

} // namespace game

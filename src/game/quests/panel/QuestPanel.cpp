#include "game/quests/panel/QuestPanel.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/quests/rewards/QuestReward.h"

namespace game {

ENGINE_REGISTER(QuestPanel);

namespace {

template <class... Args>
void AddOnce(engine::Event<Args...>& list, engine::Callback<Args...> listener) {
    if (!list.Contains(listener)) list.Add(std::move(listener));
}

} // namespace

void QuestPanel::Describe(engine::Type<QuestPanel>& type) {
    type.Field("canvasGroup", &QuestPanel::canvasGroup);
    type.Field("questInfo", &QuestPanel::questInfo);
    type.Field("title", &QuestPanel::title);
    type.Field("description", &QuestPanel::description);
    type.Field("iconImage", &QuestPanel::iconImage);
    type.Field("barImage", &QuestPanel::barImage);
    type.Field("barText", &QuestPanel::barText);
    type.Field("getRewardButton", &QuestPanel::getRewardButton);
    type.Field("rewardHand", &QuestPanel::rewardHand);
    type.Field("clickToHideTextGo", &QuestPanel::clickToHideTextGo);
    type.Field("clickToHideHandGo", &QuestPanel::clickToHideHandGo);
    type.Field("glowImage", &QuestPanel::glowImage);
    type.Field("questRewardInfo", &QuestPanel::questRewardInfo);
    type.Field("questRewardButton", &QuestPanel::questRewardButton);
    type.Action("OnGetRewardButtonClick", &QuestPanel::OnGetRewardButtonClick);
    type.Action("ToggleRewardList", &QuestPanel::ToggleRewardList);
}

QuestStatus QuestPanel::GetQuestStatus() {
    const QuestSaveData* record = QuestManager::GetCurrentQuestSave();
    if (!record || record->IsGetReward)
        return QuestManager::IsNextQuestExists() ? QuestStatus::StartNewQuest : QuestStatus::NoQuests;
    return record->IsCompleted ? QuestStatus::Reward : QuestStatus::Process;
}

void QuestPanel::WhenCreated() {
    WorldManager::OnAfterAllInitialization.Add({this, &QuestPanel::Initialization});
    // A panel that comes after its world has woken would otherwise wait for the next world.
    if (const WorldManager* world = WorldManager::Instance(); world && world->IsInitialization()) Initialization();
}

void QuestPanel::WhenDestroyed() {
    guidance.ResetCurrentTarget();
    afterUpdateTargetsCheckComplete.Cancel();
}

void QuestPanel::Initialization() {
    AddOnce(QuestManager::OnCompleteQuest, {this, &QuestPanel::OnCompleteQuest});
    AddOnce(QuestManager::OnUpdateQuest, {this, &QuestPanel::OnUpdateQuest});
    AddOnce(QuestManager::OnUpdateTargets, {this, &QuestPanel::OnUpdateTargets});
    AddOnce(PlayerTeleport::OnTeleport, {this, &QuestPanel::OnTeleport});
    if (questRewardInfo) questRewardInfo->Initialization();
    if (questRewardButton) questRewardButton->Initialization();
    EvaluateNeedUpdate();
    UpdateQuest();
    DelayCallManager::DelayCall(&QuestManager::CheckQuestComplete, kCheckDelay);
    Show();
}

void QuestPanel::OnCompleteQuest(const QuestData&, int) {
    UpdateQuest();
    Show();
}

void QuestPanel::OnUpdateQuest(const QuestData&, const QuestSaveData&) { UpdateQuest(); }

void QuestPanel::OnUpdateTargets() {
    // A level's objects register in a burst; one refresh after the last of them is enough.
    afterUpdateTargetsCheckComplete.Cancel();
    afterUpdateTargetsCheckComplete = DelayCallManager::DelayCall({this,
                                                                   [this] {
                                                                       needUpdateQuest = true;
                                                                       UpdateQuest();
                                                                       QuestManager::CheckQuestComplete();
                                                                   }},
                                                                  kCheckDelay);
}

void QuestPanel::OnTeleport(int) { guidance.UpdateTarget(); }

void QuestPanel::EvaluateNeedUpdate() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    needUpdateQuest = GetQuestStatus() == QuestStatus::Process && quest && quest->UpdateTarget;
}

void QuestPanel::UpdateQuest() {
    QuestStatus status = GetQuestStatus();
    if (status == QuestStatus::StartNewQuest) {
        StartNewQuest();
        return;
    }
    if (status == QuestStatus::NoQuests) {
        guidance.ResetCurrentTarget();
        Hide();
        EvaluateNeedUpdate();
        guidance.HidePathGuide();
        return;
    }
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    const QuestSaveData record = *QuestManager::GetCurrentQuestSave();
    if (status != QuestStatus::Process || previousQuestId != record.QuestId) guidance.ResetCurrentTarget();
    if (status == QuestStatus::Process && (needUpdateQuest || previousQuestId != record.QuestId)) {
        previousQuestId = record.QuestId;
        guidance.PickTarget(*quest);
        EvaluateNeedUpdate();
    } else {
        EvaluateNeedUpdate();
    }
    // The chain is written in English; the texts table gives each title and line in the player's language.
    view.title = LocalesManager::Locale(quest->MainQuestName);
    view.description = LocalesManager::Locale(quest->Description);
    view.icon = quest->Icon;
    view.barFill = quest->Count > 0 ? std::clamp(float(record.Count) / float(quest->Count), 0.0f, 1.0f) : 1.0f;
    view.barText = std::to_string(record.Count) + "/" + std::to_string(quest->Count);
    if (questRewardInfo) questRewardInfo->UpdateData(quest->Reward);
    if (questRewardButton) questRewardButton->UpdateData(quest->Reward);
    if (status == QuestStatus::Reward) {
        OnGetRewardButtonClick();
        return;
    }
    view.rewardHand = false;
    view.getRewardButton = false;
    view.compactReward = false;
    view.questInfo = true;
    if (!needUpdateQuest) PlayGlowAnim();
    Present();
}

void QuestPanel::OnGetRewardButtonClick() {
    // Only a completed quest whose reward is still waiting pays: a second press, or a refresh that comes back in
    // while the chain moves, must not pay again.
    if (GetQuestStatus() != QuestStatus::Reward) return;
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    Stock::Add(quest->Reward, GameAnalResType::QuestComplete);
    QuestManager::OnTakeReward();
    Hide();
    UpdateQuest();
    Show();
}

void QuestPanel::StartNewQuest() {
    if (GetQuestStatus() != QuestStatus::StartNewQuest || !QuestManager::IsNextQuestExists()) return;
    QuestManager::MoveToNextQuest();
    EvaluateNeedUpdate();
    UpdateQuest();
    QuestManager::CheckQuestComplete();
    if (QuestManager::GetCurrentQuestId() == CLICK_TUTORIAL_START_QUEST_ID) view.clickHint = true;
    Present();
}

void QuestPanel::PlayGlowAnim() {
    view.glow =
        QuestManager::GetCurrentQuestIndex() <= ClickTutorialStartQuestIndex ? QuestGlow::Pulse : QuestGlow::Flash;
}

void QuestPanel::StopClickTutorial() { view.clickHint = false; }

void QuestPanel::Show() {
    if (isShow || GetQuestStatus() == QuestStatus::NoQuests) return;
    isShow = true;
    view.alpha = 1;
    Present();
}

void QuestPanel::Hide() {
    if (!isShow || GetQuestStatus() == QuestStatus::Reward) return;
    StopClickTutorial();
    isShow = false;
    view.alpha = 0;
    Present();
}

void QuestPanel::Present() {
    const auto activate = [](const engine::Ref<engine::Object>& object, bool active) {
        if (object) object->SetActive(active);
    };
    if (canvasGroup) {
        canvasGroup->alpha = view.alpha;
        canvasGroup->interactable = isShow;
    }
    if (title) title->SetText(view.title);
    if (description) description->SetText(view.description);
    if (iconImage) iconImage->SetSprite(view.icon);
    if (barImage) barImage->fillAmount = view.barFill;
    if (barText) barText->SetText(view.barText);
    activate(questInfo, view.questInfo);
    activate(getRewardButton, view.getRewardButton);
    activate(rewardHand, view.rewardHand);
    if (questRewardButton) questRewardButton->GetObject().SetActive(view.compactReward);
    activate(clickToHideTextGo, view.clickHint);
    activate(clickToHideHandGo, view.clickHint);
    // The glow stands outside the card's group, so a hidden card must take its glow with it; else the end of the
    // chain leaves a lit, empty card on screen.
    if (glowImage) glowImage->alpha = view.glow == QuestGlow::None ? 0.0f : view.alpha;
}

void QuestPanel::ToggleRewardList() {
    if (questRewardInfo) questRewardInfo->Toggle();
}

void QuestPanel::SkipQuest() {
    LastQuestSkipped = true;
    QuestManager::CompleteQuest();
    LastQuestSkipped = false;
}

void QuestPanel::EveryFrame() {
    // Keys reach the game only in developer mode.
    if (engine::Input::KeyPressedThisFrame(kSkipKey)) SkipQuest();
    if (!needUpdateQuest) return;
    updateTime -= engine::Time::Delta();
    if (updateTime >= 0) return;
    updateTime = kUpdatePeriod;
    if (GetQuestStatus() == QuestStatus::Process) UpdateQuest();
}

} // namespace game

#include "game/quests/panel/QuestPanel.h"

#include "engine/platform/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Values.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/locale/LocalesManager.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/quests/QuestManager.h"
#include "game/quests/rewards/QuestReward.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/ui/guide/GPSManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {

ENGINE_REGISTER(QuestPanel);

namespace {

// The card's motion, in seconds of real time, so that it moves while the game stands still.
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.25f;
constexpr float kPopInSeconds = 0.4f;
// The texts grow in from this size, never from nothing: a card drawn with its frame, icon and bar but no title
// reads as broken, however short the moment.
constexpr float kPopInFrom = 0.6f;
// A card this opaque is already in view: a new quest swaps its texts in place with a bump, without shrinking them.
constexpr float kInViewAlpha = 0.5f;
constexpr float kPopPunch = 0.1f;
constexpr float kPopPunchSeconds = 0.1f;
constexpr float kBarSeconds = 0.2f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowFlashHold = 0.4f;
constexpr float kGlowFlashOutSeconds = 0.25f;
constexpr float kRewardHandPulse = 1.1f;
constexpr float kRewardHandSeconds = 1;
constexpr float kClickHandPulse = 1.2f;
constexpr float kClickHandSeconds = 0.5f;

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
    type.Field("questBackButton", &QuestPanel::questBackButton);
    type.Field("gpsToggle", &QuestPanel::gpsToggle);
    type.Field("barText", &QuestPanel::barText);
    type.Field("getRewardButton", &QuestPanel::getRewardButton);
    type.Field("rewardHand", &QuestPanel::rewardHand);
    type.Field("clickToHideTextGo", &QuestPanel::clickToHideTextGo);
    type.Field("clickToHideHandGo", &QuestPanel::clickToHideHandGo);
    type.Field("glowImage", &QuestPanel::glowImage);
    type.Field("questRewardInfo", &QuestPanel::questRewardInfo);
    type.Field("questRewardButton", &QuestPanel::questRewardButton);
    type.Field("rewardFace", &QuestPanel::rewardFace);
    type.Action("OnGetRewardButtonClick", &QuestPanel::OnGetRewardButtonClick);
    type.Action("ToggleRewardList", &QuestPanel::ToggleRewardList);
    type.Action("Hide", &QuestPanel::Hide);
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

void QuestPanel::WhenStarted() {
    if (engine::Button* button = questBackButton.Get()) button->OnClick.Add({this, [this] { guidance.PunchMarker(); }});
}

void QuestPanel::OnGpsToggle(bool on) {
    if (GPSManager::Instance()) GPSManager::SetSettingsStatus(on);
}

void QuestPanel::WhenDestroyed() {
    WindowManager::OnCloseWindow.Remove({this, &QuestPanel::OnCloseWindow});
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
    if (rewardFace) rewardFace->Initialization();
    EvaluateNeedUpdate();
    UpdateQuest();
    DelayCallManager::DelayCall(&QuestManager::CheckQuestComplete, kCheckDelay);
    Show();
    StartRewardHandPulse();
    if (engine::Toggle* toggle = gpsToggle.Get()) {
        const engine::Callback<bool> listener{this, &QuestPanel::OnGpsToggle};
        if (!toggle->OnValueChanged.Contains(listener)) toggle->OnValueChanged.Add(listener);
        toggle->SetOn(GPSManager::ShowSettingsStatus(), false);
    }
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

// Aimed from where the hero landed: heard before the dungeons' registry, the guide would take a hero just arrived
// in a mine for one still in the station, and point at the mine's inner door, over his head.
void QuestPanel::OnTeleport(int dungeonId) {
    if (dungeonId != 0 && DungeonManager::GetDungeon(dungeonId)) DungeonManager::OnHeroTeleported(dungeonId);
    guidance.UpdateTarget();
}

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
    if (rewardFace) rewardFace->UpdateData(quest->Reward);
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
    if (QuestManager::GetCurrentQuestId() == CLICK_TUTORIAL_START_QUEST_ID) StartClickTutorial();
    Present();
}

void QuestPanel::PlayGlowAnim() {
    view.glow =
        QuestManager::GetCurrentQuestIndex() <= ClickTutorialStartQuestIndex ? QuestGlow::Pulse : QuestGlow::Flash;
    engine::CanvasGroup* glow = glowImage.Get();
    if (!glow) return;
    // Behind the loading screen a late quest's one flash would burn out unseen: it waits for the screen to go.
    if (WindowManager::IsOpen(WindowType::LoadingWindow)) {
        engine::tween::Kill(*glow);
        glow->alpha = 0;
        AddOnce(WindowManager::OnCloseWindow, {this, &QuestPanel::OnCloseWindow});
        return;
    }
    engine::tween::Kill(*glow);
    glow->alpha = 0;
    engine::tween::Tween& rise =
        engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 1.0f, kGlowSeconds).Ease(engine::Easing::Linear);
    rise.SetRealTime();
    // The first quests of a chain keep drawing the eye; later ones only flash as they come up.
    if (view.glow == QuestGlow::Pulse) {
        rise.Loops(-1, engine::tween::LoopType::Yoyo);
        return;
    }
    rise.OnComplete({this, [this] {
                         if (engine::CanvasGroup* lit = glowImage.Get())
                             engine::tween::Field(*lit, &engine::CanvasGroup::alpha, 0.0f, kGlowFlashOutSeconds)
                                 .Ease(engine::Easing::Linear)
                                 .Delay(kGlowFlashHold)
                                 .SetRealTime();
                     }});
}

void QuestPanel::OnCloseWindow(WindowType type) {
    if (type != WindowType::LoadingWindow) return;
    WindowManager::OnCloseWindow.Remove({this, &QuestPanel::OnCloseWindow});
    PlayGlowAnim();
}

void QuestPanel::StartClickTutorial() {
    view.clickHint = true;
    if (engine::Object* hand = clickToHideHandGo.Get()) {
        engine::Transform& at = hand->GetTransform();
        engine::tween::Kill(at);
        at.SetLocalScale(engine::Vec3(1));
        engine::tween::Scale(at, kClickHandPulse, kClickHandSeconds)
            .Loops(-1, engine::tween::LoopType::Yoyo)
            .SetRealTime();
    }
}

void QuestPanel::StopClickTutorial() {
    view.clickHint = false;
    if (engine::Object* hand = clickToHideHandGo.Get()) {
        engine::tween::Kill(hand->GetTransform());
        hand->GetTransform().SetLocalScale(engine::Vec3(1));
    }
}

void QuestPanel::StartRewardHandPulse() {
    engine::Object* hand = rewardHand.Get();
    if (!hand) return;
    engine::Transform& at = hand->GetTransform();
    engine::tween::Kill(at);
    at.SetLocalScale(engine::Vec3(1));
    engine::tween::Scale(at, kRewardHandPulse, kRewardHandSeconds)
        .Ease(engine::Easing::InQuint)
        .Loops(-1, engine::tween::LoopType::Yoyo)
        .SetRealTime();
}

void QuestPanel::Show() {
    if (isShow || GetQuestStatus() == QuestStatus::NoQuests) return;
    isShow = true;
    view.alpha = 1;
    Present();
    // A quest that follows another in a card still in view (hidden and shown on one frame) keeps the card up.
    const engine::CanvasGroup* group = canvasGroup.Get();
    const bool inView = group && group->alpha >= kInViewAlpha;
    // The card pops in: its texts grow and settle with a small punch while the card fades up. Already in view, the
    // new texts only get the punch.
    if (engine::Object* info = questInfo.Get()) {
        engine::Transform& at = info->GetTransform();
        engine::tween::Kill(at);
        at.SetLocalScale(engine::Vec3(1));
        const auto punch = [this] {
            if (engine::Object* grown = questInfo.Get())
                engine::tween::Punch(grown->GetTransform(), engine::tween::Wobble::Scale, engine::Vec3(kPopPunch),
                                     kPopPunchSeconds, 10, 1)
                    .SetRealTime();
        };
        if (inView) {
            punch();
        } else {
            at.SetLocalScale(engine::Vec3(kPopInFrom));
            engine::tween::Scale(at, 1.0f, kPopInSeconds).SetRealTime().OnComplete({this, punch});
        }
    }
    if (engine::CanvasGroup* fading = canvasGroup.Get()) {
        engine::tween::Kill(*fading);
        engine::tween::Field(*fading, &engine::CanvasGroup::alpha, 1.0f, kShowSeconds).SetRealTime();
    }
    // Hiding took the glow down with the card; an early quest's endless pulse comes back with it (a later quest's
    // flash has had its moment).
    if (view.glow == QuestGlow::Pulse && !needUpdateQuest) PlayGlowAnim();
}

void QuestPanel::Hide() {
    if (!isShow || GetQuestStatus() == QuestStatus::Reward) return;
    StopClickTutorial();
    isShow = false;
    view.alpha = 0;
    Present();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::tween::Kill(*group);
        engine::tween::Field(*group, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds).SetRealTime();
    }
    // The glow stands outside the card's group, so a hidden card takes its glow with it; else the end of the
    // chain leaves a lit, empty card on screen. A flash still waiting for the loading screen is dropped too.
    WindowManager::OnCloseWindow.Remove({this, &QuestPanel::OnCloseWindow});
    if (engine::CanvasGroup* glow = glowImage.Get()) {
        engine::tween::Kill(*glow);
        engine::tween::Field(*glow, &engine::CanvasGroup::alpha, 0.0f, kHideSeconds).SetRealTime();
    }
}

void QuestPanel::Present() {
    const auto activate = [](const engine::Ref<engine::Object>& object, bool active) {
        if (object) object->SetActive(active);
    };
    if (canvasGroup) canvasGroup->interactable = isShow;
    if (title) title->SetText(view.title);
    if (description) description->SetText(view.description);
    if (iconImage) iconImage->SetSprite(view.icon);
    // Against where it was sent, not where it stands: a quest done in one step starts the bar's slide to full, and
    // the next quest, shown on the same frame, must turn it back though it has not moved yet.
    if (engine::Image* bar = barImage.Get(); bar && barTarget != view.barFill) {
        barTarget = view.barFill;
        engine::tween::Kill(*bar);
        engine::tween::Field(*bar, &engine::Image::fillAmount, view.barFill, kBarSeconds)
            .Ease(engine::Easing::Linear)
            .SetRealTime();
    }
    if (barText) barText->SetText(view.barText);
    activate(questInfo, view.questInfo);
    activate(getRewardButton, view.getRewardButton);
    activate(rewardHand, view.rewardHand);
    if (questRewardButton) questRewardButton->GetObject().SetActive(view.compactReward);
    activate(clickToHideTextGo, view.clickHint);
    activate(clickToHideHandGo, view.clickHint);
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

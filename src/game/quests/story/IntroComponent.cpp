/*
 * Plays the opening scene once per save: the hero lies still while the story runs, then he stands
 * up and the player gets control. Creation arms setUp with either the removal of the story or its
 * start. StartIntro prepares the scene and launches IntroAnimation, which hands over to
 * LastActions after the story; SkipIntro makes the same handover earlier. What the opening turns
 * off, such as the controller, the HUD, the markers and the hero's health bar, is turned back on
 * in LastActions, so both paths must reach it.
 */
#include "game/quests/story/IntroComponent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/joystick/JoystickTutorial.h"
#include "game/player/movement/PlayerController.h"
#include "game/quests/QuestManager.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/quests/story/StoryIntro.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/ui/guide/GPSManager.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/markers/TargetLocationItem.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/markers/TargetLocationPanel.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/windows/WindowManager.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

constexpr const char* kWhereAmI = "Where am I?";
constexpr const char* kPortalBroken =
    "Looks like this portal is broken. There should be another one somewhere deep within the island";

StorySkipButton* SceneSkipButton() {
    MainSkipButton* main = MainSkipButton::Instance();
    return main ? main->SkipButton() : nullptr;
}

} // namespace

ENGINE_REGISTER(IntroComponent);

void IntroComponent::Describe(engine::Type<IntroComponent>& type) {
    type.Field("portalAnimator", &IntroComponent::portalAnimator);
    type.Field("joystickTutorialPrefab", &IntroComponent::joystickTutorialPrefab);
    type.Field("skipButton", &IntroComponent::skipButton);
}

bool IntroComponent::IsSeen() { return SaveLoadDataManager::LoadValue<bool>(SAVE_KEY); }

void IntroComponent::WhenCreated() {
    isTutorialComplete = IsSeen();
    if (isTutorialComplete)
        setUp.Arm({this, &IntroComponent::RemoveStory});
    else
        setUp.Arm({this, &IntroComponent::StartIntro});
}

void IntroComponent::WhenDestroyed() {
    // A pending call must not reach a destroyed component; the window event is left only if
    // HoldHud had joined it.
    setUp.Disarm();
    if (holdingHud) WindowManager::OnCloseWindow.Remove({this, &IntroComponent::OnCloseWindow});
}

void IntroComponent::RemoveStory() {
    if (StoryIntro* story = engine::FindAny<StoryIntro>(true)) engine::Object::Destroy(story->GetObject());
}

void IntroComponent::StartIntro() {
    StoryIntro* story = engine::FindAny<StoryIntro>(true);
    if (!story) {
        // This world has no island to wake on; wait for one that does.
        setUp.Arm({this, &IntroComponent::StartIntro});
        return;
    }
    // Marked only once a story is found, so a world without one does not use up the intro, but
    // before it plays rather than after. An ignored intro therefore counts as seen too.
    SaveLoadDataManager::SaveValue(SAVE_KEY, true);
    isTutorialComplete = true;
    if (IgnoreIntro) {
        RemoveStory();
        return;
    }
    storyIntro = *story;
    running = true;
    if (auto* controller = GetObject().GetInChildren<PlayerController>()) controller->SetEnabled(false);
    if (!portalAnimator && story->portalAnimator) portalAnimator = story->portalAnimator;
    if (story->playerPoint) {
        // A teleport, when there is one, makes the move and is given the current dungeon;
        // otherwise the position is set directly. Rotation is set here either way, and the camera
        // is updated last, when the hero is at his final place.
        if (auto* teleport = GetObject().GetInChildren<PlayerTeleport>())
            teleport->TeleportTo(story->playerPoint->Position(), PlayerTeleport::CurrentDungeon());
        else
            GetTransform().SetPosition(story->playerPoint->Position());
        GetTransform().SetRotation(story->playerPoint->Rotation());
        if (PlayerCamera* follow = engine::FindAny<PlayerCamera>()) follow->FastUpdatePosition();
    }
    if (Joystick* stick = engine::FindAny<Joystick>(true)) {
        // A tutorial already under the joystick is preferred to making one from the prefab.
        if (JoystickTutorial* own = stick->GetObject().GetInChildren<JoystickTutorial>(true))
            joystickTutorial = *own;
        else if (joystickTutorialPrefab)
            if (auto* made =
                    joystickTutorialPrefab.Instantiate(&stick->GetObject()).GetInChildren<JoystickTutorial>(true))
                joystickTutorial = *made;
    }
    if (!skipButton)
        if (StorySkipButton* shared = SceneSkipButton()) skipButton = *shared;
    StartRoutine(IntroAnimation());
}

engine::Animator* IntroComponent::HeroAnimator() const { return AnimatorOf(GetObject()); }

void IntroComponent::SetHeroBar(bool on) {
    // The search takes in inactive objects, because a bar switched off at the start of the intro
    // has to be found again to be switched on.
    if (HealthBarColor* bar = GetObject().GetInChildren<HealthBarColor>(true)) bar->GetObject().SetActive(on);
}

// The HUD shows itself when the loading window first closes; while the wizard lies it must stay away.
void IntroComponent::HoldHud(bool hold) {
    // Repeated calls with the same value do nothing, so the handler is joined once and left once.
    if (hold == holdingHud) return;
    holdingHud = hold;
    if (hold)
        WindowManager::OnCloseWindow.Add({this, &IntroComponent::OnCloseWindow});
    else
        WindowManager::OnCloseWindow.Remove({this, &IntroComponent::OnCloseWindow});
}

void IntroComponent::OnCloseWindow(WindowType) {
    HUDComponent::Hide();
    if (QuestPanel* card = engine::FindAny<QuestPanel>()) card->Hide();
}

engine::Routine IntroComponent::IntroAnimation() {
    SoundManager::PlayMusic(kMusic, false, kMusicVolume, true);
    SetHeroBar(false);
    co_await engine::Seconds(0.1f);

    if (GPSManager* arrow = GPSManager::Instance()) arrow->Hide();
    HoldHud(true);
    HUDComponent::Hide();
    if (QuestPanel* card = engine::FindAny<QuestPanel>()) card->Hide();
    TargetLocationManager::HidePanel();
    if (engine::Animator* hero = HeroAnimator()) hero->Play("Laying");
    if (engine::Animator* portal = portalAnimator.Get()) portal->SetEnabled(true);
    co_await engine::NextFrame();

    // One frame with the animator on, then off, holds the portal in the pose of that frame until
    // LastActions turns it on again.
    if (engine::Animator* portal = portalAnimator.Get()) portal->SetEnabled(false);
    co_await engine::Seconds(kPortalPoseSeconds);

    if (StorySkipButton* button = skipButton.Get()) button->Show({this, &IntroComponent::SkipIntro});
    canSkip = true;
    if (StoryIntro* story = storyIntro.Get()) story->StartStory();
    co_await engine::Seconds(kStorySeconds);

    // Cleared before LastActions starts, so a late tap on the button cannot launch it a second
    // time.
    canSkip = false;
    if (StorySkipButton* button = skipButton.Get()) button->Hide();
    StartRoutine(LastActions());
}

engine::Routine IntroComponent::LastActions() {
    if (engine::Animator* portal = portalAnimator.Get()) portal->SetEnabled(true);
    // The waits add up: 6 seconds until he stands, then 3 and 7 for the two lines, so control
    // returns about 16 seconds in.
    co_await engine::Seconds(3.5f);
    if (SoundManager::GetAudioClip("PortalDeath")) SoundManager::PlaySound("PortalDeath");
    co_await engine::Seconds(2.5f);
    if (engine::Animator* hero = HeroAnimator()) hero->Play("StandingUp");
    PersonageDialogueManager::ShowDialogue(kWhereAmI);
    co_await engine::Seconds(3);
    PersonageDialogueManager::ShowDialogue(kPortalBroken);
    co_await engine::Seconds(4);
    co_await engine::Seconds(3);

    if (auto* controller = GetObject().GetInChildren<PlayerController>()) controller->SetEnabled(true);
    if (engine::Animator* hero = HeroAnimator()) hero->Play("Idle");
    // Released before the HUD is shown, or the next window to close would hide it again.
    HoldHud(false);
    HUDComponent::Show();
    if (QuestPanel* card = engine::FindAny<QuestPanel>()) card->Show();
    TargetLocationManager::ShowPanel();
    SetHeroBar(true);
    if (JoystickTutorial* hint = joystickTutorial.Get()) hint->Show();
    if (GPSManager* arrow = GPSManager::Instance()) arrow->Show();
    running = false;
    // The marker is nudged about once a second until the first quest is complete. The check is
    // repeated after the wait so that a quest finished meanwhile gets no extra nudge; if it is
    // complete from the start, the loop is not entered.
    while (!QuestManager::IsCompleteQuest(kFirstQuestId)) {
        co_await engine::Seconds(1);
        if (QuestManager::IsCompleteQuest(kFirstQuestId)) break;
        if (TargetLocationItem* marker = TargetLocationManager::GetItem(TargetLocationPanel::kQuestMarkerId))
            marker->PunchItem(2);
    }
}

void IntroComponent::SkipIntro() {
    if (!canSkip) return;
    canSkip = false;
    // Ends IntroAnimation in its story wait. This must come before LastActions is started, or it
    // would stop that routine as well.
    StopAllRoutines();
    if (StoryIntro* story = storyIntro.Get()) story->OnSkip();
    StartRoutine(LastActions());
    Analytics::CustomEvent("IntroSkip");
}

} // namespace game

/*
 * Plays a one-time encounter in the glade. The hero's entry into a trigger zone starts StoryCoro,
 * which takes away control, HUD and camera follow, then awaits the fox's arrival, her walk and the
 * dialogue in turn while the hero walks to his mark in a routine of his own. The ways out meet in
 * LastPart, whether the talk ran its course, the player skipped it or the component was destroyed
 * midway; it hands everything back and, if the component lives on, sends the fox away. The flags
 * hasLastPart and lastPartDone open and close the window in which that may happen.
 */
#include "game/quests/story/StoryAtBase.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"
#include "game/quests/dialogue/PersonageDialogueManager.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/quests/story/StorySkipButton.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

constexpr float kWalkSpeed = 3.0f;

engine::Object* Hero() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    return hero ? &hero->GetObject() : nullptr;
}

void Sound(std::string_view name) {
    if (SoundManager::GetAudioClip(name)) SoundManager::PlaySound(name);
}

// The controller is stopped before it is disabled, so it is not switched off with a move still
// under way. The health bar's whole object is switched, so the call that turns it back on has to
// find it while inactive.
void SetHeroControl(engine::Object& hero, bool on) {
    if (auto* controller = hero.GetInChildren<PlayerController>()) {
        if (!on) controller->StopMove();
        controller->SetEnabled(on);
    }
    if (HealthBarColor* bar = hero.GetInChildren<HealthBarColor>(true)) bar->GetObject().SetActive(on);
}

} // namespace

ENGINE_REGISTER(StoryAtBase);

// Required fields are mostly dereferenced without a check further down. The two particle systems
// and the skip button may stay unset, and the code that uses them tests for null.
void StoryAtBase::Describe(engine::Type<StoryAtBase>& type) {
    type.Field("trigger", &StoryAtBase::trigger).Required();
    type.Field("foxAnimator", &StoryAtBase::foxAnimator).Required();
    type.Field("foxPanel", &StoryAtBase::foxPanel).Required();
    type.Field("foxShowParticle", &StoryAtBase::foxShowParticle);
    type.Field("foxFlyAwayParticle", &StoryAtBase::foxFlyAwayParticle);
    type.Field("foxJumpTransform", &StoryAtBase::foxJumpTransform).Required();
    type.Field("foxWalkTransform", &StoryAtBase::foxWalkTransform).Required();
    type.Field("foxFlyAwayTransform", &StoryAtBase::foxFlyAwayTransform).Required();
    type.Field("playerPositionTransform", &StoryAtBase::playerPositionTransform).Required();
    type.Field("skipButton", &StoryAtBase::skipButton);
    type.Field("cameraPosition", &StoryAtBase::cameraPosition);
    type.Field("cameraRotation", &StoryAtBase::cameraRotation);
    type.Field("onStartStory", &StoryAtBase::onStartStory);
    type.Field("onEndStory", &StoryAtBase::onEndStory);
}

void StoryAtBase::WhenStarted() {
    // Taken before anything moves or shrinks the fox: ShowFox sets her scale to 0.1 and grows it
    // back to foxScale, and FoxMove starts her from foxStartPos.
    foxStartPos = foxAnimator->GetTransform().Position();
    foxScale = foxAnimator->GetTransform().LocalScale();
    storyComplete = SaveLoadDataManager::LoadValue<bool>(SAVE_KEY);
    if (storyComplete) {
        engine::Object::Destroy(GetObject());
        return;
    }
    foxAnimator->GetObject().SetActive(false);
    trigger->OnTriggerEnterAction.Add({this, &StoryAtBase::OnTriggerEnter});
}

void StoryAtBase::WhenDestroyed() {
    if (TriggerHolder* zone = trigger.Get()) zone->OnTriggerEnterAction.Remove({this, &StoryAtBase::OnTriggerEnter});
    // A story cut short by leaving the station still hands the wizard back.
    if (playing && hasLastPart && !lastPartDone) LastPart();
}

void StoryAtBase::OnTriggerEnter(engine::Collider& other) {
    engine::Object* hero = Hero();
    // Only a collider on the hero's own object counts, not one on a child of his. A hero who is an
    // attack target is turned away without marking the story as seen, so a later entry can still
    // start it.
    if (!hero || &other.GetObject() != hero || storyComplete) return;
    if (const auto* shooting = hero->GetInChildren<PlayerShooting>(); shooting && shooting->IsAttackTarget()) return;
    StartStory();
}

void StoryAtBase::StartStory() {
    storyComplete = true;
    playing = true;
    SaveLoadDataManager::SaveValue(SAVE_KEY, true);
    if (!skipButton)
        if (MainSkipButton* main = MainSkipButton::Instance(); main && main->SkipButton())
            skipButton = *main->SkipButton();
    StartRoutine(StoryCoro());
    onStartStory.Raise();
}

// Runs the acts in order, so a longer wait in one delays those after it: 1 s for the camera, 2.5 s
// of ShowFox, 3.6 s of FoxMove and 41 s of Dialogue, about 48 s before LastPart.
engine::Routine StoryAtBase::StoryCoro() {
    if (engine::Object* hero = Hero()) {
        SetHeroControl(*hero, false);
        if (engine::Animator* animator = AnimatorOf(*hero)) animator->SetBool("Move", false);
    }
    HUDComponent::Hide();
    if (QuestPanel* card = engine::FindAny<QuestPanel>()) card->Hide();
    TargetLocationManager::HidePanel();
    if (PlayerCamera* follow = engine::FindAny<PlayerCamera>()) {
        follow->SetEnabled(false);
        engine::Transform& camera = follow->GetTransform();
        cameraDefaultRotation = camera.EulerAnglesWorld();
        engine::tween::Move(camera, cameraPosition, 1).Ease(engine::Easing::InOutSine);
        engine::tween::Rotate(camera, cameraRotation, 1).Ease(engine::Easing::InOutSine);
    }
    // Set only after the camera's old rotation is stored. Until then Skip and WhenDestroyed do not
    // call LastPart, which would turn the camera to the zero default.
    hasLastPart = true;
    co_await engine::Seconds(1);
    // Started, not awaited: the hero walks while the fox appears, and her acts do not wait for him
    // to arrive.
    StartRoutine(PlayerMove());
    co_await ShowFox();
    co_await FoxMove();
    co_await Dialogue();
    LastPart();
}

engine::Routine StoryAtBase::PlayerMove() {
    engine::Object* hero = Hero();
    if (!hero) co_return;
    engine::Transform& body = hero->GetTransform();
    engine::Animator* animator = AnimatorOf(*hero);
    const engine::Vec3 mark = playerPositionTransform->Position();
    if (animator) animator->SetBool("Move", true);
    // This distance includes height, while the step below is flat. With a mark more than 0.5 above
    // or below him the test never passes, and the walk ends when the flat length falls under 1e-4.
    while (glm::distance(body.Position(), mark) > kArriveDistance) {
        const engine::Vec3 from = body.Position();
        engine::Vec3 step = mark - from;
        step.y = 0;
        const float length = glm::length(step);
        if (length < 1e-4f) break;
        // With a flat offset of (3, 0, 4) and a 0.1 s frame he asks for 0.3 of the 5 units, a move
        // of (0.18, 0, 0.24), and turns to atan2(3, 4), about 37 degrees. The min keeps the last
        // step from overshooting the mark.
        const engine::Vec3 to = from + step / length * std::min(length, kWalkSpeed * engine::Time::Delta());
        // A frame with zero delta also leaves him in place, so the test below excludes it; a pause
        // would otherwise end the walk early.
        const engine::Vec3 moved = engine::Navigation::MoveAlong(from, to);
        // Walled off from the mark: he stops where he is rather than walking on the spot for ever.
        if (glm::distance(moved, from) < 1e-5f && engine::Time::Delta() > 0) break;
        body.SetPosition(moved);
        body.SetEulerAngles(engine::Vec3(0, glm::degrees(std::atan2(step.x, step.z)), 0));
        co_await engine::NextFrame();
    }
    if (animator) animator->SetBool("Move", false);
    TurnTo(body, foxWalkTransform->Position(), 1);
    co_await engine::Seconds(0.1f);
}

// Turns about the vertical axis only, so a target at another height does not tilt the body. Yaw 0
// looks along +z: an offset of (1, 0, 0) gives 90 degrees. Within 0.001 units on the flat there is
// no direction to take, and the facing is kept.
void StoryAtBase::TurnTo(engine::Transform& who, engine::Vec3 point, float seconds) {
    const engine::Vec3 to = point - who.Position();
    if (to.x * to.x + to.z * to.z < 1e-6f) return;
    engine::tween::Rotate(who, engine::Vec3(0, glm::degrees(std::atan2(to.x, to.z)), 0), seconds);
}

engine::Routine StoryAtBase::ShowFox() {
    Sound("FoxPortal");
    if (engine::ParticleSystem* portal = foxShowParticle.Get()) {
        portal->GetObject().SetActive(true);
        portal->GetTransform().SetLocalScale(engine::Vec3(0));
        portal->Play();
        engine::tween::Scale(portal->GetTransform(), 1.0f, 1).Ease(engine::Easing::Linear);
    }
    co_await engine::Seconds(1);
    engine::Transform& fox = foxAnimator->GetTransform();
    fox.SetLocalScale(engine::Vec3(0.1f));
    foxAnimator->GetObject().SetActive(true);
    engine::tween::Scale(fox, foxScale, 0.5f);
    co_await engine::Seconds(0.5f);
    if (engine::ParticleSystem* portal = foxShowParticle.Get()) portal->Stop();
    co_await engine::Seconds(1);
}

engine::Routine StoryAtBase::FoxMove() {
    engine::Animator& animator = *foxAnimator;
    engine::Transform& fox = animator.GetTransform();
    fox.SetPosition(foxStartPos);
    TurnTo(fox, foxJumpTransform->Position(), 1);
    animator.SetTrigger("Jump");
    co_await engine::Seconds(0.4f);
    // The tween's length equals the wait after it, so EndJump fires as she lands; the 1.5 s walk
    // below is paired the same way. Change each pair together.
    engine::tween::Move(fox, foxJumpTransform->Position(), 0.7f).Ease(engine::Easing::OutSine);
    co_await engine::Seconds(0.7f);
    animator.SetTrigger("EndJump");
    TurnTo(fox, foxWalkTransform->Position(), 1);
    animator.SetBool("Move", true);
    engine::tween::Move(fox, foxWalkTransform->Position(), 1.5f).Ease(engine::Easing::Linear);
    co_await engine::Seconds(1.5f);
    animator.SetBool("Move", false);
    animator.SetBool("Seat", true);
    co_await engine::Seconds(1);
}

void StoryAtBase::FoxSays(const char* line) {
    foxPanel->GetObject().SetActive(true);
    foxPanel->ShowWithAnimation(line);
}

void StoryAtBase::HideFoxPanel() {
    if (foxPanel && foxPanel->IsShowNow()) foxPanel->HideWithAnimation();
}

// currentStep tells analytics how far the talk had got when it was skipped, so a new or moved line
// needs the numbers kept in order. The skip button appears 2.5 s in, after the greeting.
engine::Routine StoryAtBase::Dialogue() {
    constexpr auto kHero = DialogueQueueBehaviour::RemoveAllInQueue;
    FoxSays("Hi, my name is Lily");
    co_await engine::Seconds(2.5f);
    if (StorySkipButton* button = skipButton.Get()) button->Show({this, &StoryAtBase::Skip});
    HideFoxPanel();
    co_await engine::Seconds(0.5f);
    currentStep = 1;
    FoxSays("How did you end up on this island?");
    co_await engine::Seconds(4);
    currentStep = 2;
    HideFoxPanel();
    PersonageDialogueManager::ShowDialogue("Hi, i don't remember how I ended up here, and I need to get out of here",
                                           {}, kHero);
    co_await engine::Seconds(7);
    PersonageDialogueManager::ClearDialogueQueue(true);
    co_await engine::Seconds(1);
    currentStep = 3;
    FoxSays("I know what to do, but I need your help");
    co_await engine::Seconds(5);
    HideFoxPanel();
    co_await engine::Seconds(0.5f);
    currentStep = 4;
    FoxSays("The dark sorcerer has imprisoned me in his tower");
    co_await engine::Seconds(5);
    HideFoxPanel();
    co_await engine::Seconds(0.5f);
    currentStep = 5;
    PersonageDialogueManager::ShowDialogue("But you're here right now", {}, kHero);
    co_await engine::Seconds(3);
    currentStep = 6;
    FoxSays("In reality, I'm not here. I can wander in the form of a ghostly fox");
    co_await engine::Seconds(7);
    HideFoxPanel();
    co_await engine::Seconds(0.5f);
    currentStep = 7;
    FoxSays("My time is running out");
    co_await engine::Seconds(4);
    HideFoxPanel();
    if (StorySkipButton* button = skipButton.Get()) button->Hide();
    co_await engine::Seconds(0.5f);
}

// Does nothing before the story has taken over the scene or after the ending has begun. The
// routines have to stop before LastPart, since it starts FoxFlyAway on this same component and the
// fox's exit would be stopped with the rest. Her tweens are killed so that an unfinished hop does
// not pull against the flight.
void StoryAtBase::Skip() {
    if (!hasLastPart || lastPartDone) return;
    StopAllRoutines();
    if (foxAnimator) engine::tween::Kill(foxAnimator->GetTransform());
    // The wizard's answer ends with the talk it belonged to, rather than standing over the fox's goodbye.
    PersonageDialogueManager::ClearDialogueQueue(true);
    LastPart();
    Analytics::CustomEvent("StoryAtBaseSkip", {{"currentStep", currentStep}});
}

void StoryAtBase::LastPart() {
    // WhenDestroyed, Skip and the end of StoryCoro can each lead here, but the ending runs once.
    // The flag is set before any other work, so a call that leads back here returns at once.
    if (lastPartDone) return;
    lastPartDone = true;
    if (PlayerCamera* follow = engine::FindAny<PlayerCamera>()) {
        // Ends the framing tweens if they are still running. Only the rotation is tweened back;
        // the position is left to the follow component.
        engine::tween::Kill(follow->GetTransform());
        follow->SetEnabled(true);
        engine::tween::Rotate(follow->GetTransform(), cameraDefaultRotation, 1).Ease(engine::Easing::InOutSine);
    }
    if (engine::Object* hero = Hero()) {
        engine::tween::Kill(hero->GetTransform());
        if (engine::Animator* animator = AnimatorOf(*hero)) animator->SetBool("Move", false);
        SetHeroControl(*hero, true);
    }
    if (StorySkipButton* button = skipButton.Get(); button && button->IsShow()) button->Hide();
    // A component being destroyed starts no new line or routine, but the HUD and panels below
    // still come back.
    if (!IsDestroying()) {
        FoxSays("Please find me");
        StartRoutine(FoxFlyAway());
    }
    HUDComponent::Show();
    if (QuestPanel* card = engine::FindAny<QuestPanel>()) card->Show();
    TargetLocationManager::ShowPanel();
    playing = false;
    onEndStory.Raise();
}

// Ends by destroying the whole object 3 s after the flight begins. With a trail, the trail's tween
// does so on completion; without one, the waits of 0.5 and 2.5 s add up to the same 3 s. The fox
// has shrunk to nothing 1.5 s into the flight, halfway along in time.
engine::Routine StoryAtBase::FoxFlyAway() {
    engine::Animator& animator = *foxAnimator;
    engine::Transform& fox = animator.GetTransform();
    animator.SetBool("Seat", false);
    co_await engine::Seconds(0.5f);
    TurnTo(fox, foxFlyAwayTransform->Position(), 0.5f);
    engine::ParticleSystem* trail = foxFlyAwayParticle.Get();
    if (trail) {
        trail->GetObject().SetActive(true);
        trail->GetTransform().SetPosition(fox.Position() + engine::Vec3(0, 0.5f, 0));
    }
    animator.SetTrigger("TurnLeft");
    co_await engine::Seconds(0.5f);
    animator.SetTrigger("Jump");
    co_await engine::Seconds(1);
    Sound("FlyAway");
    HideFoxPanel();
    const engine::Vec3 away = foxFlyAwayTransform->Position();
    engine::tween::Move(fox, away, 3).Ease(engine::Easing::InSine);
    if (trail) {
        trail->Play();
        engine::tween::Move(trail->GetTransform(), away + engine::Vec3(0, 0.5f, 0), 3)
            .Ease(engine::Easing::InSine)
            .OnComplete({this, [this] { engine::Object::Destroy(GetObject()); }});
    }
    co_await engine::Seconds(0.5f);
    engine::tween::Scale(fox, 0.0f, 1);
    if (!trail) {
        co_await engine::Seconds(2.5f);
        engine::Object::Destroy(GetObject());
    }
}

} // namespace game

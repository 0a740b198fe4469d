/*
 * Stages the opening scene by the portal as a fixed timeline of tweens, animator flags and speech
 * panels. StartStory launches StoryCoro, which awaits six acts: the sorcerer rises and walks
 * forward, the fox appears, hops over and speaks, and both are carried off in a whirl. The acts
 * share the scene's objects and leave them posed for the next one, so their order matters. The end
 * of the fight and OnSkip both clear the playing flag and switch the whole object off.
 */
#include "game/quests/story/StoryIntro.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/quests/cutscenes/CutSceneViewPrefab.h"
#include "game/quests/dialogue/PersonageDialoguePanel.h"
#include "game/quests/story/IntroComponent.h"
#include "game/ui/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kBellVolume = 3;

void Sound(std::string_view name) {
    if (SoundManager::GetAudioClip(name)) SoundManager::PlaySound(name);
}

void Say(PersonageDialoguePanel* panel, const char* line) {
    if (!panel) return;
    panel->GetObject().SetActive(true);
    panel->ShowWithAnimation(line);
}

void Hush(PersonageDialoguePanel* panel) {
    if (panel && panel->IsShowNow()) panel->HideWithAnimation();
}

} // namespace

ENGINE_REGISTER(StoryIntro);

void StoryIntro::Describe(engine::Type<StoryIntro>& type) {
    type.Field("sorcererAnimator", &StoryIntro::sorcererAnimator).Required();
    type.Field("sorcererShowParticle", &StoryIntro::sorcererShowParticle);
    type.Field("sorcererPanel", &StoryIntro::sorcererPanel).Required();
    type.Field("foxPanel", &StoryIntro::foxPanel).Required();
    type.Field("foxAnimator", &StoryIntro::foxAnimator).Required();
    type.Field("foxShowParticle", &StoryIntro::foxShowParticle);
    type.Field("foxPathParent", &StoryIntro::foxPathParent).Required();
    type.Field("flyParticles", &StoryIntro::flyParticles).Required();
    type.Field("playerPoint", &StoryIntro::playerPoint);
    type.Field("portalAnimator", &StoryIntro::portalAnimator);
    type.Action("StartStory", &StoryIntro::StartStory);
    type.Action("OnSkip", &StoryIntro::OnSkip);
}

// Once IsSeen answers true the scene removes itself, so this has to run before the intro saves its
// mark. On a first launch it hides what later acts reveal: ShowFox brings back the fox, and Fight
// the whirl's first child.
void StoryIntro::WhenCreated() {
    if (IntroComponent::IsSeen()) {
        // The intro has been: the portal lies in ruins and nobody of the story is left on the island.
        if (engine::Animator* portal = portalAnimator.Get()) portal->Play(kPortalCollapse, 0, 1);
        engine::Object::Destroy(GetObject());
        return;
    }
    // The portal stands whole until the intro lets it fall.
    if (engine::Animator* portal = portalAnimator.Get()) portal->SetEnabled(false);
    foxAnimator->GetObject().SetActive(false);
    if (flyParticles && flyParticles->GetObject().Child(0)) flyParticles->GetObject().Child(0)->SetActive(false);
}

// A second call while the story plays is ignored, so two timelines never drive the same animators.
void StoryIntro::StartStory() {
    if (playing) return;
    playing = true;
    StartRoutine(StoryCoro());
}

// Leaves the same end state as Fight, hidden rather than destroyed. The figures are not put back
// to their starting poses.
void StoryIntro::OnSkip() {
    playing = false;
    GetObject().SetActive(false);
}

// The acts last about 3.6, 3.7, 1, 4.4, 7 and 3.7 s, some 23.4 s together. A changed wait shifts
// everything after it.
engine::Routine StoryIntro::StoryCoro() {
    co_await SorcererShow();
    co_await SorcererMoveToPlayer();
    co_await ShowFox();
    co_await FoxMoveToPlayer();
    co_await Dialogue();
    co_await Fight();
}

engine::Routine StoryIntro::SorcererShow() {
    if (engine::ParticleSystem* portal = sorcererShowParticle.Get()) {
        portal->Play();
        engine::tween::MoveY(portal->GetTransform(), 1, 2, engine::tween::Space::Local);
    }
    co_await engine::Seconds(1);
    sorcererAnimator->SetBool("idle_normal", true);
    co_await engine::Seconds(1);
    Sound("SorcererPortal");
    engine::tween::MoveY(sorcererAnimator->GetTransform(), 0, 1.5f, engine::tween::Space::Local)
        .Ease(engine::Easing::OutQuad);
    // Slightly longer than the 1.5 s rise, so the portal stops only when he is fully up.
    co_await engine::Seconds(1.6f);
    if (engine::ParticleSystem* portal = sorcererShowParticle.Get()) portal->Stop();
}

engine::Routine StoryIntro::SorcererMoveToPlayer() {
    co_await engine::Seconds(1);
    Sound("SorcererDie");
    engine::Animator& sorcerer = *sorcererAnimator;
    sorcerer.SetBool("idle_normal", false);
    sorcerer.SetBool("move_forward", true);
    Say(sorcererPanel.Get(), "You will die on this island");
    engine::Transform& body = sorcerer.GetTransform();
    // Direction and position are both in the parent's space, so they can be added: a local yaw of
    // 90 degrees sends him 4 units along the parent's +x. The act returns after 2.7 s of the 3 s
    // walk, and his panel is hidden when the walk itself completes.
    const engine::Vec3 forward = body.LocalRotation() * engine::Vec3(0, 0, 1);
    engine::tween::Move(body, body.LocalPosition() + forward * 4.0f, 3, engine::tween::Space::Local)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, [this] { Hush(sorcererPanel.Get()); }});
    co_await engine::Seconds(2.7f);
    sorcerer.SetBool("idle_normal", true);
    sorcerer.SetBool("move_forward", false);
}

engine::Routine StoryIntro::ShowFox() {
    Sound("FoxPortal");
    engine::ParticleSystem* portal = foxShowParticle.Get();
    if (portal) {
        portal->Play();
        engine::tween::MoveY(portal->GetTransform(), 3, 1, engine::tween::Space::Local);
    }
    co_await engine::Seconds(1);
    foxAnimator->GetObject().SetActive(true);
    if (portal)
        engine::tween::MoveY(portal->GetTransform(), 1.5f, 1, engine::tween::Space::Local)
            .OnComplete({this, [this] {
                             // Read again through the reference, as the particle system may be
                             // gone by the time the portal has sunk.
                             if (engine::ParticleSystem* fading = foxShowParticle.Get()) fading->Stop();
                         }});
}

void StoryIntro::Bell(float pitch) {
    // Tested first because the source returned below is used at once to set its pitch.
    // FoxMoveToPlayer calls this with 1.3 to 1.6, a rising note for each beat of the hops.
    if (!SoundManager::GetAudioClip("Bell")) return;
    engine::AudioSource& source = SoundManager::PlaySound("Bell", false, false, 1, false, kBellVolume);
    source.pitch = pitch;
}

void StoryIntro::TurnFoxTo(engine::Vec3 point, float seconds) {
    engine::Transform& fox = foxAnimator->GetTransform();
    const engine::Vec3 to = point - fox.Position();
    if (to.x * to.x + to.z * to.z < 1e-6f) return;
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    engine::tween::Rotate(fox, engine::Vec3(0, yaw, 0), seconds);
}

engine::Routine StoryIntro::FoxMoveToPlayer() {
    const std::vector<engine::Transform*> marks = PathPoints(*foxPathParent);
    // The parent itself is not a mark: the marks are numbered from its first descendant.
    if (marks.size() < 4) co_return;
    // Entry 0 is the parent and entry 1 the first descendant, so the hops use the second and third
    // descendants. With fewer than 4 entries the fox stays where she is and the story goes on to
    // the dialogue.
    const engine::Vec3 first = marks[2]->Position();
    const engine::Vec3 second = marks[3]->Position();
    engine::Animator& fox = *foxAnimator;
    engine::Transform& body = fox.GetTransform();
    fox.SetTrigger("Jump");
    TurnFoxTo(first, 1);
    co_await engine::Seconds(1);
    Bell(1.3f);
    engine::tween::Move(body, first, 1).Ease(engine::Easing::OutSine);
    co_await engine::Seconds(0.8f);
    Bell(1.4f);
    fox.SetTrigger("TurnLeft");
    // Starts 0.2 s before the first hop ends. The easing has taken her about 95% of the way by
    // then, so the yaw is worked out from a point just short of the first mark.
    TurnFoxTo(second, 1);
    co_await engine::Seconds(1);
    fox.SetTrigger("Jump");
    co_await engine::Seconds(0.3f);
    Bell(1.5f);
    engine::tween::Move(body, second, 0.8f).Ease(engine::Easing::OutSine);
    co_await engine::Seconds(0.5f);
    fox.SetTrigger("EndJump");
    Bell(1.6f);
    co_await engine::Seconds(0.31f);
    fox.SetTrigger("TurnRIght");
    TurnFoxTo(sorcererAnimator->GetTransform().Position(), 1);
    co_await engine::Seconds(0.5f);
}

engine::Routine StoryIntro::Dialogue() {
    Say(foxPanel.Get(), "Stay away from him");
    co_await engine::Seconds(2);
    Say(sorcererPanel.Get(), "You");
    co_await engine::Seconds(2);
    Say(sorcererPanel.Get(), "You shouldn't be here");
    sorcererAnimator->SetBool("idle_normal", false);
    sorcererAnimator->SetBool("idle_combat", true);
    Hush(foxPanel.Get());
    co_await engine::Seconds(2);
    Hush(sorcererPanel.Get());
    co_await engine::Seconds(1);
}

engine::Routine StoryIntro::Fight() {
    engine::Animator& sorcerer = *sorcererAnimator;
    engine::Animator& fox = *foxAnimator;
    sorcerer.SetBool("attack_short_001", true);
    fox.SetTrigger("Jump");
    engine::Object& whirl = flyParticles->GetObject();
    // Both figures must hang under the whirl before it starts to move, since its tweens are what
    // carry them off. The fox then goes under the sorcerer, so she also takes on his turn and his
    // shrinking.
    sorcerer.GetObject().SetParent(&whirl, true);
    fox.GetObject().SetParent(&whirl, true);
    co_await engine::Seconds(0.2f);
    Sound("FlyAway");
    fox.GetObject().SetParent(&sorcerer.GetObject(), true);
    engine::tween::Move(fox.GetTransform(), engine::Vec3(0, 1, 0), 0.5f, engine::tween::Space::Local);
    co_await engine::Seconds(0.3f);
    co_await engine::Seconds(0.1f);
    engine::tween::Rotate(sorcerer.GetTransform(), engine::Vec3(-60, -180, 0), 0.5f,
                          engine::tween::RotateMode::Beyond360, engine::tween::Space::Local);
    engine::tween::Scale(sorcerer.GetTransform(), 0.0f, 1);
    engine::tween::Scale(fox.GetTransform(), 0.0f, 1);
    engine::Transform& whirlTransform = *flyParticles;
    const engine::Vec3 ahead = whirlTransform.LocalRotation() * engine::Vec3(0, 0, 1);
    engine::tween::Move(whirlTransform, whirlTransform.LocalPosition() + ahead * 20.0f, 3, engine::tween::Space::Local);
    // One full turn a second with no end of its own; it is not stopped here before the object is
    // switched off.
    engine::tween::Rotate(whirlTransform, engine::Vec3(0, 0, 360), 1, engine::tween::RotateMode::Beyond360,
                          engine::tween::Space::Local)
        .Ease(engine::Easing::Linear)
        .Loops(-1);
    if (engine::ParticleSystem* glow = flyParticles->GetObject().Get<engine::ParticleSystem>()) glow->Play();
    co_await engine::Seconds(0.1f);
    // Has to be the same first child that WhenCreated hid, so the figures parented to the whirl
    // above must come after it.
    if (engine::Object* spark = whirl.Child(0)) spark->SetActive(true);
    co_await engine::Seconds(3);
    playing = false;
    GetObject().SetActive(false);
}

} // namespace game

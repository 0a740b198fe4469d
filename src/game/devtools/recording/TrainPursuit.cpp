/*
 * Plays a filmed scene in timed coroutine steps: the hero walks to a carriage door, recoils from
 * what is behind it, leaps onto a train and is chased. The keys 1 to 5 and Space set the steps
 * off, several components answering the same key, so one press can reset or start many of them.
 * Each component finds the hero, his camera and its fellows when it needs them, by global lookup
 * or by searching below the stage's root. Prepare methods put the props back so a take can be
 * repeated. The train moves after the frame's other work and carries the hero while he stands on
 * its deck.
 */
#include "game/devtools/recording/TrainPursuit.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/devtools/recording/RecordingStage.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/weapons/TwoHandShooting.h"
#include "game/player/weapons/WeaponObject.h"
#include "game/player/weapons/WeaponRoot.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/sound/SoundData.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/widgets/PrecalculateResourcePanel.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/spawn/SpawnedUnit.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

// Ids that go into CharacteristicBoostValue::CharacteristicID, not amounts. The move id serves
// both the hero's boost and the units'.
constexpr int kAttackSpeed = 11;
constexpr int kMoveSpeed = 2002;
// Index of the second animator layer. A controller with a single layer has no such index, so
// LayerCount() is compared with it before the weight is read or written.
constexpr int kUpperLayer = 1;

// The stroll's camera, the look round at the door and the view from beside the train, as changes to the hero
// camera's own offset: a medium shot that keeps the wizard and what he walks past in frame.
const engine::Vec3 kCloseOffset{0, -5.6f, 4.2f};
const engine::Vec3 kCloseRotation{48, 0, 0};
const engine::Vec3 kDoorOffset{0, -6.4f, 4.1f};
const engine::Vec3 kDoorRotation{42, 0, 0};
const engine::Vec3 kPursuitOffset{7.6f, -4.3f, 8.1f};
const engine::Vec3 kPursuitRotation{48, -70, 0};

// The muted clips while the dead pour out of the carriage.
constexpr const char* kMutedSounds[] = {"ZombiePrep", "Poof2"};

engine::Object* Hero() { return RecordingStage::Hero(); }

PlayerCamera* Camera() { return engine::FindAny<PlayerCamera>(); }

// Gathered afresh on each call, because the constraints below the hero can change as weapons come
// and go. Without a hero the list is empty, so callers can loop over it unchecked.
std::vector<engine::AimConstraint*> HeroAims() {
    engine::Object* hero = Hero();
    return hero ? hero->GetAllInChildren<engine::AimConstraint>(true) : std::vector<engine::AimConstraint*>{};
}

PlayerShooting* HeroShooting() {
    engine::Object* hero = Hero();
    return hero ? hero->Get<PlayerShooting>() : nullptr;
}

void SetShooting(bool enabled) {
    if (PlayerShooting* shooting = HeroShooting()) shooting->SetEnabled(enabled);
}

// Turns about the vertical only, to face a point.
engine::Quat YawToward(engine::Vec3 from, engine::Vec3 to) {
    // The height difference is dropped before the direction is taken, so a goal above or below
    // never tilts the one who turns. From (0,0,0) to (3,5,4) the direction becomes (0.6,0,0.8).
    engine::Vec3 flat = to - from;
    flat.y = 0;
    // Points straight above one another, or the same point, leave a zero vector, and normalizing
    // that would give NaN. The identity rotation is returned instead.
    if (glm::length(flat) < 1e-4f) return engine::Quat(1, 0, 0, 0);
    return engine::LookRotation(glm::normalize(flat));
}

// Accepts a null holder, so an unset door can be passed in directly.
void SetCollidersBelow(engine::Component* holder, bool enabled) {
    if (!holder) return;
    for (engine::Collider* collider : holder->GetObject().GetAllInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

// Everything below `root`, depth first, in authored order.
void Descendants(engine::Transform& root, std::vector<engine::Vec3>& out) {
    // A parent comes before its own children and the root itself is left out: with A holding A1,
    // followed by B, the result is A, A1, B. The order of objects below the root is therefore the
    // order of the walk.
    for (engine::Object* child : root.GetObject().Children()) {
        out.push_back(child->GetTransform().Position());
        Descendants(child->GetTransform(), out);
    }
}

// Compares the scenes by identity, not by name. Lookups such as FindAll and static events also
// reach units outside the stage, and this check keeps the stage's changes off them.
bool OnStage(const engine::Component& component, const engine::Component& stagePart) {
    return &component.GetObject().GetScene() == &stagePart.GetObject().GetScene();
}

} // namespace

// --- JumpToTrain ---

ENGINE_REGISTER(JumpToTrain);

void JumpToTrain::Describe(engine::Type<JumpToTrain>& type) {
    type.Field("windParticle", &JumpToTrain::windParticle);
    type.Action("StartAction", &JumpToTrain::StartAction);
}

void JumpToTrain::WhenStarted() {
    if (!animator) animator = RecordingStage::HeroAnimator();
}

// Space reads the Sprint flag before the jump starts. ActionCoro sets that flag half a second in,
// so a jump after it lands without the weapon pose coming back, while a jump from a standstill
// restores it.
void JumpToTrain::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("5")) StartAction();
    if (engine::Input::KeyPressedThisFrame("Space") && animator)
        StartRoutine(JumpToTrainAction(!animator->GetBool("Sprint")));
}

void JumpToTrain::StartAction() { StartRoutine(ActionCoro()); }

engine::Routine JumpToTrain::ActionCoro() {
    SetShooting(false);
    for (engine::AimConstraint* aim : HeroAims()) aim->SetEnabled(false);
    co_await engine::Seconds(0.5f);

    if (animator) animator->SetBool("Sprint", true);
    co_await engine::Seconds(0.2f);

    if (windParticle) windParticle->Play();
    if (engine::Object* hero = Hero())
        if (auto* root = hero->Get<WeaponRoot>()) {
            if (WeaponObject* current = root->CurrentWeapon()) ThrowWeapon(current->GetTransform(), 1);
            if (WeaponObject* second = root->SecondWeapon()) ThrowWeapon(second->GetTransform(), -1);
        }
    StartRoutine(AnimatorWeight(-1, 3));
    co_await engine::Seconds(0.5f);

    if (engine::Object* hero = Hero())
        if (auto* arms = hero->Get<TwoHandShooting>()) arms->OnEnableDisableMechanic(false);
}

// Turns a held weapon into a loose physics body. `side` is 1 for the hero's right and -1 for his
// left; with kThrow at 2 the impulse is 2 sideways and 2 up, a 45 degree toss that sends the two
// weapons apart. GetOrAdd reuses a body or box the weapon already has, so throwing it again adds
// no second one.
void JumpToTrain::ThrowWeapon(engine::Transform& weapon, float side) {
    constexpr float kThrow = 2;
    engine::Object& object = weapon.GetObject();
    object.SetParent(nullptr, true);
    auto& body = object.GetOrAdd<engine::Rigidbody>();
    // A kinematic body ignores impulses, so this has to come before AddImpulse.
    body.SetKinematic(false);
    auto& box = object.GetOrAdd<engine::BoxCollider>();
    box.SetCenter({0, 0, 0.25f});
    box.SetSize({0.25f, 0.25f, 0.7f});
    engine::Object* hero = Hero();
    const engine::Vec3 right = hero ? hero->GetTransform().Right() : engine::axis::Right;
    body.AddImpulse(right * side * kThrow + engine::axis::Up * kThrow);
}

// The aim weights drop to 0 at once while the upper layer fades, so the arms stop following the
// target before the jump animation plays. The fade back starts at 1.5 s, and shooting returns half
// a second after that.
engine::Routine JumpToTrain::JumpToTrainAction(bool needReturnWeights) {
    SetShooting(false);
    for (engine::AimConstraint* aim : HeroAims()) aim->SetWeight(0);
    StartRoutine(AnimatorWeight(-1, 3));
    StartRoutine(AimWeight(-1, 3));
    if (animator) animator->SetTrigger("JumpToTrain");
    co_await engine::Seconds(1.5f);

    // Landing at a sprint, he runs on with empty hands.
    if (!needReturnWeights) co_return;
    StartRoutine(AnimatorWeight(1, 3));
    StartRoutine(AimWeight(1, 3));
    co_await engine::Seconds(0.5f);
    SetShooting(true);
}

// Moves the upper layer's weight by `speed` per second in the sign of `direction` until it passes
// 1 or -1. Starting from 1 with speed 3, the way down covers 2 units and takes about 0.67 s. The
// running value is kept in a local, so two fades in opposite directions at the same time would
// overwrite each other's result.
engine::Routine JumpToTrain::AnimatorWeight(float direction, float speed) {
    if (!animator || animator->LayerCount() <= kUpperLayer) co_return;
    float weight = animator->LayerWeight(kUpperLayer);
    while (direction > 0 ? weight <= 1 : weight >= -1) {
        weight += engine::Time::Delta() * direction * speed;
        if (animator) animator->SetLayerWeight(kUpperLayer, weight);
        co_await engine::NextFrame();
    }
}

// The first constraint's weight is the starting value for all of them, so they end up in step even
// if they began apart. The list is fetched again each frame, so a constraint removed during the
// fade is not touched.
engine::Routine JumpToTrain::AimWeight(float direction, float speed) {
    std::vector<engine::AimConstraint*> aims = HeroAims();
    float weight = aims.empty() ? 0 : aims.front()->Weight();
    while (direction > 0 ? weight <= 1 : weight >= -1) {
        weight += engine::Time::Delta() * direction * speed;
        for (engine::AimConstraint* aim : HeroAims()) aim->SetWeight(weight);
        co_await engine::NextFrame();
    }
}

// --- TrainCreoIntro ---

ENGINE_REGISTER(TrainCreoIntro);

void TrainCreoIntro::Describe(engine::Type<TrainCreoIntro>& type) {
    type.Field("startWaitTime", &TrainCreoIntro::startWaitTime);
    type.Field("zombieDoorAnimator", &TrainCreoIntro::zombieDoorAnimator).Required();
    type.Field("jumpDoorAnimator", &TrainCreoIntro::jumpDoorAnimator).Required();
    type.Field("playerWayPoints", &TrainCreoIntro::playerWayPoints).Required();
    type.Field("jumpPoint", &TrainCreoIntro::jumpPoint).Required();
    type.Field("giftsAndThings", &TrainCreoIntro::giftsAndThings);
    type.Field("knockParticle", &TrainCreoIntro::knockParticle);
    type.Action("StartFullAction", &TrainCreoIntro::StartFullAction);
    type.Action("PrepareAction", &TrainCreoIntro::PrepareAction);
    type.Action("SetPursuitCamera", &TrainCreoIntro::SetPursuitCamera);
}

// The door colliders start switched off, and FullActionCoro turns them on again.
void TrainCreoIntro::WhenCreated() { SetDoorColliders(false); }

void TrainCreoIntro::WhenStarted() {
    // The hero and his camera belong to the world; the stage finds them once it stands.
    if (!animator) animator = RecordingStage::HeroAnimator();
    if (engine::Object* hero = Hero()) playerTransform = &hero->GetTransform();
}

void TrainCreoIntro::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("1")) StartFullAction();
    // Asks for the close camera again whenever something else has switched it off, so the framing
    // lasts as long as this component runs.
    if (PlayerCamera* camera = Camera(); camera && !camera->CloseCameraNow()) camera->SetCloseCameraNow(true);
}

// Runs after the frame's updates so it has the last word on the camera's z, which is held between
// two offsets from this object's own z. std::clamp needs its lower bound not to exceed the upper,
// so kCameraBack must not be greater than kCameraFront.
void TrainCreoIntro::AfterFrame() {
    PlayerCamera* camera = Camera();
    if (!camera) return;
    engine::Transform& view = camera->GetTransform();
    const float front = GetTransform().Position().z;
    engine::Vec3 at = view.Position();
    at.z = std::clamp(at.z, front + kCameraBack, front + kCameraFront);
    view.SetPosition(at);
}

void TrainCreoIntro::StartAction() { StartRoutine(Action()); }

// StopAllRoutines also ends the UpdateThings loop, so the flag has to be cleared with it;
// otherwise PrepareAction would believe the loop is still running and not start it again.
void TrainCreoIntro::StartFullAction() {
    StopAllRoutines();
    thingsUpdating = false;
    StartRoutine(FullActionCoro());
}

void TrainCreoIntro::SetDoorColliders(bool enabled) {
    SetCollidersBelow(zombieDoorAnimator.Get(), enabled);
    SetCollidersBelow(jumpDoorAnimator.Get(), enabled);
}

void TrainCreoIntro::SetAim(bool enabled) {
    for (engine::AimConstraint* aim : HeroAims()) aim->SetEnabled(enabled);
}

// Offset and rotation are set before the close camera is switched on, so it does not come on with
// the previous shot's framing.
void TrainCreoIntro::SetCloseCamera(engine::Vec3 offset, engine::Vec3 rotation) {
    PlayerCamera* camera = Camera();
    if (!camera) return;
    camera->SetCloseCameraOffset(offset);
    camera->SetCloseCameraRotation(rotation);
    camera->SetCloseCameraNow(true);
}

// FastUpdatePosition follows the new offsets at once. The later shots call SetCloseCamera alone
// and leave the camera to make its own way there.
void TrainCreoIntro::PlaceCloseCamera() {
    SetCloseCamera(kCloseOffset, kCloseRotation);
    if (PlayerCamera* camera = Camera()) camera->FastUpdatePosition();
}

void TrainCreoIntro::SetPursuitCamera() { SetCloseCamera(kPursuitOffset, kPursuitRotation); }

// Brings the set to its opening state: interface hidden, doors shut, weapon and aim out of the
// way, hero on the first way point. It can also be called on its own as an action, so it must bear
// being run repeatedly.
void TrainCreoIntro::PrepareAction() {
    engine::Time::SetTargetFrameRate(kFilmingFrameRate);
    if (HUDComponent* hud = HUDComponent::Instance())
        if (auto* group = hud->GetObject().Get<engine::CanvasGroup>()) group->alpha = 0;
    if (engine::Object* notifications = engine::Object::FindByName("GameNotificationPanel"))
        notifications->SetActive(false);
    SetDoorColliders(false);
    if (zombieDoorAnimator) zombieDoorAnimator->SetBool("Open", false);
    if (jumpDoorAnimator) jumpDoorAnimator->SetBool("Open", false);
    if (animator && animator->LayerCount() > kUpperLayer) animator->SetLayerWeight(kUpperLayer, 0);
    SetAim(false);
    if (engine::Object* hero = Hero())
        if (auto* root = hero->Get<WeaponRoot>()) root->HideWeapon();
    // The flag keeps a second call from adding another loop beside the first.
    if (!thingsUpdating) {
        thingsUpdating = true;
        StartRoutine(UpdateThings());
    }
    std::vector<engine::Vec3> path;
    Descendants(*playerWayPoints, path);
    // Two points are needed: the first is where he stands, the second gives the direction he
    // faces.
    if (playerTransform && path.size() >= 2) {
        RecordingStage::PlaceHero(path[0]);
        playerTransform->SetRotation(YawToward(path[0], path[1]));
    }
    // The camera is placed a moment later, once the hero has been moved to his mark.
    DelayCallManager::DelayCall({this, &TrainCreoIntro::PlaceCloseCamera}, 0.1f);
}

// Switches the aim off anew every frame, because other code may enable the constraints again while
// he walks.
engine::Routine TrainCreoIntro::UpdateThings() {
    for (;;) {
        SetAim(false);
        co_await engine::NextFrame();
    }
}

// Action returns about a second after the walk begins, not when the hero has jumped, so the door
// colliders come back and isWorkNow clears while PlayerAction is still running.
engine::Routine TrainCreoIntro::FullActionCoro() {
    isWorkNow = true;
    PrepareAction();
    if (animator) animator->SetTrigger("IdleTrainCreo");
    co_await engine::Seconds(1);
    if (knockParticle) knockParticle->Play();
    co_await engine::Seconds(startWaitTime);
    co_await Action();
    SetDoorColliders(true);
    isWorkNow = false;
}

engine::Routine TrainCreoIntro::Action() {
    StartRoutine(PlayerAction());
    // PlayerAction teleports the hero first; two frames later the camera is set on him at his new
    // place.
    co_await engine::Frames(2);
    PlaceCloseCamera();
    co_await engine::Seconds(1);
}

void TrainCreoIntro::PlayerRotateToJump(float duration) {
    if (!playerTransform) return;
    const engine::Quat facing = YawToward(playerTransform->Position(), jumpPoint->Position());
    engine::tween::Rotate(*playerTransform, engine::EulerAngles(facing), duration).Ease(engine::Easing::InOutSine);
}

// Moves the hero in a straight line by adding a share of the way each frame. With `seconds` at 2
// and runSpeed at 1, a frame of 0.02 s adds 0.01; doubling runSpeed adds 0.02. Because runSpeed is
// read every frame, PlayerAction can speed him up in the middle of the run. The share is capped at
// 1, so he stops exactly on the goal. `seconds` must not be zero.
engine::Routine TrainCreoIntro::RunTo(engine::Vec3 goal, float seconds) {
    if (!playerTransform) co_return;
    const engine::Vec3 from = playerTransform->Position();
    float done = 0;
    while (done < 1 && playerTransform) {
        done = std::min(1.0f, done + engine::Time::Delta() * runSpeed / seconds);
        playerTransform->SetPosition(engine::Lerp(from, goal, done));
        co_await engine::NextFrame();
    }
}

// The timeline of the shot, about 7.4 s from the first step to the aim's return. Walk, door, turn,
// run and jump overlap: each wait is the gap until the next cue, not the length of the move just
// started, so changing one shifts everything after it.
engine::Routine TrainCreoIntro::PlayerAction() {
    introStarted = true;
    std::vector<engine::Vec3> path;
    Descendants(*playerWayPoints, path);
    if (!playerTransform || path.size() < 2) co_return;

    RecordingStage::PlaceHero(path[0]);
    if (animator) animator->SetBool("HappyWalk", true);
    engine::tween::PathOptions along;
    along.lookAhead = 0.01f;
    engine::tween::Path(*playerTransform, path, kWalkSeconds, along).Ease(engine::Easing::InOutSine);
    co_await engine::Seconds(1.1f);

    if (animator) animator->SetBool("HappyWalk", false);
    SetCloseCamera(kDoorOffset, kDoorRotation);
    co_await engine::Seconds(0.3f);

    if (zombieDoorAnimator) zombieDoorAnimator->SetBool("Open", true);
    co_await engine::Seconds(0.5f);

    // Runs beside this timeline: the gifts fall one second later, halfway through the two-second
    // wait that follows.
    StartRoutine(ZombiesAction());
    co_await engine::Seconds(2);

    SetCloseCamera(kCloseOffset, kCloseRotation);
    if (animator) animator->SetTrigger("Turn");
    // The turn lasts a second but the run starts after half of it. They don't clash, since one
    // writes the rotation and the other the position.
    PlayerRotateToJump(1);
    if (animator) animator->SetBool("Run", true);
    co_await engine::Seconds(0.5f);

    // An earlier take leaves runSpeed at kRunSpeedUp, so it is set back before the run begins.
    runSpeed = 1;
    StartRoutine(RunTo(jumpPoint->Position(), kRunSeconds));
    co_await engine::Seconds(0.3f);

    runSpeed = kRunSpeedUp;
    if (animator) animator->SetTrigger("Jump");
    co_await engine::Seconds(0.6f);

    if (jumpDoorAnimator) jumpDoorAnimator->SetBool("Open", true);
    engine::Time::SetScale(kSlowMotion);
    SetPursuitCamera();
    co_await engine::Seconds(0.5f);

    engine::Time::SetScale(1);
    co_await engine::Seconds(1.6f);

    if (animator && animator->LayerCount() > kUpperLayer) animator->SetLayerWeight(kUpperLayer, 1);
    thingsUpdating = false;
    SetAim(true);
}

engine::Routine TrainCreoIntro::ZombiesAction() {
    co_await engine::Seconds(1);
    // Each thing leaves its parent before physics takes it over, so it falls freely instead of
    // following the carriage. Empty slots in the list are skipped.
    for (const engine::Ref<engine::Rigidbody>& thing : giftsAndThings) {
        engine::Rigidbody* body = thing.Get();
        if (!body) continue;
        body->GetObject().SetParent(nullptr, true);
        body->SetKinematic(false);
    }
    co_await engine::Seconds(0.5f);
}

// --- TrainCreoOnShootLight ---

ENGINE_REGISTER(TrainCreoOnShootLight);

void TrainCreoOnShootLight::Describe(engine::Type<TrainCreoOnShootLight>& type) {
    type.Field("lights", &TrainCreoOnShootLight::lights);
    type.Field("canLight", &TrainCreoOnShootLight::canLight);
    type.Action("OnShoot", &TrainCreoOnShootLight::OnShoot);
}

void TrainCreoOnShootLight::WhenStarted() {
    LightsOff();
    // The same object and method pair is handed to Remove in WhenDestroyed, which keeps the hero's
    // event from calling a component that is gone.
    if (PlayerShooting* shooting = HeroShooting()) shooting->onHit.Add({this, &TrainCreoOnShootLight::OnShoot});
}

void TrainCreoOnShootLight::WhenDestroyed() {
    if (PlayerShooting* shooting = HeroShooting()) shooting->onHit.Remove({this, &TrainCreoOnShootLight::OnShoot});
}

void TrainCreoOnShootLight::OnShoot() {
    for (const engine::Ref<engine::Object>& light : lights)
        if (light) light->SetActive(true);
    // Each hit lights the lamps and books their switching off kFlashSeconds later, which makes the
    // flash.
    DelayCallManager::DelayCall({this, &TrainCreoOnShootLight::LightsOff}, kFlashSeconds);
}

void TrainCreoOnShootLight::LightsOff() {
    for (const engine::Ref<engine::Object>& light : lights)
        if (light) light->SetActive(false);
}

// --- TrainCreoPursuit ---

ENGINE_REGISTER(TrainCreoPursuit);

void TrainCreoPursuit::Describe(engine::Type<TrainCreoPursuit>& type) {
    type.Field("trainZombieSpawner", &TrainCreoPursuit::trainZombieSpawner).Required();
    type.Field("afterJumpPlayerPoint", &TrainCreoPursuit::afterJumpPlayerPoint).Required();
    type.Field("trainDoor", &TrainCreoPursuit::trainDoor);
    type.Field("doublePistolTemplate", &TrainCreoPursuit::doublePistolTemplate);
    type.Field("barInner", &TrainCreoPursuit::barInner).Required();
    type.Field("time", &TrainCreoPursuit::time);
    type.Action("Prepare", &TrainCreoPursuit::Prepare);
    type.Action("SkipIntro", &TrainCreoPursuit::SkipIntro);
    type.Action("StartAction", &TrainCreoPursuit::StartAction);
    type.Action("SetDoublePistols", &TrainCreoPursuit::SetDoublePistols);
}

void TrainCreoPursuit::WhenStarted() {
    ShowBar(false);
    SpawnZone::OnSpawnStaticEvent.Add({this, &TrainCreoPursuit::OnSpawnUnit});
    if (engine::Object* hero = Hero())
        if (auto* stats = hero->Get<Characteristics>()) {
            CharacteristicBoostValue attack;
            attack.CharacteristicID = kAttackSpeed;
            attack.PercentValue = 0.5f;
            CharacteristicBoostValue move;
            move.CharacteristicID = kMoveSpeed;
            move.PercentValue = 0.4f;
            stats->AddBoost(kSource, std::vector<CharacteristicBoostValue>{attack, move});
        }
}

// The spawn event is static and outlives the stage, so the handler has to be taken off here.
void TrainCreoPursuit::WhenDestroyed() {
    SpawnZone::OnSpawnStaticEvent.Remove({this, &TrainCreoPursuit::OnSpawnUnit});
    // The muted clips are the designers' table: it gets back what it had.
    if (const SoundData* data = EntitiesDataManager::GetManagerData<SoundData>())
        for (const std::string& name : mutedSounds) const_cast<SoundData*>(data)->Volumes.Erase(name);
    mutedSounds.clear();
}

// Key 4 continues from wherever the take stands. If the intro has played, the hero, camera and
// train are left as they are and just the chase begins. Otherwise SkipIntro sets those up first;
// it calls Prepare and StartAction itself, hence the return.
void TrainCreoPursuit::EveryFrame() {
    if (!engine::Input::KeyPressedThisFrame("4")) return;
    TrainCreoIntro* intro = nullptr;
    for (TrainCreoIntro* candidate : GetObject().Root().GetAllInChildren<TrainCreoIntro>(true)) intro = candidate;
    if (!intro || !intro->IsIntroStarted()) {
        SkipIntro();
        return;
    }
    Prepare();
    StartAction();
}

// The object to show is two levels above the fill: barInner sits in the track, and the track sits
// in the bar. Moving the fill in the hierarchy breaks this and the width taken in TimeCoro.
void TrainCreoPursuit::ShowBar(bool show) {
    engine::Object* parent = barInner ? barInner->GetObject().Parent() : nullptr;
    engine::Object* bar = parent ? parent->Parent() : nullptr;
    if (bar) bar->SetActive(show);
}

// Adds a flat Value, whereas the hero's boosts in WhenStarted use PercentValue.
void TrainCreoPursuit::BoostUnitSpeed(BattleUnitBase& unit) {
    Characteristics* stats = unit.Characteristics();
    if (!stats) return;
    CharacteristicBoostValue speed;
    speed.CharacteristicID = kMoveSpeed;
    speed.Value = kUnitSpeedBoost;
    stats->AddBoost(kUnitSource, std::vector<CharacteristicBoostValue>{speed});
}

void TrainCreoPursuit::OnSpawnUnit(SpawnedUnit& unit) {
    // Only the stage's own dead; a station's zones far away go on as they were.
    if (!OnStage(unit, *this)) return;
    if (BattleUnitBase* battle = unit.UnitBase()) BoostUnitSpeed(*battle);
    if (auto* bar = unit.GetObject().GetInChildren<HealthBarColor>(true)) bar->GetObject().SetActive(false);
    // The resource panels are not tied to the unit that spawned, so all that are found are hidden,
    // and again at each spawn in case new ones have appeared.
    for (PrecalculateResourcePanel* panel : engine::FindAll<PrecalculateResourcePanel>(true))
        panel->GetObject().SetActive(false);
}

void TrainCreoPursuit::MuteSpawnSounds() {
    const SoundData* data = EntitiesDataManager::GetManagerData<SoundData>();
    if (!data) return;
    // Filming only: the clips stay silent while the stage stands and get their volume back when it goes.
    auto& volumes = const_cast<SoundData*>(data)->Volumes;
    for (const char* name : kMutedSounds) {
        // A clip that already has a volume keeps it and is not recorded. Just the names added here
        // go into mutedSounds, so erasing them in WhenDestroyed leaves the designers' entries
        // alone. On a second Prepare the names are already present and are not recorded twice.
        if (volumes.Contains(name)) continue;
        volumes.InsertOrAssign(name, 0.0f);
        mutedSounds.emplace_back(name);
    }
}

// Readies the stage for a chase. Units that came from a zone are killed and destroyed, while those
// placed in the scene by hand have no zone; they are kept, sped up and sent back to their starting
// places.
void TrainCreoPursuit::Prepare() {
    MuteSpawnSounds();
    for (BattleUnitBase* unit : engine::FindAll<BattleUnitBase>(true)) {
        if (!OnStage(*unit, *this)) continue;
        SpawnedUnit* spawned = unit->GetObject().Get<SpawnedUnit>();
        if (spawned && spawned->Zone()) {
            if (Health* health = unit->Health()) health->TechnicDeath();
            PrefabsManager::Destroy(&unit->GetObject());
            continue;
        }
        BoostUnitSpeed(*unit);
        if (auto* home = unit->GetObject().Get<AfterBattleBehaviourGoToStartPosition>()) {
            unit->GetTransform().SetPosition(home->StartPosition());
            home->StartWork();
        }
    }
    // Set on every zone below the root, the carriage's included if it is there; ActionCoro brings
    // in its dead by calling Spawn itself.
    for (SpawnZone* zone : GetObject().Root().GetAllInChildren<SpawnZone>(true)) zone->BlockCurrentAutoSpawn = true;
    SetDoublePistols();
}

void TrainCreoPursuit::SetDoublePistols() {
    if (PlayerShooting* shooting = HeroShooting()) shooting->SetWeaponView(doublePistolTemplate);
}

// Builds the moment after the jump without playing the intro. The trains are set back to their
// start before the landing point is read, and they wait 0.3 s before moving, so the hero is put
// down while they stand still.
void TrainCreoPursuit::SkipIntro() {
    Prepare();
    for (TrainCreoIntro* intro : GetObject().Root().GetAllInChildren<TrainCreoIntro>(true)) intro->SetPursuitCamera();
    for (TrainCreoTrain* train : GetObject().Root().GetAllInChildren<TrainCreoTrain>(true)) train->StartAction();
    RecordingStage::PlaceHero(afterJumpPlayerPoint->Position());
    if (engine::Object* hero = Hero()) hero->GetTransform().SetRotation(afterJumpPlayerPoint->Rotation());
    StartAction();
}

void TrainCreoPursuit::StartAction() { StartRoutine(ActionCoro()); }

// The clock runs beside this routine. The door opens at 0.5 s, the first of the dead comes at 1 s
// and the others follow at half-second steps.
engine::Routine TrainCreoPursuit::ActionCoro() {
    StartRoutine(TimeCoro());
    ShowBar(true);
    co_await engine::Seconds(0.5f);

    if (trainDoor) {
        trainDoor->SetBool("Open", true);
        // The door's colliders go off as it opens, so they don't stand in the way of the dead
        // coming out.
        SetCollidersBelow(trainDoor.Get(), false);
    }
    co_await engine::Seconds(0.5f);

    for (int i = 0; i < kCarriageZombies; ++i) {
        if (trainZombieSpawner) trainZombieSpawner->Spawn(kCarriageZombie);
        co_await engine::Seconds(0.5f);
    }
}

engine::Routine TrainCreoPursuit::TimeCoro() {
    engine::Object* track = barInner->GetObject().Parent();
    auto* trackRect = track ? track->Get<engine::RectTransform>() : nullptr;
    const float width = trackRect ? trackRect->Size().x : 0;
    // The fill keeps its left edge; its right edge comes in as the time runs out, at half the game's pace.
    for (float left = time; left > 0 && barInner; left -= engine::Time::Delta() * 0.5f) {
        // With a track 200 wide and `time` at 10, 5 left gives testRight 100 and a sizeDelta.x of
        // -100, half the bar. At half pace those 10 units last 20 s of game time. A `time` of zero
        // or less never enters the loop, so nothing is divided by it.
        testRight = width - width * (left / time);
        barInner->sizeDelta.x = -testRight;
        co_await engine::NextFrame();
    }
    if (barInner) barInner->sizeDelta.x = -width;
    // Run out, the clock leaves the screen until the next chase.
    ShowBar(false);
}

// --- TrainCreoTrain ---

ENGINE_REGISTER(TrainCreoTrain);

void TrainCreoTrain::Describe(engine::Type<TrainCreoTrain>& type) {
    type.Field("trainTransform", &TrainCreoTrain::trainTransform).Required();
    type.Field("maxSpeed", &TrainCreoTrain::maxSpeed);
    type.Field("acceleration", &TrainCreoTrain::acceleration);
    type.Field("deckHalfSize", &TrainCreoTrain::deckHalfSize);
    type.Field("deckCentre", &TrainCreoTrain::deckCentre);
    type.Action("Prepare", &TrainCreoTrain::Prepare);
    type.Action("StartAction", &TrainCreoTrain::StartAction);
}

void TrainCreoTrain::WhenStarted() { startPosition = trainTransform->Position(); }

// Key 3 starts the train from where it stands; StartAction puts it back at its start first.
void TrainCreoTrain::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("1")) Prepare();
    if (engine::Input::KeyPressedThisFrame("3")) StartRoutine(StartActionCoro());
}

// Routines are stopped as well as the motion, or a horn routine still waiting would set isMoving
// again after the reset.
void TrainCreoTrain::Prepare() {
    isMoving = false;
    currentSpeed = 0;
    StopAllRoutines();
    engine::tween::Kill(*trainTransform);
    trainTransform->SetPosition(startPosition);
}

void TrainCreoTrain::StartAction() {
    Prepare();
    StartRoutine(StartActionCoro());
}

engine::Routine TrainCreoTrain::StartActionCoro() {
    SoundManager::PlaySound("TrainHorn");
    co_await engine::Seconds(0.3f);
    isMoving = true;
    SoundManager::PlaySound("TrainHorn");
}

void TrainCreoTrain::AfterFrame() {
    if (!isMoving) return;
    const float dt = engine::Time::Delta();
    const float step = acceleration * dt;
    // Speed moves toward maxSpeed by one step and snaps to it when less than a step remains, so it
    // can't swing around the target. With maxSpeed 10 and a step of 0.04, 9.98 becomes 10 rather
    // than 10.02. If maxSpeed is lowered during the ride, the same line slows the train.
    currentSpeed =
        std::abs(maxSpeed - currentSpeed) < step ? maxSpeed : currentSpeed + (maxSpeed > currentSpeed ? step : -step);
    const engine::Vec3 shift = trainTransform->Right() * currentSpeed * dt;
    engine::Object* hero = Hero();
    // Tested before the train moves, while both positions belong to the same moment. Tested
    // afterwards, a rider near the rear edge could count as left behind. He then gets the very
    // same shift, so his place on the deck is unchanged.
    const bool carried = hero && IsAboard(hero->GetTransform());
    trainTransform->SetPosition(trainTransform->Position() + shift);
    if (carried) hero->GetTransform().SetPosition(hero->GetTransform().Position() + shift);
}

// Turns the rider's offset into the train's own axes, so the deck box turns with the train; scale
// is not considered. With deckCentre (0,1,0) and deckHalfSize (5,1,2), a rider at local (4,1.5,-1)
// is aboard, and one at local x 6 is not. The edges count as aboard.
bool TrainCreoTrain::IsAboard(const engine::Transform& rider) const {
    const engine::Vec3 local =
        glm::inverse(trainTransform->Rotation()) * (rider.Position() - trainTransform->Position()) - deckCentre;
    return std::abs(local.x) <= deckHalfSize.x && std::abs(local.y) <= deckHalfSize.y &&
           std::abs(local.z) <= deckHalfSize.z;
}

// --- TrainCreoZombie1 ---

ENGINE_REGISTER(TrainCreoZombie1);

void TrainCreoZombie1::Describe(engine::Type<TrainCreoZombie1>& type) {
    type.Field("animator", &TrainCreoZombie1::animator).Required();
    type.Field("gift", &TrainCreoZombie1::gift).Required();
    type.Field("giftParent", &TrainCreoZombie1::giftParent).Required();
    type.Field("collider", &TrainCreoZombie1::collider);
    type.Action("Prepare", &TrainCreoZombie1::Prepare);
    type.Action("StartAction", &TrainCreoZombie1::StartAction);
}

// The gift's pose is stored relative to its parent, and Prepare applies it under giftParent, so
// the gift must be a child of giftParent in the scene for it to return to the same place.
void TrainCreoZombie1::WhenCreated() {
    startPosition = GetTransform().Position();
    startRotation = GetTransform().Rotation();
    giftPosition = gift->GetTransform().LocalPosition();
    giftRotation = gift->GetTransform().LocalRotation();
}

void TrainCreoZombie1::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("1")) Prepare();
    if (engine::Input::KeyPressedThisFrame("2")) StartAction();
}

// Routines and tweens are stopped first, since either could move the zombie again after it is put
// back. The gift turns kinematic before it is attached, and its local pose is set last because it
// has meaning only under giftParent.
void TrainCreoZombie1::Prepare() {
    StopAllRoutines();
    engine::tween::Kill(GetTransform());
    animator->SetFloat("MoveSpeed", 1.5f);
    animator->SetBool("Move", false);
    GetTransform().SetPosition(startPosition);
    GetTransform().SetRotation(startRotation);
    gift->SetKinematic(true);
    gift->GetObject().SetParent(&giftParent->GetObject(), false);
    gift->GetTransform().SetLocalPosition(giftPosition);
    gift->GetTransform().SetLocalRotation(giftRotation);
    if (collider) collider->SetEnabled(true);
}

void TrainCreoZombie1::StartAction() {
    Prepare();
    StartRoutine(Action());
}

// The gift drops at 2 s, the zombie starts one step forward at 2.3 s and falls at 2.9 s. The step
// lasts 0.7 s, so the fall begins 0.1 s before it ends and the two blend.
engine::Routine TrainCreoZombie1::Action() {
    co_await engine::Seconds(2);
    gift->GetObject().SetParent(nullptr, true);
    gift->SetKinematic(false);
    co_await engine::Seconds(0.3f);

    animator->SetBool("Move", true);
    engine::tween::Move(GetTransform(), GetTransform().Position() + GetTransform().Forward(), 0.7f)
        .Ease(engine::Easing::Linear);
    co_await engine::Seconds(0.6f);

    if (collider) collider->SetEnabled(false);
    animator->SetTrigger("Fall");
}

// --- TrainCreoZombie2 ---

ENGINE_REGISTER(TrainCreoZombie2);

// Registers the type with no fields or actions of its own.
void TrainCreoZombie2::Describe(engine::Type<TrainCreoZombie2>&) {}

// --- TrainCreoZombie3 ---

ENGINE_REGISTER(TrainCreoZombie3);

void TrainCreoZombie3::Describe(engine::Type<TrainCreoZombie3>& type) {
    type.Field("animator", &TrainCreoZombie3::animator).Required();
    type.Field("gift", &TrainCreoZombie3::gift).Required();
    type.Field("giftParent", &TrainCreoZombie3::giftParent).Required();
    type.Field("moveAnimationName", &TrainCreoZombie3::moveAnimationName);
    type.Field("moveStartDelay", &TrainCreoZombie3::moveStartDelay);
    type.Action("Prepare", &TrainCreoZombie3::Prepare);
    type.Action("StartAction", &TrainCreoZombie3::StartAction);
}

void TrainCreoZombie3::WhenCreated() {
    startPosition = GetTransform().Position();
    startRotation = GetTransform().Rotation();
    giftPosition = gift->LocalPosition();
    giftRotation = gift->LocalRotation();
}

void TrainCreoZombie3::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("1")) Prepare();
    if (engine::Input::KeyPressedThisFrame("2")) StartAction();
}

void TrainCreoZombie3::Prepare() {
    StopAllRoutines();
    engine::tween::Kill(GetTransform());
    // This gift is moved by a tween, not by physics, so its tween must be killed too or it would
    // keep rising or sinking after the reset.
    engine::tween::Kill(*gift);
    animator->SetFloat("MoveSpeed", 1.5f);
    animator->SetBool(moveAnimationName, false);
    GetTransform().SetPosition(startPosition);
    GetTransform().SetRotation(startRotation);
    gift->GetObject().SetParent(&giftParent->GetObject(), false);
    gift->SetLocalPosition(giftPosition);
    gift->SetLocalRotation(giftRotation);
}

void TrainCreoZombie3::StartAction() {
    Prepare();
    StartRoutine(Action());
}

// Lets go of the gift at 2 s, then after moveStartDelay turns toward the intro's jump point and
// walks. Without an intro below the root, the goal is a point straight ahead.
engine::Routine TrainCreoZombie3::Action() {
    co_await engine::Seconds(2);
    gift->GetObject().SetParent(nullptr, true);
    // The target height is measured from the zombie's own position, not from where the gift was
    // held.
    engine::tween::MoveY(*gift, GetTransform().Position().y + kGiftHeight, kGiftSeconds);
    co_await engine::Seconds(moveStartDelay);

    TrainCreoIntro* intro = nullptr;
    for (TrainCreoIntro* candidate : GetObject().Root().GetAllInChildren<TrainCreoIntro>(true)) intro = candidate;
    const engine::Vec3 goal =
        intro ? intro->jumpPoint->Position() : GetTransform().Position() + GetTransform().Forward();
    engine::tween::Rotate(GetTransform(), engine::EulerAngles(YawToward(GetTransform().Position(), goal)), 0.5f);
    animator->SetBool(moveAnimationName, true);
    engine::Vec3 toward = goal - GetTransform().Position();
    toward.y = 0;
    const float length = glm::length(toward);
    constexpr float kWalk = 2;
    // The walk covers 2 units whatever the distance to the goal, which sets just the direction: an
    // offset of (3,0,4) has length 5 and gives a step of (1.2,0,1.6). When the goal lies right at
    // its feet the walk is skipped, as the division would have no direction to give.
    if (length > 1e-4f)
        engine::tween::Move(GetTransform(), GetTransform().Position() + toward / length * kWalk, 1.5f)
            .Ease(engine::Easing::Linear);
    co_await engine::Seconds(0.2f);
}

} // namespace game

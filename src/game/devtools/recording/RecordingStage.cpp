/*
 * Borrows the running game's hero and camera for the life of a filming scene and gives them back
 * when it goes. RecordingScenes loads a stage beside the station; RecordingStage::WhenStarted then
 * takes a snapshot, switches the hero to the filming animator and places him, and WhenDestroyed
 * restores him. The snapshot is a single static record shared by every stage, with its taken flag
 * deciding whether it may be written or used. The static helpers look the hero up on each call and
 * cope with his absence, so the scene scripts can call them at any time.
 */
#include "game/devtools/recording/RecordingStage.h"

#include <string>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/boot/LevelLoader.h"
#include "game/devtools/recording/CaptureKeys.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/player/weapons/WeaponRoot.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/units/spawn/SpawnZone.h"

namespace game {
namespace {

// The boosts the stages' scripts give; none outlives its stage.
constexpr const char* kStageBoosts[] = {"SomeSource", "TrainCreoPursuit"};

// What the hero and the camera were before the first stage took them.
struct Before {
    // True from TakeHero until GiveHeroBack; the other fields are meaningful only in between.
    bool taken = false;
    // Stays empty when there is no hero or weapon root, and GiveHeroBack then leaves the weapon
    // view as it is.
    std::string weapon;
    engine::Vec3 heroPosition{0};
    engine::Quat heroRotation{1, 0, 0, 0};
    engine::Vec3 closeOffset{0};
    engine::Vec3 closeRotation{0};
    bool closeCamera = false;
    int frameRate = 60;
};

// Allocated once and never deleted, so it is still valid if a stage is destroyed while the program
// shuts down.
Before& Saved() {
    static Before* before = new Before();
    return *before;
}

// Does nothing while a snapshot is held: a second stage would otherwise record the filming state
// as the state to return to.
void TakeHero() {
    Before& before = Saved();
    if (before.taken) return;
    before.taken = true;
    before.frameRate = engine::Time::TargetFrameRate();
    if (engine::Object* hero = RecordingStage::Hero()) {
        before.heroPosition = hero->GetTransform().Position();
        before.heroRotation = hero->GetTransform().Rotation();
        if (auto* root = hero->Get<WeaponRoot>()) before.weapon = root->CurrentWeaponPrefab();
    }
    if (auto* camera = engine::FindAny<PlayerCamera>(true)) {
        before.closeOffset = camera->closeCameraOffset;
        before.closeRotation = camera->closeCameraRotation;
        before.closeCamera = camera->CloseCameraNow();
    }
}

// Clears the flag first, so a later call without a new TakeHero changes nothing. Time scale,
// joystick and HUD alpha go to fixed normal values; frame rate, weapon, pose and close camera come
// from the snapshot.
void GiveHeroBack() {
    Before& before = Saved();
    if (!before.taken) return;
    before.taken = false;
    engine::Time::SetScale(1);
    engine::Time::SetTargetFrameRate(before.frameRate);
    Joystick::SetJoystickShow(true);
    if (HUDComponent* hud = HUDComponent::Instance()) {
        if (auto* group = hud->GetObject().Get<engine::CanvasGroup>()) group->alpha = 1;
    }
    engine::Object* hero = RecordingStage::Hero();
    if (hero) {
        // A take interrupted before CreoTrash::ContinueGame leaves this child hidden.
        if (engine::Object* body = hero->Child(1)) body->SetActive(true);
        // The controller is set before the layers are counted, as the layers belong to it. Layer 1
        // is touched only when it exists.
        if (engine::Animator* animator = RecordingStage::HeroAnimator()) {
            animator->SetControllerByName(RecordingStage::kHeroController);
            if (animator->LayerCount() > 1) animator->SetLayerWeight(1, 1);
        }
        for (auto* aim : hero->GetAllInChildren<engine::AimConstraint>(true)) {
            aim->SetEnabled(true);
            aim->SetWeight(1);
        }
        // Removes both names whichever stage is ending, so a new stage script that gives a boost
        // needs its source added to that list.
        if (auto* stats = hero->Get<Characteristics>())
            for (const char* source : kStageBoosts) stats->RemoveBoost(source);
        if (auto* shooting = hero->Get<PlayerShooting>()) {
            shooting->SetEnabled(true);
            if (!before.weapon.empty()) shooting->SetWeaponView(before.weapon);
        }
        if (auto* root = hero->Get<WeaponRoot>()) root->ShowWeapon();
        // Back where he stood at the station, not on the empty ground where the stage was.
        hero->GetTransform().SetPosition(before.heroPosition);
        hero->GetTransform().SetRotation(before.heroRotation);
    }
    // The hero is already back at his old position here. The close settings come first and the
    // jump last, so that FastUpdatePosition works with the restored values. The follow component
    // is destroyed because it would go on writing the same transform.
    if (auto* camera = engine::FindAny<PlayerCamera>(true)) {
        camera->closeCameraOffset = before.closeOffset;
        camera->closeCameraRotation = before.closeRotation;
        camera->SetCloseCameraNow(before.closeCamera);
        camera->ResetTarget();
        camera->SetEnabled(true);
        if (auto* follow = camera->GetObject().Get<CameraFollowCreo>()) engine::Component::Destroy(*follow);
        camera->FastUpdatePosition();
    }
}

} // namespace

// --- RecordingScenes ---

bool RecordingScenes::IsStage(std::string_view sceneName) {
    return sceneName == kDumpster || sceneName == kTrainPursuit || sceneName == kTestGround;
}

// Unknown names are ignored, and a stage that is already loaded is not loaded twice. Additive
// loading keeps the station and its hero, whom the stage borrows.
void RecordingScenes::Open(std::string_view sceneName) {
    if (!engine::Device::DeveloperMode() || !IsStage(sceneName)) return;
    if (engine::Scenes::IsLoaded(sceneName)) return;
    engine::Scenes::Load(sceneName, engine::LoadMode::Additive);
}

// --- RecordingSceneKeys ---

ENGINE_REGISTER(RecordingSceneKeys);

void RecordingSceneKeys::Describe(engine::Type<RecordingSceneKeys>& type) {
    type.Action("OpenDumpster", &RecordingSceneKeys::OpenDumpster);
    type.Action("OpenTrainPursuit", &RecordingSceneKeys::OpenTrainPursuit);
    type.Action("OpenTestGround", &RecordingSceneKeys::OpenTestGround);
    type.Action("BackToStation", &RecordingSceneKeys::BackToStation);
}

void RecordingSceneKeys::OpenDumpster() { RecordingScenes::Open(RecordingScenes::kDumpster); }

void RecordingSceneKeys::OpenTrainPursuit() { RecordingScenes::Open(RecordingScenes::kTrainPursuit); }

void RecordingSceneKeys::OpenTestGround() { RecordingScenes::Open(RecordingScenes::kTestGround); }

// Reloads only when a stage is open, so F9 pressed at the station does nothing. One loaded stage
// is enough to decide, hence the return after the first.
void RecordingSceneKeys::BackToStation() {
    if (!engine::Device::DeveloperMode()) return;
    // Loading the station again unloads every scene beside it, the stages included.
    for (std::string_view stage :
         {RecordingScenes::kDumpster, RecordingScenes::kTrainPursuit, RecordingScenes::kTestGround})
        if (engine::Scenes::IsLoaded(stage)) {
            LevelLoader::LoadLevel();
            return;
        }
}

// Developer mode is not tested here because Open and BackToStation each test it, which also covers
// the actions registered in Describe.
void RecordingSceneKeys::EveryFrame() {
    if (engine::Input::KeyPressedThisFrame("F6")) OpenTestGround();
    if (engine::Input::KeyPressedThisFrame("F7")) OpenDumpster();
    if (engine::Input::KeyPressedThisFrame("F8")) OpenTrainPursuit();
    if (engine::Input::KeyPressedThisFrame("F9")) BackToStation();
}

// --- RecordingStage ---

ENGINE_REGISTER(RecordingStage);

void RecordingStage::Describe(engine::Type<RecordingStage>& type) {
    type.Field("heroStart", &RecordingStage::heroStart).Required();
}

// The hero is whichever object carries the backpack. He is null while there is none, so callers
// must check.
engine::Object* RecordingStage::Hero() {
    PlayerBackPack* backPack = PlayerBackPack::GetPlayerBackPack();
    return backPack ? &backPack->GetObject() : nullptr;
}

// Finds the body by its child name, "Model"; renaming that child would make this return null, and
// the controller would no longer be switched.
engine::Animator* RecordingStage::HeroAnimator() {
    engine::Object* hero = Hero();
    engine::Object* body = hero ? hero->FindChild("Model") : nullptr;
    return body ? body->Get<engine::Animator>() : nullptr;
}

// Sets the position only. The camera jumps along with him when it is enabled, so it does not trail
// behind after a long move.
void RecordingStage::PlaceHero(engine::Vec3 position) {
    engine::Object* hero = Hero();
    if (!hero) return;
    hero->GetTransform().SetPosition(position);
    // While a take films through its own camera, the hero's camera stays where it was left.
    if (auto* camera = engine::FindAny<PlayerCamera>(); camera && camera->Enabled()) camera->FastUpdatePosition();
}

// Overwrites the saved weapon with the current one, so call it after equipping. Outside a stage
// there is no snapshot to correct and nothing happens.
void RecordingStage::KeepHeroWeapon() {
    engine::Object* hero = Hero();
    auto* root = hero ? hero->Get<WeaponRoot>() : nullptr;
    if (root && Saved().taken) Saved().weapon = root->CurrentWeaponPrefab();
}

// TakeHero has to come first, since the lines after it change the very pose it records.
void RecordingStage::WhenStarted() {
    TakeHero();
    if (engine::Animator* animator = HeroAnimator()) animator->SetControllerByName(kFilmingController);
    if (heroStart) {
        PlaceHero(heroStart->Position());
        if (engine::Object* hero = Hero()) hero->GetTransform().SetRotation(heroStart->Rotation());
    }
    // A stage stands on no land tile, so nothing else wakes its zones.
    for (SpawnZone* zone : GetObject().GetAllInChildren<SpawnZone>(true)) zone->Initialize();
}

// Runs however the scene is unloaded, including the station reload in BackToStation; parts already
// gone by then are skipped by the null checks.
void RecordingStage::WhenDestroyed() { GiveHeroBack(); }

} // namespace game

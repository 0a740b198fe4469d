#include "game/devtools/recording/CaptureKeys.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/characteristics/CharacteristicData.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/devtools/recording/RecordingStage.h"
#include "game/equipment/inventory/InventoryEquipmentManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/items/EquipmentData.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerFx.h"
#include "game/player/joystick/Joystick.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/progression/classes/ClassFormItem.h"
#include "game/progression/classes/PlayerClassesManager.h"
#include "game/progression/hud/SpellsPanel.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/ui/hud/HUDComponent.h"
#include "game/ui/hud/ResourcesPanel.h"
#include "game/ui/markers/TargetLocationPanel.h"
#include "game/ui/settings/SettingsWindow.h"
#include "game/ui/widgets/CanvasMarkers.h"
#include "game/ui/windows/WindowManager.h"
#include "game/units/spawn/SpawnZone.h"
#include "game/units/visuals/HealthBarColor.h"

namespace game {
namespace {

// The third button of a row, when there is one.
constexpr std::size_t kThirdSpell = 2;

// Passes null through, so an Instance() or FindAny result can go in unchecked.
engine::Canvas* CanvasOf(engine::Component* component) {
    return component ? component->GetObject().GetInParent<engine::Canvas>(true) : nullptr;
}

// A missing canvas is skipped, so one absent panel does not stop the others from toggling. With
// withGroup the alpha is set to exactly 0 or 1, whatever it was before.
void ShowCanvas(engine::Canvas* canvas, bool show, bool withGroup) {
    if (!canvas) return;
    canvas->SetEnabled(show);
    if (!withGroup) return;
    if (auto* group = canvas->GetObject().Get<engine::CanvasGroup>()) group->alpha = show ? 1.0f : 0.0f;
}

void ClickIfAlive(SpellItem* item) {
    if (item) item->OnButtonClick();
}

// An id without weapon data gives None, which TakeAndEquip must not treat as a kind that can
// match.
WeaponType WeaponTypeOf(int definitionId) {
    const auto* data = EntitiesDataManager::FindComponent<WeaponTypeDataComponent>(definitionId);
    return data ? data->WeaponType : WeaponType::None;
}

} // namespace

// --- SetupUiForVideos ---

ENGINE_REGISTER(SetupUiForVideos);

void SetupUiForVideos::Describe(engine::Type<SetupUiForVideos>& type) {
    type.Field("showHideUi", &SetupUiForVideos::showHideUi);
    type.Action("ShowHideUI", &SetupUiForVideos::ShowHideUI);
}

// Looks everything up once. A lookup that finds nothing leaves an empty reference, and each later
// use checks for that; without a hero, X and C simply do nothing.
void SetupUiForVideos::WhenStarted() {
    HUDCanvas = CanvasOf(HUDComponent::Instance());
    mainCanvas = CanvasOf(engine::FindAny<MainCanvas>(true));
    // The HUD shares the marked main canvas with the windows; the quest card's is then the other screen canvas
    // of the game, and a clean shot hides it too.
    if (!mainCanvas || mainCanvas == HUDCanvas) mainCanvas = CanvasOf(engine::FindAny<QuestPanel>(true));
    ResourceCamvas = CanvasOf(ResourcesPanel::Instance());
    TargetLocCanvas = CanvasOf(TargetLocationPanel::Instance());
    settingsWindow = WindowManager::GetWindow<SettingsWindow>(WindowType::SettingsWindow);
    if (engine::Object* hero = RecordingStage::Hero()) {
        playerFx = hero->Get<PlayerFx>();
        playerRageMode = hero->Get<PlayerRageMode>();
    }
}

// ShowHideUI is a toggle, hence the test: calling it while the interface is visible would hide it.
void SetupUiForVideos::WhenDestroyed() {
    // A take that ends with the interface hidden must not leave the player without it.
    if (!showHideUi) ShowHideUI();
}

// The tests are independent, so several keys let go in the same frame all act. V is read here on
// release and by CreoTrash on press, so with both components alive one stroke starts the take and
// then casts the spell.
void SetupUiForVideos::EveryFrame() {
    using engine::Input;
    if (Input::KeyReleasedThisFrame("Z")) ShowHideUI();
    if (Input::KeyReleasedThisFrame("X") && playerRageMode) playerRageMode->StartRageMode();
    if (Input::KeyReleasedThisFrame("C") && playerRageMode) playerRageMode->StopRageMode();
    if (Input::KeyReleasedThisFrame("V")) PressThirdSpell();
    if (Input::KeyReleasedThisFrame("B")) PressClassForm();
    if (Input::KeyReleasedThisFrame("F")) ToggleSettings();
    // Works one way: no key here brings the bars back, and a bar created later stays visible until
    // the key is used again.
    if (Input::KeyReleasedThisFrame("Left Alt"))
        for (HealthBarColor* bar : engine::FindAll<HealthBarColor>(true)) bar->GetObject().SetActive(false);
}

// Flips the flag first and then pushes the new value to every target. From the default true, the
// first call gives false: canvases off, alpha 0, joystick hidden. The second call reverses all of
// it.
void SetupUiForVideos::ShowHideUI() {
    showHideUi = !showHideUi;
    ShowCanvas(HUDCanvas.Get(), showHideUi, true);
    ShowCanvas(mainCanvas.Get(), showHideUi, true);
    ShowCanvas(ResourceCamvas.Get(), showHideUi, false);
    ShowCanvas(TargetLocCanvas.Get(), showHideUi, false);
    Joystick::SetJoystickShow(showHideUi);
}

// The row depends on the hero's form: spellItems while a form is active, classSpellItems
// otherwise. A row of two buttons has size 2, which is not above index 2, so the key does nothing.
void SetupUiForVideos::PressThirdSpell() {
    SpellsPanel* panel = engine::FindAny<SpellsPanel>(true);
    if (!panel) return;
    const auto& row = PlayerClassesManager::IsFormNow() ? panel->spellItems : panel->classSpellItems;
    if (row.size() > kThirdSpell) ClickIfAlive(row[kThirdSpell].Get());
}

// Goes through the form's own button instead of changing the form directly; a missing item or
// button makes the key do nothing.
void SetupUiForVideos::PressClassForm() {
    ClassFormItem* form = engine::FindAny<ClassFormItem>(true);
    if (form && form->activateFormButton) form->activateFormButton->Click();
}

// Without a window reference the shown state is unknown, so the call falls to the opening branch.
void SetupUiForVideos::ToggleSettings() {
    if (settingsWindow && settingsWindow->IsShow())
        WindowManager::CloseWindow(WindowType::SettingsWindow);
    else
        WindowManager::OpenWindow(WindowType::SettingsWindow);
}

// --- CameraFollowCreo ---

ENGINE_REGISTER(CameraFollowCreo);

void CameraFollowCreo::Describe(engine::Type<CameraFollowCreo>& type) {
    type.Field("player", &CameraFollowCreo::player);
    type.Field("offset", &CameraFollowCreo::offset);
    type.Field("followSpeed", &CameraFollowCreo::followSpeed);
    type.Field("rotationAngles", &CameraFollowCreo::rotationAngles);
}

// Moves a share of the remaining distance each frame, so the camera eases in; the angle is set at
// once. At 60 frames a second and followSpeed 5 the share is 5/60, about 0.08. A frame of 0.2 s or
// longer clamps to 1 and lands on the goal instead of overshooting. The offset is turned by the
// fixed angles, not by the target's facing, so the figure can spin without swinging the camera.
void CameraFollowCreo::AfterFrame() {
    if (!player) return;
    engine::Transform& transform = GetTransform();
    const engine::Quat turn = engine::Euler(rotationAngles);
    const engine::Vec3 goal = player->Position() + turn * offset;
    const float share = engine::Clamp01(followSpeed * engine::Time::Delta());
    transform.SetPosition(engine::Lerp(transform.Position(), goal, share));
    transform.SetRotation(turn);
}

// Changes only the offset; AfterFrame does the moving. From CreoTrash's default of -14 it takes
// about 20 frames to pass -16, while from this component's own default of -17 the loop ends at
// once.
engine::Routine CameraFollowCreo::CameraMoveUp() {
    constexpr float kFarthest = -16;
    constexpr float kStep = 0.1f;
    while (offset.z >= kFarthest) {
        co_await engine::NextFrame();
        offset.z -= kStep;
    }
}

// --- CreoTrashFxComp ---

ENGINE_REGISTER(CreoTrashFxComp);

// Holds no data: CreoTrash::WhenStarted finds the component by its type alone.
void CreoTrashFxComp::Describe(engine::Type<CreoTrashFxComp>&) {}

// --- CreoTrash ---

ENGINE_REGISTER(CreoTrash);

// The fields marked Required are the references the take uses without a null check. The other
// references may stay empty, and their steps are then skipped.
void CreoTrash::Describe(engine::Type<CreoTrash>& type) {
    type.Field("fakePlayer", &CreoTrash::fakePlayer).Required();
    type.Field("fakePlayerAnimator", &CreoTrash::fakePlayerAnimator).Required();
    type.Field("moveTime", &CreoTrash::moveTime);
    type.Field("trashGO", &CreoTrash::trashGO);
    type.Field("playerTrashPoint", &CreoTrash::playerTrashPoint).Required();
    type.Field("trashZombieSpawnZone", &CreoTrash::trashZombieSpawnZone);
    type.Field("trashZombieSpawnAnimator", &CreoTrash::trashZombieSpawnAnimator);
    type.Field("weaponPoint", &CreoTrash::weaponPoint).Required();
    type.Field("weapon", &CreoTrash::weapon);
    type.Field("cameraOffset", &CreoTrash::cameraOffset);
    type.Action("PrepareScene", &CreoTrash::PrepareScene);
    type.Action("ContinueGame", &CreoTrash::ContinueGame);
    type.Action("PlayWeaponTakeFx", &CreoTrash::PlayWeaponTakeFx);
}

// Records the starting poses that PrepareScene and ResetTrash return to, so it has to run before
// anything is moved.
void CreoTrash::WhenStarted() {
    fakePlayerStartPos = fakePlayer->Position();
    fakePlayerStartRotation = fakePlayer->Rotation();
    // The pose is kept relative to the parent because OnReachTrash detaches the body. A body at
    // the scene root has no parent, and the empty trashParent then stands for the root.
    if (engine::Rigidbody* trash = trashGO.Get()) {
        engine::Object* parent = trash->GetObject().Parent();
        trashParent = parent ? &parent->GetTransform() : nullptr;
        trashLocalPosition = trash->GetTransform().LocalPosition();
        trashLocalRotation = trash->GetTransform().LocalRotation();
    }
    if (engine::Object* hero = RecordingStage::Hero()) {
        // Child 1 is the same one that RecordingStage switches back on when the stage goes. Only
        // this child is hidden during a take; the hero object itself stays active.
        player = hero->Child(1);
        playerShooting = hero->Get<PlayerShooting>();
    }
    // The main camera lives in the world's scene; the follow is lent to it for as long as the stage stands.
    playerCamera = engine::FindAny<PlayerCamera>(true);
    // Added switched off, so the game's camera keeps working until PrepareScene swaps the two.
    if (PlayerCamera* camera = playerCamera.Get()) {
        cameraFollow = &camera->GetObject().GetOrAdd<CameraFollowCreo>();
        cameraFollow->SetEnabled(false);
    }
    // Searches from the root, so the mark may sit outside this object's own branch. A mark without
    // particles is passed over, and the first one with them wins.
    for (CreoTrashFxComp* mark : GetObject().Root().GetAllInChildren<CreoTrashFxComp>(true))
        if ((weaponTakeFx = mark->GetObject().Get<engine::ParticleSystem>())) break;
    fakePlayer->GetObject().SetActive(false);
}

// The running take is stopped first; otherwise two coroutines would drive the same figure.
void CreoTrash::EveryFrame() {
    if (!engine::Input::KeyPressedThisFrame("V")) return;
    StopAllRoutines();
    StartRoutine(StartTrashSceneCoro());
}

// With moveTime at 20 the walk starts at 0.1 s, the zombie animator plays at 19.6, the figure
// arrives at 20.1, the zone spawns at 21.1, and the run lasts from 22.1 to 24.6. Arrival and the
// end of the run are tween callbacks, so they follow the tweens and not the waits here.
engine::Routine CreoTrash::StartTrashSceneCoro() {
    PrepareScene();
    co_await engine::Seconds(0.1f);

    fakePlayerAnimator->Play("TrashWalk");
    engine::tween::Move(*fakePlayer, playerTrashPoint->Position(), moveTime)
        .Ease(engine::Easing::Linear)
        .OnComplete({this, &CreoTrash::OnReachTrash});
    // Wakes half a second before the figure arrives. The max keeps the wait from going negative
    // when moveTime is under 0.5.
    co_await engine::Seconds(std::max(0.0f, moveTime - 0.5f));

    if (trashZombieSpawnAnimator) trashZombieSpawnAnimator->Play("DumbsterMove");
    co_await engine::Seconds(1.5f);

    if (trashZombieSpawnZone) trashZombieSpawnZone->TrySpawnMax();
    UpdateMainPlayerPos();
    co_await engine::Seconds(1);

    // The run ends at the director's height, not at that of the weapon point. The look target uses
    // the figure's own height instead, so the figure turns without tilting.
    engine::Vec3 run = weaponPoint->Position();
    run.y = GetTransform().Position().y;
    engine::tween::LookAt(*fakePlayer, engine::Vec3(run.x, fakePlayer->Position().y, run.z), 0.4f);
    // Started on the follow component, so it is that component's StopAllRoutines in PrepareScene
    // that ends it, not the one on this director.
    if (cameraFollow) cameraFollow->StartRoutine(cameraFollow->CameraMoveUp());
    fakePlayerAnimator->SetTrigger("FastRun");
    // Each update carries the hidden hero along, so he is already at the spot when ContinueGame
    // shows him.
    engine::tween::Move(*fakePlayer, run, kRunSeconds)
        .Ease(engine::Easing::Linear)
        .OnUpdate({this, &CreoTrash::UpdateMainPlayerPos})
        .OnComplete({this, &CreoTrash::ContinueGame});
    co_await engine::Seconds(kRunSeconds);
}

// Kills the tweens before resetting the pose, since a tween left from an earlier take would pull
// the figure away again. The offset is reset too, because CameraMoveUp changed it.
void CreoTrash::PrepareScene() {
    engine::tween::Kill(*fakePlayer);
    fakePlayer->SetPosition(fakePlayerStartPos);
    fakePlayer->SetRotation(fakePlayerStartRotation);
    ResetTrash();
    if (cameraFollow) {
        cameraFollow->StopAllRoutines();
        cameraFollow->offset = cameraOffset;
        cameraFollow->FollowPlayer(*fakePlayer);
        cameraFollow->SetEnabled(true);
    }
    // Both cameras sit on one object and would compete for its transform. Being disabled also
    // makes PlaceHero leave this camera alone.
    if (playerCamera) playerCamera->SetEnabled(false);
    if (player) player->SetActive(false);
    fakePlayer->GetObject().SetActive(true);
}

// The parent is restored before the local pose, which is measured from it. The body is made
// kinematic and its speeds are cleared so that nothing from the last throw carries over.
void CreoTrash::ResetTrash() {
    engine::Rigidbody* trash = trashGO.Get();
    if (!trash) return;
    trash->SetKinematic(true);
    trash->SetVelocity(engine::Vec3(0));
    trash->SetAngularVelocity(engine::Vec3(0));
    trash->GetObject().SetParent(trashParent ? &trashParent->GetObject() : nullptr, false);
    trash->GetTransform().SetLocalPosition(trashLocalPosition);
    trash->GetTransform().SetLocalRotation(trashLocalRotation);
}

// Detaches with the world pose kept, so the body does not jump. It must stop being kinematic
// before the push, as a kinematic body does not respond to impulses.
void CreoTrash::OnReachTrash() {
    fakePlayerAnimator->SetTrigger("Scary");
    engine::Rigidbody* trash = trashGO.Get();
    if (!trash) return;
    trash->GetObject().SetParent(nullptr, true);
    trash->SetKinematic(false);
    trash->AddImpulse(engine::axis::Right * kTrashImpulse);
}

// Takes x and z from the figure but the height from the director: with the director at y = 3 the
// hero stands at 3.2.
void CreoTrash::UpdateMainPlayerPos() {
    const engine::Vec3 at = fakePlayer->Position();
    RecordingStage::PlaceHero(engine::Vec3(at.x, GetTransform().Position().y + kHeroHeight, at.z));
}

// Hands the take over to the hero: he is placed, armed and shown before the figure disappears. The
// follow camera stays on with him as its new target; PlayerCamera is enabled again only when the
// stage is destroyed.
void CreoTrash::ContinueGame() {
    UpdateMainPlayerPos();
    if (weapon) weapon->TakeAndEquip();
    if (player) player->SetActive(true);
    fakePlayer->GetObject().SetActive(false);
    if (engine::Object* hero = RecordingStage::Hero())
        if (cameraFollow) cameraFollow->FollowPlayer(hero->GetTransform());
    StopAllRoutines();
}

// Stopping first lets a burst that is still playing start over.
void CreoTrash::PlayWeaponTakeFx() {
    if (!weaponTakeFx) return;
    weaponTakeFx->Stop(true, true);
    weaponTakeFx->Play();
}

// --- CreoTakeAndEquipWeapon ---

ENGINE_REGISTER(CreoTakeAndEquipWeapon);

void CreoTakeAndEquipWeapon::Describe(engine::Type<CreoTakeAndEquipWeapon>& type) {
    type.Field("WeaponID", &CreoTakeAndEquipWeapon::WeaponID);
    type.Field("creo", &CreoTakeAndEquipWeapon::creo);
    type.Action("TakeAndEquip", &CreoTakeAndEquipWeapon::TakeAndEquip);
}

// Asks the inventory for the new id after adding, which is how a refusal is noticed. From there
// on, an id of 0 means there is nothing to equip. The effect plays in either case.
void CreoTakeAndEquipWeapon::TakeAndEquip() {
    GetObject().SetActive(false);
    int uniqueId = InventoryManager::GenerateUniqueItemId();
    InventoryManager::Add(uniqueId, WeaponID, kLevel);
    // Refused because a weapon of that kind is owned already: that one is taken up instead.
    if (!InventoryManager::GetInventoryItem(uniqueId)) {
        uniqueId = 0;
        const WeaponType kind = WeaponTypeOf(WeaponID);
        // Compares kinds by definition id, while the map is keyed by unique id. Excluding None
        // matters: otherwise an unknown WeaponID would match the first owned item without weapon
        // data. The first match is taken.
        for (const auto& [owned, item] : InventoryManager::GetInventoryItems())
            if (kind != WeaponType::None && WeaponTypeOf(InventoryManager::GetInventoryItemId(owned)) == kind) {
                uniqueId = owned;
                break;
            }
    }
    if (uniqueId != 0) {
        InventoryEquipmentManager::EquipItem(uniqueId);
        // Must follow the equip, because it records the weapon then in hand as the one to give
        // back when the stage ends.
        RecordingStage::KeepHeroWeapon();
    }
    if (creo) creo->PlayWeaponTakeFx();
}

// --- CreoTakePistolRageMode ---

ENGINE_REGISTER(CreoTakePistolRageMode);

void CreoTakePistolRageMode::Describe(engine::Type<CreoTakePistolRageMode>& type) {
    type.Field("creo", &CreoTakePistolRageMode::creo);
    type.Field("doublePistolTemplate", &CreoTakePistolRageMode::doublePistolTemplate);
    type.Action("TakeAndEquip", &CreoTakePistolRageMode::TakeAndEquip);
}

// The collider may belong to the hero or to an object beneath him; anything else that enters, such
// as a zombie, is ignored.
void CreoTakePistolRageMode::WhenTriggerEntered(engine::Collider& other) {
    engine::Object* hero = RecordingStage::Hero();
    if (hero && (&other.GetObject() == hero || other.GetObject().IsChildOf(*hero))) TakeAndEquip();
}

// Changes only the weapon view and leaves the inventory alone. KeepHeroWeapon is not called, so
// the end of the stage restores the earlier weapon.
void CreoTakePistolRageMode::TakeAndEquip() {
    engine::Object* hero = RecordingStage::Hero();
    if (!hero) return;
    if (auto* shooting = hero->Get<PlayerShooting>()) shooting->SetWeaponView(doublePistolTemplate);
    GetObject().SetActive(false);
    if (creo) creo->PlayWeaponTakeFx();
    if (auto* stats = hero->Get<Characteristics>()) {
        CharacteristicBoostValue attackSpeed;
        attackSpeed.CharacteristicID = 11;
        attackSpeed.PercentValue = kAttackSpeedShare;
        // The source name must stay in step with kStageBoosts in RecordingStage.cpp, which removes
        // the boost by that name when the stage ends.
        stats->AddBoost(kSource, std::vector<CharacteristicBoostValue>{attackSpeed});
    }
}

} // namespace game

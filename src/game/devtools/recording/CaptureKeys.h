// Filming the dumpster trailer: keys that strip the interface and cue the hero's actions, a follow camera, and the
// scene's director. A stand-in figure of the wizard walks to a dumpster, the dead burst out, and it runs to a
// weapon that the real wizard then picks up and fights on with.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class Canvas;
class Collider;
class Object;
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class PlayerCamera;
class PlayerFx;
class PlayerRageMode;
class PlayerShooting;
class SettingsWindow;
class SpawnZone;
class SpellItem;
class ClassFormItem;

/// The capture keys, each on release: Z interface, X / C rage on and off, V the third spell, B the class form,
/// F the settings window, Left Alt every health bar off.
class SetupUiForVideos final : public engine::Component {
public:
    static void Describe(engine::Type<SetupUiForVideos>& type);

    static constexpr int RageModeId = 177;

    bool showHideUi = true;

    void ShowHideUI();

    void WhenStarted() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

private:
    void PressThirdSpell();
    void PressClassForm();
    void ToggleSettings();

    engine::Ref<engine::Canvas> HUDCanvas;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::Canvas> ResourceCamvas;
    engine::Ref<engine::Canvas> TargetLocCanvas;
    engine::Ref<SettingsWindow> settingsWindow;
    engine::Ref<PlayerFx> playerFx;
    engine::Ref<PlayerRageMode> playerRageMode;
};

/// Added to the main camera by the director: follows a transform from a fixed angle.
class CameraFollowCreo final : public engine::Component {
public:
    static void Describe(engine::Type<CameraFollowCreo>& type);

    engine::Ref<engine::Transform> player;
    engine::Vec3 offset{0, 0, -17};
    float followSpeed = 5;
    /// Euler degrees.
    engine::Vec3 rotationAngles{55, -90, 0};

    void FollowPlayer(engine::Transform& target) { player = &target; }
    /// Draws the camera back a tenth of a metre a frame until the offset is past 16 m.
    engine::Routine CameraMoveUp();

    void AfterFrame() override;
};

/// Marks the particles that play when the weapon is taken.
class CreoTrashFxComp final : public engine::Component {
public:
    static void Describe(engine::Type<CreoTrashFxComp>& type);
};

class CreoTakeAndEquipWeapon;

/// The dumpster scene's director; V (pressed) starts it from the top, whatever step it is at.
class CreoTrash final : public engine::Component {
public:
    static void Describe(engine::Type<CreoTrash>& type);

    static constexpr float kTrashImpulse = 5.5f;
    static constexpr float kRunSeconds = 2.5f;
    static constexpr float kHeroHeight = 0.2f;

    engine::Ref<engine::Transform> fakePlayer;
    engine::Ref<engine::Animator> fakePlayerAnimator;
    float moveTime = 20;
    engine::Ref<engine::Rigidbody> trashGO;
    engine::Ref<engine::Transform> playerTrashPoint;
    engine::Ref<SpawnZone> trashZombieSpawnZone;
    engine::Ref<engine::Animator> trashZombieSpawnAnimator;
    engine::Ref<engine::Transform> weaponPoint;
    engine::Ref<CreoTakeAndEquipWeapon> weapon;
    /// Where the follow camera starts, behind the figure; it draws back as the figure runs.
    engine::Vec3 cameraOffset{0, 0, -14};

    engine::Routine StartTrashSceneCoro();
    void PrepareScene();
    void ContinueGame();
    void UpdateMainPlayerPos();
    void PlayWeaponTakeFx();

    void WhenStarted() override;
    void EveryFrame() override;

private:
    void OnReachTrash();
    void ResetTrash();

    engine::Ref<CameraFollowCreo> cameraFollow;
    engine::Ref<PlayerCamera> playerCamera;
    engine::Ref<engine::Object> player;
    engine::Ref<PlayerShooting> playerShooting;
    engine::Ref<engine::ParticleSystem> weaponTakeFx;
    engine::Vec3 fakePlayerStartPos{0};
    engine::Quat fakePlayerStartRotation{1, 0, 0, 0};
    engine::Ref<engine::Transform> trashParent;
    engine::Vec3 trashLocalPosition{0};
    engine::Quat trashLocalRotation{1, 0, 0, 0};
};

/// The weapon the figure runs to; the director hands it over, a touch does nothing.
class CreoTakeAndEquipWeapon final : public engine::Component {
public:
    static void Describe(engine::Type<CreoTakeAndEquipWeapon>& type);

    static constexpr int kLevel = 12;

    int WeaponID = 0;
    engine::Ref<CreoTrash> creo;

    void TakeAndEquip();
};

/// A pair of pistols on the ground: walking into it puts them in the hero's hands and speeds up his shooting.
class CreoTakePistolRageMode final : public engine::Component {
public:
    static void Describe(engine::Type<CreoTakePistolRageMode>& type);

    static constexpr const char* kSource = "SomeSource";
    static constexpr float kAttackSpeedShare = 0.5f;

    engine::Ref<CreoTrash> creo;
    std::string doublePistolTemplate;

    void TakeAndEquip();

    void WhenTriggerEntered(engine::Collider& other) override;
};

} // namespace game

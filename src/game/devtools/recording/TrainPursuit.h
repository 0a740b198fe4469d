// Filming the train pursuit: the wizard strolls along a path, a door opens on the dead, he turns, runs and leaps
// through a second door in slow motion onto a departing train, which gathers speed while zombies pour out of a
// carriage against a draining time bar. Number keys cue each part; a separate take has him throw both weapons away.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class Collider;
class Object;
class ParticleSystem;
class RectTransform;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

class BattleUnitBase;
class SpawnZone;
class SpawnedUnit;

/// 5 throws the weapons away; Space leaps onto the train (and takes aim again unless sprinting).
class JumpToTrain final : public engine::Component {
public:
    static void Describe(engine::Type<JumpToTrain>& type);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> windParticle;

    void StartAction();
    engine::Routine ActionCoro();
    engine::Routine JumpToTrainAction(bool needReturnWeights);
    /// Moves the upper-body layer's weight by `speed` a second until it has passed 1 or -1.
    engine::Routine AnimatorWeight(float direction, float speed);
    engine::Routine AimWeight(float direction, float speed);

    void WhenStarted() override;
    void EveryFrame() override;

private:
    void ThrowWeapon(engine::Transform& weapon, float side);
};

/// The stroll, the doors and the leap; 1 plays it from the top.
class TrainCreoIntro final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoIntro>& type);

    static constexpr int kFilmingFrameRate = 240;
    static constexpr float kWalkSeconds = 2;
    static constexpr float kRunSeconds = 2.5f;
    static constexpr float kRunSpeedUp = 1.3f;
    static constexpr float kSlowMotion = 0.5f;
    /// How far the camera may come forward of the stage's front, metres.
    static constexpr float kCameraFront = -3;
    static constexpr float kCameraBack = -999;

    float startWaitTime = 1;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> zombieDoorAnimator;
    engine::Ref<engine::Animator> jumpDoorAnimator;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> playerWayPoints;
    engine::Ref<engine::Transform> jumpPoint;
    std::vector<engine::Ref<engine::Rigidbody>> giftsAndThings;
    engine::Ref<engine::ParticleSystem> knockParticle;
    bool isWorkNow = false;

    bool IsIntroStarted() const { return introStarted; }

    void StartAction();
    void StartFullAction();
    void PrepareAction();
    void SetPursuitCamera();
    void PlayerRotateToJump(float duration);
    engine::Routine FullActionCoro();
    engine::Routine Action();
    engine::Routine PlayerAction();
    engine::Routine ZombiesAction();
    engine::Routine UpdateThings();

    void WhenCreated() override;
    void WhenStarted() override;
    void EveryFrame() override;
    void AfterFrame() override;

private:
    void SetCloseCamera(engine::Vec3 offset, engine::Vec3 rotation);
    void PlaceCloseCamera();
    void SetDoorColliders(bool enabled);
    void SetAim(bool enabled);
    engine::Routine RunTo(engine::Vec3 goal, float seconds);

    bool introStarted = false;
    bool thingsUpdating = false;
    float runSpeed = 1;
};

/// Lamps that flash with every shot of the hero's: glowing objects switched on for a tenth of a second.
class TrainCreoOnShootLight final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoOnShootLight>& type);

    static constexpr float kFlashSeconds = 0.1f;

    std::vector<engine::Ref<engine::Object>> lights;
    bool canLight = true;

    void OnShoot();

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void LightsOff();
};

/// The chase aboard the train; 4 starts it, skipping the stroll when it has not been played.
class TrainCreoPursuit final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoPursuit>& type);

    static constexpr const char* kSource = "TrainCreoPursuit";
    static constexpr const char* kUnitSource = "TrainCreoPursuitBoost";
    static constexpr int kCarriageZombie = 178;
    static constexpr int kCarriageZombies = 3;
    static constexpr float kUnitSpeedBoost = 2.5f;

    engine::Ref<SpawnZone> trainZombieSpawner;
    engine::Ref<engine::Transform> afterJumpPlayerPoint;
    engine::Ref<engine::Animator> trainDoor;
    std::string doublePistolTemplate;
    engine::Ref<engine::RectTransform> barInner;
    /// Seconds of the time bar at full speed; it drains at half speed.
    float time = 10;
    /// The bar's last right inset, canvas units.
    float testRight = 0;

    void Prepare();
    void SkipIntro();
    void StartAction();
    void SetDoublePistols();
    void BoostUnitSpeed(BattleUnitBase& unit);
    void OnSpawnUnit(SpawnedUnit& unit);
    engine::Routine ActionCoro();
    engine::Routine TimeCoro();

    void WhenStarted() override;
    void EveryFrame() override;
    void WhenDestroyed() override;

private:
    void ShowBar(bool show);
    void MuteSpawnSounds();

    std::vector<std::string> mutedSounds;
};

/// The train of the chase: 1 puts it back, 3 sounds the horn and pulls away, speeding up to `maxSpeed`.
class TrainCreoTrain final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoTrain>& type);

    engine::Ref<engine::Transform> trainTransform;
    bool isMoving = false;
    float currentSpeed = 0;
    /// Metres a second, and metres a second gained each second.
    float maxSpeed = 8;
    float acceleration = 1;
    /// Half the deck's box in the train's own space, metres: whoever stands inside it rides along.
    engine::Vec3 deckHalfSize{3.6f, 1.5f, 1.2f};
    /// The deck's centre in the train's own space.
    engine::Vec3 deckCentre{0, 0.95f, 0};

    void Prepare();
    void StartAction();
    engine::Routine StartActionCoro();

    void WhenStarted() override;
    void EveryFrame() override;
    void AfterFrame() override;

private:
    bool IsAboard(const engine::Transform& rider) const;

    engine::Vec3 startPosition{0};
};

/// A zombie on the platform with a present in its arms: 1 puts it back, 2 plays its take.
class TrainCreoZombie1 final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoZombie1>& type);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody> gift;
    engine::Ref<engine::Transform> giftParent;
    engine::Ref<engine::Collider> collider;

    void Prepare();
    void StartAction();
    engine::Routine Action();

    void WhenCreated() override;
    void EveryFrame() override;

private:
    engine::Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};
    engine::Vec3 giftPosition{0};
    engine::Quat giftRotation{1, 0, 0, 0};
};

/// A mark on a zombie that stands by and plays no take.
class TrainCreoZombie2 final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoZombie2>& type);
};

/// A zombie whose present floats away before it follows the wizard toward the train.
class TrainCreoZombie3 final : public engine::Component {
public:
    static void Describe(engine::Type<TrainCreoZombie3>& type);

    static constexpr float kGiftHeight = 10;
    static constexpr float kGiftSeconds = 9;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> gift;
    engine::Ref<engine::Transform> giftParent;
    std::string moveAnimationName = "WalkMove";
    float moveStartDelay = 1;

    void Prepare();
    void StartAction();
    engine::Routine Action();

    void WhenCreated() override;
    void EveryFrame() override;

private:
    engine::Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};
    engine::Vec3 giftPosition{0};
    engine::Quat giftRotation{1, 0, 0, 0};
};

} // namespace game

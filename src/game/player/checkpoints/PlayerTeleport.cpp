#include "game/player/checkpoints/PlayerTeleport.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/device/AdsManager.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/effects/PlayerFx.h"
#include "game/player/movement/PlayerController.h"
#include "game/player/shooting/PlayerShooting.h"
#include "game/travel/bosses/BossFightManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

namespace {

constexpr std::string_view kTeleportSound = "Teleport";
constexpr float kTeleportVolume = 0.5f;
// How far from a check-point the walkable ground may lie for the hero to wake there.
constexpr float kGroundReach = 0.6f;
// Where a new game starts in every world: its landing, open from the start.
constexpr int kStartCheckPointId = 1;

bool StandsOnOpenGround(const CheckPoint* point) {
    return point && engine::Navigation::SamplePosition(point->GetTransform().Position(), kGroundReach).has_value();
}

struct State {
    int currentDungeon = 0;
};
State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

ENGINE_REGISTER(PlayerTeleport);

void PlayerTeleport::Describe(engine::Type<PlayerTeleport>& type) {
    type.Action("UpdateLastCheckPoint", &PlayerTeleport::UpdateLastCheckPoint);
}

int PlayerTeleport::CurrentDungeon() { return S().currentDungeon; }

void PlayerTeleport::WhenCreated() {
    PlayerCheckPoint::OnInitialization.Add({this, &PlayerTeleport::PlaceAtSavedCheckPoint});
}

void PlayerTeleport::WhenDestroyed() {
    PlayerCheckPoint::OnInitialization.Remove({this, &PlayerTeleport::PlaceAtSavedCheckPoint});
}

// Every world starts the hero at its saved check-point, or at the base when this world lacks it. The record is
// shared by the worlds, so the id saved in one may name a spot of another that stands on land not yet opened
// (the island's base clearing): there the hero could never take a step, so he wakes on the first of the saved
// one, the base and the world's landing that stands on open ground.
void PlayerTeleport::PlaceAtSavedCheckPoint() {
    PlayerCheckPoint::OnInitialization.Remove({this, &PlayerTeleport::PlaceAtSavedCheckPoint});
    const PlayerCheckPoint* record = GetObject().Get<PlayerCheckPoint>();
    if (!record) return;
    CheckPoint* point = record->GetSaveCheckPoint();
    if (!point) point = record->GetBaseCheckPoint();
    if (!StandsOnOpenGround(point)) {
        for (CheckPoint* other :
             {record->GetSaveCheckPoint(), record->GetBaseCheckPoint(), record->GetCheckPointById(kStartCheckPointId)})
            if (StandsOnOpenGround(other)) {
                point = other;
                break;
            }
    }
    if (point) TeleportTo(point->GetTransform().Position(), point->DungeonArea);
}

bool PlayerTeleport::CanTeleport() const {
    if (BossFightManager::IsBossFightNow()) return false;
    const PlayerShooting* shooting = GetObject().Get<PlayerShooting>();
    return !shooting || !shooting->IsAttackTargetNow();
}

void PlayerTeleport::TeleportTo(engine::Vec3 position, int dungeonArea, engine::Callback<> onComplete,
                                float delaySeconds) {
    StopAllRoutines();
    isTeleportNow = true;
    SoundManager::StopSound(kTeleportSound);
    SoundManager::PlaySound(kTeleportSound, false, false, 1, true, kTeleportVolume);
    if (delaySeconds <= 0) {
        Complete(position, dungeonArea, onComplete);
        return;
    }
    if (PlayerFx* fx = GetObject().Get<PlayerFx>()) fx->Play(PlayerFxType::Teleport);
    StartRoutine(Delayed(position, dungeonArea, onComplete, delaySeconds));
}

void PlayerTeleport::TeleportToCheckPoint(int checkPointId, engine::Callback<> onComplete) {
    const PlayerCheckPoint* record = GetObject().Get<PlayerCheckPoint>();
    CheckPoint* point = record ? record->GetCheckPointById(checkPointId) : nullptr;
    if (!point) return;
    // A trip home is a natural break: the place for an interstitial, when one is ready.
    if (checkPointId == PlayerCheckPoint::NewBaseCheckPointId ||
        checkPointId == PlayerCheckPoint::StartBaseCheckPointId)
        AdsManager::TryShowInterstitialAd();
    TeleportTo(point->GetTransform().Position(), point->DungeonArea,
               {this,
                [onComplete, name = point->Name] {
                    Analytics::Teleport("TeleportCheckPoint", name);
                    onComplete();
                }},
               kMapTeleportDelay);
}

engine::Routine PlayerTeleport::Delayed(engine::Vec3 position, int dungeonArea, engine::Callback<> onComplete,
                                        float delay) {
    co_await engine::Seconds(delay);
    Complete(position, dungeonArea, onComplete);
}

// Once under way, only the stick or a boss fight calls a trip off. The hands aim by themselves at whatever comes
// near, so a zombie that steps up while the hero waits out the delay must not keep him from going home.
void PlayerTeleport::EveryFrame() {
    if (!isTeleportNow) return;
    const PlayerController* controller = GetObject().Get<PlayerController>();
    if ((controller && controller->IsMove()) || BossFightManager::IsBossFightNow()) Cancel();
}

void PlayerTeleport::Cancel() {
    isTeleportNow = false;
    StopAllRoutines();
    if (PlayerFx* fx = GetObject().Get<PlayerFx>()) fx->Stop(PlayerFxType::Teleport);
    SoundManager::StopSound(kTeleportSound);
}

void PlayerTeleport::Complete(engine::Vec3 position, int dungeonArea, const engine::Callback<>& onComplete) {
    isTeleportNow = false;
    GetTransform().SetPositionAndRotation(position, engine::Quat(1, 0, 0, 0));
    if (PlayerCamera* camera = engine::FindAny<PlayerCamera>()) camera->FastUpdatePosition();
    OptimizationCellManager::FastUpdatePosition(false);
    S().currentDungeon = dungeonArea;
    onComplete();
    OnTeleport.Raise(S().currentDungeon);
}

void PlayerTeleport::UpdateLastCheckPoint(int checkPointId) {
    const PlayerCheckPoint* record = GetObject().Get<PlayerCheckPoint>();
    const CheckPoint* point = record ? record->GetCheckPointById(checkPointId) : nullptr;
    S().currentDungeon = point ? point->DungeonArea : 0;
    OnTeleport.Raise(S().currentDungeon);
}

} // namespace game

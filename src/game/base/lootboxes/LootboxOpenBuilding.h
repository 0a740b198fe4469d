// The lootbox opener on the train: it takes one box at a time, counts it open on the wall clock and spills its
// rewards when the hero comes for them.
#pragma once

#include "engine/base/Ref.h"
#include "game/base/buildings/BuildingBase.h"

namespace engine {
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class LootboxBuildingWindow;
class StagesView;

/// An opener restarted with a box in it shows that box at once: busy while counting, ready when its time passed.
/// Each ready box opens once, however often the hero steps in and out before its lid is up.
class LootboxOpenBuilding final : public BuildingBase {
public:
    static void Describe(engine::Type<LootboxOpenBuilding>& type);

    static constexpr int FreeStage = 0;
    static constexpr int OpenStage = 1;
    static constexpr const char* kMarkerId = "LootboxCompleteOpen";
    static constexpr const char* kReadyToast = "Lootbox can now be opened";
    /// Seconds of the lid swinging up to the moment the rewards drop, and from then to its closing.
    static constexpr float kLidSeconds = 0.6f;
    static constexpr float kCloseDelay = 2;
    /// Degrees the lid swings back.
    static constexpr float kLidOpenAngle = -110;

    void Initialize() override;
    bool IsReady() const { return isReady; }
    int Stage() const { return stage; }
    /// The moment the lid is up: the rewards, then the opener is free. Nothing unless a ready box waits.
    void OnOpenMoment();

    engine::Ref<LootboxBuildingWindow> window;
    engine::Ref<StagesView> stages;
    /// The lid that swings open; may be none.
    engine::Ref<engine::Transform> lid;

protected:
    void OnPlayerTrigger() override;
    void OnPlayerExitTrigger() override;
    void WhenDestroyed() override;

private:
    void OnTakeLootboxFree(int id, int tileId);
    void StartCountdown();
    void OnCompleteOpen();
    void OpenContainer();
    void SetStage(int value);
    void OnTrainEnter();
    void OnTrainExit();

    bool isReady = false;
    bool opening = false;
    int stage = FreeStage;
};

} // namespace game

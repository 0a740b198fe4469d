// The floor of plates before the fast dungeon's portal: light every right plate without treading on a wrong
// one, and the floor sinks away for good.
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Animator;
class Collider;
class Transform;
template <class T>
class Type;
} // namespace engine

namespace game {

class TriggerObserver;

/// One plate; lit plates glow.
class DungeonPuzzleTile final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonPuzzleTile>& type);

    void Active();
    void Unactive();
    bool IsCorrect() const { return correctTile; }

    engine::Ref<engine::Animator> animator;
    bool correctTile = false;
    bool IsActive = false;

private:
    void WhenStarted() override;
};

/// Unsolved until every right plate is lit; then it sinks and calls its completion once. A wrong plate trodden on
/// while any plate is lit puts them all out. Lit plates are not saved.
class DungeonEnterPuzzle final : public engine::Component {
public:
    static void Describe(engine::Type<DungeonEnterPuzzle>& type);

    /// Metres from a plate's centre at which the hero lights a right plate, and treads on a wrong one.
    static constexpr float kCorrectReach = 0.7f;
    static constexpr float kWrongReach = 0.3f;
    /// Seconds the floor takes to sink, and the height it sinks to.
    static constexpr float kSinkSeconds = 3;
    static constexpr float kSunkHeight = -1;

    /// A puzzle already solved switches itself off; otherwise it waits for the hero and calls `finish` once.
    void Init(bool savePuzzleFinish, engine::Callback<> finish);
    void Init();
    /// For trying the floor out on its own.
    void TestInitialization();
    void ActivatePuzzleTile(int index);
    void ResetPuzzleTiles();
    void OnComplete();
    bool IsFinished() const { return puzzleFinish; }
    std::vector<DungeonPuzzleTile*> Tiles() const;

    engine::Ref<TriggerObserver> triggerObserver;
    engine::SceneEvent<> finishPuzzleSceneEvent;

private:
    void WhenDestroyed() override;
    void OnEnter(engine::Collider& other);
    void OnExit(engine::Collider& other);
    engine::Routine CheckPosition();
    static bool IsHeroReach(const engine::Collider& other);

    std::vector<engine::Ref<DungeonPuzzleTile>> puzzleTiles;
    engine::Ref<engine::Transform> player;
    engine::Callback<> finishPuzzleAction;
    bool puzzleFinish = false;
    bool subscribed = false;
    int needActivationCount = 0;
};

} // namespace game

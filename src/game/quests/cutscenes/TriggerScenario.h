// A one-time happening in the world that belongs to a quest and a cut-scene: while its quest is current, a zone
// starts the cut-scene, and the scenario's own trigger plays its animation for a while; then it is gone for good.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/time/DelayCallManager.h"
#include "game/quests/conditions/WorldSetUp.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

namespace game {

class ActiveZonePlayerTrigger;
class CutSceneComponent;
struct QuestData;

/// Below a cut-scene, which calls its skip. Once started or skipped it is After for good, through the flag saved
/// under `saveKey` at the next save event; completing its quest makes it After too.
class TriggerScenario final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerScenario>& type);

    enum class ThiefState { Before = 0, Ready = 1, After = 2 };

    std::string saveKey;
    /// 0: always.
    int scenarioQuestId = 0;
    float scenarioLength = 5;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ActiveZonePlayerTrigger> playerZoneTrigger;
    engine::Ref<CutSceneComponent> cutSceneComponent;
    engine::SceneEvent<> onScenarioStart;
    engine::SceneEvent<> onScenarioEnd;

    ThiefState GetState() const;
    void SkipScenario();
    bool IsAfterScenario() const { return isAfterScenario; }
    bool IsInitialized() const { return initialized; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void Initialization();
    void OnStartNewQuest(const QuestData& quest, int index);
    void MakeZoneReady();
    void OnZoneEnter();
    void EndScenarioView();
    void EndScenario();
    void Save();

    bool isAfterScenario = false;
    bool initialized = false;
    bool listeningQuests = false;
    DelayCallData SetAfterScenarioDelay;
    WorldSetUp setUp;
};

} // namespace game

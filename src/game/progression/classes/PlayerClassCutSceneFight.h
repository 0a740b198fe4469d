// The form lesson's fight: bandits behind shut gates who go for the hero once he takes his form.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/quests/conditions/WorldSetUp.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

class BlockDoor;
class CutSceneComponent;
class Health;
class SearchTarget;
struct QuestData;

/// In the station's scene. Once its quest is done the gates stand open and the bandits are gone for good. Set up at
/// the world's initialisation, or at the next tile initialisation when the bed brings the station later.
class PlayerClassCutSceneFight final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerClassCutSceneFight>& type);

    static constexpr int QuestId = 117;
    /// The cut-scene after which the fight starts.
    static constexpr int CutSceneId = 18;
    /// The quest whose completion at the station brings the bandits' cut-scene.
    static constexpr int TomeQuestId = 101;
    /// Seconds the bandits keep the hero as their first target after he takes his form.
    static constexpr float kMainTargetSeconds = 5;
    /// Metres the bandits search once the form is on: the whole quarry.
    static constexpr float kFightSearchRadius = 12;

    bool IsFighting() const { return fighting; }

    std::vector<engine::Ref<BlockDoor>> doors;
    std::vector<engine::Ref<Health>> enemies;
    std::vector<engine::Ref<SearchTarget>> banditTargets;
    /// Played when the tome is read here; a completion the train makes after the station is left plays nothing.
    engine::Ref<CutSceneComponent> introCutScene;
    /// The station this fight stands at.
    int stationLevel = 0;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void SetUp();
    void StartFight();
    void OnCompleteQuest(const QuestData& quest, int index);
    void OnFinishCutScene(int id);
    void OnFormActivateStatus(bool on);
    void OpenDoors(bool open);
    void CleanUp();
    void Unsubscribe();

    WorldSetUp setUp;
    bool fighting = false;
    bool subscribed = false;
};

} // namespace game

// The train's conductor: keeps the goal, the lever and the bed in step, and tells the game of stations.
#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

struct QuestData;
class TilesManager;
class TrainBed;
class TrainMoveManager;
class TrainQuestManager;

/// One, on the train in the main scene; it outlives the station scenes.
class TrainManager final : public engine::Component {
public:
    static void Describe(engine::Type<TrainManager>& type);
    /// Texts of the next step, shown as written.
    static constexpr const char* kGoToBed = "Go to bed until the next station";
    static constexpr const char* kStartTrain = "Start the train";
    /// The quest category of the train's steps, and the step whose unique name is "Departure" and a level.
    static constexpr std::string_view kQuestCategory = "Train";
    static constexpr std::string_view kDepartureStep = "Departure";

    /// Raised plainly when a station loaded by the bed is ready; not at the start of a run.
    static inline engine::Event<> OnStartLevel;
    /// Raised plainly when the train has left a station.
    static inline engine::Event<> OnCompleteLevel;

    /// The train of the loaded scenes, or null; found once and kept while it lives.
    static TrainManager* Instance();

    engine::Ref<TrainQuestManager> trainQuestManager;
    engine::Ref<TrainMoveManager> trainMoveManager;
    engine::Ref<TrainBed> trainBed;

    /// Once the first world of the run is up; later calls do nothing.
    void Initialization();
    void UpdateTrainState();
    /// The banner of what to do next; nothing at train level 0, where the blueprint place speaks. It is the
    /// station's headline as the train wakes there and the post's answer when the hero steps up to it; told
    /// `besideTheCard` false (after a restart) it waits while the quest card gives another order, since two orders
    /// at once read as neither and the card's comes first: the chain brings the train's step to the card in time.
    static void ShowLevelGoalNotification(bool besideTheCard = true);
    /// Whether the quest card's current quest is an order that is not the train's.
    static bool QuestCardOrdersElse();
    bool IsInitialized() const { return isInitialized; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnStartMove();
    void OnUseBed();
    void OnLevelLoad();
    void HookTiles(bool levelLoad);
    void OnNewQuest(const QuestData&, int) { CatchUpQuests(); }
    /// A quest of a station the train has left can no longer be done there: it counts as done, so the chain
    /// reaches the station the hero is at.
    static void CatchUpQuests();
    static bool IsLeftBehind(int questIndex);

    engine::Ref<TilesManager> tiles;
    bool isInitialized = false;

    static inline engine::Ref<TrainManager> instance;
};

} // namespace game

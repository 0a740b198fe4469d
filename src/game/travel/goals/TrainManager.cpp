#include "game/travel/goals/TrainManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/panel/QuestPanel.h"
#include "game/travel/TravelManager.h"
#include "game/travel/goals/LevelGoal.h"
#include "game/travel/goals/TrainQuestManager.h"
#include "game/travel/train/TrainBanner.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainBed.h"
#include "game/travel/train/TrainMoveManager.h"

namespace game {

ENGINE_REGISTER(TrainManager);

void TrainManager::Describe(engine::Type<TrainManager>& type) {
    type.Field("trainQuestManager", &TrainManager::trainQuestManager);
    type.Field("trainMoveManager", &TrainManager::trainMoveManager);
    type.Field("trainBed", &TrainManager::trainBed);
}

TrainManager* TrainManager::Instance() {
    if (!instance) instance = engine::Ref<TrainManager>(engine::FindAny<TrainManager>());
    return instance.Get();
}

void TrainManager::WhenCreated() {
    TrainBaseManager::OnUpgradeLevel.Add({this, &TrainManager::UpdateTrainState});
    WorldManager* world = WorldManager::Instance();
    if (world && world->IsInitialization())
        Initialization();
    else
        WorldManager::OnAfterAllInitialization.Add({this, &TrainManager::Initialization});
}

void TrainManager::WhenDestroyed() {
    if (instance.Get() == this) instance = {};
    TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainManager::UpdateTrainState});
    WorldManager::OnAfterAllInitialization.Remove({this, &TrainManager::Initialization});
    TrainQuestManager::OnCompleteQuest.Remove({this, &TrainManager::UpdateTrainState});
    QuestManager::OnStartNewQuest.Remove({this, &TrainManager::OnNewQuest});
    TrainBed::OnUseBed.Remove({this, &TrainManager::OnUseBed});
    TrainMoveManager::OnStartMove.Remove({this, &TrainManager::OnStartMove});
}

void TrainManager::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    WorldManager::OnAfterAllInitialization.Remove({this, &TrainManager::Initialization});
    if (trainQuestManager) trainQuestManager->Initialization();
    if (trainMoveManager) trainMoveManager->Initialization();
    if (trainBed) trainBed->Initialization();
    UpdateTrainState();
    TrainBed::OnUseBed.Add({this, &TrainManager::OnUseBed});
    TrainQuestManager::OnCompleteQuest.Add({this, &TrainManager::UpdateTrainState});
    HookTiles(false);
    TrainMoveManager::OnStartMove.Add({this, &TrainManager::OnStartMove});
    QuestManager::OnStartNewQuest.Add({this, &TrainManager::OnNewQuest});
    CatchUpQuests();
}

// The tiles manager of the main scene stays; one of a station comes and goes with it, so every load looks again.
void TrainManager::HookTiles(bool levelLoad) {
    TilesManager* manager = TilesManager::Instance();
    if (!manager) return;
    if (tiles.Get() != manager) {
        tiles = engine::Ref<TilesManager>(manager);
        manager->OnInitialize.Add({this, &TrainManager::UpdateTrainState});
    }
    if (!levelLoad) return;
    manager->OnInitialize.Remove({this, &TrainManager::OnLevelLoad});
    manager->OnInitialize.Add({this, &TrainManager::OnLevelLoad});
}

void TrainManager::UpdateTrainState() {
    if (!isInitialized) return;
    if (trainQuestManager) trainQuestManager->UpdateQuestState();
    const bool complete = trainQuestManager && trainQuestManager->IsQuestComplete();
    if (trainMoveManager) trainMoveManager->SetCanMoveState(complete && TrainBaseManager::CurrentLevel() > 0);
    if (trainBed) trainBed->SetBedState(trainMoveManager && trainMoveManager->IsMoving());
}

void TrainManager::OnStartMove() {
    UpdateTrainState();
    if (trainQuestManager) trainQuestManager->OpenNextGoal();
    OnCompleteLevel.Raise();
    LevelsManager::SetNextLevel();
    CatchUpQuests();
}

// A station's quests come before its departure in the chain, so a quest that stands before the departure of a
// station already left was left undone there.
bool TrainManager::IsLeftBehind(int questIndex) {
    const std::vector<int>& chain = QuestManager::CurrentChain();
    const int left = LevelsManager::CurrentLevel();
    for (std::size_t i = std::size_t(std::max(questIndex, 0)); i < chain.size(); ++i) {
        const QuestData* quest = EntitiesDataManager::FindComponent<QuestData>(chain[i]);
        if (!quest) continue;
        const QuestEvents& events = quest->QuestEvents;
        if (events.FirstName != kQuestCategory || events.SecondName != kDepartureStep) continue;
        for (int station = 0; station < left; ++station)
            if (events.UniqueName == std::string(kDepartureStep) + std::to_string(station)) return true;
    }
    return false;
}

void TrainManager::CatchUpQuests() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (!quest || QuestManager::IsCompleteQuest(quest->QuestId)) return;
    // The train's own steps and the bed answer for themselves.
    if (quest->QuestEvents.FirstName == kQuestCategory || quest->QuestId == TrainBed::kBedQuestId) return;
    if (!IsLeftBehind(QuestManager::GetCurrentQuestIndex())) return;
    // Done by the train, not by the player: what reacts only to a player's own completion (a cut-scene at the
    // station left behind) lets it pass.
    QuestPanel::LastQuestSkipped = true;
    QuestManager::CompleteQuest();
    QuestPanel::LastQuestSkipped = false;
}

void TrainManager::OnUseBed() {
    if (trainMoveManager) trainMoveManager->OnArrival();
    HookTiles(true);
    LevelLoader::LoadLevel();
}

void TrainManager::OnLevelLoad() {
    if (TilesManager* manager = tiles.Get()) manager->OnInitialize.Remove({this, &TrainManager::OnLevelLoad});
    UpdateTrainState();
    if (trainBed) trainBed->AfterUseBed();
    // The hero wakes to the new station's task, as a fresh run would show it.
    ShowLevelGoalNotification();
    OnStartLevel.Raise();
}

bool TrainManager::QuestCardOrdersElse() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    const QuestEvents* events = quest ? QuestManager::GetEventsForComplete(quest) : nullptr;
    return events && events->FirstName != kQuestCategory;
}

void TrainManager::ShowLevelGoalNotification(bool besideTheCard) {
    if (TrainBaseManager::CurrentLevel() == 0) return;
    if (!besideTheCard && QuestCardOrdersElse()) return;
    // A world without stations has no train goal: a call left over from the line, or one that comes while the
    // journey loads, must not name the station left behind.
    if (!TravelManager::HasStations(TravelManager::GetCurrentWorld())) return;
    TrainManager* train = Instance();
    if (train && train->trainBed && train->trainBed->IsActiveBed()) {
        TrainBanner::Show(kGoToBed);
        return;
    }
    if (train && train->trainMoveManager && train->trainMoveManager->CanMoveToNextStation()) {
        TrainBanner::Show(kStartTrain);
        return;
    }
    if (LevelGoal* goal = LevelGoal::Instance()) TrainBanner::Show(goal->LevelGoalDescription());
}

} // namespace game

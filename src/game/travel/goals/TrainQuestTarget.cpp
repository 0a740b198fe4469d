#include "game/travel/goals/TrainQuestTarget.h"

#include "game/base/stock/Stock.h"
#include "game/core/boot/LevelsManager.h"
#include "game/quests/QuestManager.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/goals/TrainQuestManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainMoveManager.h"

namespace game {

ENGINE_REGISTER(TrainQuestTarget);

void TrainQuestTarget::Describe(engine::Type<TrainQuestTarget>& type) {
    type.Field("step", &TrainQuestTarget::step);
    type.Field("station", &TrainQuestTarget::station);
}

// The manager re-reads an auto-counted quest only when asked; everything that can finish a step asks. Joined at
// creation, not start, so that a mark switched off later still answers.
void TrainQuestTarget::WhenCreated() {
    Stock::OnAddResource.Add({this, &TrainQuestTarget::OnStock});
    TrainBaseManager::OnUpgradeLevel.Add({this, &TrainQuestTarget::Recheck});
    TrainQuestManager::OnCompleteQuest.Add({this, &TrainQuestTarget::Recheck});
    TrainMoveManager::OnStartMove.Add({this, &TrainQuestTarget::Recheck});
    QuestManager::OnStartNewQuest.Add({this, &TrainQuestTarget::OnQuest});
}

// A run that starts with the step already done, as after a restart, has no event to ask for the check.
void TrainQuestTarget::WhenStarted() { Recheck(); }

void TrainQuestTarget::WhenDestroyed() {
    Stock::OnAddResource.Remove({this, &TrainQuestTarget::OnStock});
    TrainBaseManager::OnUpgradeLevel.Remove({this, &TrainQuestTarget::Recheck});
    TrainQuestManager::OnCompleteQuest.Remove({this, &TrainQuestTarget::Recheck});
    TrainMoveManager::OnStartMove.Remove({this, &TrainQuestTarget::Recheck});
    QuestManager::OnStartNewQuest.Remove({this, &TrainQuestTarget::OnQuest});
}

void TrainQuestTarget::Recheck() { QuestManager::CheckQuestComplete(); }

int TrainQuestTarget::GetEventValue(std::string_view) { return IsDone() ? 1 : 0; }

bool TrainQuestTarget::IsDone() const {
    // The level counter moves on the moment the train departs, so a later level means this station is behind.
    const bool departed = LevelsManager::CurrentLevel() > station;
    switch (step) {
    case TrainQuestStep::Blueprint:
        return TrainBaseManager::CurrentLevel() > 0 || Stock::IsEnough(TrainBaseManager::TRAIN_BLUEPRINT_ID, 1);
    case TrainQuestStep::Aboard:
        return TrainBaseManager::CurrentLevel() > 0;
    case TrainQuestStep::Goal: {
        if (departed) return true;
        const TrainManager* train = TrainManager::Instance();
        return LevelsManager::CurrentLevel() == station && train && train->trainQuestManager &&
               train->trainQuestManager->IsQuestComplete();
    }
    case TrainQuestStep::Departure: {
        // Rolling counts before the level counter hears of the departure.
        const TrainManager* train = TrainManager::Instance();
        const bool rolling = train && train->trainMoveManager && train->trainMoveManager->IsMoving();
        return departed || (rolling && LevelsManager::CurrentLevel() == station);
    }
    case TrainQuestStep::Bed:
        return false;
    }
    return false;
}

} // namespace game

// A train made in code: conductor, goal at the train, lever and bed, with a station goal the test sets up.
#pragma once

#include <string>
#include <vector>

#include "../base/BaseFixture.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TriggerWithSave.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/travel/goals/LevelGoal.h"
#include "game/travel/goals/TrainManager.h"
#include "game/travel/goals/TrainQuestManager.h"
#include "game/travel/train/TrainBanner.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainBed.h"
#include "game/travel/train/TrainMoveManager.h"

namespace travel {

// Being a component, it can own the event subscriptions of the tests as well as record banner
// texts in the order they were shown.
class Banners final : public engine::Component {
public:
    void Shown(const std::string& text, float) { texts.push_back(text); }
    std::vector<std::string> texts;
};

class TrainTest : public base::BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        // The train level is static, so it is reset before a test and again after it, lest one
        // test's level reach the next.
        game::TrainBaseManager::Reset();
        banners = &engine::Object::Create("Banners").Add<Banners>();
        game::TrainBanner::OnShow.Add({banners, &Banners::Shown});
    }
    void TearDown() override {
        game::TrainBaseManager::Reset();
        BaseTest::TearDown();
    }

    /// A station whose goal asks for `count` of `resource`.
    game::LevelGoal& Station(game::LevelGolType type, int resource = 0, int count = 0) {
        // The pointer is overwritten by each call, so a test that wants a second station destroys
        // the first one beforehand.
        station = &engine::Object::Create("Station");
        game::LevelGoal& goal = station->Add<game::LevelGoal>();
        goal.levelGolType = type;
        goal.resourceId = resource;
        goal.resourceCount = count;
        goal.levelGoalDescription = "Bring the wood";
        return goal;
    }

    /// The train, woken as the first world of a run wakes it.
    void Train() {
        // The conductor's references are all set before the frame runs, and the initialization
        // event is raised after that frame, when the new components have had a chance to start.
        engine::Object& root = engine::Object::Create("Train");
        display = &engine::Object::Create("Display", &root);
        quest = &root.Add<game::TrainQuestManager>();
        quest->resourceTransform = engine::Ref<engine::Object>(display);
        move = &root.Add<game::TrainMoveManager>();
        bed = &root.Add<game::TrainBed>();
        game::TrainManager& conductor = engine::Object::Create("Conductor", &root).Add<game::TrainManager>();
        conductor.trainQuestManager = engine::Ref<game::TrainQuestManager>(quest);
        conductor.trainMoveManager = engine::Ref<game::TrainMoveManager>(move);
        conductor.trainBed = engine::Ref<game::TrainBed>(bed);
        train = &conductor;
        test::Frames(1);
        game::WorldManager::OnAfterAllInitialization.Raise();
    }

    /// Saves, drops the train and the station, and builds both again from the store.
    void Restart(game::LevelGolType type, int resource = 0, int count = 0) {
        // Saving comes first, while the old train still holds its state. Destroying the root takes
        // the conductor, its child, along with the rest. The station is built before the train, so
        // the goal is there when the train initializes.
        SaveAndRestart();
        engine::Object::DestroyImmediate(train->GetObject().Root());
        engine::Object::DestroyImmediate(*station);
        test::Frames(1);
        game::TrainBaseManager::Reset();
        Station(type, resource, count);
        Train();
    }

    // Pointers into the scene, not owned here. Those to the station and the train are replaced by
    // Restart, so references a test took from them earlier no longer hold.
    Banners* banners = nullptr;
    engine::Object* station = nullptr;
    engine::Object* display = nullptr;
    game::TrainQuestManager* quest = nullptr;
    game::TrainMoveManager* move = nullptr;
    game::TrainBed* bed = nullptr;
    game::TrainManager* train = nullptr;
};

} // namespace travel

/*
 * Plays one leg of the train's journey through real scene loads. A main scene with the conductor
 * and three station scenes with a wood goal each are registered by name, and the test then
 * delivers, drives, sleeps and looks at the station it wakes in. SetUp has to register the scenes
 * before Start loads them, and the quest, move and bed accessors work only after Start, because
 * they read through the conductor pointer it fills.
 */
#include <gtest/gtest.h>

#include "TrainFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/LevelLoader.h"
#include "game/player/backpack/PlayerBackPack.h"

namespace {

using game::LevelGolType;
using game::TrainBaseManager;

constexpr int kWood = 2001;

void BuildMain(engine::Scene& scene) {
    engine::Object::CreateIn(scene, "World").Add<game::WorldManager>();
    engine::Object::CreateIn(scene, "Tiles").Add<game::TilesManager>();
    engine::Object::CreateIn(scene, "Player").Add<game::PlayerBackPack>();
    engine::Object& train = engine::Object::CreateIn(scene, "Train");
    auto& quest = train.Add<game::TrainQuestManager>();
    auto& move = train.Add<game::TrainMoveManager>();
    auto& bed = train.Add<game::TrainBed>();
    auto& conductor = train.Add<game::TrainManager>();
    // The parts are linked by hand, and the fixture's accessors dereference these very references,
    // so one left unset would break each test step that uses it.
    conductor.trainQuestManager = engine::Ref<game::TrainQuestManager>(&quest);
    conductor.trainMoveManager = engine::Ref<game::TrainMoveManager>(&move);
    conductor.trainBed = engine::Ref<game::TrainBed>(&bed);
}

// Each station asks for one more piece of wood than the one before.
template <int Count>
void BuildStation(engine::Scene& scene) {
    // The count is a template argument so that each station is a plain function whose address can
    // be registered under its own name.
    game::LevelGoal& goal = engine::Object::CreateIn(scene, "Goal").Add<game::LevelGoal>();
    goal.levelGolType = LevelGolType::Resource;
    goal.resourceId = kWood;
    goal.resourceCount = Count;
}

class JourneyTest : public travel::TrainTest {
protected:
    void SetUp() override {
        TrainTest::SetUp();
        engine::Scenes::Register("DuskholdTest2", &BuildMain);
        engine::Scenes::Register("Level0", &BuildStation<1>);
        engine::Scenes::Register("Level1", &BuildStation<2>);
        engine::Scenes::Register("Level2", &BuildStation<3>);
        // The main scene replaces the test's own objects, so the count has no owner.
        game::TrainManager::OnStartLevel.Add({Listeners(), [this] { ++started; }});
    }
    void TearDown() override {
        // The listener captures the fixture, so it has to go before the fixture does.
        game::TrainManager::OnStartLevel.Clear();
        TrainTest::TearDown();
    }
    void Start() {
        engine::Scenes::LoadNow("DuskholdTest2", engine::LoadMode::Single);
        // The main scene comes first because a Single load clears away whatever is loaded, a
        // station included.
        game::LevelLoader::LoadLevel();
        test::Frames(4, 0.5f);
        conductor = game::TrainManager::Instance();
        ASSERT_TRUE(conductor && conductor->IsInitialized());
    }
    game::TrainQuestManager& Quest() { return *conductor->trainQuestManager; }
    game::TrainMoveManager& Move() { return *conductor->trainMoveManager; }
    game::TrainBed& Bed() { return *conductor->trainBed; }

    game::TrainManager* conductor = nullptr;
    int started = 0;
};

TEST_F(JourneyTest, DeliverPullTheLeverSleepAndWakeAtTheNextStation) {
    TrainBaseManager::UpgradeLevel(1);
    Start();
    EXPECT_EQ(started, 0) << "the first station of a run is not a new level";
    // Three pieces cover two stations exactly: the first goal takes 1 and leaves 2, the second
    // takes 2 and leaves 0.
    game::Stock::Add(kWood, 3);
    Quest().OnResourceAction();
    ASSERT_TRUE(Move().CanMoveToNextStation());
    Move().MoveToNextStation();
    test::Frames(10, 0.5f);
    EXPECT_GT(conductor->GetTransform().Position().x, 0);
    ASSERT_TRUE(Bed().IsActiveBed());
    Bed().UseBed();
    test::Frames(16, 0.5f);

    EXPECT_EQ(started, 1);
    EXPECT_EQ(game::LevelsManager::CurrentLevel(), 1);
    EXPECT_TRUE(engine::Scenes::Find("Level1"));
    EXPECT_FALSE(engine::Scenes::Find("Level0"));
    ASSERT_TRUE(game::LevelGoal::Instance());
    EXPECT_EQ(game::LevelGoal::Instance()->ResourceCount(), 2) << "the new station's goal";
    EXPECT_EQ(conductor->GetTransform().Position(), engine::Vec3(0));
    EXPECT_FALSE(Move().IsMoving());
    EXPECT_FALSE(Bed().IsActiveBed());
    EXPECT_FALSE(Bed().IsSleeping());
    EXPECT_FALSE(Quest().IsQuestComplete());
    EXPECT_EQ(game::Stock::GetCount(kWood), 2);

    Quest().OnResourceAction();
    EXPECT_EQ(game::Stock::GetCount(kWood), 0);
    EXPECT_TRUE(Move().CanMoveToNextStation());
}

} // namespace

/*
 * Tests dungeon runs from the entrance to the chest, together with the content checks on dungeon
 * data. The run tests build one mine in memory, hold the clock at a fixed second and shift it by
 * hand, so cooldowns come out as exact numbers. A run goes through DungeonManager's start event
 * and FinishDungeon, and its outcome is read back from the saved record, the stock and the chest.
 * The content tests write small YAML files to a temporary folder and compare the reported line
 * numbers, so adding a line to such a text moves the expectations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "../core/CoreFixture.h"
#include "ContentCheck.h"
#include "Support.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/registry/IDComponent.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/player/zones/ActiveZonePlayerTrigger.h"
#include "game/player/zones/PlayerActionWithProgressBar.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/dungeons/DungeonBase.h"
#include "game/travel/dungeons/DungeonChestReward.h"
#include "game/travel/dungeons/DungeonEnterPuzzle.h"
#include "game/travel/dungeons/DungeonLoader.h"
#include "game/travel/dungeons/DungeonManager.h"
#include "game/travel/dungeons/FastDungeon.h"
#include "game/ui/hints/TimerPanel.h"
#include "game/ui/showable/ShowableComponent.h"

namespace {

using game::DungeonLevelRewardData;
using game::DungeonManager;
using game::DungeonSaveManager;

constexpr int kMine = 18900;
constexpr int kStone = 8000;
// Three pieces that tell the filters apart: an uncommon head, common boots and a common head. The
// last is kept off the wheel's list.
constexpr int kHat = 191;
constexpr int kBoots = 192;
constexpr int kCap = 193;
// The second at which the held clock starts. Saved records below are stamped relative to it, in
// seconds.
constexpr double kNow = 1'750'000'000;

// A mine of five levels with an hour's cooldown: stone grows by a quarter a level, level 3 is written out.
class DungeonsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Held before a run can be stamped, so that EnterTime equals kNow exactly.
        engine::Clock::Hold(kNow);
        game::EntitiesDataManager::Reset(true);
        game::SaveLoadDataManager::Reset();
        // The services live for the whole process, so a case run after another must not inherit its runs or stock.
        DungeonManager::Reset();
        DungeonSaveManager::Reset();
        game::Stock::ResetForTests();
        Equipment(kHat, game::EquipmentType::Head, game::RarityType::Uncommon);
        Equipment(kBoots, game::EquipmentType::Boots, game::RarityType::Common);
        Equipment(kCap, game::EquipmentType::Head, game::RarityType::Common);
        Wheel({kHat, kBoots});
        Mine(game::DungeonType::Default);
    }
    void TearDown() override {
        // Lets time run again, so that the hold does not reach into whichever test comes next.
        engine::Clock::Release();
        game::FortuneWheelManager::ResetForTests();
        EngineTest::TearDown();
    }

    // Random pieces come from the wheel's list; the cap is gear the wheel never gives.
    static void Wheel(std::vector<int> pieces) {
        game::FortuneWheelManager::ResetForTests();
        auto wheel = std::make_unique<game::FortuneWheelDataManager>();
        wheel->CraftEquipments = std::move(pieces);
        game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(wheel)));
    }

    // Registers a piece with the two components that the random draw filters on, its kind and its
    // rarity.
    static void Equipment(int id, game::EquipmentType kind, game::RarityType rarity) {
        game::EntityData entity;
        entity.Id = id;
        entity.Type = game::EntityType::Equipment;
        auto type = std::make_unique<game::EquipmentTypeComponent>();
        type->Type = kind;
        auto rare = std::make_unique<game::RarityTypeComponent>();
        rare->RarityType = rarity;
        entity.Components.emplace_back(std::move(type));
        entity.Components.emplace_back(std::move(rare));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    // Registers the mine under the given type. Callers rely on the order of its rewards: entry 0
    // is stone, entry 1 the hat and entry 2 the random piece.
    static void Mine(game::DungeonType type) {
        auto data = std::make_unique<game::DungeonDataComponent>();
        data->Type = type;
        data->Cooldown = 3600;
        data->LevelCount = 5;
        data->DungeonRewardMulti = 0.25f;
        game::RandomEquipmentReward common;
        common.RarityType = game::RarityType::Common;
        // The last entry has id 0 and describes a piece by rarity instead; the actual item is
        // drawn when the reward is paid.
        data->LevelData.Reward = {{kStone, 10, {}}, {kHat, 3, {}}, {0, 1, common}};
        data->LevelData.DungeonDifficult = 0.5f;
        game::DungeonLevelData payday;
        payday.Reward = {{kStone, 7, {}}};
        // The override map is optional, so it has to be created before it can be indexed. Its keys
        // count from 0: key 3 is the fourth of the five levels.
        data->DungeonLevelOverrideData.emplace();
        (*data->DungeonLevelOverrideData)[3] = payday;
        game::EntityData entity;
        entity.Id = kMine;
        entity.Type = game::EntityType::Dungeon;
        entity.Components.emplace_back(std::move(data));
        game::EntitiesDataManager::AddEntity(std::move(entity));
    }

    static int Count(int level, std::size_t entry) {
        // Uses at(), which throws for an entry the level does not have. Level 3 has a single
        // entry, so only index 0 works there.
        return DungeonManager::GetDungeonReward(kMine, level).at(entry).Count;
    }

    // What the manager does once the loader has built the level: the run starts.
    static void Start(int level) {
        // Called for its effect and not its result: the mine's record is in place before the start
        // event changes it.
        DungeonSaveManager::GetSave(kMine);
        DungeonManager::SetCurrentDungeonId(kMine);
        // Raised directly, which skips the check on whether the level may be entered. That is how
        // tests can begin at level 2 with no progress.
        DungeonManager::OnStartDungeon.Raise(kMine, level);
    }
};

TEST_F(DungeonsTest, ResourceRewardsGrowByTheCeilingOfTheirShareButNothingElseDoes) {
    struct Case {
        int level;
        int stone;
    };
    // Growth is linear on the base of 10: level 1 gives 10 * 1.25 = 12.5, raised to 13, level 2
    // gives 15 and level 4 gives 20.
    for (const Case& c : {Case{0, 10}, Case{1, 13}, Case{2, 15}, Case{4, 20}})
        EXPECT_EQ(Count(c.level, 0), c.stone) << "level " << c.level;
    EXPECT_EQ(Count(4, 1), 3) << "an equipment entry keeps its count";
    EXPECT_EQ(Count(4, 2), 1) << "so does a random piece";
    // By growth level 3 would pay 17.5, raised to 18. The override replaces the whole list, so the
    // hat and the random piece are gone as well.
    EXPECT_EQ(Count(3, 0), 7) << "a level written out pays as written";
    EXPECT_EQ(DungeonManager::GetDungeonReward(kMine, 3).size(), 1u);
    // The grown counts must be made on a copy. If the definition itself were changed, a later
    // query would grow it again.
    EXPECT_EQ(DungeonManager::GetDungeonData(kMine).LevelData.Reward.at(0).Count, 10) << "the definition stays";
}

TEST_F(DungeonsTest, ARunHoldsItsLevelUntilTheCooldownEnds) {
    EXPECT_EQ(DungeonManager::GetDungeonCurrentLevel(kMine), 0);
    EXPECT_FALSE(DungeonManager::HasCooldown(kMine));
    // With no run and no progress, the first level is the one in progress.
    EXPECT_TRUE(DungeonManager::IsDungeonLevelProgress(kMine, 0));
    EXPECT_FALSE(DungeonManager::IsDungeonLevelProgress(kMine, 1));

    Start(0);
    EXPECT_TRUE(DungeonManager::HasCooldown(kMine));
    EXPECT_FALSE(DungeonManager::CanEnterDungeon(kMine, 1)) << "only the running run's level";
    // These hundred seconds become the time spent on level 0.
    engine::Clock::Shift(100);
    DungeonManager::FinishDungeon(kMine, 0, true);
    EXPECT_EQ(DungeonManager::CurrentDungeonId(), 0);
    // Held by reference on purpose: the expectations further down see what later calls do to the
    // same record.
    const game::DungeonSaveData& record = DungeonSaveManager::GetSave(kMine);
    EXPECT_EQ(record.ProgressLevel, 1);
    EXPECT_FLOAT_EQ(*record.TimeSpent.Find(0), 100);
    EXPECT_TRUE(DungeonManager::IsDungeonCompleteSelectedLevel(kMine));

    // Coming back into the beaten level within the hour neither restarts the clock nor clears what it won.
    engine::Clock::Shift(200);
    Start(0);
    EXPECT_DOUBLE_EQ(record.EnterTime, kNow);
    EXPECT_TRUE(record.CurrentSelectedLevelComplete);
    // 100 and 200 seconds have passed since the first entry, so 3600 - 300 remain. A restarted
    // clock would show 3600.
    EXPECT_FLOAT_EQ(DungeonManager::GetCooldown(kMine), 3300);
    DungeonManager::FinishDungeon(kMine, 0, true);
    EXPECT_EQ(record.ProgressLevel, 1) << "beating an earlier level again unlocks nothing";

    // Brings the total to 3900 seconds, past the hour. The check that releases the level is then
    // called by hand.
    engine::Clock::Shift(3600);
    DungeonSaveManager::CheckCooldown();
    // -1 stands for no level held, after which the current level falls back to the progress, now
    // 1.
    EXPECT_EQ(record.CurrentSelectedLevel, -1);
    EXPECT_EQ(DungeonManager::GetDungeonCurrentLevel(kMine), 1);
    EXPECT_FLOAT_EQ(*record.TimeSpent.Find(0), 100) << "best times outlast the run";
}

TEST_F(DungeonsTest, OnlyATimedDungeonForgetsAFailedRunAtOnce) {
    for (const game::DungeonType type : {game::DungeonType::Default, game::DungeonType::Time}) {
        game::EntitiesDataManager::Reset(true);
        // Both the records in memory and the stored text are cleared, or the second type would
        // start with the first one's failed run.
        DungeonSaveManager::Reset();
        game::SaveLoadDataManager::Reset();
        Mine(type);
        Start(2);
        DungeonManager::FinishDungeon(kMine, 2, false);
        // After a failure the default mine keeps its cooldown, while the timed one is free again
        // without the clock moving.
        EXPECT_EQ(DungeonManager::HasCooldown(kMine), type != game::DungeonType::Time);
        EXPECT_EQ(DungeonSaveManager::GetSave(kMine).ProgressLevel, 0);
    }
}

TEST_F(DungeonsTest, ADamagedRecordLoadsAsAbsentAndTheRestOfTheSaveStays) {
    // Four kinds of damage: text cut off in the middle, an array where an object belongs, a
    // negative progress, and a selected level below the -1 that means none.
    const char* damaged[] = {
        "{\"Dungeons\":[{\"Key\":18900,\"Value\":{\"ProgressLevel\":",
        "[1,2,3]",
        "{\"Dungeons\":[{\"Key\":18900,\"Value\":{\"ProgressLevel\":-4,\"CurrentSelectedLevel\":2}}]}",
        "{\"Dungeons\":[{\"Key\":18900,\"Value\":{\"ProgressLevel\":2,\"CurrentSelectedLevel\":-9}}]}",
    };
    for (const char* text : damaged) {
        // Without this reset GetSave could answer from the record read in the previous round and
        // leave the new text unread.
        DungeonSaveManager::Reset();
        game::SaveLoadDataManager::Reset();
        game::SaveLoadDataManager::Save(game::DungeonSave::SaveKey, text);
        game::SaveLoadDataManager::Save("Other", "{\"Kept\":true}");
        const game::DungeonSaveData& record = DungeonSaveManager::GetSave(kMine);
        EXPECT_EQ(record.ProgressLevel, 0) << text;
        EXPECT_EQ(record.CurrentSelectedLevel, -1) << text;
        // Rejecting the dungeon text must not touch what is stored under another key.
        EXPECT_EQ(game::SaveLoadDataManager::Load("Other"), "{\"Kept\":true}");
    }
    // A sound record of the same shape comes back whole.
    DungeonSaveManager::Reset();
    game::SaveLoadDataManager::Reset();
    // Stamped 1000 seconds before kNow, so 2600 of the cooldown remain and level 2 is still held,
    // although progress already stands at 3.
    game::SaveLoadDataManager::Save(
        game::DungeonSave::SaveKey,
        "{\"Dungeons\":[{\"Key\":18900,\"Value\":{\"ProgressLevel\":3,\"EnterTime\":1749999000.0,"
        "\"CurrentSelectedLevel\":2,\"CurrentSelectedLevelComplete\":true,\"TimeSpent\":[],\"RewardTaken\":false}}]}");
    EXPECT_EQ(DungeonSaveManager::GetSave(kMine).ProgressLevel, 3);
    EXPECT_EQ(DungeonManager::GetDungeonCurrentLevel(kMine), 2);
    EXPECT_TRUE(DungeonManager::IsDungeonCompleteSelectedLevel(kMine));
}

TEST_F(DungeonsTest, ARunStampedByAClockThatWentBackLocksNoLongerThanItsCooldown) {
    // The stamp lies a day ahead of the clock. Taken literally, it would lock the mine for 86400 +
    // 3600 seconds.
    game::SaveLoadDataManager::Save(game::DungeonSave::SaveKey,
                                    "{\"Dungeons\":[{\"Key\":18900,\"Value\":{\"ProgressLevel\":1,\"EnterTime\":" +
                                        std::to_string(kNow + 86400) + ",\"CurrentSelectedLevel\":0}}]}");
    EXPECT_FLOAT_EQ(DungeonManager::GetCooldown(kMine), 3600);
    // One second past the cooldown. Capping the displayed value alone would not pass here: with
    // the stamp still a day ahead, the cap would go on reading 3600.
    engine::Clock::Shift(3601);
    DungeonSaveManager::CheckCooldown();
    EXPECT_FALSE(DungeonManager::HasCooldown(kMine));
}

TEST_F(DungeonsTest, ARandomPieceIsOneTheWheelGivesOfTheAskedKindAndRarity) {
    // Repeated because the pick is random: a single draw could land on the boots by luck even if
    // the cap were among the candidates.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(DungeonManager::RandomEquipment(game::EquipmentType::None, game::RarityType::Common), kBoots)
            << "the common cap is not on the wheel";
    EXPECT_EQ(DungeonManager::RandomEquipment(game::EquipmentType::Head, game::RarityType::Uncommon), kHat);
    // The cap would fit this request but is not on the wheel, so the answer is 0, the same as for
    // a kind and rarity that no registered piece has.
    EXPECT_EQ(DungeonManager::RandomEquipment(game::EquipmentType::Head, game::RarityType::Common), 0);
    EXPECT_EQ(DungeonManager::RandomEquipment(game::EquipmentType::Weapon, game::RarityType::Epic), 0);
}

TEST_F(DungeonsTest, TheRegistryFindsEntrancesOnClosedLandAndLetsGoOfDestroyedOnes) {
    engine::Object& land = engine::Object::Create("Closed land");
    // The entrance below is therefore inactive in the hierarchy, and the registry has to search
    // inactive objects too.
    land.SetActive(false);
    engine::Object& mouth = engine::Object::Create("Mine entrance", &land);
    mouth.Add<game::IDComponent>().ID = kMine;
    mouth.Add<game::DungeonDefault>();
    DungeonManager::BuildRegistry();
    ASSERT_NE(DungeonManager::GetDungeon(kMine), nullptr);
    EXPECT_EQ(DungeonManager::GetDungeon(kMine)->Id(), kMine);
    EXPECT_EQ(DungeonManager::GetCurrentDungeon(), nullptr) << "no run is current";
    // Takes the entrance with it as a child. The registry must then answer null and not hand out a
    // pointer to the destroyed component.
    engine::Object::Destroy(land);
    test::Frames(1);
    EXPECT_EQ(DungeonManager::GetDungeon(kMine), nullptr) << "the station that held it has gone";
}

TEST_F(DungeonsTest, AnEntranceThatFindsItsDungeonAlreadyLoadedLinksItselfToIt) {
    // The dungeon's scene (here the test's own) came first and found no entrance to link to.
    engine::Object& below = engine::Object::Create("Old mine");
    auto& area = below.Add<game::DungeonArea>();
    auto& loader = engine::Object::Create("Loader", &below).Add<game::DungeonLoader>();
    auto& sync = below.Add<game::DungeonSyncComponent>();
    sync.Id = kMine;
    sync.dungeonLoader = &loader;
    sync.dungeonArea = &area;
    // Lets the sync component wake and look for its entrance while there is none yet.
    test::Frames(1);
    engine::Object& mouth = engine::Object::Create("Mine entrance");
    mouth.Add<game::IDComponent>().ID = kMine;
    auto& entrance = mouth.Add<game::DungeonDefault>();
    // The scene that the test itself runs in, so it counts as loaded and the entrance has no load
    // to wait for.
    entrance.sceneName = "Test";
    DungeonManager::BuildRegistry();
    // Building the registry does not make the link; starting the dungeon does.
    EXPECT_EQ(entrance.GetDungeonLoader(), nullptr);
    entrance.StartDungeon(0);
    EXPECT_EQ(entrance.GetDungeonLoader(), &loader);
    EXPECT_EQ(entrance.GetDungeonArea(), &area);
}

// The main scene, with the world and tiles managers. It has to survive each change of station.
void BuildMain(engine::Scene& scene) {
    engine::Object::CreateIn(scene, "World").Add<game::WorldManager>();
    engine::Object::CreateIn(scene, "Tiles").Add<game::TilesManager>();
}

// A place with one plain object, used for stations and dungeons alike, since the test looks at
// scene names and not at what is in them.
void BuildPlace(engine::Scene& scene) { engine::Object::CreateIn(scene, "Ground"); }

TEST_F(DungeonsTest, TheNextStationComesOnceTheStationAndEveryDungeonBesideItHaveGone) {
    engine::Scenes::Register("DuskholdTest2", &BuildMain);
    engine::Scenes::Register("Level0", &BuildPlace);
    engine::Scenes::Register("Level1", &BuildPlace);
    engine::Scenes::Register("Level2", &BuildPlace);
    engine::Scenes::Register("OldMine", &BuildPlace);
    engine::Scenes::Register("SilverMine", &BuildPlace);
    engine::Scenes::LoadNow("DuskholdTest2", engine::LoadMode::Single);
    game::LevelLoader::LoadLevel();
    test::Frames(4, 0.5f);
    // Two dungeons are loaded next to the station, so unloading just one of them would be noticed.
    engine::Scenes::LoadNow("OldMine", engine::LoadMode::Additive);
    engine::Scenes::LoadNow("SilverMine", engine::LoadMode::Additive);
    // The first round has the station and both dungeons to clear away, the second a station alone.
    for (const int level : {1, 2}) {
        game::LevelsManager::SetLevel(level);
        game::LevelLoader::LoadLevel();
        // Scene operations take their turn, a few frames each.
        test::Frames(20, 0.5f);
        std::vector<std::string> loaded;
        for (const engine::Scene* scene : engine::Scenes::Loaded()) loaded.push_back(scene->Name());
        // Compares the whole list in order, so a scene left behind fails the test as surely as a
        // station that did not load.
        EXPECT_EQ(loaded, (std::vector<std::string>{"DuskholdTest2", "Level" + std::to_string(level)}));
    }
}

TEST(DungeonContentTest, ADungeonWithoutLevelsAnOverridePastTheLastOrALevelWithoutRewardIsReportedWhereWritten) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dungeon-content-check";
    // An output file stream does not create folders, so the path has to exist first.
    std::filesystem::create_directories(folder / "Data/Entities/Dungeon");
    std::ofstream(folder / "Data/Entities/Dungeon/Bad.yaml") << R"(- Id: 18901
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 0
- Id: 18902
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 2
      LevelData: {Reward: [{Id: 25, Count: 5}]}
      DungeonLevelOverrideData:
        1: {Reward: []}
        2: {Reward: [{Id: 25, Count: 9}]}
- Id: 18903
  Type: Dungeon
  Components:
    - {type: DungeonDataComponent, LevelCount: 3, LevelData: {Reward: []}}
)";
    const auto found = test::ByLine(test::RunContentCheckIn(folder, "Dungeons"));
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].first, 5);
    EXPECT_NE(found[0].second.find("LevelCount of at least 1"), std::string::npos);
    EXPECT_EQ(found[1].first, 13) << "level 1 pays nothing";
    // Keys count from 0, so a mine with a LevelCount of 2 has levels 0 and 1, and key 2 is already
    // past the end.
    EXPECT_EQ(found[2].first, 14) << "there is no level 2 of two";
    EXPECT_NE(found[2].second.find("found level 2"), std::string::npos);
    // The whole component stands on this line, in flow style. Its empty base reward is the fault.
    EXPECT_EQ(found[3].first, 18);
}

TEST(DungeonContentTest, AnOverrideThatMakesADeeperLevelPayLessIsReported) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dungeon-pay-check";
    std::filesystem::create_directories(folder / "Data/Entities/Dungeon");
    // Growth 0.2 on 10 stone: 10, 12, 14, 16, 18. Mine 18920's level 4 is written above level 5's grown pay; mine
    // 18921's level 3 below level 2's; mine 18922's payday sits between its neighbours, and a random piece is
    // never compared.
    std::ofstream(folder / "Data/Entities/Dungeon/Pay.yaml") << R"(- Id: 18920
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 5
      DungeonRewardMulti: 0.2
      LevelData: {Reward: [{Id: 8000, Count: 10}, {Id: 25, Count: 30}]}
      DungeonLevelOverrideData:
        3: {Reward: [{Id: 8000, Count: 25}, {Id: 25, Count: 54}]}
- Id: 18921
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 3
      DungeonRewardMulti: 0.2
      LevelData: {Reward: [{Id: 8000, Count: 10}]}
      DungeonLevelOverrideData:
        2: {Reward: [{Id: 8000, Count: 11}]}
- Id: 18922
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 5
      DungeonRewardMulti: 0.2
      LevelData: {Reward: [{Id: 8000, Count: 10}, {Id: 0, Count: 1, RandomEquipment: {RarityType: Common}}]}
      DungeonLevelOverrideData:
        3: {Reward: [{Id: 8000, Count: 17}]}
)";
    const auto found = test::ByLine(test::RunContentCheckIn(folder, "Dungeons"));
    // Gold starts at 30 and grows to 30 * 1.8 = 54 at the fifth level, just what the override pays
    // at the fourth. The comparison is strict, so equal pay passes.
    ASSERT_EQ(found.size(), 2u) << "gold 54 at level 4 equals level 5's, which is no fault";
    EXPECT_EQ(found[0].first, 9) << "the override that pays too much";
    // The message counts levels from 1: key 3 is level 4 and pays 25 stone, while level 5 grows to
    // 18.
    EXPECT_NE(found[0].second.find("level 5 to pay at least the 25 of resource 8000"), std::string::npos)
        << found[0].second;
    EXPECT_NE(found[0].second.find("found 18"), std::string::npos) << found[0].second;
    // Key 2 pays 11 where the level before it has grown to 12. The line reported is again the
    // override's, whichever side of the comparison it is on.
    EXPECT_EQ(found[1].first, 18) << "the override that pays too little";
    EXPECT_NE(found[1].second.find("found 11"), std::string::npos) << found[1].second;
}

// Checks the requested kinds and rarities against the wheel's list, which here holds one rare head
// piece. A request for kind None is met by a piece of whatever kind, as long as the rarity fits.
TEST(DungeonContentTest, ARandomPieceTheWheelCannotGiveIsReported) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dungeon-piece-check";
    std::filesystem::create_directories(folder / "Data/Entities/Dungeon");
    std::ofstream(folder / "Data/Entities/Dungeon/Pieces.yaml") << R"(- ManagerData:
    type: FortuneWheelDataManager
    CraftEquipments: [191]
- Id: 191
  Type: Equipment
  Components:
    - {type: EquipmentTypeComponent, Type: Head}
    - {type: RarityTypeComponent, RarityType: Rare}
- Id: 18904
  Type: Dungeon
  Components:
    - type: DungeonDataComponent
      LevelCount: 2
      LevelData:
        Reward:
          - {Id: 0, Count: 1, RandomEquipment: {EquipmentType: Head, RarityType: Rare}}
          - {Id: 0, Count: 1, RandomEquipment: {EquipmentType: None, RarityType: Rare}}
          - {Id: 0, Count: 1, RandomEquipment: {EquipmentType: Weapon, RarityType: Rare}}
      DungeonLevelOverrideData:
        1: {Reward: [{Id: 0, Count: 1, RandomEquipment: {EquipmentType: Head, RarityType: Epic}}]}
)";
    const std::vector<engine::ContentError> errors = test::RunContentCheckIn(folder, "Gear");
    std::vector<std::string> found;
    // The gear check may report other things about this small data set, so the findings are
    // narrowed by their wording.
    for (const engine::ContentError& error : errors)
        if (std::string(error.what()).find("random reward piece") != std::string::npos) {
            // Both findings point at the dungeon's first line, not at the reward inside it.
            EXPECT_EQ(error.Spot().line, 9);
            found.emplace_back(error.what());
        }
    ASSERT_EQ(found.size(), 2u) << "a rare weapon and an epic hat are missing; a rare hat of any kind is there";
    // The base rewards come before the overrides, so the weapon is first and the epic head second.
    EXPECT_NE(found[0].find("equipment type " + std::to_string(static_cast<int>(game::EquipmentType::Weapon))),
              std::string::npos);
    EXPECT_NE(found[1].find("rarity " + std::to_string(static_cast<int>(game::RarityType::Epic))), std::string::npos);
}

TEST(DungeonContentTest, AnEntranceWhoseSceneHandsItNoLoaderIsReported) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dungeon-scene-check";
    std::filesystem::create_directories(folder / "Scenes/Dungeons");
    // Two sync components share one scene: one names its loader, the other gives nothing but its
    // id.
    std::ofstream(folder / "Scenes/Dungeons/Pit.yaml") << R"(- name: Pit
  components:
    DungeonSyncComponent: {Id: 18910, dungeonLoader: Loader, dungeonArea: .}
  children:
    - {name: Loader, components: {DungeonLoader: {}}}
- name: Half-built
  components:
    DungeonSyncComponent: {Id: 18911}
)";
    std::ofstream(folder / "Scenes/Station.yaml") << R"(- name: Land
  children:
    - {name: Pit mouth, components: {IDComponent: {ID: 18910}, DungeonDefault: {SceneName: Pit}}}
    - {name: Half mouth, components: {IDComponent: {ID: 18911}, DungeonDefault: {SceneName: Pit}}}
    - {name: Stranger, components: {IDComponent: {ID: 18912}, DungeonDefault: {SceneName: Pit}}}
    - {name: Nowhere, components: {IDComponent: {ID: 18910}, DungeonDefault: {SceneName: Cellar}}}
)";
    const auto found = test::ByLine(test::RunContentCheckIn(folder, "Dungeon scenes"));
    ASSERT_EQ(found.size(), 3u) << "the pit's own entrance is fine";
    // The finding is placed on the entrance in the station's file, although what it lacks belongs
    // in the dungeon's.
    EXPECT_EQ(found[0].first, 4) << "the half-built sync names no loader";
    EXPECT_NE(found[0].second.find("for dungeon 18911"), std::string::npos);
    EXPECT_EQ(found[1].first, 5) << "no sync in the scene is for this dungeon";
    EXPECT_EQ(found[2].first, 6);
    EXPECT_NE(found[2].second.find("\"Cellar\""), std::string::npos);
}

// The fast dungeon's portal with only its text, as far as its record and its clock go.
class FastDungeonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::Hold(kNow);
        game::SaveLoadDataManager::Reset();
    }
    void TearDown() override {
        engine::Clock::Release();
        EngineTest::TearDown();
    }
    game::FastDungeon& MakePortal(const std::string& record) {
        // Stored before the portal exists, because the portal reads its record as it starts. An
        // empty string stores nothing.
        if (!record.empty()) game::SaveLoadDataManager::Save(game::FastDungeonSave::SaveKey, record);
        engine::Object& portal = engine::Object::Create("Portal");
        // Inactive until its text is attached, so that it does not wake without the text it writes
        // to.
        portal.SetActive(false);
        auto& fast = portal.Add<game::FastDungeon>();
        fast.enterText = &engine::Object::Create("Text", &portal).Add<engine::Text>();
        portal.SetActive(true);
        test::Frames(2);
        return fast;
    }
};

TEST_F(FastDungeonTest, ADamagedRecordLoadsAsAFreshPortal) {
    // In the last text the flag is well formed and the time is not. The record is dropped as a
    // whole, so the flag must read false too.
    for (const char* text : {"{\"StartTime\":", "[]", "{\"StartTime\":-5.0,\"PuzzleFinish\":true}"}) {
        game::FastDungeon& fast = MakePortal(text);
        EXPECT_DOUBLE_EQ(fast.Record().StartTime, 0) << text;
        EXPECT_FALSE(fast.Record().PuzzleFinish) << text;
        // Ends this round's portal before the next one is made; the reference fast is not to be
        // used after this.
        engine::Object::Destroy(fast.GetObject());
        test::Frames(1);
    }
}

TEST_F(FastDungeonTest, APortalStampedByAClockThatWentBackWaitsNoLongerThanItsTwoHours) {
    game::FastDungeon& fast = MakePortal("{\"StartTime\":" + std::to_string(kNow + 86400) + ",\"PuzzleFinish\":true}");
    EXPECT_FALSE(fast.CanEnterDungeon());
    // One second more than the 7200 of the wait. With the stamp left a day ahead, the portal would
    // still be shut.
    engine::Clock::Shift(7201);
    fast.UpdateWindow();
    EXPECT_TRUE(fast.CanEnterDungeon());
}

TEST_F(FastDungeonTest, TheSolvedPortalOpensAgainOnceItsTwoHoursHavePassed) {
    // 7000 of the 7200 seconds are used up, which leaves 200, or 3 minutes and 20 seconds: the
    // "3m" looked for below.
    game::FastDungeon& fast = MakePortal("{\"StartTime\":" + std::to_string(kNow - 7000) + ",\"PuzzleFinish\":true}");
    EXPECT_FALSE(fast.CanEnterDungeon());
    EXPECT_NE(fast.enterText->text.find("3m"), std::string::npos) << "the time left";
    // One second is left, so the portal must still be shut. The two-second shift after it crosses
    // the limit.
    engine::Clock::Shift(199);
    fast.UpdateWindow();
    EXPECT_FALSE(fast.CanEnterDungeon());
    engine::Clock::Shift(2);
    fast.UpdateWindow();
    EXPECT_TRUE(fast.CanEnterDungeon());
    EXPECT_EQ(fast.enterText->text, "Enter");
}

TEST_F(FastDungeonTest, APortalUnloadedMidVisitTakesTheHudTimerDown) {
    core::FreshContentFolder();
    // The timer panel comes from a template written here, with its text and its showable wired by
    // name as content does it.
    core::WriteContent("Templates/Test/VisitTimer.yaml", "name: VisitTimer\n"
                                                         "components:\n"
                                                         "  CanvasGroup:\n"
                                                         "  ShowableComponent:\n"
                                                         "  TimerPanel: {timerText: Text, showable: .}\n"
                                                         "children:\n"
                                                         "  - {name: Text, components: {Text:}}\n");
    engine::Object& hud = engine::Templates::Instantiate("Test/VisitTimer");
    auto* showable = hud.Get<game::ShowableComponent>();
    ASSERT_NE(showable, nullptr);
    // No StartTime is given, so the solved portal has no wait running and the visit can begin.
    game::FastDungeon& fast = MakePortal("{\"PuzzleFinish\":true}");
    fast.OnTeleportComplete();
    // Gives the visit time to start and the timer to show before both are asserted.
    test::Frames(30);
    ASSERT_TRUE(fast.IsVisiting());
    EXPECT_TRUE(showable->IsShow());
    engine::Object::Destroy(fast.GetObject());
    test::Frames(2);
    EXPECT_FALSE(showable->IsShow()) << "the station went, and the visit's timer with it";
    // Hiding the timer is not enough: the teardown must also pass without an error being logged.
    EXPECT_EQ(engine::Log::UnexpectedErrors(), 0) << engine::Log::LastError();
}

// A chest as the level template builds it: its zone and ring inside the part that shows.
class DungeonChestTest : public DungeonsTest {
protected:
    game::DungeonChestReward& MakeChest() {
        engine::Object& root = engine::Object::Create("Chest");
        // Inactive until the view, the zone and the ring are wired, so the chest does not wake
        // half built.
        root.SetActive(false);
        engine::Object& view = engine::Object::Create("View", &root);
        // The view starts hidden, and the chest has to switch it on itself. The chest component
        // sits on the root and so stays active meanwhile.
        view.SetActive(false);
        engine::Object& zone = engine::Object::Create("Zone", &view);
        auto& chest = root.Add<game::DungeonChestReward>();
        chest.view = &view;
        chest.activeZonePlayerTrigger = &zone.Add<game::ActiveZonePlayerTrigger>();
        chest.actionProgressBar = &zone.Add<game::PlayerActionWithProgressBar>();
        root.SetActive(true);
        test::Frames(2);
        return chest;
    }
    // The stock is shared by the whole process; the base fixture clears it, so this count begins
    // at 0.
    static int Stone() { return game::Stock::GetCount(kStone); }
};

TEST_F(DungeonChestTest, TheChestShowsForTheBeatenRunAndPaysItOnce) {
    game::DungeonChestReward& chest = MakeChest();
    Start(1);
    EXPECT_FALSE(chest.view->ActiveSelf()) << "hidden until the boss falls";
    DungeonManager::FinishDungeon(kMine, 1, true);
    EXPECT_TRUE(chest.view->ActiveSelf());
    chest.OnOpenChest();
    // The second call arrives after the reward is taken and must add nothing: stone stays at 13,
    // not 26.
    chest.OnOpenChest();
    EXPECT_EQ(Stone(), 13) << "paid once, grown for level 1";
    EXPECT_TRUE(game::InventoryManager::ContainsInventoryItemId(kHat));
    // The boots are the one common piece on the wheel, which makes the random reward predictable
    // here.
    EXPECT_TRUE(game::InventoryManager::ContainsInventoryItemId(kBoots)) << "the random common piece";
    EXPECT_FALSE(chest.view->ActiveSelf());
    EXPECT_TRUE(DungeonManager::IsRewardTaken(kMine));

    // The level built again for a return within the hour: the opened chest stays shut.
    engine::Object::Destroy(chest.GetObject());
    test::Frames(1);
    game::DungeonChestReward& again = MakeChest();
    // The run is still within its hour and already beaten, so a start would show the chest again
    // if the record did not hold that the reward was taken.
    Start(1);
    EXPECT_FALSE(again.view->ActiveSelf());
    // Called although the chest is hidden: the refusal has to come from the record, not from the
    // view being out of reach.
    again.OnOpenChest();
    EXPECT_EQ(Stone(), 13);
}

TEST_F(DungeonChestTest, AChestBuiltWhileAnUnfinishedRunIsStillSetLearnsItsRunFromTheNextStart) {
    // A run of level 2 left through the way back keeps its id set; then the hour passes and level 0 is built.
    Start(2);
    // More than the 3600 of the cooldown, so the run of level 2 has lapsed while its dungeon id is
    // still set.
    engine::Clock::Shift(4000);
    game::DungeonChestReward& chest = MakeChest();
    Start(0);
    EXPECT_EQ(chest.DungeonId(), kMine);
    // The chest must follow the start event and not what it found when it was built, or it would
    // stay tied to level 2.
    EXPECT_EQ(chest.Level(), 0);
    DungeonManager::FinishDungeon(kMine, 0, true);
    EXPECT_TRUE(chest.view->ActiveSelf());
    chest.OnOpenChest();
    // Level 0 pays the plain 10. Had the chest kept level 2, it would have paid 15.
    EXPECT_EQ(Stone(), 10);
}

TEST_F(DungeonChestTest, AReturnToABeatenRunFindsTheChestStillWaiting) {
    Start(0);
    DungeonManager::FinishDungeon(kMine, 0, true);
    // Built after the finish event was raised, so it can learn of the win from the record alone.
    game::DungeonChestReward& chest = MakeChest();
    EXPECT_FALSE(chest.view->ActiveSelf());
    // Finishing cleared the current dungeon, so the chest does not know its run until this start
    // names it.
    Start(0);
    EXPECT_TRUE(chest.view->ActiveSelf());
}

// The fox's floor: plates 0, 2 and 4 are the right ones.
class PuzzleTest : public test::EngineTest {
protected:
    // Builds one plate for each entry, and a plate's place in the list is the index that
    // ActivatePuzzleTile takes. Plates are created before the floor component and the floor is
    // initialised once active.
    game::DungeonEnterPuzzle& MakeFloor(std::vector<bool> correct) {
        engine::Object& root = engine::Object::Create("Floor");
        root.SetActive(false);
        for (std::size_t i = 0; i < correct.size(); ++i) {
            engine::Object& plate = engine::Object::Create("Plate", &root);
            plate.Add<game::DungeonPuzzleTile>().correctTile = correct[i];
        }
        auto& floor = root.Add<game::DungeonEnterPuzzle>();
        root.SetActive(true);
        // Init's first argument says whether the puzzle is already solved. The callback counts, so
        // a floor that reports its solution twice is caught.
        floor.Init(false, engine::Unowned([this] { ++solved; }));
        return floor;
    }
    static int Lit(const game::DungeonEnterPuzzle& floor) {
        int lit = 0;
        for (const game::DungeonPuzzleTile* plate : floor.Tiles()) lit += plate->IsActive ? 1 : 0;
        return lit;
    }
    int solved = 0;
};

TEST_F(PuzzleTest, TheRightPlatesSolveInAnyOrderAndAWrongOneAfterARightOnePutsThemOut) {
    game::DungeonEnterPuzzle& floor = MakeFloor({true, false, true, false, true});
    floor.ActivatePuzzleTile(1);
    EXPECT_EQ(Lit(floor), 0) << "a wrong plate with none lit changes nothing";
    floor.ActivatePuzzleTile(4);
    floor.ActivatePuzzleTile(2);
    // A repeated step on a lit plate neither puts it out nor counts as another one.
    floor.ActivatePuzzleTile(2);
    EXPECT_EQ(Lit(floor), 2);
    // With two plates lit, a wrong one puts out both, and the solution has to start again from
    // nothing.
    floor.ActivatePuzzleTile(3);
    EXPECT_EQ(Lit(floor), 0);
    // Neither ascending nor the order tried before: the set of lit plates decides, not the
    // sequence.
    for (int plate : {2, 0, 4}) floor.ActivatePuzzleTile(plate);
    EXPECT_TRUE(floor.IsFinished());
    EXPECT_EQ(solved, 1);
    floor.ActivatePuzzleTile(1);
    EXPECT_EQ(Lit(floor), 3) << "a solved floor no longer reacts";
    EXPECT_EQ(solved, 1);
    // 200 steps of 0.05 make ten seconds, enough for the solved floor to sink to its final height.
    test::Frames(200, 0.05f);
    EXPECT_FLOAT_EQ(floor.GetTransform().Position().y, game::DungeonEnterPuzzle::kSunkHeight);
}

TEST_F(PuzzleTest, AFloorWithoutRightPlatesIsSolvedByTheFirstTouchAndASolvedOneSwitchesOff) {
    game::DungeonEnterPuzzle& empty = MakeFloor({false, false});
    // With no right plates there is nothing left to light, so even a touch on a wrong plate
    // completes the floor.
    empty.ActivatePuzzleTile(0);
    EXPECT_TRUE(empty.IsFinished());
    EXPECT_EQ(solved, 1);
    game::DungeonEnterPuzzle& saved = MakeFloor({true});
    // Initialised a second time, now as already solved, the way a saved puzzle comes back. The
    // floor switches its object off at once and needs no callback.
    saved.Init(true, {});
    EXPECT_FALSE(saved.GetObject().ActiveSelf());
}

} // namespace

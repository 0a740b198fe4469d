#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../core/CoreFixture.h"
#include "../units/UnitsFixture.h"
#include "ContentCheck.h"
#include "engine/reflect/Content.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/stock/Stock.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/travel/arena/FastArenaBooster.h"
#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/arena/FastArenaPanel.h"
#include "game/travel/arena/FastArenaSpawnerController.h"

namespace {

using game::FastArenaData;
using game::FastArenaManager;
using game::FastArenaSpawnerController;
using game::FastArenaWaveData;
using game::FastArenaWaveType;
using game::UnitsPack;

constexpr int kGrunt = 5160;

FastArenaWaveData Wave(std::vector<UnitsPack> packs, int maxUnits = 10, int from = 0, int to = 0,
                       FastArenaWaveType type = FastArenaWaveType::Default) {
    FastArenaWaveData wave;
    wave.Units = std::move(packs);
    wave.MaxUnitsCount = maxUnits;
    wave.StartFromArenaLevel = from;
    wave.StopFromArenaLevel = to;
    wave.WaveType = type;
    wave.SpawnDelay = 0.5f;
    return wave;
}

UnitsPack Pack(int unit, int count) { return UnitsPack{unit, {}, count}; }

void Settings(std::vector<FastArenaWaveData> waves, float rewardPerLevel = 0.1f) {
    auto data = std::make_unique<FastArenaData>();
    data->Waves = std::move(waves);
    data->RewardPerLevel = rewardPerLevel;
    game::EntitiesDataManager::AddManagerData(engine::Poly<game::IEManagerData>(std::move(data)));
}

void SaveLevel(int level, int seed) {
    game::SaveLoadDataManager::SaveValue(game::FastArenaSave::SAVE_KEY, game::FastArenaSave{level, seed});
}

// The settings' defaults give the ladder of the game: three waves a level, a boss level every tenth, power and both
// dust rewards growing by a tenth a level; a growth of 0 keeps the first level's values.
TEST(FastArenaLevelTest, TheLevelSetsPowerDustWavesAndKind) {
    struct Case {
        int level;
        float rewardPerLevel;
        float power;
        int dust;
        int win;
        FastArenaWaveType kind;
        int waves;
    };
    const Case cases[] = {
        {0, 0.1f, 3.0f, 1, 20, FastArenaWaveType::Default, 3}, {1, 0.1f, 3.1f, 1, 22, FastArenaWaveType::Default, 3},
        {9, 0.1f, 3.9f, 1, 38, FastArenaWaveType::Boss, 1},    {10, 0.1f, 4.0f, 2, 40, FastArenaWaveType::Default, 3},
        {19, 0.1f, 4.9f, 2, 58, FastArenaWaveType::Boss, 1},   {10, 0.0f, 4.0f, 1, 20, FastArenaWaveType::Default, 3},
    };
    for (const Case& c : cases) {
        game::EntitiesDataManager::Reset(true);
        game::SaveLoadDataManager::Reset();
        FastArenaManager::Reset();
        Settings({}, c.rewardPerLevel);
        SaveLevel(c.level, 0);
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_NEAR(FastArenaManager::UnitsPower(), c.power, 1e-5f);
        EXPECT_EQ(FastArenaManager::DustPerUnit(), c.dust);
        EXPECT_EQ(FastArenaManager::RewardWindDustCount(), c.win);
        EXPECT_EQ(FastArenaManager::LevelType(), c.kind);
        EXPECT_EQ(FastArenaManager::WavesCount(), c.waves);
        EXPECT_NEAR(FastArenaManager::ZoneNetWorthMultiplier(), c.rewardPerLevel * static_cast<float>(c.level) + 1,
                    1e-5f);
    }
}

TEST(FastArenaLevelTest, ADamagedRecordStartsAtTheFirstLevelAndKeepsTheRestOfTheSave) {
    game::SaveLoadDataManager::Save(game::FastArenaSave::SAVE_KEY, "{\"CurrentLevel\": [oops");
    game::SaveLoadDataManager::Save("Neighbour", "kept");
    EXPECT_EQ(FastArenaManager::ArenaLevel(), 0);
    EXPECT_EQ(FastArenaManager::RandomSeed(), 0);
    EXPECT_EQ(game::SaveLoadDataManager::Load("Neighbour"), "kept");
}

// The board names the next level and its prize four seconds after it appears, and again after it was hidden and
// shown, as the arena's gate is until its quest is done.
using FastArenaBoardTest = test::EngineTest;

TEST_F(FastArenaBoardTest, TheBoardShowsTheNextLevelAlsoAfterItWasHidden) {
    game::EntitiesDataManager::Reset(true);
    game::SaveLoadDataManager::Reset();
    FastArenaManager::Reset();
    Settings({}, 0.1f);
    SaveLevel(1, 0);
    engine::Object& board = engine::Object::Create("Board");
    auto& level = engine::Object::Create("Level", &board).Add<engine::WorldText>();
    auto& reward = engine::Object::Create("Reward", &board).Add<engine::WorldText>();
    auto& tablo = board.Add<game::FastArenaTablo>();
    tablo.arenaLevelText = &level;
    tablo.rewardCountText = &reward;
    test::Frames(1);
    board.SetActive(false);
    test::Frames(1);
    board.SetActive(true);
    test::Frames(30, 0.1f);
    EXPECT_EQ(level.text, "") << "nothing before four seconds";
    test::Frames(15, 0.1f);
    // The word as the language table has it, when one is loaded.
    EXPECT_EQ(level.text, game::LocalesManager::Locale("Arena:") + "2");
    EXPECT_EQ(reward.text, "x22");
    engine::Object::Destroy(board);
    test::Frames(1);
}

// Only waves of the level's kind and span take part, and a seed always draws them in the same order.
TEST(FastArenaWavesTest, ASeedChoosesTheSameFittingWavesInTheSameOrder) {
    std::vector<FastArenaWaveData> waves;
    for (int i = 0; i < 6; ++i) waves.push_back(Wave({Pack(kGrunt, i + 1)}));
    waves.push_back(Wave({Pack(kGrunt, 20)}, 20, 5));                             // not before level 5
    waves.push_back(Wave({Pack(kGrunt, 21)}, 21, 0, 2));                          // gone from level 2
    waves.push_back(Wave({Pack(kGrunt, 22)}, 22, 0, 0, FastArenaWaveType::Boss)); // boss levels only
    auto counts = [](const std::vector<FastArenaWaveData>& chosen) {
        std::vector<int> out;
        for (const FastArenaWaveData& wave : chosen) out.push_back(wave.Units.front().UnitsCount);
        return out;
    };
    const auto first = counts(FastArenaSpawnerController::ChooseWaves(waves, FastArenaWaveType::Default, 3, 3, 4242));
    EXPECT_EQ(first, counts(FastArenaSpawnerController::ChooseWaves(waves, FastArenaWaveType::Default, 3, 3, 4242)));
    ASSERT_EQ(first.size(), 3u);
    for (int count : first) EXPECT_LE(count, 6) << "only the six open waves fit level 3";
    bool anotherOrder = false;
    for (std::uint32_t seed = 1; seed < 20 && !anotherOrder; ++seed)
        anotherOrder =
            counts(FastArenaSpawnerController::ChooseWaves(waves, FastArenaWaveType::Default, 3, 3, seed)) != first;
    EXPECT_TRUE(anotherOrder);
    EXPECT_EQ(counts(FastArenaSpawnerController::ChooseWaves(waves, FastArenaWaveType::Boss, 9, 1, 7)),
              std::vector<int>{22});
    EXPECT_TRUE(FastArenaSpawnerController::ChooseWaves(waves, FastArenaWaveType::Boss, 9, 0, 7).empty());
}

// An arena place of eight points with a spawner of grunts, off any station; the camera is absent, so every point
// is out of view.
class FastArenaTest : public test::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        // The arena's level is saved: an earlier test's win or loss must not be this one's start.
        core::FreshDataFolder();
        game::SaveLoadDataManager::Reset();
        FastArenaManager::Reset();
        game::Stock::ResetForTests();
        core::FreshContentFolder();
        core::WriteContent("Templates/Units/Grunt.yaml", "name: Grunt\n"
                                                         "components:\n"
                                                         "  IDComponent: {ID: 5160}\n"
                                                         "  Characteristics:\n"
                                                         "  Health: {HealthType: Enemy}\n");
        Entity(kGrunt, {{kHealthId, 10, 0}});
        engine::Object& root = engine::Object::Create("Arena");
        engine::Object& place = engine::Object::Create("Place", &root);
        engine::Object& points = engine::Object::Create("Spawns", &place);
        for (int i = 0; i < 8; ++i)
            engine::Object::Create("Spawn", &points)
                .GetTransform()
                .SetPosition(engine::Vec3(static_cast<float>(i), 0, 8));
        engine::Object& spots = engine::Object::Create("Boosters", &place);
        for (int i = 0; i < 3; ++i) engine::Object::Create("Spot", &spots);
        engine::Object& arrival = engine::Object::Create("Arrival", &place);
        auto& arena = place.Add<game::FastArena>();
        arena.spawnPointsParent = &points.GetTransform();
        arena.boosterPositionsParent = &spots.GetTransform();
        arena.playerSpawnPoint = &arrival.GetTransform();
        spawner = &root.Add<FastArenaSpawnerController>();
        spawner->arenas = {&arena};
        spawner->units = {{kGrunt, "Units/Grunt"}};
        test::Frames(1);
    }

    std::vector<game::Health*> Living() const {
        std::vector<game::Health*> out;
        for (game::Health* health : spawner->GetObject().GetAllInChildren<game::Health>())
            if (!health->IsDeath()) out.push_back(health);
        return out;
    }

    void KillAll() {
        for (game::Health* health : Living()) health->ChangeHealth(-1000, nullptr);
    }

    FastArenaSpawnerController* spawner = nullptr;
};

// Two packs of two where only three may stand: the second waits until the first is down to one. Each kill pays
// the level's dust; the last kill wins, the level moves on with a fresh seed, and the win pays the next level's
// reward two seconds later.
TEST_F(FastArenaTest, PacksWaitForRoomKillsPayDustAndTheLastKillWins) {
    Settings({Wave({Pack(kGrunt, 2), Pack(kGrunt, 2)}, 3)});
    std::vector<bool> ends;
    FastArenaManager::OnArenaEndEvent.Add({Listeners(), [&ends](bool won) { ends.push_back(won); }});
    FastArenaManager::StartArena();
    ASSERT_TRUE(FastArenaManager::IsArenaNow());
    const int seed = FastArenaManager::RandomSeed();
    EXPECT_EQ(spawner->CurrentWaves().size(), 1u);
    EXPECT_EQ(spawner->AllUnitsCount(), 4);
    test::Frames(8, 0.5f);
    ASSERT_EQ(Living().size(), 2u) << "the second pack waits for room";
    Living().front()->ChangeHealth(-1000, nullptr);
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::MagicDust), 1);
    test::Frames(4, 0.5f);
    EXPECT_EQ(Living().size(), 3u);
    EXPECT_EQ(spawner->LeftAllUnitsCount(), 3);
    KillAll();
    EXPECT_FALSE(FastArenaManager::IsArenaNow());
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(FastArenaManager::ArenaLevel(), 1);
    EXPECT_NE(FastArenaManager::RandomSeed(), seed == 0 ? -1 : seed);
    EXPECT_EQ(FastArenaManager::RandomSeed(), 0);
    const int beforePay = game::Stock::GetCount(game::StaticIds::MagicDust);
    EXPECT_EQ(beforePay, 4);
    test::Frames(5, 0.5f);
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::MagicDust), beforePay + 22);
}

// A loss keeps the level and the seed, so the retry plays the same waves; removing the enemies of the lost attempt
// pays nothing and ends nothing twice.
TEST_F(FastArenaTest, ALossKeepsLevelAndSeedAndTheRetryPlaysTheSameWaves) {
    std::vector<FastArenaWaveData> waves;
    for (int i = 1; i <= 6; ++i) waves.push_back(Wave({Pack(kGrunt, i)}));
    Settings(waves);
    SaveLevel(2, 0);
    int ends = 0;
    FastArenaManager::OnArenaEndEvent.Add({Listeners(), [&ends](bool) { ++ends; }});
    FastArenaManager::StartArena();
    const int seed = FastArenaManager::RandomSeed();
    std::vector<int> first;
    for (const FastArenaWaveData& wave : spawner->CurrentWaves()) first.push_back(wave.Units.front().UnitsCount);
    test::Frames(8, 0.5f);
    ASSERT_FALSE(Living().empty());
    FastArenaManager::CheckCompleteLevel(false);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Living().empty()) << "the lost attempt's enemies are removed";
    EXPECT_EQ(game::Stock::GetCount(game::StaticIds::MagicDust), 0);
    EXPECT_EQ(FastArenaManager::ArenaLevel(), 2);
    EXPECT_EQ(FastArenaManager::RandomSeed(), seed);
    FastArenaManager::CheckCompleteLevel(false);
    EXPECT_EQ(ends, 1);
    game::ApplicationLoader::CallSaveEvent();
    game::SaveLoadDataManager::Reset();
    FastArenaManager::Reset();
    FastArenaManager::StartArena();
    std::vector<int> retry;
    for (const FastArenaWaveData& wave : spawner->CurrentWaves()) retry.push_back(wave.Units.front().UnitsCount);
    EXPECT_EQ(retry, first);
    EXPECT_EQ(FastArenaManager::RandomSeed(), seed);
}

// With three boosters of one kind, the first wave places one and the later waves none; at the end of the attempt
// every booster goes, picked up or not.
TEST_F(FastArenaTest, OneBoosterOfAKindAnAttemptAndNoneOutlivesIt) {
    Settings({Wave({Pack(kGrunt, 1)}), Wave({Pack(kGrunt, 1)}), Wave({Pack(kGrunt, 1)})});
    engine::Object& manager = engine::Object::Create("Booster manager");
    auto& boosters = manager.Add<game::FastArenaBoosterManager>();
    engine::Object& templates = engine::Object::Create("Templates", &manager);
    templates.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        auto& booster = engine::Object::Create("Booster", &templates).Add<game::FastArenaBooster>();
        booster.BoosterType = game::ArenaBoosterType::MoveSpeed;
        boosters.allBoosters.emplace_back(booster);
    }
    test::Frames(1);
    FastArenaManager::StartArena();
    for (int wave = 0; wave < 2; ++wave) {
        test::Frames(16, 0.5f);
        KillAll();
        EXPECT_EQ(boosters.Spawned().Size(), 1u) << "after wave " << wave + 1;
    }
    test::Frames(16, 0.5f);
    KillAll();
    EXPECT_FALSE(FastArenaManager::IsArenaNow());
    EXPECT_EQ(boosters.Spawned().Size(), 0u);
}

// Wave data that would stall or empty a wave, or leave a level with nothing to play, is reported where it was written.
TEST(FastArenaContentTest, EmptyOversizedOrUnknownPacksAndLevelsWithoutWavesAreReported) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "arena-content-check";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Data/Entities/Arena");
    std::ofstream(folder / "Data/Entities/Arena/Units.yaml") << "- {Id: 6000, Type: Enemy}\n";
    std::ofstream(folder / "Data/Entities/Arena/Bad.yaml") << R"(- ManagerData:
    type: FastArenaData
    Waves:
      - {MaxUnitsCount: 4, Units: [{UnitId: 6000, UnitsCount: 0}]}
      - {MaxUnitsCount: 4, Units: [{UnitId: 6000, UnitsCount: 5}]}
      - {MaxUnitsCount: 4, Units: [{UnitsIds: [6000, 6999]}]}
)";
    const auto found = test::ByLine(test::RunContentCheckIn(folder, "FastArena"));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].first, 4);
    EXPECT_NE(found[0].second.find("empty pack"), std::string::npos);
    EXPECT_EQ(found[1].first, 5);
    EXPECT_NE(found[1].second.find("at most the wave's MaxUnitsCount 4, found 5"), std::string::npos);
    EXPECT_EQ(found[2].first, 6);
    EXPECT_NE(found[2].second.find("found 6999"), std::string::npos);
    EXPECT_NE(found[3].second.find("Boss wave for every arena level, found none for level 9"), std::string::npos);
}

} // namespace

// The game's own heavy frames, with the whole game running: a crowd of real zombies on the hero, a station with
// every tile open, the same drawn, the bed's change of station, and a late save. The engine's floor (BareCrowd)
// runs first, in Main.cpp, so that the two can be compared in one run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Tracked.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavTileMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "game/Game.h"
#include "game/base/tiles/Tile.h"
#include "game/base/tiles/TilesManager.h"
#include "game/combat/characteristics/Characteristics.h"
#include "game/combat/health/Health.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/LevelLoader.h"
#include "game/core/boot/LevelsManager.h"
#include "game/core/save/JsonText.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/world/OptimizationCellManager.h"
#include "game/core/world/OptimizationCellZone.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/travel/TravelManager.h"
#include "game/travel/dungeons/DungeonBase.h"
#include "game/travel/dungeons/DungeonManager.h"

#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/arena/FastArenaSpawnerController.h"
#include "game/ui/settings/GraphicsSettings.h"
#include "game/ui/windows/WindowManager.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/search/SearchTarget.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kFieldSize = 80;
// The crowd's field lies well away from the stations, so that their own units keep to themselves.
const engine::Vec3 kFieldCentre(400, 0, 400);
constexpr float kFieldMargin = 2;
constexpr float kNear = 6;
constexpr float kGroundThickness = 0.5f;
constexpr int kHealthId = 1;
constexpr float kCrowdHealth = 1e6f;
constexpr std::uint64_t kSeed = 7;
constexpr double kBootTimeout = 60;

struct World {
    bool booted = false;
    /// The save the game was booted on; empty for a first launch.
    std::filesystem::path bootedOn;
    bool drawing = false;
    /// Where the hero stood at the first station, to go back to after the crowd's field.
    engine::Vec3 heroHome{0};
    /// Wall time from the game's install to its first station played, undrawn; the fixed waits on the way (the
    /// frame-rate probe, the loading window's hold) are stepped as fast as the machine can.
    double startUpMs = 0;
};

World* theWorld = nullptr;

World& TheWorld() {
    if (!theWorld) theWorld = new World();
    return *theWorld;
}

void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        engine::Application::RunFrames(1, kFrameSeconds);
        engine::Clock::Shift(kFrameSeconds);
    }
}

bool StepUntil(const auto& condition, double seconds) {
    for (int frame = 0; frame < seconds / kFrameSeconds; ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

game::Health* HeroHealth() {
    game::PlayerBackPack* hero = game::PlayerBackPack::GetPlayerBackPack();
    return hero ? hero->GetObject().Get<game::Health>() : nullptr;
}

/// The finished game's late save, as the save reader's fuzz corpus keeps it beside the sources.
std::filesystem::path LateSaveFile() {
    std::error_code error;
    const std::filesystem::path content =
        std::filesystem::canonical(engine::Files::FontFolder().parent_path() / "content", error);
    return content.parent_path() / "tools" / "save-fuzz" / "corpus" / "late-save.json";
}

/// Boots the game on a fresh data folder, as a first launch, up to the first station with its loading window
/// gone; or, given a save, on that save, up to its station. False, with the reason given to the benchmark, when
/// it cannot. The game boots once a process: a benchmark on another save than the one booted is skipped.
bool Boot(benchmark::State& state, const std::filesystem::path& save = {}) {
    World& world = TheWorld();
    if (world.booted) {
        if (world.bootedOn == save) return true;
        state.SkipWithError("the game was booted on another save: run this benchmark in a process of its own");
        return false;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "duskhold-benchmarks-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no data folder could be made");
        return false;
    }
    engine::Files::SetDataFolder(folder);
    double clock = 1.8e9;
    if (!save.empty()) {
        const std::optional<std::string> text = engine::Files::Read(save);
        const std::optional<engine::Value> document = text ? game::JsonText::Parse(*text) : std::nullopt;
        if (!document || !document->IsMap() ||
            !engine::Files::WriteAtomically(std::filesystem::path(folder) / "QVDSave.json", *text)) {
            state.SkipWithError("the save to boot on could not be read");
            return false;
        }
        // The game goes on from the moment of the save.
        for (const engine::Value::Entry& entry : document->AsMap())
            if (entry.key == "SaveTime") clock = std::stod(entry.value.AsText());
    }
    engine::Log::SetEnabled(false);
    engine::Random::Global().Seed(kSeed);
    engine::Clock::Hold(clock);
    const auto started = std::chrono::steady_clock::now();
    if (!game::Install()) {
        state.SkipWithError("the game's content could not be read");
        return false;
    }
    if (!StepUntil([] { return engine::Scenes::IsLoaded(game::LevelsManager::GetLevelSceneName()) && HeroHealth(); },
                   kBootTimeout)) {
        state.SkipWithError("the game did not reach its station");
        return false;
    }
    StepUntil([] { return !game::WindowManager::IsOpen(game::WindowType::LoadingWindow); }, kBootTimeout);
    world.startUpMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    Step(static_cast<int>(5 / kFrameSeconds));
    world.heroHome = HeroHealth()->GetTransform().Position();
    world.booted = true;
    world.bootedOn = save;
    return true;
}

/// The bed's change of station, without the ride: the next level's scene in place of the current one, until its
/// tiles have started.
bool ChangeStation(int level) {
    game::LevelsManager::SetLevel(level);
    game::LevelLoader::LoadLevel();
    const std::string scene = game::LevelsManager::GetLevelSceneName();
    return StepUntil(
        [&scene] {
            const game::TilesManager* tiles = game::TilesManager::Instance();
            return engine::Scenes::IsLoaded(scene) && !engine::Scenes::Busy() && tiles && tiles->Initialized();
        },
        kBootTimeout);
}

// The last station that has been authored; the journey's later stations are the busiest.
int BusiestLevel() {
    for (int level = game::LevelsManager::MaxLevel(); level > 0; --level)
        if (std::filesystem::exists(engine::Files::ContentFolder() / "Scenes" / "Stations" /
                                    ("Level" + std::to_string(game::LevelsManager::GetLevelId(level)) + ".yaml")))
            return level;
    return 0;
}

// The stations that have been authored, in the order of the journey.
int StationCount() { return BusiestLevel() + 1; }

bool OpenEveryTile() {
    game::TilesManager* tiles = game::TilesManager::Instance();
    if (!tiles) return false;
    tiles->OpenTiles(tiles->GetTiles());
    Step(static_cast<int>(2 / kFrameSeconds));
    return true;
}

// A whole undrawn frame with that many real zombies chasing and hitting an immortal hero who shoots back.
void Crowd(benchmark::State& state) {
    if (!Boot(state)) return;
    engine::Scene& field = engine::Scenes::CreateEmpty("CrowdField");
    engine::Scene& before = engine::Scenes::Active();
    engine::Scenes::SetActive(field);
    engine::Object& ground = engine::Object::Create("Field");
    ground.Add<engine::NavSurface>().SetSlab(kFieldCentre - engine::Vec3(0, kGroundThickness * 0.5f, 0),
                                             engine::Vec3(kFieldSize, kGroundThickness, kFieldSize));
    engine::Navigation::Bake();

    game::Health* hero = HeroHealth();
    hero->SetImmortal(true);
    hero->GetTransform().SetPosition(kFieldCentre);
    engine::Random random(kSeed);
    const float half = kFieldSize * 0.5f - kFieldMargin;
    std::vector<engine::Object*> zombies;
    for (int i = 0; i < state.range(0); ++i) {
        const engine::Vec3 at = kFieldCentre + engine::Vec3(random.Range(-half, half), 0, random.Range(-half, half));
        engine::Object& zombie = engine::Templates::Instantiate("Units/Zombie", at, engine::Quat(1, 0, 0, 0));
        // Health enough for the whole run: the hero's bolts land and count, and the crowd stays whole.
        if (auto* stats = zombie.Get<game::Characteristics>()) {
            stats->AddBoost("CrowdBenchmark", {{kHealthId, kCrowdHealth, 0}});
            if (auto* health = zombie.Get<game::Health>()) health->RestoreHealth();
        }
        // A scan's reach is the square root of its radius.
        if (auto* search = zombie.Get<game::SearchTarget>())
            search->SetSearchRadius(kFieldSize * kFieldSize, kFieldSize * kFieldSize);
        // No leash: the whole crowd keeps on the hero instead of walking home.
        if (auto* leash = zombie.Get<game::AfterBattleBehaviourGoToStartPosition>())
            leash->maxDistanceFromStartPosition = kFieldSize * 2;
        if (auto* unit = zombie.Get<game::BattleUnitBase>()) unit->SetState(game::BattleUnitState::Idle);
        zombies.push_back(&zombie);
    }
    Step(static_cast<int>(1 / kFrameSeconds));
    for (auto _ : state) Step();
    // How many reached the hero: a crowd that stood still would be cheap for the wrong reason.
    int near = 0;
    for (engine::Object* zombie : zombies)
        near += engine::FlatDistance(zombie->GetTransform().Position(), hero->GetTransform().Position()) < kNear;
    state.counters["at the hero"] = near;

    for (engine::Object* zombie : zombies) engine::Object::Destroy(*zombie);
    engine::Scenes::SetActive(before);
    engine::Scenes::Unload("CrowdField");
    hero->SetImmortal(false);
    hero->GetTransform().SetPosition(TheWorld().heroHome);
    Step(static_cast<int>(1 / kFrameSeconds));
}

// One whole undrawn frame of a fast-arena wave of that many real zombies at Ashen Falls, on the hero in one of the
// arena's places; they are given health for the whole run, so the wave stays whole.
void Arena(benchmark::State& state) {
    if (!Boot(state)) return;
    constexpr int kAshenFalls = 3;
    if (!ChangeStation(kAshenFalls)) {
        state.SkipWithError("Ashen Falls did not load");
        return;
    }
    game::FastArenaSpawnerController* spawner = engine::FindAny<game::FastArenaSpawnerController>();
    game::Health* hero = HeroHealth();
    if (!spawner || !hero) {
        state.SkipWithError("Ashen Falls holds no arena");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    game::FastArenaWaveData wave;
    wave.MaxUnitsCount = count;
    wave.Units = {game::UnitsPack{6000, {}, count}};
    spawner->SetWaves({wave});
    spawner->testWaveIndex = 0;
    hero->SetImmortal(true);
    game::FastArenaManager::StartArena();
    if (!StepUntil([spawner, count] { return spawner->LiveUnitsCount() >= count; }, 10)) {
        state.SkipWithError("the wave did not rise");
        return;
    }
    std::vector<engine::Object*> zombies;
    for (game::Health* health : spawner->GetObject().GetAllInChildren<game::Health>()) {
        if (auto* stats = health->GetObject().Get<game::Characteristics>())
            stats->AddBoost("ArenaBenchmark", {{kHealthId, kCrowdHealth, 0}});
        health->RestoreHealth();
        zombies.push_back(&health->GetObject());
    }
    Step(static_cast<int>(1 / kFrameSeconds));
    for (auto _ : state) Step();
    int near = 0;
    for (engine::Object* zombie : zombies)
        near += engine::FlatDistance(zombie->GetTransform().Position(), hero->GetTransform().Position()) < kNear;
    state.counters["at the hero"] = near;
    game::FastArenaManager::CheckCompleteLevel(false);
    hero->SetImmortal(false);
    Step(static_cast<int>(3 / kFrameSeconds));
    // Back where the stations' frames are taken, whatever the arena's way back did.
    hero->GetTransform().SetPosition(TheWorld().heroHome);
    Step(static_cast<int>(1 / kFrameSeconds));
}

// One undrawn frame of the busiest station with all its tiles open; a frame of real time is 16.7 ms, so
// "100 times real time" is 0.167 ms. The argument is a window that stands open while the game plays on (the bag,
// or the wizard hall's, which its zone opens), or 0 for the HUD alone.
void Station(benchmark::State& state) {
    if (!Boot(state)) return;
    state.counters["station"] = BusiestLevel();
    if (!ChangeStation(BusiestLevel()) || !OpenEveryTile()) {
        state.SkipWithError("the busiest station did not load");
        return;
    }
    const auto type = static_cast<game::WindowType>(state.range(0));
    if (type != game::WindowType::None) {
        game::WindowManager::OpenWindow(type);
        Step(static_cast<int>(1 / kFrameSeconds));
        if (!game::WindowManager::IsOpen(type)) {
            state.SkipWithError("the window did not open");
            return;
        }
    }
    for (auto _ : state) Step();
    if (type != game::WindowType::None && !game::WindowManager::IsOpen(type)) {
        state.SkipWithError("the window closed during the run");
        return;
    }
    state.counters["objects"] = static_cast<double>(engine::Tracked::LiveCount());
    // The interface's own work in such a frame, taken apart: with no finger down and nothing drawn, it is the
    // layout pass alone.
    constexpr int kLayouts = 200;
    const auto laying = std::chrono::steady_clock::now();
    for (int i = 0; i < kLayouts; ++i) engine::Ui::UpdateLayout();
    state.counters["interface ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - laying).count() / kLayouts;
    // Far guards the culling grid keeps out of the frame, against all it watches.
    double watched = 0, hidden = 0;
    for (const game::OptimizationCellZone* zone : game::OptimizationCellManager::Zones()) {
        watched += static_cast<double>(zone->ObjectCount());
        hidden += static_cast<double>(zone->HiddenCount());
    }
    state.counters["culled"] = hidden;
    state.counters["start-up ms"] = TheWorld().startUpMs;
    state.counters["cell objects"] = watched;
    if (type != game::WindowType::None) {
        game::WindowManager::CloseWindow(type);
        Step(static_cast<int>(1 / kFrameSeconds));
    }
}

// A finger pulls the open list up by most of a screen, as a player looking for the later goods does.
void ScrollDown() {
    constexpr int kFinger = 1;
    constexpr int kMoves = 12;
    const engine::IVec2 screen = engine::Draw2D::ScreenSize();
    const engine::Vec2 from(static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.3f);
    const engine::Vec2 by(0, static_cast<float>(screen.y) * 0.5f);
    engine::Input::PressFinger(kFinger, from);
    Step();
    for (int i = 1; i <= kMoves; ++i) {
        engine::Input::MoveFinger(kFinger, from + by * (static_cast<float>(i) / kMoves));
        Step();
    }
    engine::Input::ReleaseFinger(kFinger, from + by);
    Step(static_cast<int>(1 / kFrameSeconds));
}

// The same station drawn at 540 x 960 on Medium, HUD and all.
void DrawnFrame(benchmark::State& state) {
    if (!Boot(state)) return;
    World& world = TheWorld();
    if (!world.drawing && !engine::Application::StartHeadless({540, 960})) {
        state.SkipWithError("no off-screen drawing context could be made");
        return;
    }
    world.drawing = true;
    game::GraphicsSettings::ChangeGraphicsSettings(static_cast<int>(game::GraphicsSettingType::Medium));
    Step(10);
    for (auto _ : state) {
        Step();
        engine::Renderer::Draw();
    }
    const engine::RenderStats& stats = engine::Renderer::Stats();
    state.counters["draw calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

// The heaviest windows over the drawn station: the shop with its grid scrolled, and the class window with its
// turning model filmed into an image. The argument is the window's type.
void DrawnWindow(benchmark::State& state) {
    if (!Boot(state)) return;
    World& world = TheWorld();
    if (!world.drawing && !engine::Application::StartHeadless({540, 960})) {
        state.SkipWithError("no off-screen drawing context could be made");
        return;
    }
    world.drawing = true;
    game::GraphicsSettings::ChangeGraphicsSettings(static_cast<int>(game::GraphicsSettingType::Medium));
    const auto type = static_cast<game::WindowType>(state.range(0));
    game::WindowManager::OpenWindow(type);
    Step(static_cast<int>(1 / kFrameSeconds));
    if (!game::WindowManager::IsOpen(type)) {
        state.SkipWithError("the window did not open");
        return;
    }
    if (type == game::WindowType::ShopWindow) ScrollDown();
    for (auto _ : state) {
        Step();
        engine::Renderer::Draw();
    }
    const engine::RenderStats& stats = engine::Renderer::Stats();
    state.counters["draw calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    game::WindowManager::CloseWindow(type);
    Step(static_cast<int>(1 / kFrameSeconds));
}

struct Footprint {
    double objects = 0;
    double listeners = 0;
    /// Resident, as the system counts it.
    double megabytes = 0;
    /// Of that, what the game holds on the heap now; the rest of the heap's share is freed memory the allocator
    /// keeps for later, which a leak check must not count as the game's.
    double heapMegabytes = 0;
    /// Of the heap, the store of navigation tiles baked before: a cache that fills up to its budget and stays there.
    double tilesKeptMegabytes = 0;
};

Footprint Measure() {
    Footprint footprint;
    footprint.objects = static_cast<double>(engine::Tracked::LiveCount());
    footprint.listeners = static_cast<double>(engine::EventStats::LiveEntries());
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long pages = 0, resident = 0;
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) == 2)
            footprint.megabytes = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
        std::fclose(statm);
    }
    const struct mallinfo2 heap = ::mallinfo2();
    footprint.heapMegabytes = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    footprint.tilesKeptMegabytes = static_cast<double>(engine::nav::TileMesh::Stats().keptBytes) / 1e6;
    return footprint;
}

// How much more is alive at the end than after the first round, in per cent, as the benchmark's counters; and,
// for the memory, how much of that came after a later round, `settled`, when the caches that fill once are full:
// a leak goes on growing there, a cache does not.
void Growth(benchmark::State& state, const Footprint& first, const Footprint& settled, const Footprint& later) {
    const auto percent = [](double now, double before) { return (now / before - 1) * 100; };
    state.counters["objects"] = later.objects;
    state.counters["objects growth %"] = percent(later.objects, first.objects);
    state.counters["listeners growth %"] = percent(later.listeners, first.listeners);
    state.counters["memory growth %"] = percent(later.megabytes, first.megabytes);
    state.counters["heap growth %"] = percent(later.heapMegabytes, first.heapMegabytes);
    state.counters["late memory growth %"] = percent(later.megabytes, settled.megabytes);
    state.counters["late heap growth %"] = percent(later.heapMegabytes, settled.heapMegabytes);
    state.counters["MB"] = later.megabytes;
    state.counters["heap MB"] = later.heapMegabytes;
    state.counters["tiles kept KB"] = later.tilesKeptMegabytes * 1e3;
    state.counters["tiles kept growth KB"] = (later.tilesKeptMegabytes - first.tilesKeptMegabytes) * 1e3;
}

// The bed's change of station, from the scene going to the next one's tiles started; the stations go round.
// What is alive after the first round of the stations, after the 10th change and after a later one at the same
// station (by the 25th) shows a leak.
void StationLoad(benchmark::State& state) {
    if (!Boot(state)) return;
    constexpr int kSettled = 10;
    constexpr int kChanges = 25;
    constexpr double kSettleSeconds = 2;
    const int stations = StationCount();
    const int last = kSettled + (kChanges - kSettled) / stations * stations;
    int level = game::LevelsManager::CurrentLevel();
    int change = 0;
    Footprint first, settled, later;
    for (auto _ : state) {
        level = (level + 1) % stations;
        if (!ChangeStation(level)) {
            state.SkipWithError("a station did not load");
            return;
        }
        ++change;
        state.PauseTiming();
        // A station goes on starting things for a moment after its tiles have: its units rise, its resources
        // read their records. Counted before that, two loads of one station differ by what had begun.
        if (change == stations || change == kSettled || change == last) {
            Step(static_cast<int>(kSettleSeconds / kFrameSeconds));
            (change == stations ? first : change == kSettled ? settled : later) = Measure();
        }
        state.ResumeTiming();
    }
    if (change < last) return;
    Growth(state, first, settled, later);
}

// A journey to the other world, from the travel asked for to the new world played: its main scene in, its station
// over it where it has stations, its tiles started and the loading window gone. There and back, 10 times each; what
// is alive after the first journey there and back, after the 10th journey and after the 20th, all home, shows a
// leak.
bool Travel(game::WorldName world) {
    game::TravelManager::TravelStart(world);
    const std::string scene = game::TravelManager::GetMainSceneName(world);
    const std::size_t scenes = game::TravelManager::HasStations(world) ? 2 : 1;
    return StepUntil(
        [&] {
            const game::TilesManager* tiles = game::TilesManager::Instance();
            return game::TravelManager::GetCurrentWorld() == world && engine::Scenes::IsLoaded(scene) &&
                   engine::Scenes::Loaded().size() == scenes && !engine::Scenes::Busy() && tiles &&
                   tiles->Initialized() && !game::WindowManager::IsOpen(game::WindowType::LoadingWindow);
        },
        kBootTimeout);
}

void WorldTravel(benchmark::State& state) {
    if (!Boot(state)) return;
    constexpr int kSettled = 10;
    constexpr int kJourneys = 20;
    constexpr double kSettleSeconds = 2;
    int journey = 0;
    Footprint first, settled, later;
    engine::nav::BakeStats bakesSettled;
    for (auto _ : state) {
        const game::WorldName to = game::TravelManager::GetCurrentWorld() == game::WorldName::Level0
                                       ? game::WorldName::Level1
                                       : game::WorldName::Level0;
        if (!Travel(to)) {
            state.SkipWithError("a world did not load");
            return;
        }
        ++journey;
        state.PauseTiming();
        if (journey == 2 || journey == kSettled || journey == kJourneys) {
            Step(static_cast<int>(kSettleSeconds / kFrameSeconds));
            (journey == 2 ? first : journey == kSettled ? settled : later) = Measure();
            if (journey == kSettled) bakesSettled = engine::nav::TileMesh::Stats();
        }
        state.ResumeTiming();
    }
    if (journey < kJourneys) return;
    // The tiles baked and the tiles taken from those baked before, over the last ten journeys.
    const engine::nav::BakeStats bakes = engine::nav::TileMesh::Stats();
    state.counters["tiles baked"] = static_cast<double>(bakes.baked - bakesSettled.baked);
    state.counters["tiles reused"] = static_cast<double>(bakes.reused - bakesSettled.reused);
    Growth(state, first, settled, later);
}

// Entering a dungeon level, from the entrance's call to the hero standing in the level with the loading window
// gone; then out again. Ironvale's old mine, 10 runs; what is alive after the 1st run, the 2nd and the 10th, all
// back in the station, shows a leak.
void DungeonLoad(benchmark::State& state) {
    if (!Boot(state)) return;
    constexpr int kIronvale = 1;
    constexpr int kLevel = 1;
    constexpr int kSettled = 2;
    constexpr int kRuns = 10;
    constexpr double kSettleSeconds = 2;
    if (!ChangeStation(kIronvale) || !OpenEveryTile()) {
        state.SkipWithError("Ironvale did not load");
        return;
    }
    game::DungeonBase* entrance = engine::FindAny<game::DungeonBase>();
    if (!entrance) {
        state.SkipWithError("Ironvale holds no dungeon");
        return;
    }
    const engine::Ref<game::DungeonBase> held(entrance);
    const int id = entrance->Id();
    const std::string scene = entrance->SceneName();
    int run = 0;
    Footprint first, settled, later;
    double firstMs = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        held->StartDungeon(kLevel);
        const bool entered = StepUntil(
            [&] {
                return game::DungeonManager::CurrentDungeonId() == id && engine::Scenes::IsLoaded(scene) &&
                       !engine::Scenes::Busy() && !game::WindowManager::IsOpen(game::WindowType::LoadingWindow);
            },
            kBootTimeout);
        if (!entered || !held) {
            state.SkipWithError("the dungeon did not load");
            return;
        }
        ++run;
        state.PauseTiming();
        // The first entry loads the dungeon's scene and builds its level; later ones, within the cooldown, find
        // the level standing.
        if (run == 1)
            firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        held->FinishDungeon(false);
        game::DungeonManager::ExitDungeon(id);
        Step(static_cast<int>(kSettleSeconds / kFrameSeconds));
        if (run == 1 || run == kSettled || run == kRuns)
            (run == 1 ? first : run == kSettled ? settled : later) = Measure();
        state.ResumeTiming();
    }
    if (run < kRuns) return;
    state.counters["first ms"] = firstMs;
    Growth(state, first, settled, later);
}

// The finished game's late save: the game booted on it, every record written by its owner and the document
// printed, then written to disk. It needs a process of its own (--benchmark_filter=SaveAll).
void SaveAll(benchmark::State& state) {
    if (!Boot(state, LateSaveFile())) return;
    for (auto _ : state) game::ApplicationLoader::CallSaveEvent();
    const std::string document = engine::Files::Read(engine::Files::DataFolder() / "QVDSave.json").value_or("");
    state.counters["bytes"] = static_cast<double>(document.size());
    // The records are texts inside the document, so their own quotes are escaped: each unescaped key is one record.
    int records = 0;
    for (std::size_t at = document.find("\":\""); at != std::string::npos; at = document.find("\":\"", at + 1))
        records += document[at - 1] != '\\';
    state.counters["records"] = records;
    state.counters["MB"] = Measure().megabytes;
}

// Run once, last: the whole run's memory, what of it the game holds on the heap, and what is left once the
// allocator has handed back to the system the freed blocks it keeps from the run's peaks (the crowds, the journeys).
void Memory(benchmark::State& state) {
    if (!Boot(state)) return;
    Footprint end, trimmed;
    for (auto _ : state) {
        end = Measure();
        ::malloc_trim(0);
        trimmed = Measure();
    }
    state.counters["MB"] = end.megabytes;
    state.counters["heap MB"] = end.heapMegabytes;
    state.counters["tiles kept KB"] = end.tilesKeptMegabytes * 1e3;
    state.counters["MB trimmed"] = trimmed.megabytes;
}

} // namespace

BENCHMARK(Crowd)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Arena)->Arg(60)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Station)
    ->Arg(static_cast<int>(game::WindowType::None))
    ->Arg(static_cast<int>(game::WindowType::InventoryWindow))
    ->Arg(static_cast<int>(game::WindowType::PersonageUpgradeWindow))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnWindow)
    ->Arg(static_cast<int>(game::WindowType::ShopWindow))
    ->Arg(static_cast<int>(game::WindowType::PlayerClassWindow))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StationLoad)->Unit(benchmark::kMillisecond)->Iterations(25);
BENCHMARK(DungeonLoad)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(WorldTravel)->Unit(benchmark::kMillisecond)->Iterations(20);
// On a save of its own, so in a process of its own.
BENCHMARK(SaveAll)->Unit(benchmark::kMillisecond);
BENCHMARK(Memory)->Iterations(1);

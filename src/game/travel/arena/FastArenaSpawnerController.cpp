/*
 * Runs one arena attempt, from choosing its waves to the last death. Initialization must come
 * first, since it supplies the callbacks, the wave list and the templates; StartSpawn then picks a
 * place, fixes the waves and counters and sets isWorkNow. From there EveryFrame counts down the
 * breaks and lets TrySpawnPack send one pack at a time. SpawnUnit puts each unit into liveUnits
 * and OnUnitDeath takes it out, and that list decides when the next pack or wave may come. A
 * routine beside this keeps the list of spawn points out of view, from which DrawSpawnPosition
 * picks.
 */
#include "game/travel/arena/FastArenaSpawnerController.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropSearcherManager.h"
#include "game/base/loot/UnitPrecalculateDropComponent.h"
#include "game/combat/characteristics/CharacteristicsPowerMultiplier.h"
#include "game/combat/health/Health.h"
#include "game/core/world/OptimizationCellComponentUnit.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/CheckPoint.h"
#include "game/player/checkpoints/PlayerCheckPoint.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/arena/FastArenaManager.h"
#include "game/travel/bosses/BossFightComponent.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/search/SearchTarget.h"

namespace game {

ENGINE_REGISTER(FastArena);
ENGINE_REGISTER(FastArenaUnitTemplate);
ENGINE_REGISTER(FastArenaSpawnerController);

namespace {

// The object passed in is left out, but an object that only groups others below it is listed as a
// point too.
void GatherBelow(engine::Object& object, std::vector<engine::Ref<engine::Transform>>& out) {
    for (engine::Object* child : object.Children()) {
        out.emplace_back(child->GetTransform());
        GatherBelow(*child, out);
    }
}

// Viewport coordinates run from 0 to 1 across the screen; a sliver past the side edges still counts as seen.
bool InView(const engine::Camera& camera, engine::Vec3 position) {
    const engine::Vec3 point = camera.WorldToViewportPoint(position);
    // A point behind the camera can still project into the 0 to 1 range, so the depth test is
    // needed to reject it.
    return point.x > -0.005f && point.x < 1.005f && point.y > 0 && point.y < 1 && point.z > 0;
}

} // namespace

void FastArena::Describe(engine::Type<FastArena>& type) {
    type.Field("spawnPointsParent", &FastArena::spawnPointsParent).Required();
    type.Field("boosterPositionsParent", &FastArena::boosterPositionsParent);
    type.Field("playerSpawnPoint", &FastArena::playerSpawnPoint).Required();
}

// Gathered on first use, which comes after the place is built: the points never move within it.
void FastArena::Gather() {
    if (gathered) return;
    // A flag rather than a test for empty lists, so a place with no points is not walked again on
    // every call.
    gathered = true;
    if (spawnPointsParent) GatherBelow(spawnPointsParent->GetObject(), spawnPositions);
    if (boosterPositionsParent) GatherBelow(boosterPositionsParent->GetObject(), boosterPositions);
}

const std::vector<engine::Ref<engine::Transform>>& FastArena::GetAllSpawnPositions() {
    Gather();
    return spawnPositions;
}

const std::vector<engine::Ref<engine::Transform>>& FastArena::GetAllBoostersPositions() {
    Gather();
    return boosterPositions;
}

void FastArenaUnitTemplate::Describe(engine::Type<FastArenaUnitTemplate>& type) {
    type.Field("UnitId", &FastArenaUnitTemplate::UnitId).Required();
    type.Field("Template", &FastArenaUnitTemplate::Template).Required();
}

void FastArenaSpawnerController::Describe(engine::Type<FastArenaSpawnerController>& type) {
    type.Field("dungeonArea", &FastArenaSpawnerController::dungeonArea);
    type.Field("testWaveIndex", &FastArenaSpawnerController::testWaveIndex);
    type.Field("arenas", &FastArenaSpawnerController::arenas);
    type.Field("units", &FastArenaSpawnerController::units);
}

void FastArenaSpawnerController::Initialization(engine::Callback<Health&> unitDeath, engine::Callback<> unitsOver,
                                                engine::Callback<> waveStart, engine::Callback<> waveEnd) {
    onUnitDeath = unitDeath;
    onUnitsOver = unitsOver;
    onWaveStart = waveStart;
    onWaveEnd = waveEnd;
    liveUnits.clear();
    currentWaves.clear();
    availableSpawnPositions.clear();
    // The settings are read once per spawner: a later Initialization keeps the cached list, and
    // waves given through SetWaves beforehand are not overwritten.
    if (!wavesSet) wavesCache = FastArenaManager::Data().Waves;
    wavesSet = true;
    templates.Clear();
    // When two entries share a UnitId, the first one in the list wins.
    for (const FastArenaUnitTemplate& unit : units)
        if (!templates.Find(unit.UnitId)) templates.InsertOrAssign(unit.UnitId, unit.Template);
    // The hero may not exist yet; TeleportPlayer looks again if the reference is empty.
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
        playerCheckPoint = hero->GetObject().Get<PlayerCheckPoint>();
        playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    }
}

// A seeded shuffle: each fitting wave draws a random key, the keys are sorted and the first count
// waves are taken. With keys 70, 12 and 40 and a count of 2, the second and then the third wave
// are played. No entry is taken twice, so the result is shorter than count when too few fit. Keys
// are drawn in list order, so reordering the settings changes what a seed gives.
std::vector<FastArenaWaveData> FastArenaSpawnerController::ChooseWaves(const std::vector<FastArenaWaveData>& waves,
                                                                       FastArenaWaveType type, int level, int count,
                                                                       std::uint32_t seed) {
    engine::Random random(seed);
    std::vector<std::pair<std::uint32_t, const FastArenaWaveData*>> drawn;
    for (const FastArenaWaveData& wave : waves)
        if (wave.Fits(type, level)) drawn.emplace_back(random.Next(), &wave);
    // Stable, so waves with equal keys keep their list order and a seed gives the same result with
    // every sort implementation.
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FastArenaWaveData> chosen;
    for (std::size_t i = 0; i < drawn.size() && static_cast<int>(i) < count; ++i) chosen.push_back(*drawn[i].second);
    return chosen;
}

int FastArenaSpawnerController::StartSpawn(int seed) {
    isWorkNow = true;
    waveBreakTime = kFirstBreak;
    nextSpawnDelay = 0;
    currentPackIndex = 0;
    currentWaveIndex = 0;
    blockOnDeathEvent = false;
    engine::Random& global = engine::Random::Global();
    currentArena = {};
    allSpawnPositions.clear();
    availableSpawnPositions.clear();
    if (!arenas.empty()) {
        currentArena = arenas.at(static_cast<std::size_t>(global.Range(0, static_cast<int>(arenas.size()))));
        if (currentArena) allSpawnPositions = currentArena->GetAllSpawnPositions();
    }
    int used = seed;
    std::uint32_t generatorSeed = static_cast<std::uint32_t>(seed);
    if (used == 0) {
        used = global.Range(0, kSeedRange);
        generatorSeed = used != 0
                            ? static_cast<std::uint32_t>(used)
                            : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    const int count = FastArenaManager::WavesCount();
    // An index outside the list, such as the default -1, falls through to the level's own waves.
    // With index 2 and a count of 3, wave 2 is played three times.
    if (testWaveIndex >= 0 && testWaveIndex < static_cast<int>(wavesCache.size()))
        currentWaves.assign(static_cast<std::size_t>(count), wavesCache.at(static_cast<std::size_t>(testWaveIndex)));
    else
        currentWaves = ChooseWaves(wavesCache, FastArenaManager::LevelType(), FastArenaManager::ArenaLevel(), count,
                                   generatorSeed);
    allUnitsCount = 0;
    // Waves of 5 and 8 units give 13 for the attempt, while the count for the current wave starts
    // at 5.
    for (const FastArenaWaveData& wave : currentWaves) allUnitsCount += GetWaveUnitsCount(wave);
    leftAllUnitsCount = allUnitsCount;
    leftInWaveUnitsCount = currentWaves.empty() ? 0 : GetWaveUnitsCount(currentWaves.front());
    // Checked once here because the routine waits kPointsCheck before its own first check.
    CheckSpawnPoints();
    // The routine of an earlier attempt may still be in its wait. It would see isWorkNow true
    // again and carry on beside the new one.
    if (pointsRoutine) StopRoutine(pointsRoutine);
    pointsRoutine = StartRoutine(CheckPointsLoop());
    return used;
}

int FastArenaSpawnerController::GetWaveUnitsCount(const FastArenaWaveData& wave) {
    return std::accumulate(wave.Units.begin(), wave.Units.end(), 0,
                           [](int sum, const UnitsPack& pack) { return sum + pack.Count(); });
}

int FastArenaSpawnerController::UnitsCountInWave() const {
    // The index equals the number of waves once the last one is cleared, and the answer is then 0.
    if (currentWaveIndex < 0 || currentWaveIndex >= static_cast<int>(currentWaves.size())) return 0;
    return GetWaveUnitsCount(currentWaves.at(static_cast<std::size_t>(currentWaveIndex)));
}

engine::Routine FastArenaSpawnerController::CheckPointsLoop() {
    while (isWorkNow) {
        // After the work stops, the loop still wakes once more and does a last check before it
        // ends.
        co_await engine::Seconds(kPointsCheck);
        CheckSpawnPoints();
    }
    pointsRoutine = {};
}

// Moves each point in or out of the available list as the camera turns. With no main camera, every
// point counts as unseen.
void FastArenaSpawnerController::CheckSpawnPoints() {
    const engine::Camera* camera = engine::Camera::Main();
    for (const engine::Ref<engine::Transform>& point : allSpawnPositions) {
        if (!point) continue;
        const bool seen = camera && InView(*camera, point->Position());
        const auto listed = std::find(availableSpawnPositions.begin(), availableSpawnPositions.end(), point);
        if (seen && listed != availableSpawnPositions.end()) availableSpawnPositions.erase(listed);
        if (!seen && listed == availableSpawnPositions.end()) availableSpawnPositions.push_back(point);
        point->GetObject().SetActive(!seen);
    }
    // With every point in view, all of them are offered rather than none. The next check takes out
    // those still seen, so the fallback lasts only while nothing is hidden.
    if (availableSpawnPositions.empty()) availableSpawnPositions = allSpawnPositions;
}

// Falls back from a listed point to the hero's arrival point, and then to the spawner's own
// position. Each unit draws separately, so units of one pack can share a point.
engine::Vec3 FastArenaSpawnerController::DrawSpawnPosition() {
    std::erase_if(availableSpawnPositions, [](const engine::Ref<engine::Transform>& point) { return !point; });
    if (availableSpawnPositions.empty()) {
        if (currentArena && currentArena->PlayerSpawnPoint()) return currentArena->PlayerSpawnPoint()->Position();
        return GetTransform().Position();
    }
    const int index = engine::Random::Global().Range(0, static_cast<int>(availableSpawnPositions.size()));
    return availableSpawnPositions.at(static_cast<std::size_t>(index))->Position();
}

void FastArenaSpawnerController::EveryFrame() {
    // Read before the isWorkNow test, because the key that starts an attempt has to work while
    // none is running.
    ReadDeveloperKeys();
    if (!isWorkNow) return;
    const float delta = engine::Time::Delta();
    // The pack delay does not run during a break, and the frame that uses up the break spawns
    // nothing. With frames of 0.5 s, the first break of 3 s takes six frames and the first pack is
    // tried on the seventh.
    if (waveBreakTime > 0) {
        waveBreakTime -= delta;
        return;
    }
    nextSpawnDelay -= delta;
    if (nextSpawnDelay < 0) TrySpawnPack();
}

// Developer keys only: N starts an attempt, W wins the running one.
void FastArenaSpawnerController::ReadDeveloperKeys() {
    if (engine::Input::KeyPressedThisFrame("N")) FastArenaManager::StartArena();
    if (isWorkNow && engine::Input::KeyPressedThisFrame("W")) FastArenaManager::CheckCompleteLevel(true);
}

// Does at most one thing per call: sends a pack, or closes the wave. When it must wait it returns
// without touching nextSpawnDelay, which stays below zero, so it is tried again on the next frame.
void FastArenaSpawnerController::TrySpawnPack() {
    if (currentWaveIndex >= static_cast<int>(currentWaves.size())) {
        isWorkNow = false;
        return;
    }
    // A copy: the wave list stays as it is, but a callback below may start another attempt.
    const FastArenaWaveData wave = currentWaves.at(static_cast<std::size_t>(currentWaveIndex));
    if (currentPackIndex < static_cast<int>(wave.Units.size())) {
        if (wave.SpawnType == FastArenaSpawnType::WaitForClear && !liveUnits.empty()) return;
        const UnitsPack& pack = wave.Units.at(static_cast<std::size_t>(currentPackIndex));
        const int count = pack.Count();
        // A pack is never split. With a maximum of 10 and 7 alive, a pack of 4 would make 11, so
        // it waits until one more has fallen.
        if (LiveUnitsCount() + count > wave.MaxUnitsCount) return;
        const bool first = currentPackIndex == 0;
        // Index and delay move on before the callback, since an attempt started from there resets
        // both and a later write would spoil its values.
        ++currentPackIndex;
        nextSpawnDelay = wave.SpawnDelay;
        if (!pack.UnitsIds.empty())
            for (int id : pack.UnitsIds) SpawnUnit(id, DrawSpawnPosition(), wave);
        else
            for (int i = 0; i < count; ++i) SpawnUnit(pack.UnitId, DrawSpawnPosition(), wave);
        // Raised after the first pack has been spawned, so the listener already finds its units in
        // the live count.
        if (first && onWaveStart) onWaveStart();
        return;
    }
    // All packs are out, but the wave is not over until the last unit has left the list.
    if (!liveUnits.empty()) return;
    currentPackIndex = 0;
    ++currentWaveIndex;
    // The last wave ends without onWaveEnd; the end of the attempt is reported by onUnitsOver from
    // OnUnitDeath.
    if (currentWaveIndex >= static_cast<int>(currentWaves.size())) {
        isWorkNow = false;
        return;
    }
    // Set before the callback, so a listener reads the count of the coming wave.
    leftInWaveUnitsCount = UnitsCountInWave();
    if (onWaveEnd) onWaveEnd();
    waveBreakTime = FastArenaManager::WaveBreakSeconds;
}

void FastArenaSpawnerController::SpawnUnit(int unitId, engine::Vec3 position, const FastArenaWaveData& wave) {
    const std::string* name = templates.Find(unitId);
    // An id without a template gets the first template in the map instead.
    if (!name && !templates.Empty()) name = &templates.begin()->second;
    if (!name) return;
    engine::Object& unit = engine::Templates::Instantiate(*name, position, engine::Quat(1, 0, 0, 0), &GetObject());
    unit.GetTransform().SetPosition(position);
    if (auto* cell = unit.Get<OptimizationCellComponentUnit>()) engine::Component::DestroyImmediate(*cell);
    // Left in place, this component would start a boss fight as soon as the unit went into battle.
    if (auto* boss = unit.Get<BossFightComponent>()) engine::Component::DestroyImmediate(*boss);
    Health* health = unit.Get<Health>();
    if (!health) {
        engine::Object::Destroy(unit);
        return;
    }
    health->OnDeath.Add({this, &FastArenaSpawnerController::OnUnitDeath});
    liveUnits.emplace_back(*health);
    unit.SetActive(true);
    if (auto* leash = unit.Get<AfterBattleBehaviourGoToStartPosition>()) engine::Component::DestroyImmediate(*leash);
    health->SetDeathState(false);
    auto& multiplier = unit.Get<CharacteristicsPowerMultiplier>() ? *unit.Get<CharacteristicsPowerMultiplier>()
                                                                  : unit.Add<CharacteristicsPowerMultiplier>();
    // Both factors multiply: a units' power of 2 and a wave multiplier of 1.5 give 3. The fields
    // are filled before ApplyMultiplier, and health is restored after it.
    multiplier.Multiplier = FastArenaManager::UnitsPower() * wave.PowerMultiplier;
    multiplier.ZoneNetWorthMultiplier = FastArenaManager::ZoneNetWorthMultiplier();
    multiplier.UnitZoneResourceCapacityMultiplier = FastArenaManager::ResourceCapacityMultiplier();
    multiplier.ApplyMultiplier();
    health->RestoreHealth();
    // A scan's reach is the square root of its radius: the whole place is in reach. The search takes its radius
    // as it starts, so it is set before the unit goes idle.
    if (auto* search = unit.Get<SearchTarget>())
        search->SetSearchRadius(kSearchRadius * kSearchRadius, kSearchRadius * kSearchRadius);
    if (auto* battle = unit.Get<BattleUnitBase>()) battle->SetState(BattleUnitState::Idle);
    if (auto* loot = unit.Get<UnitPrecalculateDropComponent>()) loot->CalculateLoot(kLootChance);
}

void FastArenaSpawnerController::OnUnitDeath(Health& health) {
    --leftAllUnitsCount;
    --leftInWaveUnitsCount;
    // The unit leaves the list before the callbacks run, so a StopSpawn called from one of them
    // does not kill it again. References that have gone empty are dropped here too.
    std::erase_if(liveUnits, [&health](const engine::Ref<Health>& unit) { return !unit || unit.Get() == &health; });
    if (!blockOnDeathEvent) {
        if (onUnitDeath) onUnitDeath(health);
        if (leftAllUnitsCount <= 0 && onUnitsOver) onUnitsOver();
    }
    // Unhooked so that a second death event from the same unit cannot lower the counts again.
    health.OnDeath.Remove({this, &FastArenaSpawnerController::OnUnitDeath});
    // The fallen stay for their fall, out of the fight since their health is gone, and then go.
    engine::Object::Destroy(health.GetObject(), kCorpseSeconds);
}

void FastArenaSpawnerController::StopSpawn() {
    isWorkNow = false;
    // Silences the callbacks for the deaths below and stays set until the next StartSpawn.
    blockOnDeathEvent = true;
    // The earlier value is put back afterwards, so a block set by someone else outlasts this call.
    const bool wasBlocked = DropSearcherManager::BlockDrop;
    DropSearcherManager::BlockDrop = true;
    // A copy, because a death that reaches OnUnitDeath erases from liveUnits while the loop is
    // running.
    const std::vector<engine::Ref<Health>> standing = liveUnits;
    for (const engine::Ref<Health>& unit : standing)
        if (unit) unit->TechnicDeath();
    DropSearcherManager::BlockDrop = wasBlocked;
    liveUnits.clear();
    leftAllUnitsCount = 0;
}

void FastArenaSpawnerController::TeleportPlayer(bool toArena) {
    PlayerTeleport* teleport = playerTeleport.Get();
    if (!teleport) {
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) {
            playerTeleport = hero->GetObject().Get<PlayerTeleport>();
            playerCheckPoint = hero->GetObject().Get<PlayerCheckPoint>();
            teleport = playerTeleport.Get();
        }
    }
    if (!teleport) return;
    if (toArena) {
        // The place is chosen by StartSpawn, so before the first attempt the hero stays where he
        // is.
        if (!currentArena || !currentArena->PlayerSpawnPoint()) return;
        PlayerTeleport::CurrentDungeonArea = dungeonArea;
        teleport->TeleportTo(currentArena->PlayerSpawnPoint()->Position(), static_cast<int>(DungeonAreaType::FastArena),
                             {}, 0);
        return;
    }
    const CheckPoint* point = playerCheckPoint ? playerCheckPoint->GetSaveLocalCheckPoint() : nullptr;
    if (!point) return;
    // Cleared only once a check-point is known; without one, neither the area nor the hero's
    // position changes.
    PlayerTeleport::CurrentDungeonArea = {};
    teleport->TeleportTo(point->GetTransform().Position(), point->DungeonArea, {}, 0);
}

void FastArenaSpawnerController::WhenDestroyed() {
    isWorkNow = false;
    // The units' death events hold a callback to this object, which must not be called once it is
    // gone.
    for (const engine::Ref<Health>& unit : liveUnits)
        if (unit) unit->OnDeath.Remove({this, &FastArenaSpawnerController::OnUnitDeath});
    liveUnits.clear();
}

} // namespace game

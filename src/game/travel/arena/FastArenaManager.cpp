/*
 * Runs one arena attempt at a time on a single State made on first use. StartArena connects the
 * spawner and the hero's death to handlers here, and both the last unit's end and that death lead
 * to CheckCompleteLevel, which settles the result. A win raises the level and clears the seed at
 * once, while the hero's return and the dust follow later in PayWin. Power and rewards are not
 * stored but worked out from the level and the balance record at each call.
 */
#include "game/travel/arena/FastArenaManager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/combat/health/Health.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/StaticIds.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/effects/PlayerFx.h"
#include "game/progression/classes/LevelPanel.h"
#include "game/quests/QuestManager.h"
#include "game/travel/arena/FastArenaBooster.h"
#include "game/travel/arena/FastArenaSpawnerController.h"
#include "game/ui/markers/TargetLocationManager.h"
#include "game/ui/sound/SoundManager.h"

namespace game {

namespace {

constexpr const char* kMusic = "ArenaMusic";
constexpr const char* kWaveStartSound = "ArenaStart";
constexpr const char* kWaveEndSound = "ArenaWaveComplete";
constexpr const char* kVictorySound = "ArenaVictory";
constexpr const char* kTeleportSound = "Teleport";
constexpr const char* kDustName = "MagickDust";

// Held as one heap object so that Reset can drop everything together. Scene objects are kept as
// Refs and tested again at each start, so an arena in a newly loaded scene is found and connected
// afresh.
struct State {
    bool initialized = false;
    FastArenaSave save;
    FastArenaData defaults;
    const FastArenaData* data = nullptr;
    engine::Ref<FastArenaSpawnerController> spawner;
    engine::Ref<FastArenaBoosterManager> boosters;
    engine::Ref<Health> hero;
    bool isArenaNow = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Truncates toward zero as counts of dust do, safe for values past any count.
int Truncate(float value) {
    // Converting a float outside the range of int is undefined in C++, so such values are clamped
    // first and NaN or infinity gives 0. The largest int rounds up to 2147483648 as a float, hence
    // >= and not >. Ordinary values just lose their fraction: 2.9 gives 2.
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void ShowDust(engine::Vec3 at, int count, const std::string& name) {
    DropObjectManager::SpawnDropObject(StaticIds::MagicDust, at, 0, true, count, false, true, 0, false, name,
                                       engine::Color(0, 0, 0, 0));
}

engine::Vec3 HeroPosition() {
    PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack();
    // Without a hero the origin is returned, so callers need no null test.
    return hero ? hero->GetTransform().Position() : engine::Vec3(0);
}

} // namespace

void FastArenaManager::Initialize() {
    State& s = S();
    if (s.initialized) return;
    // Set before the loading below, so a call that comes back here meanwhile returns at once
    // instead of loading and subscribing again.
    s.initialized = true;
    // A record that cannot be what the game wrote starts the arena over at its first level.
    s.save = SaveLoadDataManager::TryLoadValue<FastArenaSave>(FastArenaSave::SAVE_KEY).value_or(FastArenaSave{});
    // A negative level discards the whole record, seed included, since the seed belongs to that
    // level.
    if (s.save.CurrentLevel < 0) s.save = {};
    ApplicationLoader::SaveEvent.Add(&FastArenaManager::Save);
    s.data = EntitiesDataManager::GetManagerData<FastArenaData>();
}

// Without a balance record the struct's initial values serve, and these hold no waves.
const FastArenaData& FastArenaManager::Data() {
    Initialize();
    return S().data ? *S().data : S().defaults;
}

void FastArenaManager::Save() {
    Initialize();
    SaveLoadDataManager::SaveValue(FastArenaSave::SAVE_KEY, S().save);
}

void FastArenaManager::Reset() {
    // Initialize subscribes again for the next State, so a handler left in place would make each
    // save run twice.
    if (state) ApplicationLoader::SaveEvent.Remove(&FastArenaManager::Save);
    delete state;
    state = nullptr;
}

// Reads the pointer directly instead of through S(), so merely asking does not create the State.
// ArenaSpawner does the same.
bool FastArenaManager::IsArenaNow() { return state && state->isArenaNow; }

int FastArenaManager::ArenaLevel() {
    Initialize();
    return S().save.CurrentLevel;
}

int FastArenaManager::RandomSeed() {
    Initialize();
    return S().save.RandomSeed;
}

// With the default data, level 0 gives 3 and level 10 gives 3 + 0.1 * 10 = 4.
float FastArenaManager::UnitsPower() {
    return Data().UnitsPowerDefault + Data().UnitsPowerPerLevel * static_cast<float>(ArenaLevel());
}

// The added 1 leaves level 0 unscaled; with the default growth of 0.1, level 10 doubles the worth.
float FastArenaManager::ZoneNetWorthMultiplier() {
    return Data().RewardPerLevel * static_cast<float>(ArenaLevel()) + 1;
}

float FastArenaManager::ResourceCapacityMultiplier() { return ZoneNetWorthMultiplier(); }

// The fraction is cut, not rounded: with default data level 5 gives 1.5 and pays 1, level 12 gives
// 2.2 and pays 2.
int FastArenaManager::DustPerUnit() {
    const FastArenaData& data = Data();
    const float perEnemy = static_cast<float>(data.DefaultDustCountPerEnemy);
    return Truncate((data.RewardPerLevel * static_cast<float>(ArenaLevel())) * perEnemy + perEnemy);
}

// With default data the reward grows by 2 a level: 20 at level 0, 30 at level 5.
int FastArenaManager::RewardWindDustCount() {
    const FastArenaData& data = Data();
    const float win = static_cast<float>(data.DefaultDustCountWin);
    return Truncate((data.RewardPerLevel * win) * static_cast<float>(ArenaLevel()) + win);
}

// The level is stored from 0 and shown plus one, so a period of 10 makes stored level 9, shown as
// 10, the first boss. Level 0 stays ordinary even with a period of 1.
FastArenaWaveType FastArenaManager::LevelType() {
    const int level = ArenaLevel();
    const int every = Data().BossLevelEveryLevel;
    return every > 0 && level > 0 && (level + 1) % every == 0 ? FastArenaWaveType::Boss : FastArenaWaveType::Default;
}

int FastArenaManager::WavesCount() { return LevelType() == FastArenaWaveType::Boss ? kBossWaves : kDefaultWaves; }

FastArenaSpawnerController* FastArenaManager::ArenaSpawner() { return state ? state->spawner.Get() : nullptr; }

// An attempt with no wave to play would end before it began; the arena then stays shut and says nothing.
void FastArenaManager::StartArena() {
    Initialize();
    State& s = S();
    if (s.isArenaNow) return;
    // True on the first attempt and again when the old spawner is gone, so each spawner gets the
    // callbacks once. This comes before isArenaNow is set: with no spawner in the scene the
    // manager stays idle and a later call can try again.
    if (!s.spawner) {
        FastArenaSpawnerController* found = engine::FindAny<FastArenaSpawnerController>();
        if (!found) return;
        s.spawner = *found;
        found->Initialization(&FastArenaManager::OnUnitDeath, &FastArenaManager::OnUnitsOver,
                              &FastArenaManager::OnWaveStart, &FastArenaManager::OnWaveEnd);
    }
    // Boosters are optional, so an attempt goes on without them.
    if (!s.boosters) {
        if (FastArenaBoosterManager* found = engine::FindAny<FastArenaBoosterManager>()) {
            s.boosters = *found;
            found->Initialization();
        }
    }
    // Set before StartSpawn, because CheckCompleteLevel ignores any callback that arrives while no
    // attempt is marked as running.
    s.isArenaNow = true;
    if (Health* hero = Health::PlayerHealth()) {
        // The hero's Health may be another object than last time, so the handler leaves the old
        // one. Removing before adding then keeps it to one subscription on the current hero.
        if (Health* old = s.hero.Get()) old->OnDeath.Remove(&FastArenaManager::OnPlayerDeath);
        hero->OnDeath.Remove(&FastArenaManager::OnPlayerDeath);
        hero->OnDeath.Add(&FastArenaManager::OnPlayerDeath);
        s.hero = *hero;
    }
    // The seed used comes back and is kept. A loss does not clear it, so the next attempt at the
    // level passes the same one in again.
    s.save.RandomSeed = s.spawner->StartSpawn(s.save.RandomSeed);
    s.spawner->TeleportPlayer(true);
    OnArenaStartEvent.RaiseGuarded();
    TargetLocationManager::HidePanel();
    if (LevelPanel* level = LevelPanel::Instance()) level->Hide();
    SoundManager::PlayMusic(kMusic, false, 1, true);
}

void FastArenaManager::OnWaveStart() {
    OnWaveStartEvent.RaiseGuarded();
    SoundManager::PlaySound(kWaveStartSound);
}

void FastArenaManager::OnWaveEnd() {
    OnWaveEndEvent.RaiseGuarded();
    SoundManager::PlaySound(kWaveEndSound);
}

// Paid at each death and not taken back by CheckCompleteLevel, so a lost attempt keeps the dust of
// its kills.
void FastArenaManager::OnUnitDeath(Health& health) {
    const int dust = DustPerUnit();
    Stock::Add(StaticIds::MagicDust, dust, GameAnalResType::Arena);
    ShowDust(health.GetTransform().Position(), dust, {});
}

void FastArenaManager::OnUnitsOver() { CheckCompleteLevel(false); }

// Passing false leaves the verdict to the spawner's count: a hero who dies when no unit is left
// still wins.
void FastArenaManager::OnPlayerDeath(Health&) { CheckCompleteLevel(false); }

void FastArenaManager::CheckCompleteLevel(bool forceWin) {
    State& s = S();
    if (!s.isArenaNow) return;
    // Cleared before anything else, so that when the hero and the last unit fall together the
    // second call returns and the result is settled once.
    s.isArenaNow = false;
    if (Health* hero = s.hero.Get()) hero->OnDeath.Remove(&FastArenaManager::OnPlayerDeath);
    FastArenaSpawnerController* spawner = s.spawner.Get();
    // The count is taken before StopSpawn is called, so stopping cannot affect the verdict.
    // Without a spawner, only a forced call wins.
    const bool won = forceWin || (spawner && spawner->LeftAllUnitsCount() <= 0);
    // Built before the level is raised and the seed cleared, so the report names the attempt just
    // played.
    const AnalyticsParameters parameters{{"Level", std::to_string(s.save.CurrentLevel)}, {"Seed", s.save.RandomSeed}};
    if (won) {
        SoundManager::PlaySound(kVictorySound);
        Analytics::CustomEvent("FastArenaWin", parameters);
        if (spawner) spawner->StopSpawn();
        QuestManager::Event("FastArena", "Win", "Complete", 1, std::to_string(s.save.CurrentLevel));
        // Raised here and not in PayWin, so a save made during the delay already holds the next
        // level. The quest event above must come first, as it carries the level that was won.
        ++s.save.CurrentLevel;
        s.save.RandomSeed = 0;
        if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
            if (auto* fx = hero->GetObject().GetInChildren<PlayerFx>()) fx->PlayFx(PlayerFxType::Teleport);
        SoundManager::PlaySound(kTeleportSound);
        // The hero's way back and the prize belong to no one: they come also when the arena's station has gone.
        DelayCallManager::DelayCall(engine::Unowned([] { PayWin(); }), kWinPayDelay);
    } else {
        Analytics::CustomEvent("FastArenaLose", parameters);
        if (spawner) spawner->StopSpawn();
    }
    TargetLocationManager::ShowPanel();
    if (LevelPanel* level = LevelPanel::Instance()) level->Show();
    // Listeners already see IsArenaNow false and, after a win, the raised level.
    OnArenaEndEvent.RaiseGuarded(won);
    SoundManager::StopMusic(true);
}

// Paid from the level already raised: winning level L pays the reward the board shows for L + 1.
void FastArenaManager::PayWin() {
    // The spawner is looked up again because the scene may have changed during the delay. The
    // teleport comes before HeroPosition is read, so that the dust is shown where the hero
    // returns.
    if (FastArenaSpawnerController* spawner = ArenaSpawner()) spawner->TeleportPlayer(false);
    const int dust = RewardWindDustCount();
    Stock::Add(StaticIds::MagicDust, dust, GameAnalResType::Arena);
    ShowDust(HeroPosition(), dust, kDustName);
}

} // namespace game

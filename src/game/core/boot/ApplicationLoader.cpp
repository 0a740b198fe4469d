/*
 * Boots the game when its component is created, and afterwards decides when the save event runs.
 * Boot initialises the services in turn, then hands over to GameManager::PrepareLevel, directly
 * for a run begun in a level scene and otherwise once the frame-rate check calls back. Pause and
 * loss of focus save at once through CallSaveEvent, while a routine restarted by the world's
 * initialisation runs the same methods spread over frames. Both components share one State,
 * created on first use.
 */
#include "game/core/boot/ApplicationLoader.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "game/base/loot/DropManager.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/device/FPSTest.h"
#include "game/core/device/ServerRefreshTimer.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sprites/SpriteManager.h"
#include "game/ui/windows/WindowManager.h"

namespace game {
namespace {

constexpr const char* kSaveVersionKey = "SaveVersion";
constexpr int kBootFrameRate = 60;

struct State {
    bool isFirstLaunch = false;
    bool isLoaded = false;
    bool isFixGameRun = false;
    double lastSaveTime = 0;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Save methods are independent: one that fails must not cost the others their save.
void CallQuietly(const engine::Callback<>& method) {
    try {
        method();
    } catch (const std::exception& failure) {
        engine::Log::Warning("a save method failed: {}", failure.what());
    }
}

} // namespace

ENGINE_REGISTER(ApplicationLoader);
ENGINE_REGISTER(FixGameRun);

void ApplicationLoader::Describe(engine::Type<ApplicationLoader>&) {}

bool ApplicationLoader::IsFirstLaunch() { return S().isFirstLaunch; }
bool ApplicationLoader::IsLoaded() { return S().isLoaded; }
double ApplicationLoader::LastSaveTime() { return S().lastSaveTime; }

void ApplicationLoader::CallSaveEvent() {
    // Stamped before the methods run, so a loss of focus that follows a pause within 10 s does not
    // save twice.
    S().lastSaveTime = UnixTime::TimeSeconds();
    for (const engine::Callback<>& method : SaveEvent.Snapshot()) CallQuietly(method);
    SaveLoadDataManager::SaveAll(true);
}

void ApplicationLoader::CheckSave() {
    if (SaveLoadDataManager::LoadValue<int>(kSaveVersionKey) != saveVersion) {
        engine::Preferences::Clear();
        SaveLoadDataManager::ClearAll();
        S().isFirstLaunch = true;
    }
    // Must follow the wipe, which would otherwise take the new version with it. A stored 1 differs
    // from 2, so the save is cleared, the first-launch flag set and 2 stored.
    SaveLoadDataManager::SaveValue(kSaveVersionKey, saveVersion);
}

void ApplicationLoader::ResetForTests() {
    delete state;
    state = nullptr;
    SaveEvent.Clear();
    OnBootStep.Clear();
}

void ApplicationLoader::WhenCreated() { Boot(); }

void ApplicationLoader::Boot() {
    // Unguarded on purpose: a step that fails ends the start there, rather than playing on half-started.
    auto step = [](std::string_view name, auto&& run) {
        // Raised before the work, so the last name raised tells which step threw.
        OnBootStep.Raise(name);
        run();
    };
    step("Log", [] { engine::Log::SetEnabled(false); });
    S().isLoaded = true;
    engine::Time::SetTargetFrameRate(kBootFrameRate);
    // The main scene is loaded as a single scene and replaces the boot scene; this object has to
    // outlive that for the later saves to go on.
    GetObject().KeepAcrossLoads();
    step("SoundManager", [] { SoundManager::Initialization(); });
    step("SpriteManager", [] { SpriteManager::Initialization(); });
    step("Stock", [] { Stock::Initialization(); });
    step("LocalesManager", [] { LocalesManager::Initialization(); });
    step("ServerRefreshTimer", [] { ServerRefreshTimer::Init(); });
    step("InventoryManager", [] { InventoryManager::Initialization(); });
    step("WindowManager", [] { WindowManager::Initialization(); });
    step("DropManager", [] { DropManager::Initialization(); });
    step("Analytics", [] { Analytics::Initialization(); });
    // Added before PrepareLevel so that the first world's initialisation already starts the
    // periodic saves.
    WorldManager::OnAfterAllInitialization.Add({this, &ApplicationLoader::RestartDelayedSave});
    // The level scene is already open in such a run, so no scene load is asked for and the
    // frame-rate check is skipped.
    if (FixGameRun::IsFIxGameRun()) {
        step("PrepareLevel", [] { GameManager::PrepareLevel(false); });
        return;
    }
    step("CheckFPS", [this] { FPSTest::CheckFPS({this, [](int) { GameManager::PrepareLevel(true); }}); });
}

void ApplicationLoader::WhenDestroyed() {
    WorldManager::OnAfterAllInitialization.Remove({this, &ApplicationLoader::RestartDelayedSave});
}

bool ApplicationLoader::LastSaveIsOld() {
    const double now = UnixTime::TimeSeconds();
    const double last = S().lastSaveTime;
    // With a last save at 1000, 1010 is still too soon, 1011 saves, and 900 saves because the
    // clock went back.
    return now > last + kLeaveSaveSpacing || now < last;
}

void ApplicationLoader::WhenPaused(bool paused) {
    if (paused && LastSaveIsOld()) CallSaveEvent();
}

void ApplicationLoader::WhenFocusChanged(bool focused) {
    if (!focused && LastSaveIsOld()) CallSaveEvent();
}

void ApplicationLoader::RestartDelayedSave() {
    // A pass in progress is abandoned without writing; the new world's first save comes a full period later.
    if (delayedSave) StopRoutine(delayedSave);
    delayedSave = StartRoutine(DelayedSave());
}

// Leaves lastSaveTime alone, so leaving the game just after a pass can still save. With five
// methods a pass takes five frames after the 300 s wait, and the next wait starts once SaveAll
// returns.
engine::Routine ApplicationLoader::DelayedSave() {
    for (;;) {
        co_await engine::Seconds(kPeriodicSaveSeconds);
        // Spread over frames, one method each, so that a pass never stalls a frame.
        const std::vector<engine::Callback<>> methods = SaveEvent.Snapshot();
        if (methods.empty()) continue;
        for (const engine::Callback<>& method : methods) {
            co_await engine::NextFrame();
            CallQuietly(method);
        }
        SaveLoadDataManager::SaveAll(false);
    }
}

void FixGameRun::Describe(engine::Type<FixGameRun>& type) {
    type.Field("managers", &FixGameRun::managers);
    type.Field("alternativeRestart", &FixGameRun::alternativeRestart);
}

bool FixGameRun::IsFIxGameRun() { return S().isFixGameRun; }

void FixGameRun::WhenCreated() {
    if (engine::FindAny<ApplicationLoader>()) {
        engine::Object::Destroy(GetObject());
        return;
    }
    if (!managers) return;
    // Has to be set before the copy is made: its Boot reads the flag, and would otherwise run the
    // frame-rate check and load a scene over this one.
    S().isFixGameRun = true;
    // The copy's ApplicationLoader wakes with it and starts the game as the boot scene would.
    managers.Instantiate();
}

} // namespace game

/*
 * Keeps a zone populated by spending and refunding a budget of units, avaliableSpawnCount.
 * Initialize gathers the spawn places and starts a routine whose Tick refunds finished cooldowns
 * and, while the zone may spawn by itself, spends what is left. Spawn instantiates a unit and
 * gives it to a free SpawnPlace, which calls OnSpawn at the end of the emerge to activate it; the
 * unit's death queues the cooldown that later returns its slot. StopSpawn(true) clears
 * hasUnitList, after which StartSpawn and Spawn do nothing.
 */
#include "game/units/spawn/SpawnZone.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/combat/characteristics/SourceIdManager.h"
#include "game/combat/health/Health.h"
#include "game/combat/targets/TriggerHolder.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/prefabs/PrefabComponent.h"
#include "game/core/prefabs/PrefabsManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/player/rage/PlayerRageMode.h"
#include "game/units/afterbattle/AfterBattleBehaviourGoToStartPosition.h"
#include "game/units/battle/BattleUnitBase.h"
#include "game/units/search/SearchTarget.h"
#include "game/units/spawn/SpawnPlace.h"
#include "game/units/spawn/SpawnedUnit.h"

namespace game {

ENGINE_REGISTER(SpawnZone);

namespace {

struct State {
    std::vector<engine::Ref<SpawnZone>> zones;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

std::string TemplateOf(int unitId) { return EntitiesDataManager::GetComponent<PrefabData>(unitId).PrefabComponent; }

} // namespace

void SpawnZone::Describe(engine::Type<SpawnZone>& type) {
    type.Field("spawnId", &SpawnZone::spawnId);
    type.Field("maxCount", &SpawnZone::maxCount);
    type.Field("spawnCooldown", &SpawnZone::spawnCooldown);
    type.Field("targetPlayerOnSpawn", &SpawnZone::targetPlayerOnSpawn);
    type.Field("spawnPlacesParent", &SpawnZone::spawnPlacesParent);
    type.Field("spawnedEnemiesParent", &SpawnZone::spawnedEnemiesParent);
    type.Field("triggerHolder", &SpawnZone::triggerHolder);
    type.Field("BlockCurrentAutoSpawn", &SpawnZone::BlockCurrentAutoSpawn);
    type.Field("UnitId", &SpawnZone::unitId);
    type.Field("IsUniqueIdByWorld", &SpawnZone::isUniqueIdByWorld);
    type.Field("TileUnitType", &SpawnZone::tileUnitType);
    type.Action("TrySpawnOne", &SpawnZone::TrySpawnOne);
    type.Action("TrySpawnMax", &SpawnZone::TrySpawnMax);
    type.Action("KillSpawnedUnits", &SpawnZone::KillSpawnedUnits);
}

const std::vector<engine::Ref<SpawnZone>>& SpawnZone::SpawnZones() {
    // Destroyed zones are dropped on reading. The result is the live list, so a caller whose loop
    // may create or destroy zones needs a copy.
    std::erase_if(S().zones, [](const engine::Ref<SpawnZone>& zone) { return !zone; });
    return S().zones;
}

void SpawnZone::OnDestroyAllSpawns() {
    // Works on a copy, because the deaths StopSpawn causes can set off code that changes the list
    // of zones.
    for (const engine::Ref<SpawnZone>& zone : std::vector<engine::Ref<SpawnZone>>(SpawnZones()))
        if (zone) zone->StopSpawn(true);
    OnDestroyAll.Raise();
}

void SpawnZone::Initialize() {
    // A second run would list the zone and subscribe its handlers twice.
    if (initialized) return;
    initialized = true;
    S().zones.push_back(this);
    spawnPlaces.clear();
    engine::Object& placesRoot = spawnPlacesParent ? spawnPlacesParent->GetObject() : GetObject();
    for (SpawnPlace* place : placesRoot.GetAllInChildren<SpawnPlace>(false)) {
        place->SetOwner(this, {this, &SpawnZone::OnSpawn});
        spawnPlaces.emplace_back(place);
    }
    spawnedUnits.clear();
    spawnCooldowns.clear();
    hasUnitList = true;
    // Looked up once and passed along by TrySpawnOne; when it is empty, Spawn looks it up again.
    cachedPrefab = TemplateOf(spawnId);
    if (TriggerHolder* trigger = triggerHolder.Get()) {
        // The scale both rage handlers start from.
        defaultTriggerScale = trigger->GetTransform().LocalScale();
        trigger->OnTriggerStayAction.Add({this, &SpawnZone::OnTriggerStay});
    }
    PlayerRageMode::OnRageModeStart.Add({this, &SpawnZone::OnRageModeStart});
    PlayerRageMode::OnRageModeStop.Add({this, &SpawnZone::OnRageModeStop});
    // Comes last, since it needs hasUnitList and counts spawnedUnits.
    StartSpawn();
}

void SpawnZone::WhenDestroyed() {
    PlayerRageMode::OnRageModeStart.Remove({this, &SpawnZone::OnRageModeStart});
    PlayerRageMode::OnRageModeStop.Remove({this, &SpawnZone::OnRageModeStop});
    if (TriggerHolder* trigger = triggerHolder.Get())
        trigger->OnTriggerStayAction.Remove({this, &SpawnZone::OnTriggerStay});
    if (hasUnitList) StopSpawn(true);
    // Tests `state` directly instead of calling S(), which would create the list just to search
    // it.
    if (state) std::erase_if(state->zones, [this](const engine::Ref<SpawnZone>& zone) { return zone.Get() == this; });
}

void SpawnZone::StartSpawn() {
    if (!hasUnitList) return;
    spawnCooldowns.clear();
    // Living units keep their slots, while those waiting on a cooldown come back at once, as the
    // cooldowns were just cleared: a maxCount of 5 with 2 alive gives 3.
    avaliableSpawnCount = maxCount - static_cast<int>(spawnedUnits.size());
    // Two routines running together would tick the cooldowns twice as fast.
    if (spawning) StopRoutine(spawnRoutine);
    spawning = true;
    spawnRoutine = StartRoutine(SpawnCoro());
}

void SpawnZone::StopSpawn(bool isDestroy) {
    if (spawning) StopRoutine(spawnRoutine);
    spawning = false;
    // Without isDestroy only the ticking ends; the units live on and StartSpawn can resume.
    if (!isDestroy) return;
    // Moved out first, so code that runs during the deaths finds no units in the zone and cannot
    // disturb the loop.
    const std::vector<engine::Ref<SpawnedUnit>> units = std::move(spawnedUnits);
    spawnedUnits.clear();
    hasUnitList = false;
    for (const engine::Ref<SpawnedUnit>& unit : units) {
        if (!unit) continue;
        game::Health* health = unit->Health();
        if (!health) continue;
        // Taken off before the kill, so OnUnitDeath queues no cooldown for a zone that has
        // stopped.
        health->OnDeath.Remove({this, &SpawnZone::OnUnitDeath});
        health->TechnicDeath();
    }
}

engine::Routine SpawnZone::SpawnCoro() {
    for (;;) {
        // Drawn anew for each wait, so zones started together do not keep ticking together.
        co_await engine::Seconds(engine::Random::Global().Range(MIN_TICK, MAX_TICK));
        Tick();
    }
}

// Time is counted in ticks here: a normal tick takes 1 off each cooldown and the active time,
// however long the wait before it was. A cooldown of 2.5 therefore needs three ticks.
void SpawnZone::Tick() {
    const int blocked = static_cast<int>(spawnCooldowns.size());
    const float step = IgnoreCooldown ? IGNORED_COOLDOWN_STEP : 1;
    for (float& cooldown : spawnCooldowns) cooldown -= step;
    std::erase_if(spawnCooldowns, [](float cooldown) { return cooldown <= 0; });
    // Cooldowns of 1, 2 and 5 become 0, 1 and 4 after a normal step; one is erased, so one slot
    // returns.
    const int returned = blocked - static_cast<int>(spawnCooldowns.size());
    curretActiveTime -= 1;
    avaliableSpawnCount = std::clamp(avaliableSpawnCount + returned, 0, maxCount);
    if (!MaySpawnByItself() || avaliableSpawnCount <= 0) return;
    // Fixed before the loop, because each spawn lowers avaliableSpawnCount. Compared with the live
    // count, a budget of 4 would stop after two spawns, when i and the count are both 2.
    const int tries = avaliableSpawnCount;
    for (int i = 0; i < tries; ++i) TrySpawnOne();
}

bool SpawnZone::MaySpawnByItself() const {
    // A block wins over the ignore flags below. TrySpawnOne does not ask here, so a direct call
    // can still spawn in a blocked zone.
    if (BlockAutoSpawn || BlockCurrentAutoSpawn) return false;
    return canSpawn || IgnoreTriggerSpawn || IgnoreCurrentTriggerSpawn;
}

// The zone wakes for the hero alone: its own units walking through the trigger must not keep it spawning.
void SpawnZone::OnTriggerStay(engine::Collider& other) {
    const game::Health* health = other.GetObject().GetInParent<game::Health>();
    if (!health || !health->IsPlayer()) return;
    canSpawn = true;
    // Refilled on each contact, so the zone stays awake after the hero leaves until the ticks have
    // used up activeTime.
    curretActiveTime = activeTime;
}

void SpawnZone::OnRageModeStart() {
    // Scaled from the stored default, not the current scale, so repeated starts do not add up.
    if (TriggerHolder* trigger = triggerHolder.Get())
        trigger->GetTransform().SetLocalScale(defaultTriggerScale * RAGE_TRIGGER_SCALE);
}

void SpawnZone::OnRageModeStop() {
    if (TriggerHolder* trigger = triggerHolder.Get()) trigger->GetTransform().SetLocalScale(defaultTriggerScale);
}

void SpawnZone::EveryFixedStep() {
    // Tick lowers the time; canSpawn falls at the first fixed step that finds it used up.
    if (curretActiveTime <= 0) canSpawn = false;
}

SpawnPlace* SpawnZone::FreePlace() const {
    for (const engine::Ref<SpawnPlace>& place : spawnPlaces)
        if (place && !place->IsSpawnNow()) return place.Get();
    return nullptr;
}

void SpawnZone::TrySpawnOne() {
    // The budget is tested here, not in Spawn, which checks only the unit list, the place and the
    // template.
    if (avaliableSpawnCount <= 0 || !FreePlace()) return;
    Spawn(spawnId, cachedPrefab);
}

void SpawnZone::TrySpawnMax() {
    const int tries = avaliableSpawnCount;
    for (int i = 0; i < tries; ++i) TrySpawnOne();
}

// A zone stopped for good has no unit list to add to, so it starts nothing rather than leak a unit nobody owns.
void SpawnZone::Spawn(int kind, std::string_view templateName) {
    if (!hasUnitList) return;
    SpawnPlace* place = FreePlace();
    if (!place) return;
    const std::string name = templateName.empty() ? TemplateOf(kind) : std::string(templateName);
    if (name.empty()) return;
    --avaliableSpawnCount;
    engine::Object* parent = spawnedEnemiesParent ? &spawnedEnemiesParent->GetObject() : nullptr;
    PrefabComponent* made = PrefabsManager::Instantiate(name, parent, true);
    if (!made) return;
    SpawnedUnit* unit = made->Get<SpawnedUnit>();
    if (!unit) {
        engine::Log::Error("Spawn zone {}: template {} has no SpawnedUnit", GetObject().Name(), name);
        PrefabsManager::Destroy(made);
        return;
    }
    made->GetObject().SetName(SourceIdManager::RegisterNewSource("Zombie_"));
    if (game::Health* health = unit->Health()) {
        // A reused unit may still carry this handler; a second one would queue two cooldowns for
        // one death.
        health->OnDeath.Remove({this, &SpawnZone::OnUnitDeath});
        health->OnDeath.Add({this, &SpawnZone::OnUnitDeath});
    }
    // Must come before StartSpawn: OnSpawn looks the unit up in this list and destroys one it does
    // not find.
    spawnedUnits.emplace_back(unit);
    unit->OnStartSpawnSceneEvent.Raise();
    place->StartSpawn(*unit);
}

void SpawnZone::OnSpawn(SpawnPlace& place, SpawnedUnit& unit) {
    // A unit that finishes its emerge after the zone was stopped for good belongs to nobody: back to the pool.
    const bool owned = std::any_of(spawnedUnits.begin(), spawnedUnits.end(),
                                   [&unit](const engine::Ref<SpawnedUnit>& held) { return held.Get() == &unit; });
    if (!owned) {
        PrefabsManager::Destroy(&unit.GetObject());
        return;
    }
    // A zone placed off any tile raises its units at their own strength.
    TileDataComponent data;
    data.UnitsPowerMultiplier = 1;
    if (Tile* tile = parentTile.Get()) data = tile->GetTileData();
    unit.Activate(data, this, &place);
    if (AfterBattleBehaviourGoToStartPosition* goHome = unit.AfterBattleBehaviour()) goHome->UpdateStartPosition();
    // The final `true` lets the unit's search prefer its nearest qualifying candidate, so the hero
    // draws it while nobody else in reach qualifies, and for TARGET_PLAYER_TIME at most.
    if (targetPlayerOnSpawn)
        if (game::Health* hero = game::Health::PlayerHealth(); hero && unit.UnitBase())
            if (SearchTarget* search = unit.UnitBase()->SearchTarget())
                search->SetMainTarget(*hero, TARGET_PLAYER_TIME, true);
    OnSpawnEvent.Raise(unit);
    OnSpawnStaticEvent.Raise(unit);
}

void SpawnZone::OnUnitDeath(game::Health& health) {
    health.OnDeath.Remove({this, &SpawnZone::OnUnitDeath});
    SpawnedUnit* unit = health.Get<SpawnedUnit>();
    std::erase_if(spawnedUnits, [unit](const engine::Ref<SpawnedUnit>& held) { return !held || held.Get() == unit; });
    // Even a cooldown of 0 waits for the next Tick, which is where the entry is counted back into
    // the budget.
    spawnCooldowns.push_back(spawnCooldown);
    engine::Object* body = &health.GetObject();
    // The delayed call holds only this reference, not the zone: it still works after the zone is
    // gone and does nothing if the body was destroyed meanwhile.
    const engine::Ref<engine::Object> held(body);
    DelayCallManager::DelayCall(engine::Unowned([held] {
                                    if (held) PrefabsManager::Destroy(held.Get());
                                }),
                                POOL_DELAY);
}

void SpawnZone::KillSpawnedUnits() {
    // A copy, because each death leads to OnUnitDeath, which erases from spawnedUnits. The
    // handlers stay on here, unlike in StopSpawn, so the slots return through cooldowns and the
    // zone can refill.
    const std::vector<engine::Ref<SpawnedUnit>> units = spawnedUnits;
    for (const engine::Ref<SpawnedUnit>& unit : units)
        if (unit && unit->Health()) unit->Health()->TechnicDeath();
}

} // namespace game

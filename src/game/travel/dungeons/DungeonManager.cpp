/*
 * Keeps two lazily created states: the registry of entrances by dungeon id, and the saved record
 * of each dungeon's run. StartDungeon has the level built, then OnLoadedDungeon moves the hero and
 * raises the start event; finishing and taking the reward raise events of their own. The record
 * changes in answer to those events, so its handlers must be subscribed before they are raised. No
 * timer runs here: the cooldown is worked out from EnterTime whenever it is asked for, and
 * CheckCooldown clears a run that has outlived it.
 */
#include "game/travel/dungeons/DungeonManager.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/base/tiles/TilesManager.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/boot/WorldManager.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/equipment/wheel/FortuneWheelManager.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/player/checkpoints/PlayerTeleport.h"
#include "game/travel/areas/DungeonArea.h"
#include "game/travel/dungeons/DungeonBase.h"
#include "game/travel/dungeons/DungeonLoader.h"

namespace game {

ENGINE_REGISTER(DungeonSaveData);
ENGINE_REGISTER(DungeonSave);

// An EnterTime of 0 and a CurrentSelectedLevel of -1 mean that no run is on. ProgressLevel is the
// first level not yet beaten, and TimeSpent holds the best seconds for each beaten level.
void DungeonSaveData::Describe(engine::Type<DungeonSaveData>& type) {
    type.Field("ProgressLevel", &DungeonSaveData::ProgressLevel);
    type.Field("EnterTime", &DungeonSaveData::EnterTime);
    type.Field("CurrentSelectedLevel", &DungeonSaveData::CurrentSelectedLevel);
    type.Field("CurrentSelectedLevelComplete", &DungeonSaveData::CurrentSelectedLevelComplete);
    type.Field("TimeSpent", &DungeonSaveData::TimeSpent);
    type.Field("RewardTaken", &DungeonSaveData::RewardTaken);
}

void DungeonSave::Describe(engine::Type<DungeonSave>& type) { type.Field("Dungeons", &DungeonSave::Dungeons); }

namespace {

struct ManagerState {
    bool setUp = false;
    bool built = false;
    // The references do not keep entrances alive, so a lookup can find an id and still give null.
    engine::OrderedMap<int, engine::Ref<DungeonBase>> dungeons;
    engine::Ref<PlayerTeleport> playerTeleport;
    // The tiles manager that already has RebuildOnTiles attached.
    engine::Ref<TilesManager> watchedTiles;
    int currentDungeonId = 0;
};

struct SaveState {
    bool setUp = false;
    DungeonSave save;
};

ManagerState* manager = nullptr;
SaveState* saves = nullptr;

ManagerState& M() {
    if (!manager) manager = new ManagerState();
    return *manager;
}

SaveState& S() {
    if (!saves) saves = new SaveState();
    return *saves;
}

bool IsEquipment(int id) { return id != 0 && EntitiesDataManager::HasComponent<EquipmentTypeComponent>(id); }

// A record that cannot be what the game wrote (a level below the first, a time that is no number) is damage, not
// progress: the dungeon starts fresh rather than the window listing nonsense.
bool IsSound(const DungeonSaveData& data) {
    // A selected level of -1 is sound: it marks a dungeon with no run.
    if (data.ProgressLevel < 0 || data.CurrentSelectedLevel < -1) return false;
    // The finite test is needed besides the sign test, since NaN < 0 is false and would pass.
    if (!std::isfinite(data.EnterTime) || data.EnterTime < 0) return false;
    for (const auto& [level, seconds] : data.TimeSpent)
        if (level < 0 || !std::isfinite(seconds) || seconds < 0) return false;
    return true;
}

void RebuildOnTiles() { DungeonManager::BuildRegistry(); }

// The record's keeper must hear a dungeon event before any chest or boss does, and it subscribes when it first
// loads: so it is woken before each event is raised.
void WakeRecordKeeper(int id) { DungeonSaveManager::GetSave(id); }

} // namespace

int DungeonManager::CurrentDungeonId() { return M().currentDungeonId; }
void DungeonManager::SetCurrentDungeonId(int id) { M().currentDungeonId = id; }

// The world's initialisation builds the registry, and so does every later pass of the tiles manager: a station
// brought by the bed raises no world initialisation, and its entrances would otherwise be missing or stale.
void DungeonManager::SetUp() {
    ManagerState& m = M();
    if (m.setUp) return;
    // Set before anything else because BuildRegistry calls SetUp again; otherwise the two would
    // call each other without end.
    m.setUp = true;
    WorldManager::OnInitialization.Add(&DungeonManager::BuildRegistry);
    PlayerTeleport::OnTeleport.Add(&DungeonManager::OnHeroTeleported);
    const WorldManager* world = WorldManager::Instance();
    // If the world was initialised before the first use of this class, its event has already
    // passed and the registry is built here.
    if (world && world->IsInitialization()) BuildRegistry();
}

void DungeonManager::BuildRegistry() {
    SetUp();
    ManagerState& m = M();
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack())
        m.playerTeleport = hero->GetObject().Get<PlayerTeleport>();
    // Starts from an empty registry so entrances of a station that has gone do not linger. If two
    // entrances share an id, the later one found replaces the earlier.
    m.dungeons = {};
    for (DungeonBase* entrance : engine::FindAll<DungeonBase>(true)) m.dungeons[entrance->Id()] = entrance;
    TilesManager* tiles = TilesManager::Instance();
    // This function runs on every pass of the tiles manager, so it subscribes only when the
    // manager is a different one; otherwise each pass would add another handler.
    if (tiles && !m.watchedTiles.SameAs(tiles)) {
        m.watchedTiles = tiles;
        tiles->OnInitialize.Add(&RebuildOnTiles);
    }
}

// Every move of the hero names the dungeon he lands in, 0 for none: a fall inside a dungeon that brings him back
// to the station's check-point must not leave the guide thinking him still below.
void DungeonManager::OnHeroTeleported(int dungeonId) {
    DungeonBase* entrance = dungeonId != 0 ? GetDungeon(dungeonId) : nullptr;
    PlayerTeleport::CurrentDungeonArea = entrance ? entrance->GetDungeonArea() : nullptr;
}

DungeonBase* DungeonManager::GetDungeon(int id) {
    // Makes the lookup work for a caller that comes before any other use of the registry.
    SetUp();
    const engine::Ref<DungeonBase>* entrance = M().dungeons.Find(id);
    return entrance ? entrance->Get() : nullptr;
}

DungeonBase* DungeonManager::GetCurrentDungeon() {
    const int id = CurrentDungeonId();
    return id != 0 ? GetDungeon(id) : nullptr;
}

DungeonDataComponent DungeonManager::GetDungeonData(int id) {
    return EntitiesDataManager::GetComponent<DungeonDataComponent>(id);
}

DungeonLevelData DungeonManager::GetDungeonLevelData(int id, int level) {
    const auto* data = EntitiesDataManager::FindComponent<DungeonDataComponent>(id);
    if (!data) return {};
    // An override replaces the level's data as a whole; nothing it leaves out is filled in from
    // LevelData.
    if (data->DungeonLevelOverrideData)
        if (const DungeonLevelData* single = data->DungeonLevelOverrideData->Find(level)) return *single;
    return data->LevelData;
}

std::vector<DungeonLevelRewardData> DungeonManager::GetDungeonReward(int id, int level) {
    // A copy of the list, so raising the counts below leaves the definition untouched.
    std::vector<DungeonLevelRewardData> rewards = GetDungeonLevelData(id, level).Reward;
    const auto* data = EntitiesDataManager::FindComponent<DungeonDataComponent>(id);
    if (!data) return rewards;
    if (data->DungeonLevelOverrideData && data->DungeonLevelOverrideData->Contains(level)) return rewards;
    for (DungeonLevelRewardData& reward : rewards) {
        if (reward.Id == 0 || IsEquipment(reward.Id)) continue;
        // A Count of 10 at level 3 with a multiplier of 0.25 grows by 0.25 * 30 = 7.5, rounded up
        // to 8, and pays 18. Level 0 adds nothing.
        const float growth = data->DungeonRewardMulti * static_cast<float>(reward.Count * level);
        reward.Count += engine::CeilToInt(growth);
    }
    return rewards;
}

float DungeonManager::GetCooldown(int id) {
    const DungeonSaveData& record = DungeonSaveManager::GetSave(id);
    // Subtracts before narrowing to float: a present-day Unix time held in a float is rounded to
    // steps of 128 seconds, while the difference is small enough to stay exact.
    const float elapsed = static_cast<float>(UnixTime::TimeSecondsUtc() - record.EnterTime);
    const float left = GetDungeonData(id).Cooldown - elapsed;
    return left > 0 ? left : 0;
}

bool DungeonManager::HasCooldown(int id) {
    // An EnterTime of 0 means no cooldown whatever the clock says; RestartDungeon relies on this
    // to free a dungeon at once.
    return DungeonSaveManager::GetSave(id).EnterTime != 0 && GetCooldown(id) > 0;
}

bool DungeonManager::CanEnterDungeon(int id, int level) {
    // During a cooldown the hero may go back only into the level of the current run: with a run on
    // level 2, level 2 is open and level 3 is refused.
    return !HasCooldown(id) || level == DungeonSaveManager::GetSave(id).CurrentSelectedLevel;
}

int DungeonManager::GetDungeonCurrentLevel(int id) {
    const DungeonSaveData& record = DungeonSaveManager::GetSave(id);
    // The running run's level, or without a run the first level not yet beaten.
    return record.CurrentSelectedLevel != -1 ? record.CurrentSelectedLevel : record.ProgressLevel;
}

bool DungeonManager::IsDungeonCompleteLevelProgress(int id, int level) {
    return level < DungeonSaveManager::GetSave(id).ProgressLevel;
}

bool DungeonManager::IsDungeonLevelProgress(int id, int level) {
    // Differs from the test above by the frontier level: with a ProgressLevel of 3, levels 0 to 2
    // are complete, level 3 is within progress but not complete, and level 4 is neither.
    return level <= DungeonSaveManager::GetSave(id).ProgressLevel;
}

bool DungeonManager::IsDungeonCompleteSelectedLevel(int id) {
    const DungeonSaveData& record = DungeonSaveManager::GetSave(id);
    return record.CurrentSelectedLevel != -1 && record.CurrentSelectedLevelComplete;
}

bool DungeonManager::IsRewardTaken(int id) { return DungeonSaveManager::GetSave(id).RewardTaken; }

void DungeonManager::StartDungeon(int id, int level) {
    // A refused level, an unknown entrance or an entrance without a loader ends the call silently,
    // with no event raised.
    if (!CanEnterDungeon(id, level)) return;
    DungeonBase* entrance = GetDungeon(id);
    DungeonLoader* loader = entrance ? entrance->GetDungeonLoader() : nullptr;
    if (!loader) return;
    // Asked while the record still describes the previous run; the start event rewrites it only
    // after the level has loaded.
    const bool needReset = NeedResetDungeon(id);
    const DungeonLevelData data = GetDungeonLevelData(id, level);
    // The 1 keeps level 0 at the written strength. With a DungeonDifficult of 0.5, level 2 gets
    // 0.5 * 2 + 1 = 2.
    const float difficult = data.DungeonDifficult * static_cast<float>(level) + 1;
    const float netWorth = data.DungeonNetWorth * static_cast<float>(level) + 1;
    // Captures the ids and not the entrance, because the build can take several frames;
    // OnLoadedDungeon looks the entrance up again.
    loader->LoadDungeon(needReset, engine::Unowned([id, level] { DungeonManager::OnLoadedDungeon(id, level); }),
                        difficult, netWorth, entrance->GetDungeonArea());
}

void DungeonManager::OnLoadedDungeon(int id, int level) {
    DungeonBase* entrance = GetDungeon(id);
    if (!entrance) return;
    PlayerTeleport* teleport = M().playerTeleport.Get();
    // Without a teleport or an arrival point only the move is skipped; the run still starts.
    if (engine::Object* arrival = entrance->Enter(); teleport && arrival) {
        teleport->TeleportTo(arrival->GetTransform().Position(), id);
    }
    // Set before the event so that a listener asking for the current dungeon gets this one.
    SetCurrentDungeonId(id);
    WakeRecordKeeper(id);
    OnStartDungeon.Raise(id, level);
    Analytics::CustomEvent("StartDungeon", {{"id", id}, {"level", level}});
}

void DungeonManager::FinishDungeon(int id, int level, bool result) {
    WakeRecordKeeper(id);
    // Raised before the current id is cleared, so listeners can still ask which dungeon has ended.
    OnFinishDungeon.Raise(id, level, result);
    SetCurrentDungeonId(0);
    Analytics::CustomEvent("FinishDungeon", {{"id", id}, {"level", level}, {"result", result ? "true" : "false"}});
}

// Leaves the run as it is: no finish event is raised and the record is not touched here, so the
// hero can return to the same level while the cooldown lasts.
void DungeonManager::ExitDungeon(int id) {
    DungeonBase* entrance = GetDungeon(id);
    PlayerTeleport* teleport = M().playerTeleport.Get();
    engine::Object* outside = entrance ? entrance->NearTheDungeon() : nullptr;
    if (!teleport || !outside) return;
    teleport->TeleportTo(outside->GetTransform().Position(), 0);
}

void DungeonManager::GrantEquipment(int id, int count, engine::Vec3 at) {
    // The inventory is credited directly, before the drop object is spawned; the count goes only
    // to the drop object.
    InventoryManager::Add(id, 0);
    DropObjectData shown;
    shown.AutoTake = true;
    DropObjectManager::SpawnDropObject(id, count, at, shown, 0);
}

// Does not consult RewardTaken itself, so the caller must make sure the run has not been paid; the
// chest does this in CanOpen.
void DungeonManager::TakeReward(int id, int level, engine::Vec3 chestPosition) {
    WakeRecordKeeper(id);
    engine::Vec3 at = chestPosition;
    // Equipment and resources appear at the hero, or at the chest when there is no hero. Loot from
    // a drop table falls at the chest in either case.
    if (PlayerBackPack* hero = PlayerBackPack::GetPlayerBackPack()) at = hero->GetTransform().Position();
    for (const DungeonLevelRewardData& reward : GetDungeonReward(id, level)) {
        // Equipment is tested before resources because both have an id other than 0. An entry with
        // Id 0 and no RandomEquipment pays nothing.
        if (reward.Id != 0 && IsEquipment(reward.Id)) {
            GrantEquipment(reward.Id, reward.Count, at);
        } else if (reward.Id != 0) {
            Stock::Add(reward.Id, reward.Count, GameAnalResType::Dungeon);
            DropObjectData shown;
            shown.AutoTake = true;
            shown.DropAndTake = true;
            shown.DropPack = true;
            DropObjectManager::SpawnDropObject(reward.Id, reward.Count, at, shown, 0);
        } else if (reward.RandomEquipment && reward.RandomEquipment->DropLootData) {
            DropLootSourceData source;
            source.Type = DropLootSourceType::Admin;
            source.DropLootData = *reward.RandomEquipment->DropLootData;
            source.Position = chestPosition;
            DropManager::DropLoot(*reward.RandomEquipment->DropLootData, source);
        } else if (reward.RandomEquipment) {
            const int item = RandomEquipment(reward.RandomEquipment->EquipmentType, reward.RandomEquipment->RarityType);
            // An item of 0 means that no piece was chosen, and the entry is passed over.
            if (item != 0) GrantEquipment(item, reward.Count, at);
        }
    }
    // Raised once everything has been paid; the record marks the run as taken in answer.
    OnTakeReward.Raise(id, level);
    Analytics::CustomEvent("DungeonTakeReward", {{"id", id}, {"level", level}});
}

int DungeonManager::RandomEquipment(EquipmentType kind, RarityType rarity) {
    // A random piece is one the fortune wheel could give: its craft list, sorted by the wheel's categories.
    const FortuneWheelDataManager* wheel = FortuneWheelManager::Data();
    if (!wheel) return 0;
    // None has no wheel category to look up, so the choice is made by rarity alone.
    if (kind == EquipmentType::None) return wheel->GetRandomCraftEquipment(rarity);
    return wheel->GetRandomCraftEquipment(FortuneWheelDataManager::GetCategoryFromEquipmentType(kind), rarity);
}

void DungeonManager::UpdateDungeonLoader(int id, DungeonLoader* loader, DungeonArea* area) {
    // An id without a registered entrance is ignored.
    if (DungeonBase* entrance = GetDungeon(id)) entrance->UpdateLoader(loader, area);
}

void DungeonManager::Reset() {
    // Without a state nothing was ever subscribed. The handlers go before the state, and the next
    // use sets everything up again.
    if (manager) {
        WorldManager::OnInitialization.Remove(&DungeonManager::BuildRegistry);
        PlayerTeleport::OnTeleport.Remove(&DungeonManager::OnHeroTeleported);
        if (TilesManager* tiles = manager->watchedTiles.Get()) tiles->OnInitialize.Remove(&RebuildOnTiles);
    }
    delete manager;
    manager = nullptr;
}

// The record.

void DungeonSaveManager::SetUp() {
    SaveState& s = S();
    if (s.setUp) return;
    // Set before loading because CheckCooldown comes back here through GetSave; otherwise the load
    // would start over inside itself.
    s.setUp = true;
    if (std::optional<DungeonSave> loaded = SaveLoadDataManager::TryLoadValue<DungeonSave>(DungeonSave::SaveKey)) {
        // A run stamped by a clock that has since gone back counts from now, so a cooldown never outlasts itself.
        const auto now = UnixTime::TimeSecondsUtc();
        for (auto [id, data] : loaded->Dungeons) {
            if (!IsSound(data)) continue;
            if (data.EnterTime > now) data.EnterTime = now;
            s.save.Dungeons[id] = data;
        }
        // Runs after all sound records are in place and clears the runs whose cooldown passed
        // while the game was closed.
        CheckCooldown();
    }
    ApplicationLoader::SaveEvent.Add(&DungeonSaveManager::Save);
    DungeonManager::OnStartDungeon.Add(&DungeonSaveManager::HandleStart);
    DungeonManager::OnFinishDungeon.Add(&DungeonSaveManager::HandleFinish);
    DungeonManager::OnTakeReward.Add(&DungeonSaveManager::HandleTakeReward);
}

DungeonSaveData& DungeonSaveManager::GetSave(int id) {
    SetUp();
    // Asking about an unknown dungeon creates a default record for it. The result is a reference,
    // so callers change the record in place.
    return S().save.Dungeons[id];
}

const engine::OrderedMap<int, DungeonSaveData>& DungeonSaveManager::GetSave() {
    SetUp();
    return S().save.Dungeons;
}

// Changes to the records live in memory until the application's save event brings them here.
void DungeonSaveManager::Save() { SaveLoadDataManager::SaveValue(DungeonSave::SaveKey, S().save); }

void DungeonSaveManager::CheckCooldown(int id) {
    // Does nothing while the cooldown runs. Afterwards only the run is cleared; ProgressLevel and
    // TimeSpent outlast it.
    if (DungeonManager::HasCooldown(id)) return;
    DungeonSaveData& record = GetSave(id);
    record.EnterTime = 0;
    record.CurrentSelectedLevel = -1;
    record.CurrentSelectedLevelComplete = false;
    record.RewardTaken = false;
}

void DungeonSaveManager::CheckCooldown() {
    // The ids are copied out first so that the map is not being walked while CheckCooldown goes
    // back into it.
    std::vector<int> ids;
    for (const auto& [id, data] : S().save.Dungeons) ids.push_back(id);
    for (int id : ids) CheckCooldown(id);
}

void DungeonSaveManager::RestartDungeon(int id, int, bool result) {
    // Losing a timed dungeon lifts its cooldown, so it can be tried again at once. Other types
    // keep counting after a loss.
    if (!result && DungeonManager::GetDungeonData(id).Type == DungeonType::Time) GetSave(id).EnterTime = 0;
}

void DungeonSaveManager::HandleStart(int id, int level) {
    // Must come before the comparison below: with a Cooldown of 3600, a run on level 2 entered
    // 4000 seconds ago is cleared to -1 here, so entering level 2 counts as a new run.
    CheckCooldown(id);
    DungeonSaveData& record = GetSave(id);
    // Coming back into the running run's level neither restarts its cooldown nor clears what it has won.
    if (level == record.CurrentSelectedLevel && record.EnterTime > 0) return;
    record.EnterTime = UnixTime::TimeSecondsUtc();
    record.CurrentSelectedLevel = level;
    record.CurrentSelectedLevelComplete = false;
    record.RewardTaken = false;
}

void DungeonSaveManager::HandleFinish(int id, int level, bool result) {
    DungeonSaveData& record = GetSave(id);
    if (result) {
        // Counted from the first entry of the run, so time spent outside between visits is
        // included. It is read before RestartDungeon and CheckCooldown can clear EnterTime.
        const float spent = static_cast<float>(UnixTime::TimeSecondsUtc() - record.EnterTime);
        const float* best = record.TimeSpent.Find(level);
        // Keeps the fastest time: 75 seconds replaces 90, but 100 does not.
        if (!best || spent < *best) record.TimeSpent[level] = spent;
        // Only beating the frontier level opens the next one; with a ProgressLevel of 3, beating
        // level 1 again changes nothing.
        if (level == record.ProgressLevel) ++record.ProgressLevel;
        record.CurrentSelectedLevelComplete = true;
    }
    // The order matters: RestartDungeon may zero EnterTime, and CheckCooldown then sees no
    // cooldown and clears the rest of the run.
    RestartDungeon(id, level, result);
    CheckCooldown(id);
}

void DungeonSaveManager::HandleTakeReward(int id, int) {
    GetSave(id).RewardTaken = true;
    // If the cooldown has already passed, this ends the run and clears the taken mark along with
    // it.
    CheckCooldown(id);
}

void DungeonSaveManager::Reset() {
    if (saves && saves->setUp) {
        ApplicationLoader::SaveEvent.Remove(&DungeonSaveManager::Save);
        DungeonManager::OnStartDungeon.Remove(&DungeonSaveManager::HandleStart);
        DungeonManager::OnFinishDungeon.Remove(&DungeonSaveManager::HandleFinish);
        DungeonManager::OnTakeReward.Remove(&DungeonSaveManager::HandleTakeReward);
    }
    // Drops the records in memory without saving them; the next GetSave loads them from storage
    // again.
    delete saves;
    saves = nullptr;
}

} // namespace game

/*
 * Holds the one record of which box is in the opener and since when, and turns a box's definition
 * into dropped rewards. The record is loaded on first use, which also hooks Save to the save
 * event, and changes stay in memory until that event. A box goes in through TakeLootboxFree, its
 * rewards are paid while its id is still recorded, and Cleanup then frees the opener.
 */
#include "game/base/lootboxes/LootboxOpenManager.h"

#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/core/analytics/Analytics.h"
#include "game/core/boot/ApplicationLoader.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/core/locale/LocalesManager.h"
#include "game/core/save/SaveLoadDataManager.h"
#include "game/core/time/DelayCallManager.h"
#include "game/core/time/UnixTime.h"
#include "game/equipment/inventory/InventoryManager.h"
#include "game/ui/notifications/GameNotifications.h"

namespace game {

namespace {

struct State {
    LootboxOpenSave save;
};

// Null until the first call to S(), which every access to the record goes through.
State* state = nullptr;

State& S() {
    if (state) return *state;
    state = new State();
    state->save = SaveLoadDataManager::LoadValue<LootboxOpenSave>(LootboxOpenSave::SaveKey);
    ApplicationLoader::SaveEvent.Add(&LootboxOpenManager::Save);
    return *state;
}

void ShowDelivered() {
    GameNotifications::Show(LocalesManager::Locale(LootboxOpenManager::kDeliveredToast),
                            LootboxOpenManager::kToastSeconds);
}

} // namespace

// Called for its side effect: TakeLootboxNow never touches the record, yet this way the save hook
// is in place after it too.
void LootboxOpenManager::Ready() { S(); }

bool LootboxOpenManager::IsOpenerFree() { return S().save.LootboxId == 0; }

int LootboxOpenManager::GetCurrLootboxId() { return S().save.LootboxId; }

double LootboxOpenManager::GetCurrOpenStartTime() { return S().save.OpenStartTime; }

float LootboxOpenManager::GetOpenTime(int id) {
    // Both lookups may fail: a box without a rarity counts as Common, while missing settings or a
    // rarity absent from TimeOpen give 0.
    const auto* settings = EntitiesDataManager::GetManagerData<LootboxRewardDataManager>();
    const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(id);
    const RarityType kind = rarity ? rarity->RarityType : RarityType::Common;
    const float* seconds = settings ? settings->TimeOpen.Find(kind) : nullptr;
    return seconds ? *seconds : 0;
}

// Id 0 must not reach GetOpenTime, which would treat it as a box without rarity and return the
// Common time. The window's countdown relies on the 0 to notice that the opener was emptied.
float LootboxOpenManager::GetCurrOpenTime() { return IsOpenerFree() ? 0 : GetOpenTime(S().save.LootboxId); }

// Overwrites whatever the record holds, so the caller has to check IsOpenerFree first, as
// LootboxWindow does.
void LootboxOpenManager::TakeLootboxFree(int id, int tileId) {
    State& s = S();
    s.save.LootboxId = id;
    s.save.OpenStartTime = UnixTime::TimeSecondsUtc();
    // Raised after the record is filled, because the opener's handler starts its countdown at once
    // and reads the id and start time from there.
    OnTakeLootboxFree.Raise(id, tileId);
    DelayCallManager::DelayCall(&ShowDelivered, kDeliveredToastDelay);
    Analytics::CustomEvent("Lootbox", {{"Action", "TakeFree"}, {"Id", id}});
}

// Leaves the record alone, so a box opened on the spot neither needs a free opener nor occupies
// it.
void LootboxOpenManager::TakeLootboxNow(int id, int tileId, engine::Vec3) {
    Ready();
    OnTakeLootboxNow.Raise(id, tileId);
    DelayCallManager::DelayCall(&ShowDelivered, kDeliveredToastDelay);
    Analytics::CustomEvent("Lootbox", {{"Action", "TakeCost"}, {"Id", id}});
}

// Pieces are made in the world at `pos`; the pick-ups find their own way, so the parent only matters to a
// scene that moves under them, and none of ours does.
void LootboxOpenManager::TakeLootboxReward(int id, engine::Vec3 pos, engine::Transform*) {
    // Null for an id without lootbox data; the loop then has nothing to drop, but the analytics
    // event is still sent.
    const auto* box = EntitiesDataManager::FindComponent<LootboxDataComponent>(id);
    DropObjectData drop;
    drop.LifeTime = 0;
    drop.DropAddOnlyWhenTake = true;
    drop.DropPack = true;
    drop.DropPackCountEqualsCount = true;
    drop.TakeDelay = 1.5f;
    drop.AutoTake = true;
    // The conditional yields a temporary vector, a copy of the rewards or an empty one, which the
    // range-for keeps alive until the loop ends.
    for (const LootboxRewardItemData& reward : box ? box->RewardItems : std::vector<LootboxRewardItemData>{}) {
        if (EntitiesDataManager::HasComponent<EquipmentTypeComponent>(reward.Id)) {
            InventoryManager::Add(reward.Id, 0);
            // Already in the inventory: its pieces are only a show.
            DropObjectData shown = drop;
            shown.DropAddOnlyWhenTake = false;
            DropObjectManager::SpawnDropObject(reward.Id, reward.Count, pos, shown, 0);
            continue;
        }
        // Pieces that grant when picked up need a piece to pick up; with none the reward goes straight in.
        if (DropObjectManager::GetPrefabComponents(reward.Id).empty()) {
            Stock::Add(reward.Id, reward.Count, GameAnalResType::PlayerActivity);
            continue;
        }
        // Nothing is added to the stock here: the piece itself grants the reward on pick-up, so
        // adding it as well would pay twice.
        DropObjectManager::SpawnDropObject(reward.Id, reward.Count, pos, drop, 0);
    }
    Analytics::CustomEvent("Lootbox", {{"Action", "TakeReward"}, {"Id", id}});
}

void LootboxOpenManager::TakeLootboxReward(engine::Vec3 pos, engine::Transform* parent) {
    TakeLootboxReward(S().save.LootboxId, pos, parent);
}

// Frees the opener in memory; the stored record follows at the next save event.
void LootboxOpenManager::Cleanup() { S().save = {}; }

void LootboxOpenManager::Save() { SaveLoadDataManager::SaveValue(LootboxOpenSave::SaveKey, S().save); }

void LootboxOpenManager::ResetForTests() {
    delete state;
    state = nullptr;
}

} // namespace game

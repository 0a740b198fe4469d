/*
 * Rolls loot for each slot type, grants it, and turns it into pieces on the ground. CalculateDrop
 * yields a success flag and an id-to-count map; the longer Release spawns pieces for such a map,
 * grants through the slot's own one-argument Release, and then raises the event. Precalculated
 * drops take a longer path: GetCalculatedLoot only rolls, SetPrecalculatedLoot keeps the result
 * for a unit, and CalculateDrop later hands it over. That slot's methods share one lazily made
 * static state, while random draws come from the global generator.
 */
#include "game/base/loot/DropTypeManagers.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/base/loot/DropManager.h"
#include "game/base/loot/DropObjectManager.h"
#include "game/base/stock/Stock.h"
#include "game/combat/health/Health.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {
namespace {

// Pack sizes by count: the first bound above the count.
constexpr std::pair<int, int> kDropPackCounts[] = {{2, 1},  {3, 2},  {8, 3},   {15, 4},
                                                   {36, 5}, {96, 6}, {150, 7}, {999999, 8}};

// A pack granted on pickup multiplies the unit's worth by half its resource coefficient, at most this much.
constexpr int kMaxPackWorthFactor = 5;

// The equipment rarity roll: chance per unit of net worth and the zone net worth the rarity needs.
struct RarityChance {
    RarityType rarity;
    float chance;
    float minZoneNetWorth;
};
// Keep the rows ordered by rising minZoneNetWorth and from common to rare: the roll stops at the
// first threshold the zone misses, and a later success replaces an earlier one.
constexpr RarityChance kRarityChances[] = {
    {RarityType::Common, 1.0f, 1.0f}, {RarityType::Uncommon, 0.32f, 2.0f}, {RarityType::Rare, 0.01f, 3.0f}};

// Chances are in percent, tested at hundredths against 0..10000 inclusive.
constexpr int kChanceRollTop = 10001;
// Turns percent into hundredths: 1.3 percent becomes 130, which passes for the 131 draws from 0 to
// 130.
constexpr float kChanceScale = 100.0f;

// The zone net worth from which each index of a precalculated drop's ids can drop.
constexpr float kStartDropNetWorth[] = {1, 2, 3, 4};

// The lab's tables and the loot kept for the next precalculated roll.
struct PrecalculatedState {
    std::vector<int> availableIdsToDrop;
    engine::OrderedMap<int, float> chanceMultipliers;
    // By unit; an entry whose unit is gone is dropped when the next one is kept.
    std::vector<std::pair<engine::Ref<Health>, DropLoot>> kept;
};

PrecalculatedState* precalculated = nullptr;

// Made on first use and again after ResetForTests, so callers go through this function rather than
// the pointer.
PrecalculatedState& Precalculated() {
    if (!precalculated) precalculated = new PrecalculatedState();
    return *precalculated;
}

// Worths stay 0 when a source has no characteristics; as a factor that would wipe out the whole
// product, so 0 counts as 1.
float OneWhenZero(float value) { return value == 0 ? 1.0f : value; }

} // namespace

int DropTypeManagerBase::ReleasePieceCount(int count, const DropObjectData& data, const DropLootSourceData& source) {
    // The checks go by precedence: one piece per unit of count wins over the pack rules, and an
    // entry that is no pack leaves the number to the spawner.
    if (data.DropPackCountEqualsCount) return count;
    if (!data.DropPack) return 0;
    if (data.DropAddOnlyWhenTake) {
        // Half the coefficient, held between 1 and the cap for non-negative input: a coefficient
        // of 6 gives 3, so a unit worth 4 makes 12 pieces; a coefficient of 20 gives 10, capped to
        // 5, so 20 pieces.
        int k = engine::RoundToInt(source.ResourceCoef * 0.5f);
        if (k == 0) k = 1;
        return engine::RoundToInt(source.UnitNetWorth * static_cast<float>(std::min(k, kMaxPackWorthFactor)));
    }
    // The two parts are rounded separately and then added: worth 4 with coefficient 10 gives 4 + 2
    // = 6.
    return engine::RoundToInt(source.UnitNetWorth) + engine::RoundToInt(source.ResourceCoef / 5.0f);
}

void DropTypeManagerBase::Release(engine::Event<const DropReleaseData&>& onDropRelease,
                                  const DropReleaseData& dropReleaseData, const DropObjectData& dropObjectData,
                                  const DropLootSourceData& dropLootSourceData) {
    // Read once, so all entries of the drop start from the same point even if the unit moves.
    const engine::Vec3 position = dropLootSourceData.SpawnPosition();
    DropLoot unseen;
    for (const auto& [id, count] : dropReleaseData.Loot) {
        const int left = DropObjectManager::SpawnDropObject(
            id, count, position, dropObjectData, ReleasePieceCount(count, dropObjectData, dropLootSourceData));
        // If 3 of 10 could not be put into pieces, only those 3 are granted below and the rest
        // waits for pickup. When the whole loot is granted instead, this map is ignored, so
        // nothing is paid twice.
        if (left > 0) unseen[id] = left;
    }
    // Pieces that fly straight to the hero never grant, so loot left to them would be lost; so would loot left
    // to pieces that could not be made.
    if (!dropObjectData.DropAddOnlyWhenTake || dropObjectData.DropAndTake || GrantsOnRelease())
        Release(dropReleaseData.Loot);
    else if (!unseen.Empty())
        Release(unseen);
    // Raised after the spawning and granting, so listeners run once the loot has been handed on;
    // they receive the full loot, not just the part granted here.
    onDropRelease.Raise(dropReleaseData);
}

int DropTypeManagerBase::GetDropPackCount(int count) {
    // Takes the value of the first bound above count, less one but not below 1: 10 stops at bound
    // 15 with value 4 and gives 3, while 1 stops at bound 2 and gives 1.
    for (const auto& [bound, value] : kDropPackCounts)
        if (bound > count) return value > 1 ? value - 1 : value;
    // Reached only by counts of 999999 or more.
    return 1;
}

void DropManagerResources::Release(const DropLoot& loot) {
    for (const auto& [id, count] : loot) Stock::Add(id, count, GameAnalResType::EnemyDeath);
}

DropRoll DropManagerResources::CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& source) {
    DropLoot loot;
    // A unit worth 3 without a resource coefficient gives 3 * 1, so a CountCoef of 2 yields 6 of
    // each id.
    const float worth = OneWhenZero(source.UnitNetWorth) * OneWhenZero(source.ResourceCoef);
    // A non-zero DefaultCount replaces the worth formula. The count is assigned, not added, so an
    // id listed twice still gets a single share.
    for (int id : dropData.Ids)
        loot[id] = dropData.DefaultCount != 0 ? dropData.DefaultCount : engine::RoundToInt(worth * dropData.CountCoef);
    return {true, std::move(loot)};
}

void DropManagerEquipments::Release(const DropLoot& loot) {
    // Nothing is stored here: the items reach the inventory through the listener that
    // DropSearcherManager::Init adds.
    for (const auto& [id, count] : loot) OnGrant.Raise(id, count);
}

int DropManagerEquipments::RandomEquipment(const std::vector<int>& ids, bool ignoreStartItems) {
    // Start items are asked for before the list is checked, so one can drop even when ids is
    // empty.
    if (!ignoreStartItems)
        if (auto [found, id] = DropManager::GetNextDropItem(); found) return id;
    if (ids.empty()) return 0;
    // The upper bound is exclusive: three ids give an index from 0 to 2.
    return ids[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(ids.size())))];
}

int DropManagerEquipments::RandomEquipment(const std::vector<int>& ids, RarityType rarity, bool ignoreStartItems) {
    // Ids without a rarity component are left out. The filter does not bind start items, so one
    // that is due is returned whatever its rarity.
    std::vector<int> ofRarity;
    for (int id : ids) {
        const auto* component = EntitiesDataManager::FindComponent<RarityTypeComponent>(id);
        if (component && component->RarityType == rarity) ofRarity.push_back(id);
    }
    return RandomEquipment(ofRarity, ignoreStartItems);
}

DropRoll DropManagerEquipments::CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& source) {
    const bool ignoreStartItems = !dropData.DropFromManager;
    // A fixed count skips the rarity roll, so neither net worth affects whether the item drops.
    if (dropData.DefaultCount != 0) {
        const int id = RandomEquipment(dropData.Ids, ignoreStartItems);
        if (id == 0) return {false, {}};
        return {true, DropLoot{{id, dropData.DefaultCount}}};
    }
    // A rarer success overrides a commoner one, so the rarest rarity that came up is the one that drops.
    std::optional<RarityType> rolled;
    // Each rarity draws separately. In a zone worth 3, a unit worth 2 tests Common at about 600
    // hundredths and Uncommon at about 192; a zone worth 1.5 stops before Uncommon.
    for (const RarityChance& entry : kRarityChances) {
        if (source.ZoneNetWorth < entry.minZoneNetWorth) break;
        const float chance = source.ZoneNetWorth * (source.UnitNetWorth * entry.chance) * kChanceScale;
        // The draw can be 0, which a chance of 0 would match, so chances below one hundredth of a
        // percent are skipped to keep worthless units from dropping.
        if (chance < 1.0f) continue;
        if (chance >= static_cast<float>(engine::Random::Global().Range(0, kChanceRollTop))) rolled = entry.rarity;
    }
    if (!rolled) return {false, {}};
    // When no listed id has the rolled rarity, nothing drops; there is no fallback to a commoner
    // one.
    const int id = RandomEquipment(dropData.Ids, *rolled, ignoreStartItems);
    if (id == 0) return {false, {}};
    return {true, DropLoot{{id, 1}}};
}

void DropManagerPrecalculateUpgradeResources::Release(const DropLoot& loot) {
    for (const auto& [id, count] : loot) Stock::Add(id, count, GameAnalResType::EnemyDeath);
}

DropRoll DropManagerPrecalculateUpgradeResources::CalculateDrop(const DropDataComponent&,
                                                                const DropLootSourceData& source) {
    const Health* unit = source.Health.Get();
    if (!unit) return {false, {}};
    auto& kept = Precalculated().kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first.Get() != unit) continue;
        // The loot is moved out before the erase destroys its entry, and returning at once avoids
        // using the invalidated iterator. Kept loot that is empty still counts as a successful
        // roll.
        DropRoll roll{true, std::move(it->second)};
        kept.erase(it);
        return roll;
    }
    return {false, {}};
}

void DropManagerPrecalculateUpgradeResources::SetPrecalculatedLoot(Health& health, DropLoot loot) {
    auto& kept = Precalculated().kept;
    // Clears this unit's earlier entry along with those of units that are gone, so each unit has
    // at most one entry for CalculateDrop to find.
    std::erase_if(kept, [&](const auto& entry) { return !entry.first || entry.first.Get() == &health; });
    kept.emplace_back(engine::Ref<Health>(&health), std::move(loot));
}

void DropManagerPrecalculateUpgradeResources::SetChanceMultiplier(int dropId, float chanceMultiplier) {
    Precalculated().chanceMultipliers[dropId] = chanceMultiplier;
}

void DropManagerPrecalculateUpgradeResources::SetAvailableDrop(std::vector<int> drop) {
    // Replaces the whole list, so ids from an earlier call stop dropping unless they are passed
    // again.
    Precalculated().availableIdsToDrop = std::move(drop);
}

void DropManagerPrecalculateUpgradeResources::ResetForTests() {
    // Also discards the loot kept for units; deleting null is harmless, so this may run before
    // first use.
    delete precalculated;
    precalculated = nullptr;
}

std::optional<DropLoot> DropManagerPrecalculateUpgradeResources::GetCalculatedLoot(int unitDefinitionId,
                                                                                   float unitNetWorth,
                                                                                   float zoneNetWorth,
                                                                                   float chanceMultiplier) {
    // Null means the unit lists no drop of this slot, while an empty map means it lists some but
    // none came up. Callers can tell the two apart.
    const auto* slots = EntitiesDataManager::FindComponent<DropLootSlotDataComponent>(unitDefinitionId);
    if (!slots) return std::nullopt;
    std::vector<int> kept;
    for (const DropLootData& drop : slots->DropLootDatas)
        if (EntitiesDataManager::GetComponent<DropLootSlotTypeComponent>(drop.DropId).DropSlotType ==
            DropSlotType::PrecalculateUpgradeResources)
            kept.push_back(drop.DropId);
    if (kept.empty()) return std::nullopt;

    // In percent: a unit worth 2 with multiplier 1 gets 2.6.
    float chance = unitNetWorth * DEFAULT_DROP_CHANCE * chanceMultiplier;
    // At worth 8 and multiplier 1 the result is 10400 percent, above the highest draw, so every
    // listed definition passes its chance test.
    if (unitNetWorth >= kBossNetWorth) chance *= BOSS_CHANCE_MULTIPLIER;
    const PrecalculatedState& s = Precalculated();
    engine::Random& random = engine::Random::Global();
    DropLoot loot;
    for (int dropId : kept) {
        const float doubled = s.chanceMultipliers.Find(dropId) ? 2.0f : 1.0f;
        const float percent = chance * doubled * kChanceScale;
        if (percent < 1.0f || percent < static_cast<float>(random.Range(0, kChanceRollTop))) continue;
        const auto* data = EntitiesDataManager::FindComponent<DropDataComponent>(dropId);
        if (!data || data->Ids.empty()) continue;
        // The highest index the zone has unlocked, limited by the list's length. A zone worth 2.5
        // gives 1, so either of the first two ids may come; below 1 it stays 0 and the first id
        // can still drop. Ids past the fourth are not reached.
        int top = 0;
        for (int i = 0; i < static_cast<int>(std::size(kStartDropNetWorth)); ++i)
            if (i < static_cast<int>(data->Ids.size()) && kStartDropNetWorth[i] <= zoneNetWorth) top = i;
        const int picked = data->Ids[static_cast<std::size_t>(random.Range(0, top + 1))];
        // Checked after the pick and without a second draw, so an id that is not available uses up
        // the drop instead of raising the odds of the others.
        if (std::find(s.availableIdsToDrop.begin(), s.availableIdsToDrop.end(), picked) == s.availableIdsToDrop.end())
            continue;
        // Adds up, because several definitions may pick the same id: two hits give one entry with
        // count 2.
        loot[picked] += 1;
    }
    return loot;
}

} // namespace game

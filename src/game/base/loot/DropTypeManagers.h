// One roller and granter per drop slot type, and the release that turns rolled loot into pieces.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "game/base/loot/DropRecords.h"
#include "game/core/data/FrameworkRecords.h"
#include "game/equipment/items/EquipmentData.h"

namespace game {

/// A roll's result: whether anything dropped, and what.
using DropRoll = std::pair<bool, DropLoot>;

/// Owned by DropManager for the whole run; one instance per slot type.
class DropTypeManagerBase {
public:
    virtual ~DropTypeManagerBase() = default;

    /// Grants the whole loot to where this slot type keeps it.
    virtual void Release(const DropLoot& loot) = 0;
    /// Rolls a drop; draws from the shared generator.
    virtual DropRoll CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& sourceData) = 0;

    /// Spawns the pieces of every entry, grants the loot unless the data leave it to the pieces, then raises
    /// onDropRelease. Loot granted on pickup is granted here too when its pieces never grant (drop-and-take).
    void Release(engine::Event<const DropReleaseData&>& onDropRelease, const DropReleaseData& dropReleaseData,
                 const DropObjectData& dropObjectData, const DropLootSourceData& dropLootSourceData);

    /// The piece count the release hands on for one entry of count; 0 lets the spawner choose.
    static int ReleasePieceCount(int count, const DropObjectData& data, const DropLootSourceData& source);

    /// A piece count for a pack of count; at least 1.
    static int GetDropPackCount(int count);

protected:
    /// True when this slot's loot is granted by the release whatever the data say about pickup.
    virtual bool GrantsOnRelease() const { return false; }
};

/// Resources, granted to the stock.
class DropManagerResources final : public DropTypeManagerBase {
public:
    void Release(const DropLoot& loot) override;
    /// Always succeeds, with one entry per id (a count of 0 included).
    DropRoll CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& sourceData) override;
};

/// Equipment, granted to the inventory through OnGrant.
class DropManagerEquipments final : public DropTypeManagerBase {
public:
    /// Raised per granted entry with the item id and how many new items of it at level 0 to add.
    static inline engine::Event<int, int> OnGrant;

    void Release(const DropLoot& loot) override;
    /// One id: by fixed count, or by a rarity roll over the zone's net worth.
    DropRoll CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& sourceData) override;
    /// The next start-game id unless ignored, otherwise a random id of ids; 0 when there is nothing to pick.
    static int RandomEquipment(const std::vector<int>& ids, bool ignoreStartItems);
    /// The same over the ids whose definition has that rarity; 0 when none has it and no start item is due.
    static int RandomEquipment(const std::vector<int>& ids, RarityType rarity, bool ignoreStartItems);

protected:
    // Pieces add to the stock, never to the inventory, so equipment cannot wait for its pickup.
    bool GrantsOnRelease() const override { return true; }
};

/// Lab samples, rolled in advance for a unit and taken once when it dies. The lab fills the static tables.
class DropManagerPrecalculateUpgradeResources final : public DropTypeManagerBase {
public:
    static constexpr float DEFAULT_DROP_CHANCE = 1.3f;
    static constexpr float BOSS_CHANCE_MULTIPLIER = 1000;
    /// Unit net worth from which a unit counts as a boss.
    static constexpr float kBossNetWorth = 8;

    /// What a unit of unitDefinitionId with these worths would drop; null when it lists no slot-3 drop.
    static std::optional<DropLoot> GetCalculatedLoot(int unitDefinitionId, float unitNetWorth, float zoneNetWorth,
                                                     float chanceMultiplier);
    /// Doubles the chance of the drop definition dropId; the value itself is not read.
    static void SetChanceMultiplier(int dropId, float chanceMultiplier);
    /// Only these resource ids may drop from this slot; empty until the lab sets it.
    static void SetAvailableDrop(std::vector<int> drop);
    /// Forgets the lab's tables. For tests.
    static void ResetForTests();

    /// The loot health's unit has rolled in advance, handed out once by the roll of this slot for that unit;
    /// replaces what the unit had kept.
    static void SetPrecalculatedLoot(Health& health, DropLoot loot);

    void Release(const DropLoot& loot) override;
    /// The source unit's kept loot, once; (false, none) when it keeps none or the source has no health.
    DropRoll CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& sourceData) override;
};

} // namespace game

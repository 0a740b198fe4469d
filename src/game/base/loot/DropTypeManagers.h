// One roller and granter per drop slot type, and the release that turns rolled loot into pieces.
#pragma once

#include <utility>

#include "engine/base/Event.h"
#include "game/base/loot/DropRecords.h"
#include "game/core/data/FrameworkRecords.h"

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

protected:
    // Pieces add to the stock, never to the inventory, so equipment cannot wait for its pickup.
    bool GrantsOnRelease() const override { return true; }
};

/// Lab samples, rolled in advance for a unit; nothing is precalculated yet, so every roll yields nothing.
class DropManagerPrecalculateUpgradeResources final : public DropTypeManagerBase {
public:
    void Release(const DropLoot& loot) override;
    DropRoll CalculateDrop(const DropDataComponent& dropData, const DropLootSourceData& sourceData) override;
};

} // namespace game

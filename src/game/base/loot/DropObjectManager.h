// Puts loot pieces into the world: how many, and what each stands for.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/core/data/FrameworkRecords.h"

namespace game {

/// Static; the caller grants the loot unless the data say DropAddOnlyWhenTake, in which case the pieces do.
class DropObjectManager {
public:
    /// Pieces of any drop that is not a pack.
    static constexpr int kLimitCount = 10;
    /// Pieces of a pack whose piece count follows its count.
    static constexpr int kCountEqualsLimit = 15;

    /// The number of pieces for a drop of count; 0 or below makes none.
    static int GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount);

    /// The count each piece of a data drop stands for, in spawn order. A pack shares count so that the last piece
    /// carries the rest and no piece carries 0; any other drop gives every piece the whole count.
    static std::vector<int> PieceCounts(int count, const DropObjectData& data, int dropPackCount);

    /// Shows a drop of count of id at pos (world units), lifted by one unit, with the drop definition's data.
    static void SpawnDropObject(int id, int count, engine::Vec3 pos, const DropObjectData& data, int dropPackCount);

    /// Raised once per spawned drop with the id and the per-piece counts, after the pieces exist.
    static inline engine::Event<int, const std::vector<int>&> OnSpawned;
};

} // namespace game

#include "game/base/loot/DropObjectManager.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Pack piece counts: the first bound that is at least the count gives the pieces.
constexpr std::pair<int, int> kDropPackCounts[] = {{500, 1}, {1000, 2}, {5000, 4}, {10000, 6}, {999999, 8}};

} // namespace

int DropObjectManager::GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount) {
    if (count <= 0) return 0;
    if (dropPack && dropPackCountEqualsCount) return std::min(count, kCountEqualsLimit);
    if (dropPack)
        for (const auto& [bound, pieces] : kDropPackCounts)
            if (bound >= count) return pieces;
    return std::min(limitCount, count);
}

std::vector<int> DropObjectManager::PieceCounts(int count, const DropObjectData& data, int dropPackCount) {
    const int pieces = dropPackCount != 0
                           ? dropPackCount
                           : GetDropCount(count, data.DropPack, data.DropPackCountEqualsCount, kLimitCount);
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(std::max(pieces, 0)));
    int remaining = count;
    for (int left = pieces; left > 0; --left) {
        if (!data.DropPack) {
            counts.push_back(count);
            continue;
        }
        const int share = remaining / left;
        counts.push_back(share == 0 ? 1 : share);
        remaining -= share;
    }
    return counts;
}

void DropObjectManager::SpawnDropObject(int id, int count, engine::Vec3 pos, const DropObjectData& data,
                                        int dropPackCount) {
    (void)pos;
    const std::vector<int> counts = PieceCounts(count, data, dropPackCount);
    if (counts.empty()) return;
    OnSpawned.Raise(id, counts);
}

} // namespace game

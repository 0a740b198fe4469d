// Drops set on one enemy in its scene, given once for the whole game unless the enemy is unlimited.
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "game/base/loot/DropRecords.h"

namespace game {

class Health;

/// Which drops each enemy has already given: drop identity to drop ids, in release order.
struct UnitDropComponentSave {
    static constexpr const char* SaveKey = "UnitDropComponent";
    engine::OrderedMap<std::string, std::vector<int>> UnitDrops;

    static void Describe(engine::Type<UnitDropComponentSave>& type);
};

/// Static; loads its record and hooks the save and release events on first use. Entries are never removed.
class LocalUnitDropManager {
public:
    /// The three characteristics every drop reads from its unit; 0 without characteristics.
    struct Worth {
        float unitNetWorth = 0;
        float zoneNetWorth = 0;
        float resourceCoef = 0;
    };

    /// Rolls every drop of the list; with an identity, only while one of them is still missing from its record.
    /// An empty identity is an unlimited enemy.
    static void DropLoot(Health& health, const std::string& unitUniqueId, const std::vector<DropLootData>& drops);
    /// True when the identity has no entry yet, or one of the drops is not in it.
    static bool CanDropLoot(const std::string& unitUniqueId, const std::vector<DropLootData>& drops);
    static bool CanDropLoot(const std::string& unitUniqueId, const DropLootData& drop);
    /// Records a released drop of a limited enemy.
    static void OnDropRelease(const DropReleaseData& release);
    static Worth WorthOf(Health& health);
    static const UnitDropComponentSave& Record();

    /// Forgets the record and the hooks. For tests.
    static void ResetForTests();
};

} // namespace game

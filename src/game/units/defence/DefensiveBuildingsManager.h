// The tables of the four defences: which mechanic each kind drives, how long it cools down, its price and stock.
#pragma once

#include "game/base/costs/Cost.h"

namespace game {

/// Static, read-only over the definitions. A kind outside the table has no mechanic and is not a valid defence.
class DefensiveBuildingsManager {
public:
    static constexpr int TURRET_TYPE = 187;
    static constexpr int BLADES_TYPE = 188;
    static constexpr int BARRICADE_TYPE = 211;
    static constexpr int BEACON_TYPE = 261;
    static constexpr int TURRET_UNIT = 182;
    static constexpr int BLADES_UNIT = 185;
    static constexpr int BARRICADE_UNIT = 212;
    static constexpr int BEACON_UNIT = 262;
    /// Seconds before a spent defence can be built again.
    static constexpr float LONG_COOLDOWN = 60;
    static constexpr float SHORT_COOLDOWN = 10;

    /// Game seconds; the long wait for the turret, the blades and the barricade.
    static float GetCooldownTime(int typeId);
    /// The mechanic entity id of a kind; 0 outside the table. There is one level.
    static int GetUnitIdAtLevel(int typeId, int level);
    /// The mechanic's stock at a level: its definition's ResourceCount at level 1, 0 at any other.
    static float GetMaxResources(int unitId, int level);
    /// The kind's price; empty without a definition.
    static CostData GetCost(int typeId, int level);
    static int GetMaxLevel(int typeId) {
        (void)typeId;
        return 1;
    }
};

} // namespace game

// What falls from chests, enemies and resources: the one entry of the loot system.
#pragma once

#include <memory>
#include <utility>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "game/base/loot/DropRecords.h"
#include "game/base/loot/DropTypeManagers.h"

namespace game {

/// Static and alive for the whole run once initialised. Every call runs on the main thread and completes before it
/// returns; the pieces' animations go on afterwards.
class DropManager {
public:
    /// How far the player has come through the start-game equipment order.
    struct DropManagerSave {
        static constexpr const char* SaveKey = "DropManager";
        int Count = 0;

        static void Describe(engine::Type<DropManagerSave>& type);
    };

    /// Raised after every release, with what was released.
    static inline engine::Event<const DropReleaseData&> OnDropRelease;

    /// From the boot, after the inventory and the windows; loads the record and hooks the save event.
    static void Initialization();
    static bool IsInitialized();

    /// Rolls the drop and releases it. A roll that yields nothing, or a definition of no known slot, does nothing.
    static void DropLoot(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData);
    /// Rolls as DropLoot does without releasing; keeps the result for DropTempLoot, replacing any kept one.
    static DropRoll CalculateDrop(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData);
    /// Releases the kept result once, for the given definition and source; then nothing is kept.
    static void DropTempLoot(const DropLootData& dropLootData, const DropLootSourceData& dropLootSourceData);
    /// The next id of the start-game equipment order, consumed; (false, 0) once the order is used up.
    static std::pair<bool, int> GetNextDropItem();

    /// The type manager of a slot, or null for a slot with none.
    static DropTypeManagerBase* GetTypeManager(DropSlotType slot);

    /// Forgets everything, listeners included. For tests.
    static void ResetForTests();
};

} // namespace game

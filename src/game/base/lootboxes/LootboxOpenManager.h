// The lootbox opener's state and the rewards of boxes: one box at a time opens on the train on the wall clock.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/base/lootboxes/LootboxData.h"

namespace engine {
class Transform;
}

namespace game {

/// Static; loads its record on first use and writes it at every save event.
class LootboxOpenManager {
public:
    /// Game seconds from sending a box to the toast that it arrived, and how long the toasts stay.
    static constexpr float kDeliveredToastDelay = 5;
    static constexpr float kToastSeconds = 4;
    static constexpr const char* kDeliveredToast = " Lootbox has been delivered to the train";

    /// (lootbox id, unit id): a box was sent to the opener, and a box is to be opened on the spot.
    static inline engine::Event<int, int> OnTakeLootboxFree;
    static inline engine::Event<int, int> OnTakeLootboxNow;

    static bool IsOpenerFree();
    static int GetCurrLootboxId();
    static double GetCurrOpenStartTime();
    /// Seconds for a box of that definition, by its rarity (Common without one); 0 for a rarity the settings miss.
    static float GetOpenTime(int id);
    /// 0 while the opener is free.
    static float GetCurrOpenTime();
    /// Puts the box in the opener and starts its clock. The toast belongs to this service, so it shows even when
    /// the box and its window are gone by then.
    static void TakeLootboxFree(int id, int tileId);
    static void TakeLootboxNow(int id, int tileId, engine::Vec3 pos);
    /// Drops the rewards of box `id` at `pos` (world metres). Equipment is in the inventory at once; resources
    /// reach the stock as their pieces are picked up.
    static void TakeLootboxReward(int id, engine::Vec3 pos, engine::Transform* parent);
    static void TakeLootboxReward(engine::Vec3 pos, engine::Transform* parent);
    /// Frees the opener.
    static void Cleanup();
    static void Save();
    /// Forgets the record, as a restart does; for tests.
    static void ResetForTests();

private:
    static void Ready();
};

} // namespace game

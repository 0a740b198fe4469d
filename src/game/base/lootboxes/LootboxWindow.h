// A lootbox's front-end on the world promo window: its rewards, and the free way to send it to the train.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/base/lootboxes/LootboxData.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// Remembers which box it shows; the box it belongs to listens only to a take that came through it.
class LootboxWindow final : public engine::Component {
public:
    static void Describe(engine::Type<LootboxWindow>& type);

    static constexpr const char* kTitle = "Lootbox";
    static constexpr const char* kTakeText = "Take";
    static constexpr const char* kBusyText = "Lootbox on the train is still opening";

    void UpdateWindow(int id, int tileId, engine::Vec3 pos, const std::vector<LootboxRewardItemData>& rewardData);
    /// A "Take" button while the opener is free; otherwise a line saying it is busy.
    void Show();
    void Hide();
    /// True only while this window's own "Take" is being handled.
    bool IsTaking() const { return taking; }
    const engine::OrderedMap<int, int>& RewardIds() const { return rewardIds; }

private:
    void OnTake();

    engine::OrderedMap<int, int> rewardIds;
    int currId = 0;
    int currTileId = 0;
    engine::Vec3 currPos{0};
    bool taking = false;
};

} // namespace game

// The travel map: every world as an island, the locked ones under a lock, and a "Land" button to sail to another.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/core/boot/WorldManager.h"
#include "game/ui/windows/WindowBase.h"

namespace game {

class TravelMapItem;

/// Its islands are the `TravelMapItem`s among its children, in the order they stand in the tree.
class TravelMapWindow final : public WindowBase {
public:
    static void Describe(engine::Type<TravelMapWindow>& type);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    /// Sails to an open world; the map closes as the journey begins.
    void OnMapItemButtonClick(WorldName world);
    /// Islands have no page of their own yet.
    void OnInfoButtonClick(WorldName, int) {}
    void SetStartPosition() {}
    void CloseButton() {}

    const std::vector<engine::Ref<TravelMapItem>>& Items() const { return items; }

private:
    std::vector<engine::Ref<TravelMapItem>> items;
};

} // namespace game

// The row of resource counters at the top of the HUD: the station's own set, or the train's while aboard.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace game {

class ResourcePanelItem;
class ShowableComponent;

/// Stock changes before it has started are ignored; every world initialisation rebuilds the counters.
class ResourcesPanel final : public engine::Component {
public:
    static void Describe(engine::Type<ResourcesPanel>& type);

    /// Null until a panel has started.
    static ResourcesPanel* Instance();
    /// The i-th counter of the station row shows ids[i]; counters past the end of the list are hidden, so a
    /// shorter list after a longer one leaves no stale counts. Ids beyond the row's counters are left out.
    void UpdateResourceLevelPanel(const std::vector<int>& ids);
    void UpdatePanelItem(int resourceId);
    /// Flashes the counter of `resourceId` when the stock holds less than `count`.
    void CheckEnoughResource(int resourceId, int count);
    static void OnCheckResource(int resourceId);
    void OnEnterTrain();
    void OnExitTrain();
    void Show();
    void Hide();
    /// The counter showing `resourceId` in the current set, or null.
    ResourcePanelItem* Counter(int resourceId);

protected:
    void WhenStarted() override;
    /// Developer keys: F1 to F5 add 210 Gold, Wood, Crystal, Herb or MagicDust; F6 and F7 one of 998 or 999.
    void EveryFrame() override;
    void WhenDestroyed() override;

private:
    void InitializationPanel();
    void OnStockChange(int resourceId, int count);
    void OnSiteReached(int resourceId) { OnCheckResource(resourceId); }
    void UpdatePanel();
    engine::OrderedMap<int, engine::Ref<ResourcePanelItem>>& CurrentSet();

    std::vector<int> trainIds{25, 2084, 1009};
    engine::Ref<ShowableComponent> trainGrid;
    engine::Ref<ShowableComponent> levelGrid;
    engine::OrderedMap<int, engine::Ref<ResourcePanelItem>> levelItems;
    engine::OrderedMap<int, engine::Ref<ResourcePanelItem>> trainItems;
    std::vector<int> resourceIds;
    std::vector<engine::Ref<ResourcePanelItem>> levelPanelItems;
    std::vector<engine::Ref<ResourcePanelItem>> trainPanelItems;
    bool isInitialize = false;
    bool inTrainNow = false;
};

} // namespace game

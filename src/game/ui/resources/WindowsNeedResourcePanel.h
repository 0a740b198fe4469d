// The strip of counters above the windows that spend resources: how much the player holds of each.
#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/WindowManager.h"

namespace engine {
class HorizontalLayout;
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

class NeedResourceItem;
class ShowableComponent;

/// Follows the top window: a listed window shows its resources, any other hides the strip. The windows that set
/// their own resources (a building's upgrade, a collectable's price) call ShowPanel, and get that list back when
/// they are on top again, however many windows were opened over them.
class WindowsNeedResourcePanel final : public engine::Component {
public:
    static void Describe(engine::Type<WindowsNeedResourcePanel>& type);

    static constexpr int MaxCount = 4;
    static constexpr float MaxCountSpacing = 22.6f;
    static constexpr float DefaultSpacing = 37;
    static constexpr float kItemGap = 10;

    /// Null while the interface has none.
    static WindowsNeedResourcePanel* Instance();
    /// At most MaxCount ids; the rest are left out.
    void ShowPanel(const std::vector<int>& ids);
    void HidePanel();
    /// The counter showing `id` now, or null.
    NeedResourceItem* GetItem(int id);
    const std::vector<int>& Shown() const { return currResIds; }
    bool IsShown() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void OnOpenWindow(WindowType type);
    void OnCloseWindow(WindowType type);
    void UpdatePanel(const std::vector<int>& ids);
    void OnStockChange(int resourceId, int count);
    void Follow(bool follow);
    static bool IsDynamic(WindowType type);

    engine::Ref<ShowableComponent> showable;
    engine::Ref<engine::RectTransform> back;
    engine::Ref<engine::HorizontalLayout> grid;
    engine::OrderedMap<WindowType, std::vector<int>> windowsResourcePanel;
    std::vector<engine::Ref<NeedResourceItem>> items;
    float itemWidth = 0;
    float backOffset = 120;
    std::vector<int> currResIds;
    // The list the self-setting windows last asked for.
    std::vector<int> dynamicResIds;
    bool following = false;
};

} // namespace game

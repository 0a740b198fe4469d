// What the player has just received: the new items in a grid over a turning glow, and the gold given back.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "game/base/costs/Cost.h"
#include "game/ui/windows/WindowBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollView;
template <class T>
class Type;
} // namespace engine

namespace game {

class EquipmentItem;
class ResourceItem;
class ShowableComponent;
struct MergedData;

/// The grid of received items; views are made on demand and reused.
class RewardItemsContent final : public engine::Component {
public:
    static void Describe(engine::Type<RewardItemsContent>& type);

    static constexpr int kColumns = 4;
    static constexpr int kRowsWithoutScroll = 3;
    static constexpr float kRowGap = 5;

    void UpdateItems(const std::vector<int>& uniqueIds);
    int ShownCount() const;
    const std::vector<int>& Shown() const { return contentInventoryItems; }

    engine::Ref<engine::RectTransform> contentTransform;
    engine::TemplateRef itemTemplate;
    engine::Ref<engine::ScrollView> scrollRect;

private:
    void AddNewItem(int uniqueId);
    void UpdateContentSize();

    std::vector<engine::Ref<EquipmentItem>> items;
    std::vector<int> contentInventoryItems;
    float templateHeight = 0;
};

/// The strip of resources given back; shown only when there is something in it.
class RewardRefaundItems final : public engine::Component {
public:
    static void Describe(engine::Type<RewardRefaundItems>& type);

    void Init();
    void UpdateItems(const CostData& refund);
    void Clear() { costData.reset(); }
    bool CanShow() const { return costData && !costData->Cost.empty(); }
    void Show();
    void Hide();
    const std::optional<CostData>& Refund() const { return costData; }

    engine::Ref<ShowableComponent> showable;

private:
    std::vector<engine::Ref<ResourceItem>> items;
    std::optional<CostData> costData;
};

class RewardItemsWindow final : public WindowBase {
public:
    static void Describe(engine::Type<RewardItemsWindow>& type);

    static constexpr float kTurnSeconds = 4;

    /// Each fills the window and opens it; the items are already owned.
    static void OpenWindowData(const MergedData& merged);
    static void OpenWindowData(const std::vector<MergedData>& merged);
    static void OpenWindowData(const std::vector<int>& uniqueIds);
    /// The refunds of several merges added entry by entry, the first one copied.
    static CostData CombinedRefund(const std::vector<MergedData>& merged);

    void Initialization(WindowType type) override;
    void OpenWindow() override;
    void CloseWindow() override;

    engine::Ref<engine::Button> backTapCloseButton;
    engine::Ref<RewardItemsContent> content;
    engine::Ref<RewardRefaundItems> refaund;
    engine::Ref<engine::RectTransform> animImage;

private:
    static RewardItemsWindow* Instance();
    void PlayAnim();
    void StopAnim();
    void OnBackTap();
};

} // namespace game

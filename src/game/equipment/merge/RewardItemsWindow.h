// What the player has just received: one new piece large in a turning glow with its name and rarity, or several in
// a grid over it, and the gold given back. The panel fits what it shows.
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
class Image;
class RectTransform;
class ScrollView;
class Text;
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
    /// The rows the shown views take, at least one.
    int Rows() const;
    float RowHeight() const { return templateHeight + kRowGap; }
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

/// A lone new piece, shown large: its picture with its level, its name and a badge of its rarity.
class RewardFeaturedItem final : public engine::Component {
public:
    static void Describe(engine::Type<RewardFeaturedItem>& type);

    void UpdateItem(int uniqueId);

    engine::Ref<EquipmentItem> item;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> rarityBadge;
    engine::Ref<engine::Text> rarityText;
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
    /// Under the pieces: the panel's margin, or the gap above the refund strip when it shows.
    static constexpr float kFootSpace = 60;
    static constexpr float kStripGap = 10;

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
    /// The panel that grows and shrinks with what it shows, the grid's scroll view, and the lone piece's view.
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::RectTransform> list;
    engine::Ref<RewardFeaturedItem> featured;

    /// Sizes the panel to the lone piece or the grid's rows, with the refund strip under them when it shows, and
    /// centres the glow behind them.
    void FitToContent();

private:
    static RewardItemsWindow* Instance();
    void Fill(const std::vector<int>& uniqueIds);
    void PlayAnim();
    void StopAnim();
    void OnBackTap();
};

} // namespace game

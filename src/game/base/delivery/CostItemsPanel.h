// The small board over a crafting building that lists what one craft costs against what the hero holds.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

struct CostData;

/// Rows are world texts, each with its icon as the first sprite among its children; they sit side by side in
/// `costItemsContainer`, 1.08 m apart, and the container slides so that the rows in use stay centred. Hidden
/// until shown.
class CostItemsPanel final : public engine::Component {
public:
    static void Describe(engine::Type<CostItemsPanel>& type);

    /// What is switched on and off to show the board; the panel's own object when absent.
    engine::Ref<engine::Object> costCanvasGroup;
    std::vector<engine::Ref<engine::WorldText>> costItems;
    engine::Ref<engine::Object> costItemsContainer;
    engine::Ref<engine::SpriteRenderer> costItemsBackImage;

    /// One row per price entry while rows last.
    void SetCosts(const CostData& costs);
    void SetCost(int resourceId, int count);
    /// Each row's count, red while the stock holds less.
    void UpdateItems();
    void Show();
    void Hide();
    bool IsShown() const;
    int ItemsCount() const { return itemsCount; }

private:
    void WhenCreated() override;
    void ShowRow(std::size_t row, int resourceId, int count);
    void CorrectSize();
    engine::Object& Canvas() const;

    std::vector<std::pair<int, int>> resourceCost;
    int itemsCount = 0;
};

} // namespace game

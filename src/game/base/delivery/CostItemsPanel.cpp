/*
 * Fills a fixed set of prepared text rows with prices and colours each by what the stock holds.
 * SetCosts and SetCost rebuild the board: they hide the rows, refill them through ShowRow, fit the
 * layout with CorrectSize and colour them with UpdateItems. Nothing here listens to the stock, so
 * colours change only when UpdateItems runs, which Show also does. Setting a price does not make
 * the board visible; that is left to Show and Hide.
 */
#include "game/base/delivery/CostItemsPanel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/costs/Cost.h"
#include "game/base/stock/Stock.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(CostItemsPanel);

namespace {

// The board is as wide as its rows, with a rim; the container moves so that 1 to 3 rows stay centred.
constexpr float kRowShift = -0.54f;
// One row puts the container at 1.08, two at 0.54 and three at 0: each further row moves it by
// half of the 1.08 m row pitch.
constexpr float kCentredAtThree = 1.62f;
constexpr float kBackRim = 0.3f;
constexpr engine::Color kEnough{1, 1, 1, 1};

engine::Color ShortColour() { return engine::Color::FromHex(0xFF4E4E); }

} // namespace

void CostItemsPanel::Describe(engine::Type<CostItemsPanel>& type) {
    type.Field("costCanvasGroup", &CostItemsPanel::costCanvasGroup);
    type.Field("costItems", &CostItemsPanel::costItems);
    type.Field("costItemsContainer", &CostItemsPanel::costItemsContainer);
    type.Field("costItemsBackImage", &CostItemsPanel::costItemsBackImage);
    type.Action("Show", &CostItemsPanel::Show);
    type.Action("Hide", &CostItemsPanel::Hide);
}

void CostItemsPanel::WhenCreated() { Hide(); }

// Show, Hide and IsShown all go through this choice, so they switch and read the same object.
engine::Object& CostItemsPanel::Canvas() const { return costCanvasGroup ? *costCanvasGroup.Get() : GetObject(); }

// The row must lie within costItems, since at() throws otherwise; SetCosts stops at the last row
// and SetCost checks for an empty list first.
void CostItemsPanel::ShowRow(std::size_t row, int resourceId, int count) {
    engine::WorldText* text = costItems.at(row).Get();
    if (!text) return;
    text->GetObject().SetActive(true);
    text->text = TextFormater::CountTextToThousand(count);
    if (auto* icon = text->GetObject().GetInChildren<engine::SpriteRenderer>(true)) {
        const EntityData* entity = EntitiesDataManager::GetEntity(resourceId);
        // An unknown resource clears the sprite, so the row does not keep the icon of an earlier
        // price.
        icon->sprite = entity ? entity->Sprite : std::string();
    }
    resourceCost.emplace_back(resourceId, count);
}

void CostItemsPanel::SetCosts(const CostData& costs) {
    for (auto& row : costItems)
        if (row) row->GetObject().SetActive(false);
    resourceCost.clear();
    std::size_t row = 0;
    for (const Cost& cost : costs.Cost) {
        // Price entries beyond the prepared rows are dropped, and itemsCount counts the rows used
        // rather than the entries given.
        if (row >= costItems.size()) break;
        ShowRow(row++, cost.ResourceType, cost.Count);
    }
    itemsCount = static_cast<int>(row);
    CorrectSize();
    UpdateItems();
}

void CostItemsPanel::SetCost(int resourceId, int count) {
    for (auto& row : costItems)
        if (row) row->GetObject().SetActive(false);
    resourceCost.clear();
    itemsCount = 0;
    if (!costItems.empty()) {
        ShowRow(0, resourceId, count);
        itemsCount = 1;
    }
    CorrectSize();
    UpdateItems();
}

// Both sizes follow itemsCount, so it must be set before this is called. Three rows give a
// background 3.3 wide; its height and the container's other two coordinates are kept.
void CostItemsPanel::CorrectSize() {
    if (engine::Object* container = costItemsContainer.Get()) {
        engine::Transform& at = container->GetTransform();
        const engine::Vec3 local = at.LocalPosition();
        at.SetLocalPosition({float(itemsCount) * kRowShift + kCentredAtThree, local.y, local.z});
    }
    if (engine::SpriteRenderer* back = costItemsBackImage.Get())
        back->size = {float(itemsCount) + kBackRim, back->size.y};
}

void CostItemsPanel::UpdateItems() {
    for (std::size_t row = 0; row < resourceCost.size() && row < costItems.size(); ++row) {
        engine::WorldText* text = costItems[row].Get();
        if (!text) continue;
        const auto [resource, count] = resourceCost[row];
        text->text = TextFormater::CountTextToThousand(count);
        // Holding exactly the price counts as enough: for a price of 5, a stock of 4 turns the row
        // red and a stock of 5 leaves it white.
        text->color = Stock::GetCount(resource) < count ? ShortColour() : kEnough;
    }
}

void CostItemsPanel::Show() {
    Canvas().SetActive(true);
    // The stock may have changed while the board was hidden, so the colours are worked out again
    // on showing.
    UpdateItems();
}

void CostItemsPanel::Hide() {
    // The panel's own object may be the board itself; the component stays to be shown again.
    Canvas().SetActive(false);
}

bool CostItemsPanel::IsShown() const { return Canvas().ActiveSelf(); }

} // namespace game

#include "game/base/delivery/NeedOneResourcesView.h"

#include <cmath>
#include <cstdio>

#include "engine/render/WorldText.h"
#include "game/core/data/EntitiesDataManager.h"

namespace game {

ENGINE_REGISTER(NeedOneResourcesView);

void NeedOneResourcesView::Describe(engine::Type<NeedOneResourcesView>& type) {
    type.Field("resourceCount", &NeedOneResourcesView::resourceCount);
    type.Field("needSeparate", &NeedOneResourcesView::needSeparate);
}

std::string NeedOneResourcesView::CountText(int count) {
    if (std::abs(count) < 1000) return std::to_string(count);
    char text[32];
    std::snprintf(text, sizeof text, "%.1fK", static_cast<double>(count) / 1000);
    std::string shown = text;
    // "2.0K" reads as noise on a small label.
    if (const std::size_t zero = shown.find(".0K"); zero != std::string::npos) shown.erase(zero, 2);
    return shown;
}

std::string NeedOneResourcesView::LabelText(const CostData& needed, const CostData& delivered, bool separate) {
    if (needed.Cost.empty()) return {};
    const game::Cost& price = needed.Cost.front();
    const int have = delivered.Cost.empty() ? 0 : delivered.Cost.front().Count;
    const EntityData* resource = EntitiesDataManager::GetEntity(price.ResourceType);
    const std::string name = resource ? resource->ItemNameShort + " " : std::string();
    if (separate) return name + CountText(have) + "/" + CountText(price.Count);
    return name + CountText(price.Count - have);
}

void NeedOneResourcesView::UpdateView(const CostData& needed, const CostData& delivered, int) {
    if (engine::WorldText* label = resourceCount.Get()) label->text = LabelText(needed, delivered, needSeparate);
}

} // namespace game

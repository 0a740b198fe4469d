// The price label over a site that asks for one resource: what is still missing, or delivered out of needed.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "game/base/delivery/NeedResourcesView.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// Reads only the first entry of the price and of the deliveries.
class NeedOneResourcesView final : public NeedResourcesViewBase {
public:
    static void Describe(engine::Type<NeedOneResourcesView>& type);

    /// Counts as the price labels write them: up to 999 in full, then thousands with the second decimal cut
    /// ("1.2K" for 1299).
    static std::string CountText(int count);
    /// The label's text for a price and what was delivered of it; without an icon beside it the label names the
    /// resource.
    static std::string LabelText(const CostData& needed, const CostData& delivered, bool separate, bool named = true);

    void UpdateView(const CostData& needed, const CostData& delivered, int stage) override;

    engine::Ref<engine::WorldText> resourceCount;
    /// Shows the resource's sprite; may be absent.
    engine::Ref<engine::SpriteRenderer> resourceIcon;
    /// "delivered/needed" when set, else what is still missing.
    bool needSeparate = true;

private:
    void WhenCreated() override;

    engine::Vec3 startScale{1};
};

} // namespace game

/*
 * Turns a price and its deliveries into one line of text, with an optional icon, and knocks the
 * label's scale at each update. LabelText is static and builds the text without touching the
 * component, while UpdateView applies it and restarts the animation.
 */
#include "game/base/delivery/NeedOneResourcesView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tween.h"
#include "game/core/data/EntitiesDataManager.h"
#include "game/ui/text/TextFormater.h"

namespace game {

ENGINE_REGISTER(NeedOneResourcesView);

namespace {

// The knock is a share of the label's own scale: a label scaled to 2 is punched by 0.2.
constexpr float kPunchShare = 0.1f;
constexpr float kPunchSeconds = 0.1f;

} // namespace

void NeedOneResourcesView::Describe(engine::Type<NeedOneResourcesView>& type) {
    type.Field("resourceCount", &NeedOneResourcesView::resourceCount);
    type.Field("needSeparate", &NeedOneResourcesView::needSeparate);
    type.Field("resourceIcon", &NeedOneResourcesView::resourceIcon);
}

std::string NeedOneResourcesView::CountText(int count) { return TextFormater::CountTextToThousand(count); }

// For a price of 10 with 3 delivered, the separate form gives "3/10" and the other gives "7". An
// empty price gives an empty text. When a name is asked for and the resource is known, its short
// name and a space come first.
std::string NeedOneResourcesView::LabelText(const CostData& needed, const CostData& delivered, bool separate,
                                            bool named) {
    if (needed.Cost.empty()) return {};
    const game::Cost& price = needed.Cost.front();
    const int have = delivered.Cost.empty() ? 0 : delivered.Cost.front().Count;
    const EntityData* resource = named ? EntitiesDataManager::GetEntity(price.ResourceType) : nullptr;
    const std::string name = resource ? resource->ItemNameShort + " " : std::string();
    if (separate) return name + CountText(have) + "/" + CountText(price.Count);
    return name + CountText(price.Count - have);
}

// The resting scale is recorded before any knock has changed it; UpdateView returns to this value.
void NeedOneResourcesView::WhenCreated() { startScale = GetTransform().LocalScale(); }

void NeedOneResourcesView::UpdateView(const CostData& needed, const CostData& delivered, int) {
    engine::SpriteRenderer* icon = resourceIcon.Get();
    // The name is requested only when there is no icon to identify the resource.
    if (engine::WorldText* label = resourceCount.Get())
        label->text = LabelText(needed, delivered, needSeparate, icon == nullptr);
    if (icon && !needed.Cost.empty()) {
        const EntityData* resource = EntitiesDataManager::GetEntity(needed.Cost.front().ResourceType);
        icon->sprite = resource ? resource->Sprite : std::string();
    }
    // Each delivery gives the price a small knock, so the player sees it count.
    engine::Transform& at = GetTransform();
    // A new delivery can arrive during the previous knock. Stopping that tween and restoring the
    // resting scale first keeps repeated knocks from adding up and leaving the label at a wrong
    // size.
    engine::tween::Kill(at);
    at.SetLocalScale(startScale);
    engine::tween::Punch(at, engine::tween::Wobble::Scale, startScale * kPunchShare, kPunchSeconds, 1, 1).SetRealTime();
}

} // namespace game

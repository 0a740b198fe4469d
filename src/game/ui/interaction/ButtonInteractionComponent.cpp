/*
 * Shows a place's buttons while the hero's body is in its trigger and settles the authored offers
 * he takes. WhenCreated turns `offers` into `datas`, each entry calling Take with its index, and
 * Show passes `datas` to the shared ButtonInteractionManager. `isIteraction` records that this
 * place has its list up, and gates later updates and the hide on exit or disable.
 */
#include "game/ui/interaction/ButtonInteractionComponent.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "game/base/stock/Stock.h"
#include "game/player/backpack/PlayerBackPack.h"
#include "game/ui/interaction/ButtonInteractionPanel.h"

namespace game {

ENGINE_REGISTER(ButtonInteractionComponent);

void InteractionOffer::Describe(engine::Type<InteractionOffer>& type) {
    type.Field("type", &InteractionOffer::type);
    type.Field("sprite", &InteractionOffer::sprite);
    type.Field("text", &InteractionOffer::text);
    type.Field("cost", &InteractionOffer::cost);
    type.Field("reward", &InteractionOffer::reward);
    type.Field("placement", &InteractionOffer::placement);
    type.Field("glow", &InteractionOffer::glow);
}

void ButtonInteractionComponent::Describe(engine::Type<ButtonInteractionComponent>& type) {
    type.Field("offers", &ButtonInteractionComponent::offers);
    type.Field("once", &ButtonInteractionComponent::once);
    type.Action("Show", &ButtonInteractionComponent::Show);
    type.Action("Hide", &ButtonInteractionComponent::Hide);
}

void ButtonInteractionComponent::WhenCreated() {
    // Without authored offers the list may already have come from UpdateData, so it is left as it
    // is.
    if (offers.empty()) return;
    datas.clear();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const InteractionOffer& offer = offers[i];
        ButtonInteractionData data{offer.type, {this, [this, i] { Take(i); }}, {}, offer.cost, offer.sprite, true,
                                   offer.glow};
        data.AdditionalText = offer.text;
        data.PlacementName = offer.placement;
        datas.push_back(std::move(data));
    }
}

void ButtonInteractionComponent::Take(std::size_t index) {
    const InteractionOffer& offer = offers.at(index);
    // Only a Resource offer is charged here; for an Ad offer the button runs this once the ad has
    // been watched.
    if (offer.type == ButtonInteractionType::Resource) {
        // The button greys when short, but a tap still reaches here and must not run the stock below zero.
        if (!Stock::IsEnough(offer.cost)) return;
        Stock::Take(offer.cost);
    }
    // A reward with no type or a count of 0 adds nothing.
    if (offer.reward.ResourceType != 0 && offer.reward.Count > 0) Stock::Add(offer.reward);
    ++taken;
    if (!once) return;
    // Hiding first clears `isIteraction`, so WhenDisabled has nothing left to hide.
    Hide();
    SetEnabled(false);
}

void ButtonInteractionComponent::Show() {
    isIteraction = true;
    ButtonInteractionManager::Show(datas);
}

void ButtonInteractionComponent::Hide() {
    isIteraction = false;
    ButtonInteractionManager::Hide();
}

void ButtonInteractionComponent::UpdateConditions(const std::vector<ButtonInteractionData>& list) {
    // Stored even while hidden, so the next Show brings the current list.
    datas = list;
    if (isIteraction) ButtonInteractionManager::UpdateConditions(list);
}

bool ButtonInteractionComponent::IsHero(const engine::Collider& other) {
    return !other.IsTrigger() && other.GetObject().Get<PlayerBackPack>();
}

void ButtonInteractionComponent::WhenTriggerEntered(engine::Collider& other) {
    if (IsHero(other)) Show();
}

void ButtonInteractionComponent::WhenTriggerExited(engine::Collider& other) {
    // A spent place has already hidden its list, and leaving it must not hide the shared strip
    // again.
    if (IsHero(other) && isIteraction) Hide();
}

// A place switched off under the hero would otherwise leave its buttons live.
void ButtonInteractionComponent::WhenDisabled() {
    if (isIteraction) Hide();
}

} // namespace game

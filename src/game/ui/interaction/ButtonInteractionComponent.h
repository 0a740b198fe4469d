// A world place that offers a list of actions while the hero stands in its zone.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
class Collider;
template <class T>
class Type;
} // namespace engine

namespace game {

/// An authored action: pay `cost` (Resource), watch an ad (Ad) or nothing (Free), and get `reward`.
struct InteractionOffer {
    ButtonInteractionType type = ButtonInteractionType::Free;
    std::string sprite;
    /// Shown on a Free button.
    std::string text;
    Cost cost;
    Cost reward;
    /// The rewarded-ad placement of an Ad offer.
    std::string placement = "RewardChest";
    bool glow = false;

    static void Describe(engine::Type<InteractionOffer>& type);
};

/// Needs a trigger collider on its object. Only the hero's body counts, so his mining and contact zones do not
/// show the strip twice. The list is either authored (`offers`) or given by code (UpdateData).
class ButtonInteractionComponent final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonInteractionComponent>& type);

    void UpdateData(std::vector<ButtonInteractionData> list) { datas = std::move(list); }
    void Show();
    void Hide();
    /// Forwards only while this place's list is shown.
    void UpdateConditions(const std::vector<ButtonInteractionData>& list);
    bool IsInteractionNow() const { return isIteraction; }
    /// Authored offers taken so far.
    int TakenCount() const { return taken; }

protected:
    void WhenCreated() override;
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void WhenDisabled() override;

private:
    static bool IsHero(const engine::Collider& other);
    void Take(std::size_t offer);

    std::vector<InteractionOffer> offers;
    /// A place that pays once is spent by its first payment, and offers nothing more until the station reloads.
    bool once = false;
    std::vector<ButtonInteractionData> datas;
    bool isIteraction = false;
    int taken = 0;
};

} // namespace game

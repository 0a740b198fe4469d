// A world place that offers a fixed list of actions while the hero stands in its zone.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/interaction/ButtonInteractionData.h"

namespace engine {
class Collider;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Needs a trigger collider on its object. Only the hero's body counts, so his mining and contact zones do not
/// show the strip twice; the list comes from code (UpdateData).
class ButtonInteractionComponent final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonInteractionComponent>& type);

    void UpdateData(std::vector<ButtonInteractionData> list) { datas = std::move(list); }
    void Show();
    void Hide();
    /// Forwards only while this place's list is shown.
    void UpdateConditions(const std::vector<ButtonInteractionData>& list);
    bool IsInteractionNow() const { return isIteraction; }

protected:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
    void WhenDisabled() override;

private:
    static bool IsHero(const engine::Collider& other);

    std::vector<ButtonInteractionData> datas;
    bool isIteraction = false;
};

} // namespace game

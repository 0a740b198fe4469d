// The highlight rim drawn around an object and everything under it while the component is on.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Puts its rim on the models of its object and its children when enabled, and gives them back the rim they had
/// when disabled or destroyed. Models added under the object later are rimmed at the next SetColor or SetWidth.
class Outline final : public engine::Component {
public:
    static void Describe(engine::Type<Outline>& type);

    /// Metres of rim for each unit of width the game speaks in; a quest target's width of 2 is a thin line.
    static constexpr float kMetresPerWidth = 0.015f;

    /// Opaque white by default.
    engine::Color color;
    /// In the game's units: kMetresPerWidth metres each.
    float width = 2;

    void SetColor(const engine::Color& value);
    void SetWidth(float value);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Apply();
    void Restore();

    struct Saved {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color color;
        float width = 0;
    };
    std::vector<Saved> saved;
};

} // namespace game

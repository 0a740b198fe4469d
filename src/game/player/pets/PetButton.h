// The HUD's pet switch: brings the chicken out or sends it home.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace game {

class WindowTip;

/// Always shown; with no pet freed yet a tap explains itself in the interface's tip bubble.
class PetButton final : public engine::Component {
public:
    static void Describe(engine::Type<PetButton>& type);

    /// Seconds the "no pets" tip stays.
    static constexpr float kTipSeconds = 3;
    static constexpr const char* kNoPetsKey = "NoPets";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Color activeColor{1, 1, 1, 1};
    engine::Color noActiveColor{0.45f, 0.45f, 0.5f, 1};
    /// The interface's own bubble when not set.
    engine::Ref<WindowTip> windowTip;

    void Click();

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void UpdateColor();
};

} // namespace game

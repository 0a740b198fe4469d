// A fixed short message that pops up and away: no internet, an ad loading, coming soon.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

ENGINE_ENUM(TipType, int, None = 0, NoInternet = 1, LoadingAd = 2, Connecting = 3, ComingSoon = 4);

/// Pops on real time; a type with no message shows nothing.
class Tip final : public engine::Component {
public:
    static void Describe(engine::Type<Tip>& type);

    static constexpr float kShowDelay = 0.05f;
    static constexpr float kOvershoot = 1.2f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kShrinkSeconds = 0.2f;

    void Show(TipType type);
    /// At a point of its parent's space first.
    void Show(TipType type, engine::Vec3 position);
    /// Developer key J shows "No internet".
    void EveryFrame() override;

private:
    float showTime = 1.5f;
    engine::Ref<engine::Text> text;
};

} // namespace game

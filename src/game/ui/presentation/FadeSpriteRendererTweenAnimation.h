// A world sprite that fades in and out for ever, such as a marker's halo.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {
class SpriteRenderer;
template <class T>
class Type;
} // namespace engine

namespace game {

/// A sprite that starts transparent swings up to `maxValuePercent`; one that starts visible swings down to
/// 1 - `maxValuePercent`. Game time.
class FadeSpriteRendererTweenAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<FadeSpriteRendererTweenAnimation>& type);

    /// Seconds of one swing.
    float duration = 1;
    /// 0..1.
    float maxValuePercent = 1;
    engine::Easing easeType = engine::Easing::Linear;
    /// Its own object's sprite when not set.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void WhenStarted() override;
};

} // namespace game

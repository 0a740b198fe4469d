// An element that floats: settles, rises a little and sinks back, over and over.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class RectTransform;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Floats about where it was placed. The beat keeps game time; each move runs on real time.
class LevitationAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<LevitationAnimation>& type);

    static constexpr float kCycleSeconds = 4.25f;
    static constexpr float kSettleSeconds = 1.25f;
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr float kSinkSeconds = 1.75f;
    /// Interface units.
    static constexpr float kRise = 30;

    /// Not used; kept so that older scenes read.
    int delay = 0;

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    engine::Routine Float();

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vec2 startPos{0};
};

} // namespace game

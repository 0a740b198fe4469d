// The gentle pulse of a "tap to continue" line.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
template <class T>
class Type;
} // namespace engine

namespace game {

/// Grows to 1.075 and back for ever; the pulse pauses while its object is off and goes on where it was.
class TapToContinueScaleAnim final : public engine::Component {
public:
    static void Describe(engine::Type<TapToContinueScaleAnim>& type);

    static constexpr float kScale = 1.075f;
    static constexpr float kHalfSeconds = 0.75f;

protected:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    engine::Ref<engine::tween::Tween> pulse;
};

} // namespace game

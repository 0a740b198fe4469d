// A number that counts up or down to its new value.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
namespace tween {
class Tween;
}
template <class T>
class Type;
} // namespace engine

namespace game {

/// On the text's own object; counts on game time, easing out.
class CountIncreaseTextAnim final : public engine::Component {
public:
    static void Describe(engine::Type<CountIncreaseTextAnim>& type);

    /// Shows `fromValue` at once and ends on `toValue`; a count already running stops where it is.
    void PlayAnim(int fromValue, int toValue, float duration);
    /// Leaves the text as it stands, so the caller may write its own.
    void Stop();

protected:
    void WhenStarted() override;

private:
    void ShowValue(float value);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::tween::Tween> counting;
};

} // namespace game

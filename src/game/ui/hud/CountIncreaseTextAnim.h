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

    void PlayAnim(int fromValue, int toValue, float duration);

protected:
    void WhenStarted() override;

private:
    void ShowValue(float value);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::tween::Tween> counting;
};

} // namespace game

/*
 * Counts a text from one whole number to another with a float tween whose steps go through
 * ShowValue, which rounds them. PlayAnim stops the earlier count first, so that two tweens never
 * write the text in turn.
 */
#include "game/ui/hud/CountIncreaseTextAnim.h"

#include <string>

#include "engine/base/Math.h"
#include "engine/reflect/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER(CountIncreaseTextAnim);

void CountIncreaseTextAnim::Describe(engine::Type<CountIncreaseTextAnim>& type) { (void)type; }

void CountIncreaseTextAnim::WhenStarted() {
    if (engine::Text* own = Get<engine::Text>()) text = *own;
}

void CountIncreaseTextAnim::ShowValue(float value) {
    if (text) text->SetText(std::to_string(engine::RoundToInt(value)));
}

void CountIncreaseTextAnim::PlayAnim(int fromValue, int toValue, float duration) {
    // PlayAnim may be called before WhenStarted has filled the reference, so the text is looked up
    // here too.
    if (!text)
        if (engine::Text* own = Get<engine::Text>()) text = *own;
    Stop();
    ShowValue(float(fromValue));
    counting = engine::tween::Value<float>(float(fromValue), float(toValue), duration,
                                           {this, &CountIncreaseTextAnim::ShowValue})
                   .Ease(engine::Easing::OutQuad);
}

void CountIncreaseTextAnim::Stop() {
    if (counting) counting->Kill();
    counting = {};
}

} // namespace game

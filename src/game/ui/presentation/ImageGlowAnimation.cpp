/*
 * Finds an image at start, then runs a routine that plays a three-step alpha sequence once per
 * cycle.
 */
#include "game/ui/presentation/ImageGlowAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER(ImageGlowAnimation);

void ImageGlowAnimation::Describe(engine::Type<ImageGlowAnimation>& type) {
    type.Field("image", &ImageGlowAnimation::image);
}

void ImageGlowAnimation::WhenStarted() {
    if (!image)
        if (engine::Image* own = Get<engine::Image>()) image = *own;
    if (image) StartRoutine(Beat());
}

// The steps last 0.75 + 0.5 + 0.5 = 1.75 s of a 2.75 s cycle, leaving 1 s of rest at normal game
// speed. A finished beat ends at 0.28, so the next one's first step merely holds that alpha before
// the dip.
engine::Routine ImageGlowAnimation::Beat() {
    for (;;) {
        engine::Image* glow = image.Get();
        if (!glow) co_return;
        // The wait and the fades use different clocks: at double game speed the wait takes 1.375
        // real seconds and the 1.75 s sequence is still playing, so it is dropped first.
        engine::tween::Kill(*glow);
        engine::tween::Sequence()
            .Append(engine::tween::Alpha(*glow, &engine::Image::color, kHighAlpha, kRiseSeconds)
                        .Ease(engine::Easing::Linear))
            .Append(
                engine::tween::Alpha(*glow, &engine::Image::color, kLowAlpha, kDipSeconds).Ease(engine::Easing::Linear))
            .Append(engine::tween::Alpha(*glow, &engine::Image::color, kHighAlpha, kDipSeconds)
                        .Ease(engine::Easing::Linear))
            .SetRealTime();
        co_await engine::Seconds(kCycleSeconds);
    }
}

} // namespace game

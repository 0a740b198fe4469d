/*
 * Swings a sprite's alpha between its starting value and a computed target, using one endless
 * tween set up at start.
 */
#include "game/ui/presentation/FadeSpriteRendererTweenAnimation.h"

#include "engine/reflect/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(FadeSpriteRendererTweenAnimation);

void FadeSpriteRendererTweenAnimation::Describe(engine::Type<FadeSpriteRendererTweenAnimation>& type) {
    type.Field("duration", &FadeSpriteRendererTweenAnimation::duration);
    type.Field("maxValuePercent", &FadeSpriteRendererTweenAnimation::maxValuePercent);
    type.Field("easeType", &FadeSpriteRendererTweenAnimation::easeType);
    type.Field("spriteRenderer", &FadeSpriteRendererTweenAnimation::spriteRenderer);
}

void FadeSpriteRendererTweenAnimation::WhenStarted() {
    // With neither a set sprite nor one on its own object, the component does nothing.
    if (!spriteRenderer)
        if (engine::SpriteRenderer* own = Get<engine::SpriteRenderer>()) spriteRenderer = *own;
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    // The starting alpha picks the direction. With `maxValuePercent` 0.7, a sprite at 0 swings
    // between 0 and 0.7, and one at 1 between 1 and 0.3. The test is for exactly 0, so even a
    // faint sprite counts as visible.
    const float to = sprite->tint.a == 0 ? maxValuePercent : 1 - maxValuePercent;
    engine::tween::Alpha(*sprite, &engine::SpriteRenderer::tint, to, duration)
        .Ease(easeType)
        .Loops(-1, engine::tween::LoopType::Yoyo);
}

} // namespace game

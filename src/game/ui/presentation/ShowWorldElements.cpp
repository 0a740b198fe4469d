/*
 * Pops a list of objects in and out by scale, and switches them on before and off after unless
 * `alwaysShow` is set. Show and Hide may interrupt each other: each kills the tweens on a
 * container and carries on from the scale it has at that moment.
 */
#include "game/ui/presentation/ShowWorldElements.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/ui/presentation/PopTween.h"

namespace game {

ENGINE_REGISTER(ShowWorldElements);

namespace {
constexpr float kOvershoot = 1.2f;
constexpr float kSwellInSeconds = 0.3f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kSwellOutSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.2f;
} // namespace

void ShowWorldElements::Describe(engine::Type<ShowWorldElements>& type) {
    type.Field("containers", &ShowWorldElements::containers);
    type.Field("scaleFrom", &ShowWorldElements::scaleFrom);
    type.Field("scaleTo", &ShowWorldElements::scaleTo);
    type.Field("alwaysShow", &ShowWorldElements::alwaysShow);
    type.Action("Show", &ShowWorldElements::Show);
    type.Action("Hide", &ShowWorldElements::Hide);
}

void ShowWorldElements::Show() {
    for (const engine::Ref<engine::Object>& ref : containers) {
        engine::Object* container = ref.Get();
        if (!container) continue;
        if (!alwaysShow) container->SetActive(true);
        engine::Transform& transform = container->GetTransform();
        // Drops a running hide together with its final callback, which would otherwise deactivate
        // the container just after it was shown.
        engine::tween::Kill(transform);
        // With `scaleTo` 1 the container reaches 1.2 after 0.3 s and rests at 1 after 0.45 s.
        PopScale(transform, scaleTo * kOvershoot, scaleTo, kSwellInSeconds, kSettleSeconds);
    }
}

void ShowWorldElements::Hide() {
    for (const engine::Ref<engine::Object>& ref : containers) {
        engine::Object* container = ref.Get();
        if (!container) continue;
        engine::Transform& transform = container->GetTransform();
        engine::tween::Kill(transform);
        // The callback runs about 0.35 s later, when the loop's pointer is gone and the object may
        // be too, so it holds a Ref by value and looks the object up again.
        engine::Ref<engine::Object> hidden(container);
        // Copied now, so a change to `alwaysShow` during the shrink does not affect this hide.
        const bool keep = alwaysShow;
        PopScale(transform, scaleTo * kOvershoot, scaleFrom, kSwellOutSeconds, kShrinkSeconds)
            .AppendCallback({this, [hidden, keep] {
                                 if (engine::Object* done = hidden.Get(); done && !keep) done->SetActive(false);
                             }});
    }
}

} // namespace game

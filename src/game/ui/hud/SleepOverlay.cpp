/*
 * Fades a night over the screen and out again, looping the snore and the moon while it is up. Fall
 * and Lift look the overlay up in the scene, flip `down` and leave the fade to the showable.
 * `down` changes at once, while the object stays active until the fade out has ended, so IsDown
 * and IsOnScreen disagree during a lift.
 */
#include "game/ui/hud/SleepOverlay.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Values.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/showable/ShowableComponent.h"

namespace game {

ENGINE_REGISTER(SleepOverlay);

void SleepOverlay::Describe(engine::Type<SleepOverlay>& type) {
    type.Field("showable", &SleepOverlay::showable).Required();
    type.Field("snore", &SleepOverlay::snore);
    type.Field("snoreGroup", &SleepOverlay::snoreGroup);
    type.Field("moon", &SleepOverlay::moon);
}

// Kept before a tween moves them, so that each night starts from the same places and not from
// where the last one stopped.
void SleepOverlay::WhenCreated() {
    if (snore) snoreFrom = snore->anchoredPosition;
    if (moon) moonFrom = moon->anchoredPosition;
}

SleepOverlay* SleepOverlay::Instance() { return engine::FindAny<SleepOverlay>(true); }

bool SleepOverlay::IsDown() {
    const SleepOverlay* night = Instance();
    return night && night->down;
}

void SleepOverlay::Fall() {
    SleepOverlay* night = Instance();
    // A second Fall while it is down changes nothing; one during a lift passes, because Lift has
    // already cleared `down`.
    if (!night || night->down) return;
    night->down = true;
    night->GetObject().SetActive(true);
    night->showable->Show(kFallSeconds);
    night->StartNight();
}

bool SleepOverlay::IsOnScreen() {
    const SleepOverlay* night = Instance();
    return night && (night->down || night->GetObject().ActiveSelf());
}

void SleepOverlay::Lift() {
    SleepOverlay* night = Instance();
    if (!night || !night->down) return;
    night->down = false;
    night->showable->Hide({night,
                           [night] {
                               // A night that fell again while this one lifted stays.
                               if (night->down) return;
                               // These tweens loop without end, so they run until they are killed
                               // here.
                               night->StopNight();
                               night->GetObject().SetActive(false);
                           }},
                          kLiftSeconds);
}

void SleepOverlay::StartNight() {
    if (snore && snoreGroup) {
        // A Fall during a lift finds the last night's tweens still running.
        engine::tween::Kill(*snore);
        engine::tween::Kill(*snoreGroup);
        snore->anchoredPosition = snoreFrom;
        snoreGroup->alpha = 0;
        engine::tween::Field(*snore, &engine::RectTransform::anchoredPosition, snoreFrom + engine::Vec2(0, kSnoreRise),
                             kSnoreSeconds)
            .Ease(engine::Easing::Linear)
            .Loops(-1)
            .SetRealTime();
        // Half a snore each way: the alpha is full at 0.7 s and back to 0 at 1.4 s, just as the
        // snore jumps from the top of its rise to the bottom, so the jump is not seen.
        engine::tween::Field(*snoreGroup, &engine::CanvasGroup::alpha, 1.0f, kSnoreSeconds / 2)
            .Ease(engine::Easing::InOutSine)
            .Loops(-1, engine::tween::LoopType::Yoyo)
            .SetRealTime();
    }
    if (moon) {
        engine::tween::Kill(*moon);
        moon->anchoredPosition = moonFrom;
        engine::tween::Field(*moon, &engine::RectTransform::anchoredPosition, moonFrom + engine::Vec2(0, kMoonSway),
                             kMoonSwaySeconds)
            .Ease(engine::Easing::InOutSine)
            .Loops(-1, engine::tween::LoopType::Yoyo)
            .SetRealTime();
    }
}

void SleepOverlay::StopNight() {
    if (snore) engine::tween::Kill(*snore);
    if (snoreGroup) engine::tween::Kill(*snoreGroup);
    if (moon) engine::tween::Kill(*moon);
}

} // namespace game

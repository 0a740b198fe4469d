/*
 * Creates an endless back-and-forth scale tween at start and pauses or resumes it as the component
 * is disabled and enabled. Pausing keeps its place, so the pulse goes on from where it stopped.
 */
#include "game/ui/presentation/TapToContinueScaleAnim.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER(TapToContinueScaleAnim);

void TapToContinueScaleAnim::Describe(engine::Type<TapToContinueScaleAnim>& type) { (void)type; }

void TapToContinueScaleAnim::WhenStarted() {
    pulse = &engine::tween::Scale(GetTransform(), kScale, kHalfSeconds)
                 .Ease(engine::Easing::InOutQuad)
                 .Loops(-1, engine::tween::LoopType::Yoyo);
}

void TapToContinueScaleAnim::WhenEnabled() {
    // The check covers an enable that comes before WhenStarted has made the tween.
    if (pulse) pulse->Play();
}

void TapToContinueScaleAnim::WhenDisabled() {
    if (pulse) pulse->Pause();
}

} // namespace game

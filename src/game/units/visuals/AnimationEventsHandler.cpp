/*
 * Subscribes to the animator's clip events from creation to destruction, not just while enabled,
 * and offers the same method as a named action, so both routes end in OnEvent.
 */
#include "game/units/visuals/AnimationEventsHandler.h"

#include "engine/animation/Animator.h"

namespace game {

ENGINE_REGISTER(AnimationEventsHandler);

void AnimationEventsHandler::Describe(engine::Type<AnimationEventsHandler>& type) {
    type.Action("SendAnimationEvent", &AnimationEventsHandler::SendAnimationEvent);
}

void AnimationEventsHandler::WhenCreated() {
    animator = Get<engine::Animator>();
    if (animator) animator->ClipEvents().Add({this, &AnimationEventsHandler::SendAnimationEvent});
}

void AnimationEventsHandler::WhenDestroyed() {
    if (animator) animator->ClipEvents().Remove({this, &AnimationEventsHandler::SendAnimationEvent});
}

} // namespace game

/*
 * Turns the lid's open and close requests into Animator triggers and passes the clip's open event
 * back to the chest as a callback.
 */
#include "game/base/loot/DropContainerAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER(DropContainerAnimator);

void DropContainerAnimator::Describe(engine::Type<DropContainerAnimator>& type) {
    type.Base<engine::Component>();
    type.Action("OnOpenAnimEvent", &DropContainerAnimator::OnOpenAnimEvent);
}

void DropContainerAnimator::WhenCreated() {
    animator = GetObject().Get<engine::Animator>();
    if (animator)
        animator->ClipEvents().Add(engine::Callback<const std::string&>(this, &DropContainerAnimator::OnClipEvent));
}

void DropContainerAnimator::OnClipEvent(const std::string& name) {
    // Other events of the clips are ignored; only this name counts as the open moment.
    if (name == OpenEvent) OnOpenAnimEvent();
}

void DropContainerAnimator::Init(engine::Callback<> onOpenContainerAction) {
    onOpenContainer = std::move(onOpenContainerAction);
}

void DropContainerAnimator::PlayOpenAnim() {
    if (!animator) {
        OnOpenAnimEvent();
        return;
    }
    // Only the trigger is set here; the action runs later, when the clip's event reaches
    // OnClipEvent.
    animator->SetTrigger(std::string(Open));
}

void DropContainerAnimator::PlayeCloseAnim() {
    // Nothing reports the end of closing, and the chest hides on its own timer.
    if (animator) animator->SetTrigger(std::string(Close));
}

void DropContainerAnimator::OnOpenAnimEvent() {
    if (onOpenContainer.IsCallable()) onOpenContainer();
}

} // namespace game

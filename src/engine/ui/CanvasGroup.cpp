/*
 * Registers two components that hold branch-wide settings, and decides whether an object may be
 * interacted with by walking from it up through its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Type.h"

namespace engine {

ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(Mask);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksTouches", &CanvasGroup::blocksTouches);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void Mask::Describe(Type<Mask>&) {}

} // namespace engine

#include "engine/scene/Object.h"

namespace engine {

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent())
        if (const auto* group = at->Get<CanvasGroup>(); group && group->Enabled()) {
            // Tested before `ignoreParentGroups`, so a group that starts afresh can still switch
            // off its own branch.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

} // namespace engine

/*
 * Swaps clips on an animator by name: the name asked for is looked up in the authored map, the
 * result in the animation library, and the clip found is handed to the overload that sets the
 * override.
 */
#include "game/units/visuals/AdditionalAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"

namespace game {

ENGINE_REGISTER(AdditionalAnimations);

void AdditionalAnimations::Describe(engine::Type<AdditionalAnimations>& type) {
    type.Field("animations", &AdditionalAnimations::animations);
}

void AdditionalAnimations::Initialization(engine::Animator* target) {
    if (initialized) return;
    animator = target;
    initialized = true;
}

bool AdditionalAnimations::ReplaceAnimation(std::string_view defaultAnimationName, const std::string& animationName) {
    if (!animator) return false;
    const std::string* clipName = animations.Find(animationName);
    // A name missing from the map or from the library ends here, leaving the animator's clips as
    // they were.
    if (!clipName || !engine::Animations::HasClip(*clipName)) return false;
    return ReplaceAnimation(defaultAnimationName, engine::Animations::Clip(*clipName));
}

// The override lives on the animator, so every later replacement adds to the ones made before.
bool AdditionalAnimations::ReplaceAnimation(std::string_view defaultAnimationName,
                                            std::shared_ptr<const engine::AnimationClip> clip) {
    engine::Animator* target = animator.Get();
    // Checked here too, since callers can pass a clip directly.
    if (!target || !clip) return false;
    target->OverrideClip(defaultAnimationName, std::move(clip));
    return true;
}

} // namespace game

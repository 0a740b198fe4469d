// Extra clips of a fighter that can stand in for one of its controller's clips while it plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace engine {
class AnimationClip;
class Animator;
} // namespace engine

namespace game {

/// Held inside an AnimatorHolder; every call answers false until it has been given an animator.
struct AdditionalAnimations {
    static void Describe(engine::Type<AdditionalAnimations>& type);

    /// Name under which a clip is asked for -> the clip's own name in the animation library.
    engine::OrderedMap<std::string, std::string> animations;

    /// Takes the animator once; later calls keep the first.
    void Initialization(engine::Animator* target);
    /// Puts the extra clip `animationName` in place of `defaultAnimationName`; false when there is no such clip.
    bool ReplaceAnimation(std::string_view defaultAnimationName, const std::string& animationName);
    bool ReplaceAnimation(std::string_view defaultAnimationName, std::shared_ptr<const engine::AnimationClip> clip);
    bool Initialized() const { return initialized; }

private:
    engine::Ref<engine::Animator> animator;
    bool initialized = false;
};

} // namespace game

// Owns every tween and steps them once a frame.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween {

/// The tween runner; it adds its frame system when the first tween is made.
class Runner {
public:
    /// Takes ownership; the tween first moves in the next tween update, which may be later in this same frame.
    template <class T>
    static T& Add(std::unique_ptr<T> tween) {
        T& added = *tween;
        Adopt(std::move(tween));
        return added;
    }

    /// Steps every free-standing tween by its own clock, then frees those that ended.
    static void Update();

    /// True while `tween` is live and changes `target` or a component of the object `target`.
    static bool Changes(const Tween& tween, TrackedId target);

private:
    static void Adopt(std::unique_ptr<Tween> tween);
};

} // namespace engine::tween

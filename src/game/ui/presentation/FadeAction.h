// A full-screen fade through black, for changes the player should not watch happen.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
template <class T>
class Type;
} // namespace engine

namespace game {

/// One per interface, over everything. Fades run on real time, since they may pause the game.
class FadeAction final : public engine::Component {
public:
    static void Describe(engine::Type<FadeAction>& type);

    /// Runs `onComplete` once the screen is black, then clears it. A call during a fade joins that fade: its action
    /// runs after the earlier ones, in call order, and no second fade plays. With `withPause` the game is paused
    /// while the screen darkens. Without a fade on screen the action runs at once.
    static void Fade(engine::Callback<> onComplete, bool withPause = true);
    /// True from the start of a fade until its actions have run.
    static bool IsFadeNow();

    engine::Ref<engine::Image> fadeImage;

protected:
    void WhenCreated() override;
    /// A fade cut short by a scene change still unpauses and runs its actions.
    void WhenDestroyed() override;

private:
    void Begin(bool withPause);
    void AtBlack();

    bool pausedHere = false;
    bool fading = false;
};

} // namespace game

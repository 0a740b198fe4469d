// The bouncing "!" over a building that needs the player.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SpriteRenderer;
template <class T>
class Type;
} // namespace engine

namespace game {

/// Every second or two, on game time, the sign jolts in size and tilts a little, so that a row of them never
/// moves in step.
class ExclamationAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<ExclamationAnimation>& type);

    /// Shows the sign and starts the bounce; nothing while running.
    void StartAnimation();
    /// Hides the sign; nothing while stopped.
    void StopAnimation();
    bool IsAnimationNow() const { return isAnimationNow; }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Bounces from the moment it starts, for a sign that is up until something stops it.
    bool fromStart = false;

protected:
    void WhenStarted() override;

private:
    engine::Routine Bounce();

    bool isAnimationNow = false;
    engine::RoutineId bounce;
};

} // namespace game

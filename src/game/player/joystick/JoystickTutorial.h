// The hand that shows a new player how to steer: it strokes over the stick until the hero first walks.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

class ShowableComponent;

/// Hidden from the start; `Show` brings it up and it hides itself for good once the hero has gone more than
/// `MOVE_DISTANCE` metres from where it stood. With `showOnFreshGame` it shows itself on a game started anew.
class JoystickTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<JoystickTutorial>& type);

    /// Metres the hero walks before the hint goes.
    static constexpr float MOVE_DISTANCE = 0.1f;
    /// Canvas units the hand strokes up to, and the seconds one stroke takes.
    static constexpr float HAND_HEIGHT = 69;
    static constexpr float HAND_STROKE_TIME = 0.9f;
    static constexpr float FADE_TIME = 0.25f;

    engine::Ref<ShowableComponent> showable;
    /// The hand picture; it strokes along its local height.
    engine::Ref<engine::Transform> hand;
    bool showOnFreshGame = false;

    /// Needs the hero; without one nothing shows.
    void Show();
    bool IsWork() const { return isWork; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EveryFrame() override;
    void Hide();

    engine::Vec3 currPos{0};
    bool isWork = false;
    bool pendingFreshShow = false;
};

} // namespace game

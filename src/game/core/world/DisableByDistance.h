// Keeps one object switched on only while the hero is near it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace game {

ENGINE_ENUM(DisableByDistanceForceState, int, Default = 0, ForceEnable = 1, ForceDisable = 2);

/// Checks once a second, also while the object is off, so an object that switched itself off comes back.
class DisableByDistance final : public engine::Component {
public:
    static void Describe(engine::Type<DisableByDistance>& type);

    /// World units; the object is on exactly when the hero is closer than this.
    float disableDistance = 0;
    /// This component's own object when not set.
    engine::Ref<engine::Object> objectToDisable;

    /// For authored events.
    void SetForceEnable() { SetForceState(DisableByDistanceForceState::ForceEnable); }
    /// ForceEnable and ForceDisable apply at once; Default waits for the next check.
    void SetForceState(DisableByDistanceForceState state);
    void SetDefaultState() { currentState = DisableByDistanceForceState::Default; }
    DisableByDistanceForceState CurrentState() const { return currentState; }

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void Check();
    void OnTeleport(int dungeonArea);

    DisableByDistanceForceState currentState = DisableByDistanceForceState::Default;
};

/// Reserved for the store's product list; the game sells nothing through it yet.
class InAppManager final : public engine::Component {
public:
    static void Describe(engine::Type<InAppManager>& type);
};

} // namespace game

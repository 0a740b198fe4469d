// Relays of an object's trigger contacts, for scene wiring that only needs to hear who came and went.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

/// Raises its events from the trigger collider on its own object; keeps no list of what is inside.
class TriggerEventsHandler final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerEventsHandler>& type);

    engine::Event<engine::Collider&> OnTriggerEnterEvent;
    engine::Event<engine::Collider&> OnTriggerExitEvent;
    /// Raised every physics step a collider stays inside.
    engine::Event<engine::Collider&> OnTriggerStayEvent;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerStays(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
};

/// The lighter relay: arrivals and departures only.
class TriggerObserver final : public engine::Component {
public:
    static void Describe(engine::Type<TriggerObserver>& type);

    engine::Event<engine::Collider&> TriggerEnter;
    engine::Event<engine::Collider&> TriggerExit;

private:
    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;
};

} // namespace game

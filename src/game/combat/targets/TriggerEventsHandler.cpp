/*
 * Forwards the engine's trigger callbacks to public events, handing the collider on unfiltered.
 * Nothing is stored, so a listener that needs to know what is inside must match arrivals against
 * departures itself. Describe adds no fields to either type.
 */
#include "game/combat/targets/TriggerEventsHandler.h"

#include "engine/physics/Collider.h"

namespace game {

ENGINE_REGISTER(TriggerEventsHandler);
ENGINE_REGISTER(TriggerObserver);

void TriggerEventsHandler::Describe(engine::Type<TriggerEventsHandler>&) {}

void TriggerEventsHandler::WhenTriggerEntered(engine::Collider& other) { OnTriggerEnterEvent.Raise(other); }

void TriggerEventsHandler::WhenTriggerStays(engine::Collider& other) { OnTriggerStayEvent.Raise(other); }

void TriggerEventsHandler::WhenTriggerExited(engine::Collider& other) { OnTriggerExitEvent.Raise(other); }

void TriggerObserver::Describe(engine::Type<TriggerObserver>&) {}

void TriggerObserver::WhenTriggerEntered(engine::Collider& other) { TriggerEnter.Raise(other); }

void TriggerObserver::WhenTriggerExited(engine::Collider& other) { TriggerExit.Raise(other); }

} // namespace game

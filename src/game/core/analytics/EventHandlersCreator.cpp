/*
 * Turns an owner name and an event name into a pair of functions that attach to and detach from a
 * static event. Find looks the pair up in a fixed table, and CreateHandlers wraps the event's
 * address in two lambdas. An event that is not in the table cannot be reached by name.
 */
#include "game/core/analytics/EventHandlersCreator.h"

#include "engine/base/Event.h"
#include "game/travel/events/ActiveEvents.h"
#include "game/travel/goals/TrainQuestManager.h"
#include "game/travel/train/TrainBaseManager.h"
#include "game/travel/train/TrainBed.h"
#include "game/travel/train/TrainMoveManager.h"
#include "game/travel/train/TrainPlayerImmortal.h"

namespace game {
namespace {

struct NamedEvent {
    std::string_view owner;
    std::string_view name;
    engine::Event<>* event;
};

// The static events without arguments that markers may name.
engine::Event<>* Find(std::string_view owner, std::string_view name) {
    // The table is local, but the pointers in it refer to static events, so a returned pointer
    // outlives the call.
    const NamedEvent table[] = {
        {"TrainBaseManager", "OnUpgradeLevel", &TrainBaseManager::OnUpgradeLevel},
        {"TrainQuestManager", "OnCompleteQuest", &TrainQuestManager::OnCompleteQuest},
        {"TrainMoveManager", "OnStartMove", &TrainMoveManager::OnStartMove},
        {"TrainBed", "OnUseBed", &TrainBed::OnUseBed},
        {"TrainPlayerImmortal", "OnEnterTrain", &TrainPlayerImmortal::OnEnterTrain},
        {"TrainPlayerImmortal", "OnExitTrain", &TrainPlayerImmortal::OnExitTrain},
        {"ActiveEvents", "OnStartEvent", &ActiveEvents::OnStartEvent},
        {"ActiveEvents", "OnFinishEvent", &ActiveEvents::OnFinishEvent},
    };
    // Both parts must match exactly, since one owner can have several events, as
    // TrainPlayerImmortal does.
    for (const NamedEvent& entry : table)
        if (entry.owner == owner && entry.name == name) return entry.event;
    return nullptr;
}

} // namespace

EventHandlers EventHandlersCreator::CreateHandlers(std::string_view ownerType, std::string_view eventName) {
    engine::Event<>* event = Find(ownerType, eventName);
    if (!event) return {};
    // The lambdas capture the pointer by value and keep no record of callbacks, so unsubscribing
    // needs a callback equal to the one added.
    return {[event](engine::Callback<> callback) { event->Add(std::move(callback)); },
            [event](const engine::Callback<>& callback) { event->Remove(callback); }};
}

} // namespace game

// Finds a public static event without arguments by its owner's type name and its own name, for markers that are
// authored against a name rather than compiled against the event.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Callback.h"

namespace game {

/// The two operations on one static event; both empty when there is no such event.
struct EventHandlers {
    std::function<void(engine::Callback<>)> subscribe;
    std::function<void(const engine::Callback<>&)> unsubscribe;

    explicit operator bool() const { return bool(subscribe); }
};

class EventHandlersCreator {
public:
    /// E.g. ("TrainBed", "OnUseBed"). Unknown owners or names give empty handlers.
    static EventHandlers CreateHandlers(std::string_view ownerType, std::string_view eventName);
};

} // namespace game

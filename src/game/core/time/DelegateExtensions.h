// Raising a list so that one failing listener does not stop the rest; each failure is reported to analytics.
#pragma once

#include <exception>

#include "engine/base/Event.h"

namespace game {

/// For lists whose listeners must not depend on one another.
class DelegateExtensions {
public:
    /// Calls every listener on its own; a failure becomes one "SafeInvokeError" and the next listener runs.
    template <class... Args>
    static void SafeInvoke(engine::Event<Args...>& list, Args... args) {
        list.RaiseEach([](const std::exception& failure) { LogError(failure); }, args...);
    }

private:
    static void LogError(const std::exception& failure);
};

} // namespace game

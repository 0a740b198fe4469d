// Containment: a failing hook, routine step or guarded listener is logged and counted, and play goes on.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Tracked.h"

namespace engine {

/// Reports a failure that was caught at a boundary, naming where it happened.
void ReportFailure(std::string_view where, const Tracked* context, std::string_view what);

/// Runs `body`; if it throws, logs the failure with `where` and the context's path and returns false.
template <class Body>
bool Guarded(std::string_view where, const Tracked* context, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(where, context, failure.what());
    } catch (...) {
        ReportFailure(where, context, "unknown exception");
    }
    return false;
}

template <class Body>
bool Guarded(std::string_view where, Body&& body) noexcept {
    return Guarded(where, nullptr, std::forward<Body>(body));
}

} // namespace engine

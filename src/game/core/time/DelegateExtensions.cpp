/*
 * Reports an exception twice, as a logged warning and as an analytics event, both carrying its
 * what() text.
 */
#include "game/core/time/DelegateExtensions.h"

#include "engine/base/Log.h"
#include "game/core/analytics/Analytics.h"

namespace game {

void DelegateExtensions::LogError(const std::exception& failure) {
    engine::Log::Warning("a listener failed: {}", failure.what());
    Analytics::CustomEvent("SafeInvokeError", {{"Exception", std::string(failure.what())}});
}

} // namespace game

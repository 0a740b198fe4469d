#include "game/core/time/DelegateExtensions.h"

#include "engine/base/Log.h"

namespace game {

void DelegateExtensions::LogError(const std::exception& failure) {
    engine::Log::Warning("a listener failed: {}", failure.what());
    // TODO analytics
}

} // namespace game

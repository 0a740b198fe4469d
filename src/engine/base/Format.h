// Text formatting for game code, which names no third-party library itself: `engine::Format("{} wood", count)`.
#pragma once

#include <fmt/format.h>

#include <string>

namespace engine {

/// Formats like std::format; the pattern is checked when compiling.
template <class... A>
std::string Format(fmt::format_string<A...> pattern, A&&... args) {
    return fmt::format(pattern, std::forward<A>(args)...);
}

} // namespace engine

// The publisher's pages that the settings and the coming-soon notice link to.
#pragma once

#include <string>

namespace engine {
class Button;
}

namespace game {

/// Said over the button when a page cannot be opened.
inline constexpr const char* kNoPageText = "Can't open the page";

/// Opens `address` in the system's browser. When there is none, or the game has no address for the page, the
/// player is told so over `button` instead of the tap doing nothing; returns whether the page opened.
bool OpenWebPageOrTell(const std::string& address, const engine::Button* button);

} // namespace game

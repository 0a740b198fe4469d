// Model files read straight from the content folder, for looking at models before the game is built around them.
#pragma once

#include <string_view>

#include "engine/base/Value.h"

namespace demo {

/// The parsed YAML file at `path` under the content folder, kept for the run; throws ContentError when unreadable.
const engine::Value& ReadContentFile(std::string_view path);

} // namespace demo

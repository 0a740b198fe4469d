// What content-check looks for in the story's authored parts: a speech line id given twice, and a walk or a hop
// with too few marks to start from.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace game {

/// Checks the scene and template files under `folders` of the content folder; for tests and content-check.
void CheckStoryContent(std::vector<engine::ContentError>& errors,
                       const std::vector<std::string_view>& folders = {"Scenes", "Templates"});

} // namespace game

// Test-only stand-ins for the platform, content and template services that the game core leans on. They are weak
// definitions, so the engine's own take their place as soon as it provides them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {
class Object;
}

namespace standin {

/// A fresh, empty data folder for this test process.
std::filesystem::path FreshDataFolder();
/// Makes `path` (under Data/...) parse to `value` for engine::Content.
void SetContentFile(std::string_view path, engine::Value value);
/// Makes a template of this name or key build through `build`.
void SetTemplate(std::string_view nameOrKey, std::function<engine::Object&(engine::Object* parent)> build);

} // namespace standin

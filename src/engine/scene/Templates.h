// Object templates: trees of objects authored once under Templates/ and placed with `use`, by content or by code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace engine {

class Object;
class Scene;

/// A template is named by its path under Templates/ without the extension ("Props/Lantern"), or by an authored
/// `key` (a digit string) that code names. A template that uses itself, directly or not, is a content error.
class Templates {
public:
    /// True when a template of this name or key exists.
    static bool Exists(std::string_view nameOrKey);
    /// Every template name, sorted.
    static std::vector<std::string> Names();

    /// A new copy of the template: built whole, its references resolved inside the copy, then created and
    /// enabled at once (when the parent is active). Throws ContentError when the template is broken or missing.
    static Object& Instantiate(std::string_view nameOrKey, Object* parent = nullptr);
    static Object& Instantiate(std::string_view nameOrKey, Vec3 position, Quat rotation, Object* parent = nullptr);

    /// A copy of a live object and its children. References inside the copied tree point into the copy;
    /// references outside it stay as they were.
    static Object& Clone(Object& original, Object* parent = nullptr);

    /// Builds a scene file ("Scenes/Boot.yaml") into `scene`; used as the scene source.
    static void BuildScene(Scene& scene, std::string_view path);
};

} // namespace engine

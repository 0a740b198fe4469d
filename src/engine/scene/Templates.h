// Object templates: trees of objects authored once under Templates/ and placed with `use`, by content or by code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"
#include "engine/reflect/Type.h"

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

    /// Makes Scenes::Load find scene files: "Boot" is Scenes/Boot.yaml, "Stations/Deadwood" its path, and a
    /// bare name also finds a file of that name anywhere under Scenes/.
    static void ServeScenes();
    /// The scene file a scene name stands for, or nothing.
    static std::optional<std::string> ScenePath(std::string_view name);

    /// Builds a template or scene file without activating anything and returns every problem in it; for
    /// checking content without playing. Nothing built survives the call.
    static std::vector<ContentError> Check(std::string_view path);
};

/// A field naming a template by name or key; one that does not exist is a content error when read.
struct TemplateRef {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
    /// A new copy of the named template; throws ContentError when it is empty or broken.
    Object& Instantiate(Object* parent = nullptr) const { return Templates::Instantiate(name, parent); }
};

template <>
struct Codec<TemplateRef> {
    static std::string Name() { return "template name or key"; }
    static void Read(const Value& v, TemplateRef& out, ReadContext& context) {
        out = {};
        if (v.IsNull()) return;
        if (!v.IsScalar()) return context.Fail(v, Name());
        std::string name = v.AsText();
        if (!name.empty() && !Templates::Exists(name)) return context.Fail(v, "the name or key of a template");
        out.name = std::move(name);
    }
    static Value Write(const TemplateRef& in, WriteContext&) { return in.name; }
};

} // namespace engine

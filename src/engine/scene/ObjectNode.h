// One object of a scene or template file as authored, with every `use` already merged in: what the builder
// turns into live objects, and what a live object is written back into for copying.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class Object;

/// Plain data: values keep the file and line they were written at, for errors found while building.
struct ObjectNode {
    /// One component: its registered type name and its fields in authored order.
    struct Part {
        std::string type;
        Value fields = Value::MakeMap();
        SourceSpot spot;
    };

    std::string name = "Object";
    /// Each null when the file does not give it.
    Value at, rotation, scale, active, tag, layer;
    std::vector<Part> components;
    std::vector<ObjectNode> children;
    SourceSpot spot;

    /// The resolved tree of a template named by `use`; throws ContentError at `use` when there is none.
    using Resolver = std::function<const ObjectNode&(const Value& use, std::vector<ContentError>& errors)>;

    /// Reads an authored node; problems go to `errors` and reading goes on with what is sound.
    static ObjectNode Read(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors);
    /// Writes a live object and its children; references inside `root` become paths into the copy.
    static ObjectNode FromLive(const Object& object, const Object& root);

    /// The child with this name, or null.
    ObjectNode* FindChild(std::string_view childName);

private:
    void Apply(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors);
    void ApplyComponents(const Value& value, std::vector<ContentError>& errors);
    void ApplyChildren(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors);
};

} // namespace engine

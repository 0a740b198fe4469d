/*
 * Turns authored maps into a tree of plain nodes, and live objects back into the same form. Read
 * starts from a copy of the template named by use, if there is one, and Apply then lays the node's
 * own keys over it. Components merge by type and children by name, so a file states only what
 * differs from its template. Problems are collected in one shared error list while reading goes
 * on. FromLive goes the other way and fills the same fields from an object and its children.
 */
#include "engine/scene/ObjectNode.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kKeys[] = {"name", "use",   "at",  "rotation",   "scale",   "active",
                                      "tag",  "layer", "key", "components", "children"};

ContentError Expected(const Value& value, std::string_view what) {
    return ContentError(value.Spot(), fmt::format("expected {}, found {}", what, value.Describe()));
}

// An entry's key has no spot of its own, so the error names the key but points at where its value
// was written.
Value KeySpot(const Value::Entry& entry) {
    Value key(entry.key);
    key.SetSpot(entry.value.Spot());
    return key;
}

// Merges one level deep: {a: 1, b: 2} overlaid with {b: 3} gives {a: 1, b: 3}, while a nested map
// or list is replaced whole.
void Overlay(Value& fields, const Value& overrides) {
    for (const Value::Entry& entry : overrides.AsMap()) fields[entry.key] = entry.value;
}

} // namespace

// The first match wins. The pointer leads into the children vector, so it holds only until a child
// is added.
ObjectNode* ObjectNode::FindChild(std::string_view childName) {
    for (ObjectNode& child : children)
        if (child.name == childName) return &child;
    return nullptr;
}

ObjectNode ObjectNode::Read(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors) {
    ObjectNode node;
    node.spot = value.Spot();
    if (!value.IsMap()) {
        errors.push_back(Expected(value, "an object (a map of name, use, at, components, children...)"));
        return node;
    }
    if (const Value* use = value.Find("use")) {
        try {
            // The assignment copies the template, so the overrides applied below never reach the
            // resolver's own tree. If resolve throws, nothing is assigned and the node keeps its
            // defaults and its own spot.
            node = resolve(*use, errors);
            node.spot = value.Spot();
        } catch (const ContentError& error) {
            errors.push_back(error);
        }
    }
    node.Apply(value, resolve, errors);
    return node;
}

void ObjectNode::Apply(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors) {
    for (const Value::Entry& entry : value.AsMap()) {
        const std::string& key = entry.key;
        const Value& item = entry.value;
        if (key == "name") {
            if (item.IsScalar())
                name = item.AsText();
            else
                errors.push_back(Expected(item, "a name"));
        } else if (key == "at") {
            // Like the other plain values, this is stored without checking its type. An explicit
            // null replaces the template's value and so counts as not given.
            at = item;
        } else if (key == "rotation") {
            rotation = item;
        } else if (key == "scale") {
            scale = item;
        } else if (key == "active") {
            active = item;
        } else if (key == "tag") {
            tag = item;
        } else if (key == "layer") {
            layer = item;
        } else if (key == "components") {
            ApplyComponents(item, errors);
        } else if (key == "children") {
            // Both use and key pass this test without doing anything here: Read has already dealt
            // with use, and key is accepted without effect.
            ApplyChildren(item, resolve, errors);
        } else if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
            errors.push_back(Expected(KeySpot(entry), "one of name, use, at, rotation, scale, active, tag, layer, "
                                                      "key, components, children"));
        }
    }
}

void ObjectNode::ApplyComponents(const Value& value, std::vector<ContentError>& errors) {
    if (value.IsNull()) return;
    if (!value.IsMap()) return errors.push_back(Expected(value, "a map of component type to fields"));
    for (const Value::Entry& entry : value.AsMap()) {
        // A type written with no fields is valid: it adds the component with an empty map, or
        // keeps the fields already gathered.
        if (!entry.value.IsNull() && !entry.value.IsMap()) {
            errors.push_back(Expected(entry.value, "the fields of " + entry.key));
            continue;
        }
        auto same =
            std::find_if(components.begin(), components.end(), [&](auto& part) { return part.type == entry.key; });
        if (same == components.end()) {
            components.push_back({entry.key, Value::MakeMap(), entry.value.Spot()});
            // Adding may reallocate the vector, so the iterator is taken afresh.
            same = components.end() - 1;
        }
        if (entry.value.IsMap()) Overlay(same->fields, entry.value);
        // A missing required field is reported where the type was last written.
        same->fields.SetSpot(entry.value.Spot());
        same->spot = entry.value.Spot();
    }
}

void ObjectNode::ApplyChildren(const Value& value, const Resolver& resolve, std::vector<ContentError>& errors) {
    if (value.IsNull()) return;
    if (!value.IsList()) return errors.push_back(Expected(value, "a list of objects"));
    for (const Value& child : value.AsList()) {
        // A child without a scalar name cannot match and is appended. With Lamp in the template, a
        // list of Lamp and Door changes Lamp in place and adds Door after it; names also match
        // children added earlier in the same list.
        const Value* childName = child.IsMap() ? child.Find("name") : nullptr;
        ObjectNode* matched = childName && childName->IsScalar() ? FindChild(childName->AsText()) : nullptr;
        // A matched child placing a template of its own is replaced by it rather than merged into.
        if (matched && !child.Find("use"))
            matched->Apply(child, resolve, errors);
        else if (matched)
            *matched = Read(child, resolve, errors);
        else
            children.push_back(Read(child, resolve, errors));
    }
}

ObjectNode ObjectNode::FromLive(const Object& object, const Object& root) {
    ObjectNode node;
    node.name = object.Name();
    WriteContext context;
    context.holder = const_cast<Object*>(&object);
    context.root = const_cast<Object*>(&root);
    const Transform& transform = object.GetTransform();
    node.at = Codec<Vec3>::Write(transform.LocalPosition(), context);
    node.rotation = Codec<Quat>::Write(transform.LocalRotation(), context);
    node.scale = Codec<Vec3>::Write(transform.LocalScale(), context);
    // The object's own flag, not the one in the hierarchy, so an inactive parent does not make the
    // copy inactive by itself.
    node.active = object.ActiveSelf();
    node.tag = object.Tag();
    node.layer = object.Layer();
    for (const auto& component : object.Components()) {
        // The local pose is already written above, so the transform gets no part of its own.
        if (component.get() == &transform) continue;
        const TypeInfo* type = component->GetTypeInfo();
        if (!type) {
            Log::Warning("{} is not copied: its type is not described", component->DebugName());
            continue;
        }
        // The cast to void yields the address of the complete object, whichever base the component
        // pointer refers to.
        node.components.push_back(
            {type->name, Types::Write(*type, dynamic_cast<const void*>(component.get()), context), {}});
    }
    // The root is passed down unchanged, so references at every depth are written against the same
    // copied tree.
    for (const Object* child : object.Children()) node.children.push_back(FromLive(*child, root));
    return node;
}

} // namespace engine

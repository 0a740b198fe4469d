/*
 * Finds templates and scene files by name, merges the templates they use into plain trees, and
 * builds live objects from these trees. An index of names and keys and a cache of merged templates
 * are kept in one shared state, which is rebuilt when the content generation changes. Building
 * goes through an Instantiator in a fixed order: build, resolve references, then either activate
 * or discard. Content errors are collected where possible, so one pass can report several, and are
 * thrown together before anything is activated.
 */
#include "engine/scene/Templates.h"

#include <unordered_map>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Instantiator.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateFolder = "Templates/";
constexpr std::string_view kSceneFolder = "Scenes/";
constexpr std::string_view kExtension = ".yaml";

/// A template's tree with every `use` merged in, and what was wrong on the way; kept until content is forgotten.
struct Resolved {
    ObjectNode node;
    // A template with errors is cached as well, so its node may be incomplete; look at the errors
    // before building from it.
    std::vector<ContentError> errors;
};

// `paths` maps a template name to its file, `keys` a digit key to a template name, and `keyErrors`
// a file path to what is wrong with its key. `resolving` is the stack of templates now being
// merged, outermost first, and serves to detect cycles.
struct State {
    std::uint64_t generation = 0;
    OrderedMap<std::string, std::string> paths;
    OrderedMap<std::string, std::string> keys;
    OrderedMap<std::string, std::vector<ContentError>> keyErrors;
    std::unordered_map<std::string, std::unique_ptr<Resolved>> resolved;
    std::vector<std::string> resolving;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// "Props/Lantern.yaml" gives "Lantern". A path without the extension only loses its folders.
std::string Stem(std::string_view path) {
    path.remove_suffix(path.ends_with(kExtension) ? kExtension.size() : 0);
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A bad key does not remove the template from the index: it can still be found by name, but its
// error is merged in by Resolve and stops Instantiate. When two files share a key, the one indexed
// first keeps it and the later one gets the error.
void IndexKey(State& s, const std::string& name, const std::string& path) {
    const Value* root = nullptr;
    try {
        root = &Content::File(path);
    } catch (const ContentError&) {
        return; // The file's own error is reported when it is used or checked.
    }
    const Value* key = root->IsMap() ? root->Find("key") : nullptr;
    if (!key || !key->IsScalar()) return;
    const std::string text = key->AsText();
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        s.keyErrors[path].emplace_back(key->Spot(), fmt::format("expected a key of digits, found \"{}\"", text));
    } else if (const std::string* other = s.keys.Find(text)) {
        s.keyErrors[path].emplace_back(key->Spot(),
                                       fmt::format("expected a key of its own, found {} (also {})", text, *other));
    } else {
        s.keys[text] = name;
    }
}

// Every lookup comes through here, so a change of content is noticed at the next one. The rebuild
// frees all merged templates, so a Resolved reference must not be kept across a generation change.
State& Indexed() {
    State& s = S();
    if (s.generation == Content::Generation()) return s;
    s.generation = Content::Generation();
    s.paths.Clear();
    s.keys.Clear();
    s.keyErrors.Clear();
    s.resolved.clear();
    for (const std::string& path : Content::List(kTemplateFolder.substr(0, kTemplateFolder.size() - 1), kExtension)) {
        // Cuts off the folder and the extension: "Templates/Props/Lantern.yaml" has 28 characters,
        // less 10 and 5 leaves the 13 of "Props/Lantern".
        std::string name =
            path.substr(kTemplateFolder.size(), path.size() - kTemplateFolder.size() - kExtension.size());
        s.paths[name] = path;
    }
    for (const auto& [name, path] : s.paths) IndexKey(s, name, path);
    return s;
}

std::optional<std::string> NameOf(std::string_view nameOrKey) {
    State& s = Indexed();
    std::string text(nameOrKey);
    // Names come before keys, so a template file named "12" hides another template whose key is
    // 12.
    if (s.paths.Contains(text)) return text;
    if (const std::string* name = s.keys.Find(text)) return *name;
    return std::nullopt;
}

void Merge(std::vector<ContentError>& into, const std::vector<ContentError>& from) {
    for (const ContentError& error : from) {
        // Errors count as equal when their texts are. A broken template used twice in one tree
        // would otherwise have its errors listed twice.
        const bool known = std::any_of(into.begin(), into.end(), [&](const ContentError& had) {
            return std::string_view(had.what()) == error.what();
        });
        if (!known) into.push_back(error);
    }
}

// Declared ahead because Resolve and ResolveUse call each other, once for each level of nested
// `use`.
const Resolved& Resolve(const std::string& name, const Value& use);

const ObjectNode& ResolveUse(const Value& use, std::vector<ContentError>& errors) {
    const std::string text = use.IsScalar() ? use.AsText() : std::string();
    const std::optional<std::string> name = NameOf(text);
    if (!name)
        throw ContentError(use.Spot(), fmt::format("expected the name or key of a template, found {}", use.Describe()));
    const Resolved& resolved = Resolve(*name, use);
    // The user takes over the errors of what it uses, so a template is broken when anything below
    // it is.
    Merge(errors, resolved.errors);
    return resolved.node;
}

const Resolved& Resolve(const std::string& name, const Value& use) {
    State& s = Indexed();
    if (auto found = s.resolved.find(name); found != s.resolved.end()) return *found->second;
    // A name still on the stack has been reached again through its own uses. With C using A, A
    // using B and B using A, the chain starts at A and reads "A uses B uses A", leaving out C.
    if (auto first = std::find(s.resolving.begin(), s.resolving.end(), name); first != s.resolving.end()) {
        std::string chain;
        for (auto at = first; at != s.resolving.end(); ++at) chain += *at + " uses ";
        throw ContentError(use.Spot(),
                           fmt::format("expected a template that does not use itself, found {}{}", chain, name));
    }
    // The name must come from NameOf, as the result of Find is dereferenced without a test.
    const std::string path = *s.paths.Find(name);
    s.resolving.push_back(name);
    auto resolved = std::make_unique<Resolved>();
    try {
        const Value& root = Content::File(path);
        resolved->node = ObjectNode::Read(root, &ResolveUse, resolved->errors);
        // Looks only at the root's own `name`: a root that takes its content from another template
        // through `use` is still named after its own file.
        if (!root.IsMap() || !root.Find("name")) resolved->node.name = Stem(path);
    } catch (const ContentError& error) {
        // Kept in the result instead of passed on, so later calls get the same error from the
        // cache without reading the file again.
        resolved->errors.push_back(error);
    }
    s.resolving.pop_back();
    if (const auto* keyErrors = s.keyErrors.Find(path)) Merge(resolved->errors, *keyErrors);
    return *s.resolved.emplace(name, std::move(resolved)).first->second;
}

const Resolved& ResolveNamed(std::string_view nameOrKey) {
    const std::optional<std::string> name = NameOf(nameOrKey);
    if (!name) throw ContentError({}, fmt::format("expected the name or key of a template, found \"{}\"", nameOrKey));
    return Resolve(*name, Value(*name));
}

// Builds whole trees and lets them go only when every reference in them resolved.
template <class Place>
Object& BuildWhole(const ObjectNode& node, Object* parent, Place&& place) {
    Instantiator builder;
    // The parent's scene is used when there is a parent, since the copy must live in the same
    // scene as the tree it joins.
    Object& root = builder.Build(node, parent ? parent->GetScene() : Scenes::Active(), parent);
    // Placing comes before Activate, so components are already at their final position when they
    // are created and enabled.
    place(root);
    if (const auto& errors = builder.Resolve(); !errors.empty()) {
        // Copied first, because `errors` may refer to a list inside the builder, which Discard is
        // about to clear up.
        const std::vector<ContentError> kept = errors;
        builder.Discard();
        Instantiator::ThrowAll(kept);
    }
    builder.Activate();
    return root;
}

std::vector<ObjectNode> ReadScene(const Value& file, std::vector<ContentError>& errors) {
    std::vector<ObjectNode> roots;
    // An empty file is a valid scene without objects.
    if (file.IsNull()) return roots;
    if (!file.IsList()) {
        errors.emplace_back(file.Spot(), fmt::format("expected a list of objects, found {}", file.Describe()));
        return roots;
    }
    for (const Value& item : file.AsList()) roots.push_back(ObjectNode::Read(item, &ResolveUse, errors));
    return roots;
}

void BuildNamedScene(Scene& scene) {
    // A SceneBuilder is a plain function pointer and carries no data, so the path is looked up
    // again from the scene's name.
    const std::optional<std::string> path = Templates::ScenePath(scene.Name());
    if (!path) throw ContentError({}, fmt::format("expected a scene file for \"{}\"", scene.Name()));
    Templates::BuildScene(scene, *path);
}

SceneBuilder SceneSourceFor(std::string_view name) { return Templates::ScenePath(name) ? &BuildNamedScene : nullptr; }

} // namespace

bool Templates::Exists(std::string_view nameOrKey) { return NameOf(nameOrKey).has_value(); }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (const auto& [name, path] : Indexed().paths) names.push_back(name);
    return names;
}

Object& Templates::Instantiate(std::string_view nameOrKey, Object* parent) {
    const Resolved& resolved = ResolveNamed(nameOrKey);
    // Checked before building, so a broken template creates no objects at all.
    if (!resolved.errors.empty()) Instantiator::ThrowAll(resolved.errors);
    return BuildWhole(resolved.node, parent, [](Object&) {});
}

Object& Templates::Instantiate(std::string_view nameOrKey, Vec3 position, Quat rotation, Object* parent) {
    const Resolved& resolved = ResolveNamed(nameOrKey);
    if (!resolved.errors.empty()) Instantiator::ThrowAll(resolved.errors);
    return BuildWhole(resolved.node, parent, [&](Object& root) {
        root.GetTransform().SetLocalPosition(position);
        root.GetTransform().SetLocalRotation(rotation);
    });
}

Object& Templates::Clone(Object& original, Object* parent) {
    // The node is taken in full before anything is built, so the new objects cannot become part of
    // what is copied.
    const ObjectNode node = ObjectNode::FromLive(original, original);
    return BuildWhole(node, parent, [](Object&) {});
}

void Templates::BuildScene(Scene& scene, std::string_view path) {
    std::vector<ContentError> errors;
    const std::vector<ObjectNode> roots = ReadScene(Content::File(path), errors);
    if (!errors.empty()) Instantiator::ThrowAll(errors);
    Instantiator builder;
    // All roots are built before references are resolved, so an object may refer to one under a
    // later root.
    for (const ObjectNode& root : roots) builder.Build(root, scene, nullptr);
    if (const auto& found = builder.Resolve(); !found.empty()) {
        const std::vector<ContentError> kept = found;
        builder.Discard();
        Instantiator::ThrowAll(kept);
    }
    builder.Activate();
}

void Templates::ServeScenes() { Scenes::SetSource(&SceneSourceFor); }

// The exact path is tried first. Otherwise the bare file name is compared, so "Deadwood" finds
// Scenes/Stations/Deadwood.yaml, and the first one listed wins if several folders hold that name.
std::optional<std::string> Templates::ScenePath(std::string_view name) {
    const std::string direct = std::string(kSceneFolder) + std::string(name) + std::string(kExtension);
    if (Content::Exists(direct)) return direct;
    for (const std::string& path : Content::List(kSceneFolder.substr(0, kSceneFolder.size() - 1), kExtension))
        if (Stem(path) == name) return path;
    return std::nullopt;
}

std::vector<ContentError> Templates::Check(std::string_view path) {
    std::vector<ContentError> errors;
    std::vector<ObjectNode> roots;
    try {
        // Templates go through the cache, which also brings in the errors of their keys and of the
        // templates they use; other paths are read as scenes.
        if (path.starts_with(kTemplateFolder)) {
            const std::string name(
                path.substr(kTemplateFolder.size(), path.size() - kTemplateFolder.size() - kExtension.size()));
            const Resolved& resolved = ResolveNamed(name);
            Merge(errors, resolved.errors);
            roots.push_back(resolved.node);
        } else {
            roots = ReadScene(Content::File(path), errors);
        }
    } catch (const ContentError& error) {
        errors.push_back(error);
        return errors;
    }
    // Trees with reading errors are not built, so reference errors show up only once the file
    // reads without any.
    if (!errors.empty()) return errors;
    Instantiator builder;
    try {
        // The objects go into the active scene for the time of the check but are never activated.
        for (const ObjectNode& root : roots) builder.Build(root, Scenes::Active(), nullptr);
        Merge(errors, builder.Resolve());
    } catch (const std::exception& failure) {
        errors.emplace_back(SourceSpot{std::make_shared<const std::string>(path), 0},
                            fmt::format("expected objects that can be built, found a failure: {}", failure.what()));
    }
    // Reached after a failed build too, so that a half-built tree is removed from the active
    // scene.
    builder.Discard();
    return errors;
}

} // namespace engine

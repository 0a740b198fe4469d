// Turns authored object trees into live objects: every object is built inactive, every reference is resolved
// once the whole tree exists, and only then is the tree let go, so creation hooks see a finished tree.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Value.h"
#include "engine/reflect/Type.h"

namespace engine {

class Object;
class Scene;
struct ObjectNode;

/// Used for one build; internal to the engine's content loading.
class Instantiator {
public:
    Instantiator();
    /// Discards whatever was built and neither activated nor discarded, as when a build throws half way.
    ~Instantiator();
    Instantiator(const Instantiator&) = delete;
    Instantiator& operator=(const Instantiator&) = delete;

    /// Builds `node` under `parent` (or at the root of `scene`), still inactive.
    Object& Build(const ObjectNode& node, Scene& scene, Object* parent);
    /// Resolves references and checks required ones; returns every problem found in the build.
    const std::vector<ContentError>& Resolve();
    /// Lets the built trees become active (each as its parent and scene allow).
    void Activate();
    /// Destroys what was built; nothing in it was ever created.
    void Discard();

    /// Throws one ContentError that lists every problem, naming the first one's file and line.
    [[noreturn]] static void ThrowAll(const std::vector<ContentError>& errors);

private:
    Object& NewObject(const ObjectNode& node, Scene& scene, Object* parent);
    void SetPlace(Object& object, const ObjectNode& node);
    void AddComponents(Object& object, const ObjectNode& node);
    void CheckRequired();
    bool AlreadyReported(const Value& value) const;

    struct Built {
        Component* component;
        const TypeInfo* type;
        const Value* fields;
    };

    std::vector<ContentError> errors_;
    std::vector<std::function<void()>> later_;
    ReadContext context_;
    std::vector<Object*> roots_;
    std::vector<Object*> objects_;
    std::vector<Built> built_;
};

} // namespace engine

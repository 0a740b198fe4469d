/*
 * Builds object trees from parsed nodes while gathering content errors instead of stopping at the
 * first. Build creates objects and reads their fields, Resolve runs postponed steps and checks
 * required fields, and then Activate brings the trees to life or Discard removes them. New objects
 * stay marked as building until Activate, and the root list records which trees are still
 * unfinished.
 */
#include "engine/scene/Instantiator.h"

#include "engine/reflect/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kLastLayer = 31;

// Reads one of the object's own values as its codec would, collecting what is wrong.
template <class T>
bool ReadOwn(const Value& value, T& out, ReadContext& context) {
    // A null value leaves the default in place and is no error. Otherwise success means no new
    // errors, whether the codec threw one or added it to the list itself.
    if (value.IsNull()) return false;
    const std::size_t before = context.errors->size();
    try {
        Codec<T>::Read(value, out, context);
    } catch (const ContentError& error) {
        context.errors->push_back(error);
    }
    return context.errors->size() == before;
}

} // namespace

bool Instantiator::AlreadyReported(const Value& value) const {
    return std::any_of(errors_.begin(), errors_.end(), [&](const ContentError& error) {
        return error.Spot().line == value.Spot().line && error.Spot().Describe() == value.Spot().Describe();
    });
}

Instantiator::Instantiator() {
    // The context points into this very object, so a copied context would still feed the
    // original's lists.
    context_.later = &later_;
    context_.errors = &errors_;
}

Instantiator::~Instantiator() {
    // Remaining roots mean that neither Activate nor Discard finished, so the trees are removed
    // here. Exceptions stop here because one leaving a destructor ends the program.
    if (roots_.empty()) return;
    try {
        Discard();
    } catch (...) {
        // Destroying never-created objects runs no game code; nothing sensible is left to do here.
    }
}

Object& Instantiator::NewObject(const ObjectNode& node, Scene& scene, Object* parent) {
    // A parent's scene wins over the one passed in, keeping a tree within one scene.
    Scene& home = parent ? parent->GetScene() : scene;
    auto owned = std::unique_ptr<Object>(new Object(node.name, home));
    Object& object = *owned;
    object.building_ = true;
    home.Adopt(std::move(owned));
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        home.AddRoot(object);
    }
    Lifecycle::ComponentAttached(*object.transform_);
    objects_.push_back(&object);
    return object;
}

Object& Instantiator::Build(const ObjectNode& node, Scene& scene, Object* parent) {
    Object& object = NewObject(node, scene, parent);
    // An object placed under a finished parent is a root too. Building an axe with a blade under
    // an existing hero records just the axe, as the blade's parent is still building.
    if (!parent || !parent->IsBuilding()) roots_.push_back(&object);
    SetPlace(object, node);
    AddComponents(object, node);
    for (const ObjectNode& child : node.children) Build(child, scene, &object);
    return object;
}

void Instantiator::SetPlace(Object& object, const ObjectNode& node) {
    Transform& transform = object.GetTransform();
    Vec3 position{0}, scale{1};
    Quat rotation{1, 0, 0, 0};
    bool active = true;
    std::string tag;
    int layer = 0;
    if (ReadOwn(node.at, position, context_)) transform.SetLocalPosition(position);
    if (ReadOwn(node.rotation, rotation, context_)) transform.SetLocalRotation(rotation);
    if (ReadOwn(node.scale, scale, context_)) transform.SetLocalScale(scale);
    // Sets the flag directly; it takes effect when Activate refreshes the root.
    if (ReadOwn(node.active, active, context_)) object.activeSelf_ = active;
    if (ReadOwn(node.tag, tag, context_)) object.SetTag(tag);
    if (ReadOwn(node.layer, layer, context_)) {
        if (layer < 0 || layer > kLastLayer)
            context_.Fail(node.layer, "a layer from 0 to 31");
        else
            object.SetLayer(layer);
    }
}

void Instantiator::AddComponents(Object& object, const ObjectNode& node) {
    context_.holder = &object;
    for (const ObjectNode::Part& part : node.components) {
        const TypeInfo* type = Types::Find(part.type);
        if (!type || !type->isComponent || !type->create) {
            Value name(part.type);
            name.SetSpot(part.spot);
            // Reported at the part's own spot, then skipped, so the remaining components are still
            // read.
            context_.Fail(name, "a registered component type");
            continue;
        }
        Component& component = object.Add(*type);
        // The cast to void gives the start of the whole object, which can differ from the
        // Component address under multiple inheritance.
        Types::Read(*type, dynamic_cast<void*>(&component), part.fields, context_);
        // Keeps a pointer to the node's fields, so the nodes must live until Resolve has finished.
        built_.push_back({&component, type, &part.fields});
    }
}

const std::vector<ContentError>& Instantiator::Resolve() {
    // Steps may add steps (a reference inside a nested record), so go by index.
    for (std::size_t i = 0; i < later_.size(); ++i) {
        // Moved out first, because a step that adds another may reallocate the list while it runs.
        auto step = std::move(later_[i]);
        try {
            step();
        } catch (const ContentError& error) {
            errors_.push_back(error);
        }
    }
    later_.clear();
    // Comes after the steps, since a reference may stay null until its step has run.
    CheckRequired();
    return errors_;
}

void Instantiator::CheckRequired() {
    for (const Built& built : built_) {
        WriteContext write;
        write.holder = &built.component->GetObject();
        for (const FieldInfo* field : built.type->AllFields()) {
            const Value* given = built.fields->Find(field->name);
            // Fields absent from the content are passed over here; a given one fails if it still
            // writes out as null and its spot has no error yet.
            if (!field->required || !given) continue;
            const void* owner = dynamic_cast<const void*>(built.component);
            // Called for its effect on owner, which the field's writer then receives.
            built.type->FindField(field->name, &owner);
            if (!field->write(owner, write).IsNull() || AlreadyReported(*given)) continue;
            context_.Fail(*given, fmt::format("{} of {} to be set (it is required)", field->name, built.type->name));
        }
    }
}

void Instantiator::Activate() {
    // Every mark is cleared before any root is refreshed, so code run by the first root does not
    // find the others still building.
    for (Object* object : objects_) object->building_ = false;
    for (Object* root : roots_) root->RefreshActivity();
    objects_.clear();
    roots_.clear();
    built_.clear();
}

void Instantiator::Discard() {
    // Destroying the roots is enough, as their children go with them.
    for (Object* root : roots_) Object::DestroyImmediate(*root);
    objects_.clear();
    roots_.clear();
    built_.clear();
}

void Instantiator::ThrowAll(const std::vector<ContentError>& errors) { throw Content::Combine(errors); }

} // namespace engine

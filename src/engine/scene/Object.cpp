/*
 * Keeps the object tree consistent: parent and child links, scene membership, the derived active
 * flag and the component list. Scenes own the objects, while parents and root lists hold plain
 * pointers, so a move between scenes has to update both. Changes to links or state end in
 * RefreshActivity, which compares the derived flag with its inputs and lets Lifecycle run the
 * hooks. Since those hooks may alter the tree, the links are put in order before they run.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::uint64_t nextInstanceId = 1;

} // namespace

Object::Object(std::string name, Scene& scene) : name_(std::move(name)), instanceId_(nextInstanceId++), scene_(&scene) {
    // The transform is placed directly, without Attach, so it is the first component. Lifecycle
    // hears of it only from Create or CreateIn, once the object belongs to a scene.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform->object_ = this;
    components_.push_back(std::move(transform));
}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Scene& scene = parent ? parent->GetScene() : Scenes::Active();
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), scene));
    Object& object = *owned;
    scene.Adopt(std::move(owned));
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // A child made under a tree still being built stays inactive along with it.
        object.building_ = parent->building_;
    } else {
        scene.AddRoot(object);
    }
    Lifecycle::ComponentAttached(*object.transform_);
    object.RefreshActivity();
    return object;
}

Object& Object::CreateIn(Scene& scene, std::string name) {
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), scene));
    Object& object = *owned;
    scene.Adopt(std::move(owned));
    scene.AddRoot(object);
    Lifecycle::ComponentAttached(*object.transform_);
    object.RefreshActivity();
    return object;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer {} of {} is outside 0..31", layer, Path());
        return;
    }
    layer_ = layer;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity();
}

// Has to be called after a change to anything the flag is computed from. If the flag comes out the
// same, the walk stops here, since children depend on this object only through that flag. Parents
// are handled before their children, both on activation and on deactivation.
void Object::RefreshActivity() {
    const bool now =
        activeSelf_ && !building_ && !destroying_ && scene_->IsLoaded() && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    MarkTreeChanged();
    if (now)
        Lifecycle::ObjectActivated(*this);
    else
        Lifecycle::ObjectDeactivated(*this);
    // A hook may have changed the tree; go by index and re-read the flag.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

// Walks up through parent_, so it must run before an object is unlinked to reach its old
// ancestors, and after linking to reach the new ones. SetParent does both.
void Object::MarkTreeChanged() {
    for (Object* at = this; at; at = at->parent_) ++at->treeVersion_;
}

int Object::SiblingIndex() const {
    std::span<Object* const> siblings = parent_ ? std::span<Object* const>(parent_->children_) : scene_->Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    MarkTreeChanged();
    std::vector<Object*>& siblings = parent_ ? parent_->children_ : scene_->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the object itself is taken out, so the result is its final index: among four
    // siblings, 10 becomes 3, the last place.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = parent_; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

Object& Object::Root() {
    Object* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // A cycle would make the loops that climb parent_ run forever.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("{} cannot be put under its own child", Path());
        return;
    }
    // Read before relinking, because the world pose depends on the old parent.
    const Vec3 position = transform_->Position();
    const Quat rotation = transform_->Rotation();
    const Vec3 scale = transform_->LossyScale();

    MarkTreeChanged();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene_->RemoveRoot(*this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (&parent->GetScene() != scene_) MoveToScene(*this, *scene_, parent->GetScene());
    } else {
        scene_->AddRoot(*this);
    }
    MarkTreeChanged();

    if (keepWorldPose) {
        transform_->SetPosition(position);
        transform_->SetRotation(rotation);
        // Per axis, a world scale of 6 under a parent scale of 2 gives a local scale of 3. Where
        // the parent's scale is 0 the world value is used as it is, which avoids dividing by zero.
        const Vec3 parentScale = parent ? parent->transform_->LossyScale() : Vec3(1);
        transform_->SetLocalScale(Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    transform_->MarkMoved();
    // Comes last, so hooks see the final links, scene and pose.
    RefreshActivity();
}

// Passes ownership of the object and all its descendants from one scene to the other. Root lists
// are left alone; callers remove and add the root themselves.
void Object::MoveToScene(Object& object, Scene& from, Scene& to) {
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* at = stack.back();
        stack.pop_back();
        to.Adopt(from.Release(*at));
        for (Object* child : at->Children()) stack.push_back(child);
    }
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Empty parts and "." are skipped, so "/a" and "a" mean the same and an empty path returns this
// object. From Room/Chair, "../Lamp" finds Room/Lamp; ".." at a root gives null.
Object* Object::Find(std::string_view path) {
    Object* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..")
            at = at->parent_;
        else if (!part.empty() && part != ".")
            at = at->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// Searches depth first, parents before children, with the lasting scene after the loaded ones.
// Children are pushed in reverse so that the first one is popped first. Inactive objects are found
// too.
Object* Object::FindByName(std::string_view name) {
    std::vector<Scene*> scenes = Scenes::Loaded();
    scenes.push_back(&Scenes::Lasting());
    for (Scene* scene : scenes) {
        std::vector<Object*> stack(scene->Roots().rbegin(), scene->Roots().rend());
        while (!stack.empty()) {
            Object* at = stack.back();
            stack.pop_back();
            if (at->name_ == name && !at->destroying_) return at;
            for (auto child = at->children_.rbegin(); child != at->children_.rend(); ++child) stack.push_back(*child);
        }
    }
    return nullptr;
}

Component& Object::Add(const TypeInfo& type) {
    if (!type.create) throw std::logic_error("type " + type.name + " cannot be made as a component");
    std::unique_ptr<Component> component(static_cast<Component*>(type.create().release()));
    Component& result = *component;
    Attach(std::move(component));
    return result;
}

// ComponentAttached comes last because it may run WhenCreated at once, and that hook can already
// look the component up on its object.
void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    RememberQuick(attached);
    MarkTreeChanged();
    Lifecycle::ComponentAttached(attached);
}

// The first component to claim a slot keeps it; a mask of binary 101 claims slots 0 and 2.
void Object::RememberQuick(Component& component) {
    const std::uint32_t slots = component.QuickSlots();
    for (std::size_t i = 0; i < kQuickSlotCount; ++i)
        if ((slots >> i & 1u) && !quick_[i]) quick_[i] = &component;
}

// Rebuilt from the whole list after a removal, so the next component that claims a freed slot
// takes it over.
void Object::RefreshQuickSlots() {
    MarkTreeChanged();
    quick_.fill(nullptr);
    for (const auto& component : components_) RememberQuick(*component);
}

void Object::MoveRootTo(Scene& scene) {
    if (parent_ || &scene == scene_) return;
    scene_->RemoveRoot(*this);
    MoveToScene(*this, *scene_, scene);
    scene.AddRoot(*this);
    // The new scene may differ in whether it is loaded, which decides whether the tree can be
    // active.
    RefreshActivity();
}

// Moves the whole tree from its root, even when called on a child, because a tree belongs to one
// scene.
void Object::KeepAcrossLoads() {
    Object& root = Root();
    Scene& lasting = Scenes::Lasting();
    if (&root.GetScene() == &lasting) return;
    root.scene_->RemoveRoot(root);
    MoveToScene(root, *root.scene_, lasting);
    lasting.AddRoot(root);
    root.RefreshActivity();
}

void Object::Destroy(Object& object, float delaySeconds) { Lifecycle::QueueDestroy(object, delaySeconds); }

// Runs the hooks before returning, and also destroys whatever else is queued at that moment.
void Object::DestroyImmediate(Object& object) { Lifecycle::DestroyNow(object); }

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* at = parent_; at; at = at->parent_) path = at->name_ + "/" + path;
    return path;
}

} // namespace engine

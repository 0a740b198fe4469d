// A scene object: a name, a place in a tree, and the components that give it behaviour.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/QuickSlot.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct TypeInfo;

/// Owned by its scene; owns its components. Made through Create or by instantiating content.
class Object final : public Tracked {
public:
    /// A new, active object at the origin of its parent, or at the root of the active scene.
    static Object& Create(std::string name = "Object", Object* parent = nullptr);
    /// A new object at the root of `scene`.
    static Object& CreateIn(Scene& scene, std::string name = "Object");

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    /// A physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// A number unique to this object for the whole run.
    std::uint64_t InstanceId() const { return instanceId_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and under active parents.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Under an inactive parent this only records the own flag.
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }

    Object* Parent() const { return parent_; }
    std::span<Object* const> Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves under `parent` (null: the scene root). With `keepWorldPose` the object stays where it is on screen.
    void SetParent(Object* parent, bool keepWorldPose = true);
    bool IsChildOf(const Object& ancestor) const;
    Object& Root();

    /// The direct child with this name, or null.
    Object* FindChild(std::string_view name) const;
    /// A path below this object, "Post/Flame"; ".." climbs and "." is this object. Null when it leads nowhere.
    Object* Find(std::string_view path);
    /// The first object with this name, searched in every loaded scene, active or not.
    static Object* FindByName(std::string_view name);

    /// Adds a component; on an active object it is created and enabled at once.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    /// Adds a component of a described type.
    Component& Add(const TypeInfo& type);

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// The first component that is, derives from or implements T.
    template <class T>
    T* Get() const {
        if constexpr (requires { typename T::QuickSlotType; }) {
            if constexpr (std::is_same_v<typename T::QuickSlotType, T>)
                return static_cast<T*>(quick_[static_cast<std::size_t>(T::kQuickSlot)]);
        }
        for (const auto& component : components_)
            if (auto* match = As<T>(component.get())) return match;
        return nullptr;
    }
    /// The same, or adds a T when there is none.
    template <class T>
    T& GetOrAdd() {
        if (T* found = Get<T>()) return *found;
        return Add<T>();
    }
    template <class T>
    void GetAll(std::vector<T*>& out) const {
        for (const auto& component : components_)
            if (auto* match = As<T>(component.get())) out.push_back(match);
    }
    /// On this object, then its parents.
    template <class T>
    T* GetInParent(bool includeInactive = false) const {
        for (const Object* at = this; at; at = at->parent_)
            if (includeInactive || at->activeInHierarchy_)
                if (T* found = at->Get<T>()) return found;
        return nullptr;
    }
    /// On this object, then its children depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = Get<T>()) return found;
        for (Object* child : children_)
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetAll(out);
        for (Object* child : children_) child->GetAllInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetAllInChildren(out, includeInactive);
        return out;
    }

    /// Keeps this object's root alive across single scene loads.
    void KeepAcrossLoads();
    /// Moves this root object, with its children, into `scene`; nothing for an object that has a parent.
    void MoveRootTo(Scene& scene);

    /// Destroys this object and its children at the end of the frame, or after `delaySeconds` of scaled time.
    static void Destroy(Object& object, float delaySeconds = 0);
    /// Destroys it now; memory goes at the end of the frame.
    static void DestroyImmediate(Object& object);
    bool IsDestroying() const { return destroying_; }

    /// "Root/Child/Grandchild", for logs and content references.
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    /// True while the object is being built from content and has not been activated yet.
    bool IsBuilding() const { return building_; }

    /// Moves on whenever this object's tree changes shape: an object below it (or it) is activated, deactivated,
    /// moved, reordered or destroyed, or gains or loses a component. Whoever walks the same tree every frame keeps
    /// what it found until this moves.
    std::uint64_t TreeVersion() const { return treeVersion_; }

private:
    friend class Scene;
    friend class Scenes;
    friend class Lifecycle;
    friend class Instantiator;
    Object(std::string name, Scene& scene);

    template <class T>
    static T* As(Component* component) {
        if constexpr (std::is_same_v<T, Component>)
            return component;
        else
            return dynamic_cast<T*>(component);
    }

    static void MoveToScene(Object& object, Scene& from, Scene& to);
    void Attach(std::unique_ptr<Component> component);
    /// Fills the empty quick slots that `component` answers for; components only ever join at the end.
    void RememberQuick(Component& component);
    /// Finds every quick slot again, once a component has gone from the list.
    void RefreshQuickSlots();
    void RefreshActivity();
    /// Moves the tree version of this object and of every object above it.
    void MarkTreeChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    std::uint64_t instanceId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool building_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::array<Component*, kQuickSlotCount> quick_{};
    std::uint64_t treeVersion_ = 0;
};

} // namespace engine

// The base of everything that lives on a scene object and is called by the engine.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/QuickSlot.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
struct TypeInfo;

/// Owned by its object. Hooks are called by the engine only; per-frame hooks only for types that override them.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;

    /// The first component of type T (or deriving from it, or implementing it) on the same object, or null.
    template <class T>
    T* Get() const;

    /// Own flag; a disabled component gets no per-frame hooks. Its routines go on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in its hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    /// True from the Destroy call on.
    bool IsDestroying() const { return destroying_; }

    /// Runs the routine at once up to its first wait, then each frame; it ends with this component or when the
    /// object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    /// Stops every routine of this component; safe from inside one of them.
    void StopAllRoutines();

    /// Removes this component at the end of the frame, or after `delaySeconds` of scaled time.
    static void Destroy(Component& component, float delaySeconds = 0);
    /// Removes it now; its memory goes at the end of the frame.
    static void DestroyImmediate(Component& component);

    /// The quick slots this component fills, one bit each (see ENGINE_QUICK_SLOT).
    virtual std::uint32_t QuickSlots() const { return 0; }

    /// The described type, or null for types that were never registered.
    const TypeInfo* GetTypeInfo() const;
    /// The registered name of this component's type, or its compiler name.
    std::string TypeName() const;
    /// The object's path and the type, for logs.
    std::string DebugName() const override;

protected:
    /// Once, the first time the object is active; fields from content are set by then.
    virtual void WhenCreated() {}
    /// Each time it becomes enabled on an active object.
    virtual void WhenEnabled() {}
    /// Once, before the first per-frame hook.
    virtual void WhenStarted() {}
    /// Every frame while active and enabled.
    virtual void EveryFrame();
    /// Every frame after routines, tweens and animation.
    virtual void AfterFrame();
    /// On every fixed step, before physics.
    virtual void EveryFixedStep();
    virtual void WhenDisabled() {}
    /// Once, when destroyed after having been created; every object destroyed with it is still reachable.
    virtual void WhenDestroyed() {}

    virtual void WhenTriggerEntered(Collider& other) { (void)other; }
    virtual void WhenTriggerStays(Collider& other) { (void)other; }
    virtual void WhenTriggerExited(Collider& other) { (void)other; }
    virtual void WhenCollisionEntered(Collider& other) { (void)other; }

    /// The application went to the background (true) or came back.
    virtual void WhenPaused(bool paused) { (void)paused; }
    /// The window lost (false) or regained focus.
    virtual void WhenFocusChanged(bool focused) { (void)focused; }

private:
    friend class Object;
    friend class Lifecycle;
    // Contacts reach the trigger and collision hooks through the physics step.
    friend class Physics;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool retired_ = false;
    int routineCount_ = 0;
    int listSlots_[3] = {-1, -1, -1};
};

} // namespace engine

#include "engine/scene/Object.h"

namespace engine {

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

} // namespace engine

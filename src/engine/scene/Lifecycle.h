// The engine's side of components: hook order, per-frame lists, routines, lookup by type and destruction.
#pragma once

#include <functional>
#include <span>
#include <typeindex>

#include "engine/scene/Routine.h"

namespace engine {

class Component;
class Object;

/// Internal to the engine; game code goes through Object, Component, Scenes and the frame loop.
class Lifecycle {
public:
    enum class Hook { Frame = 0, After = 1, Fixed = 2 };

    static void ObjectActivated(Object& object);
    static void ObjectDeactivated(Object& object);
    static void ComponentAttached(Component& component);
    static void ComponentEnabledChanged(Component& component);

    static void RunStarts();
    static void RunHook(Hook hook);
    static void RunRoutines(float scaledDelta, float realDelta);
    static void RunDelayedDestroys(float scaledDelta);
    static void BroadcastPause(bool paused);
    static void BroadcastFocus(bool focused);

    static RoutineId StartRoutine(Component& owner, Routine routine);
    static void StopRoutine(Component& owner, RoutineId id);
    static void StopAllRoutines(Component& owner);

    static void QueueDestroy(Object& object, float delaySeconds);
    static void QueueDestroy(Component& component, float delaySeconds);
    static void DestroyNow(Object& object);
    static void DestroyNow(Component& component);
    /// Destroys everything queued this frame: all hear WhenDestroyed before any reference to them turns false.
    static void FlushDestroyed();
    /// Frees what was destroyed; only between frames.
    static void ReleaseMemory();

    /// Called by Component's own per-frame hooks: the type does not override this hook, so stop visiting it.
    static void NotOverridden(Component& component, Hook hook);

    template <class T>
    static bool Test(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    /// Visits components whose type passes `test`, in a stable order, until `visit` returns false.
    static void ForEach(std::type_index query, bool (*test)(Component*), bool includeInactive,
                        const std::function<bool(Component*)>& visit);
    /// Components alive now, for leak checks.
    static std::size_t ComponentCount();

private:
    static void AddToHook(Component& component, Hook hook);
    static void RemoveFromHook(Component& component, int hook);
    static void CompactHook(int hook);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Wake(Component& component);
    static void Index(Component& component);
    /// Takes the batch's components, each marked retired, out of their buckets.
    static void Unindex(std::span<Component* const> retired);
};

} // namespace engine

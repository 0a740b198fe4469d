/*
 * Decides when component hooks run and when destroyed objects leave memory, with its lists in one
 * shared State. Attaching or activating leads to Wake, which runs WhenCreated once and then
 * Enable; Enable lists the component for the per-frame hooks and queues its start. RunStarts,
 * RunHook and RunRoutines walk their lists by index, because a hook may add or remove entries
 * meanwhile. Destruction goes in stages: QueueDestroy marks, FlushDestroyed runs the last hooks
 * and unlinks, and ReleaseMemory frees, so a pointer held across a hook still points at memory
 * until that last call.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Guarded.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Sizes the per-hook arrays and bounds the loops that cast back to Hook, so it has to match the
// number of Hook values.
constexpr int kHookCount = 3;

// Entries are held by unique_ptr, so a reference to one survives growth of the list while a step
// starts more routines. Setting `stopped` only marks an entry; RunRoutines destroys the coroutine
// later.
struct RunningRoutine {
    Component* owner = nullptr;
    // Read when a failure is reported, by which time the owner may be gone; the raw pointer serves
    // for comparison and for the owner's count.
    Ref<Component> ownerRef;
    Routine routine;
    RoutineId id;
    bool stopped = false;
};

// Holds components of one exact dynamic type; a derived type gets its own bucket. Buckets are not
// removed, so an index into the bucket list stays good and `matches` can rely on it.
struct Bucket {
    std::type_index type;
    std::vector<Component*> items;
};

// One of the two references is set, depending on which QueueDestroy made the entry. If the target
// dies before the delay is up, the entry comes due and does nothing.
struct DelayedDestroy {
    Ref<Object> object;
    Ref<Component> component;
    double remaining = 0;
};

struct State {
    // A component's listSlots_[h] is its index in hookLists[h], or negative when it is not listed.
    // Removal leaves a null, counted in hookHoles, so the other indices hold until CompactHook.
    std::vector<Component*> hookLists[kHookCount];
    std::size_t hookHoles[kHookCount] = {};
    std::vector<Ref<Component>> pendingStarts;
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t nextRoutineId = 1;
    // Above zero while a routine's code is on the call stack.
    int routinesRunning = 0;

    std::vector<Bucket> buckets;
    std::unordered_map<std::type_index, std::size_t> bucketOf;
    /// For each type asked for, whether each bucket's type is one (1), is not (0) or has not been seen yet (-1).
    std::unordered_map<std::type_index, std::vector<signed char>> matches;
    // Bit h set means the type does not override hook h. A type that overrides only AfterFrame
    // ends up with bits 0 and 2, which is 1 + 4 = 5.
    std::unordered_map<std::type_index, unsigned> hookless;
    std::size_t componentCount = 0;

    std::vector<Object*> pendingObjects;
    std::vector<Component*> pendingComponents;
    std::vector<DelayedDestroy> delayed;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

std::type_index TypeOf(const Component& component) { return typeid(component); }

// A queued object may sit below another queued one. If the child was collected first, the walk
// from its parent stops at it, which loses nothing: the child's whole subtree went in with it.
void CollectTree(Object& object, std::vector<Object*>& out) {
    if (std::find(out.begin(), out.end(), &object) != out.end()) return;
    out.push_back(&object);
    for (Object* child : object.Children()) CollectTree(*child, out);
}

} // namespace

void Lifecycle::AddToHook(Component& component, Lifecycle::Hook hook) {
    const int h = static_cast<int>(hook);
    State& s = S();
    if (component.listSlots_[h] >= 0) return;
    auto found = s.hookless.find(TypeOf(component));
    if (found != s.hookless.end() && (found->second & (1u << h))) return;
    component.listSlots_[h] = static_cast<int>(s.hookLists[h].size());
    s.hookLists[h].push_back(&component);
}

// Nulls the slot instead of erasing it, since RunHook may be in the middle of this list and an
// erase would shift components it has yet to visit.
void Lifecycle::RemoveFromHook(Component& component, int h) {
    State& s = S();
    const int slot = component.listSlots_[h];
    if (slot < 0) return;
    s.hookLists[h][static_cast<std::size_t>(slot)] = nullptr;
    ++s.hookHoles[h];
    component.listSlots_[h] = -1;
}

// Closes the holes without changing the order: [A, null, B] becomes [A, B] and B's slot goes from
// 2 to 1. It must not run while RunHook is walking the same list.
void Lifecycle::CompactHook(int h) {
    State& s = S();
    if (s.hookHoles[h] == 0) return;
    auto& list = s.hookLists[h];
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->listSlots_[h] = static_cast<int>(i);
    s.hookHoles[h] = 0;
}

void Lifecycle::Enable(Component& component) {
    component.enabledNotified_ = true;
    Guarded("WhenEnabled", &component, [&] { component.WhenEnabled(); });
    // WhenEnabled may have disabled the component again, and listing it now would keep a disabled
    // component running. If it was switched off and on, the nested Enable has done the work:
    // AddToHook ignores the repeat and RunStarts starts it once.
    if (!component.enabledNotified_) return;
    for (int h = 0; h < kHookCount; ++h) AddToHook(component, static_cast<Lifecycle::Hook>(h));
    if (!component.started_) S().pendingStarts.emplace_back(&component);
}

// The flag and the lists are cleared before the hook, so enabling again from WhenDisabled goes
// through a full Enable. A pending start stays queued, and RunStarts passes over it while the
// component is disabled.
void Lifecycle::Disable(Component& component) {
    component.enabledNotified_ = false;
    for (int h = 0; h < kHookCount; ++h) RemoveFromHook(component, h);
    Guarded("WhenDisabled", &component, [&] { component.WhenDisabled(); });
}

// Creation then enabling, one component at a time, in authored order; hooks may add components.
void Lifecycle::Wake(Component& component) {
    Object& object = component.GetObject();
    if (!object.ActiveInHierarchy() || component.destroying_) return;
    if (!component.created_) {
        // Set before the hook, so a nested Wake cannot create the component twice. A disabled
        // component is created too, as long as its object is active.
        component.created_ = true;
        Guarded("WhenCreated", &component, [&] { component.WhenCreated(); });
    }
    // Everything is checked again because WhenCreated may have deactivated the object, disabled or
    // destroyed the component, or enabled it already.
    if (component.enabled_ && !component.enabledNotified_ && object.ActiveInHierarchy() && !component.destroying_)
        Enable(component);
}

void Lifecycle::Index(Component& component) {
    State& s = S();
    const std::type_index type = TypeOf(component);
    auto found = s.bucketOf.find(type);
    if (found == s.bucketOf.end()) {
        found = s.bucketOf.emplace(type, s.buckets.size()).first;
        s.buckets.push_back({type, {}});
    }
    s.buckets[found->second].items.push_back(&component);
    ++s.componentCount;
}

// The batch must be marked retired beforehand and still be in memory, because TypeOf reads each
// component's dynamic type.
void Lifecycle::Unindex(std::span<Component* const> retired) {
    State& s = S();
    // Each bucket is swept once for the whole batch: a scene that goes takes thousands of one type with it.
    std::vector<std::size_t> touched;
    for (Component* component : retired) {
        auto found = s.bucketOf.find(TypeOf(*component));
        if (found != s.bucketOf.end() && std::find(touched.begin(), touched.end(), found->second) == touched.end())
            touched.push_back(found->second);
    }
    for (std::size_t bucket : touched)
        s.componentCount -= std::erase_if(s.buckets[bucket].items, [](Component* c) { return c->retired_; });
}

void Lifecycle::ComponentAttached(Component& component) {
    // Indexed first, so a lookup made from WhenCreated already finds the component.
    Index(component);
    Wake(component);
}

void Lifecycle::ObjectActivated(Object& object) {
    // Index, not iterator: a hook may add components to this very object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.ActiveInHierarchy()) return;
        Wake(*object.components_[i]);
    }
}

void Lifecycle::ObjectDeactivated(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Done for disabled components as well: disabling a component alone leaves its routines
        // running, while deactivating its object ends them.
        StopAllRoutines(component);
        if (component.enabledNotified_) Disable(component);
    }
}

void Lifecycle::ComponentEnabledChanged(Component& component) {
    if (component.enabled_)
        Wake(component);
    else if (component.enabledNotified_)
        Disable(component);
}

void Lifecycle::RunStarts() {
    State& s = S();
    // Starts may enable more components; those start in the same pass.
    for (std::size_t i = 0; i < s.pendingStarts.size(); ++i) {
        Component* component = s.pendingStarts[i].Get();
        // Since it was queued, the component may have been destroyed, disabled, or started through
        // a second entry.
        if (!component || component->started_ || !component->enabledNotified_) continue;
        component->started_ = true;
        Guarded("WhenStarted", component, [&] { component->WhenStarted(); });
    }
    s.pendingStarts.clear();
}

// Visits what was listed when the call began. A component enabled by a hook lands past `count` and
// waits for the next run; one disabled meanwhile reads as null.
void Lifecycle::RunHook(Hook hook) {
    State& s = S();
    const int h = static_cast<int>(hook);
    auto& list = s.hookLists[h];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // The frame runs fixed steps before RunStarts, so this is what keeps a newly enabled
        // component from getting a fixed step before WhenStarted.
        if (!component || !component->started_) continue;
        switch (hook) {
        case Hook::Frame:
            Guarded("EveryFrame", component, [&] { component->EveryFrame(); });
            break;
        case Hook::After:
            Guarded("AfterFrame", component, [&] { component->AfterFrame(); });
            break;
        case Hook::Fixed:
            Guarded("EveryFixedStep", component, [&] { component->EveryFixedStep(); });
            break;
        }
    }
    CompactHook(h);
}

// The bit keeps further components of the type from being listed, but only this one is taken out
// now. Others already listed stay until they report it themselves.
void Lifecycle::NotOverridden(Component& component, Hook hook) {
    const int h = static_cast<int>(hook);
    S().hookless[TypeOf(component)] |= 1u << h;
    RemoveFromHook(component, h);
}

RoutineId Lifecycle::StartRoutine(Component& owner, Routine routine) {
    State& s = S();
    if (!routine.Valid() || routine.Done()) return {};
    if (!owner.GetObject().ActiveInHierarchy() || owner.destroying_) {
        Log::Warning("routine not started: {} is inactive", owner.DebugName());
        return {};
    }
    auto entry = std::make_unique<RunningRoutine>();
    entry->owner = &owner;
    entry->ownerRef = &owner;
    entry->routine = std::move(routine);
    entry->id = RoutineId{s.nextRoutineId++};
    RunningRoutine& running = *entry;
    s.routines.push_back(std::move(entry));
    // Listed and counted before Begin, so that the routine's first stretch of code can already
    // stop it: StopAllRoutines returns at once when the count is zero.
    ++owner.routineCount_;
    ++s.routinesRunning;
    running.routine.Begin();
    --s.routinesRunning;
    // A routine that ends within Begin keeps its entry, so the next RunRoutines can report a
    // failure and destroy its frame. If it was stopped during Begin, the count has already been
    // lowered.
    if (running.routine.Done()) {
        if (!running.stopped) {
            running.stopped = true;
            --owner.routineCount_;
        }
    }
    return running.id;
}

void Lifecycle::StopRoutine(Component& owner, RoutineId id) {
    if (!id) return;
    // Routines join at the end with ever larger ids and leave in place, so the list stays in id order.
    auto& routines = S().routines;
    const auto at = std::lower_bound(routines.begin(), routines.end(), id.value,
                                     [](const auto& entry, std::uint64_t value) { return entry->id.value < value; });
    // Unknown, finished or foreign ids are ignored; testing `stopped` also keeps the owner's count
    // from dropping twice.
    if (at == routines.end() || (*at)->id != id || (*at)->owner != &owner || (*at)->stopped) return;
    (*at)->stopped = true;
    --owner.routineCount_;
}

void Lifecycle::StopAllRoutines(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& entry : S().routines) {
        if (entry->owner != &owner || entry->stopped) continue;
        entry->stopped = true;
    }
    owner.routineCount_ = 0;
}

void Lifecycle::RunRoutines(float scaledDelta, float realDelta) {
    State& s = S();
    // Routines started during this pass get their first Step in the next one.
    const std::size_t count = s.routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& entry = *s.routines[i];
        if (entry.stopped) continue;
        ++s.routinesRunning;
        const bool running = entry.routine.Step(scaledDelta, realDelta);
        --s.routinesRunning;
        // `stopped` is read again because the step may have stopped its own routine, count
        // included. An entry not stopped has an owner still in memory, since FlushDestroyed stops
        // a component's routines before it goes.
        if (running || entry.stopped) continue;
        entry.stopped = true;
        --entry.owner->routineCount_;
    }
    // Report failures and drop finished routines; their frames are freed here, never inside their own step.
    std::erase_if(s.routines, [](const std::unique_ptr<RunningRoutine>& entry) {
        if (!entry->stopped) return false;
        // Release hands the coroutine frame to this code, which destroys it only after the
        // exception stored inside has been reported.
        Routine::Handle handle = entry->routine.Release();
        if (handle) {
            if (handle.promise().failure) {
                Guarded("routine", entry->ownerRef.Get(), [&] { std::rethrow_exception(handle.promise().failure); });
            }
            handle.destroy();
        }
        return true;
    });
}

void Lifecycle::QueueDestroy(Object& object, float delaySeconds) {
    State& s = S();
    // A delayed request does not set destroying_, so several can wait for one object and an
    // immediate one still goes through.
    if (delaySeconds > 0) {
        s.delayed.push_back({Ref<Object>(&object), {}, delaySeconds});
        return;
    }
    if (object.destroying_) return;
    object.destroying_ = true;
    s.pendingObjects.push_back(&object);
}

void Lifecycle::QueueDestroy(Component& component, float delaySeconds) {
    State& s = S();
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("a transform cannot be destroyed apart from its object: {}", component.DebugName());
        return;
    }
    if (delaySeconds > 0) {
        s.delayed.push_back({{}, Ref<Component>(&component), delaySeconds});
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    s.pendingComponents.push_back(&component);
}

void Lifecycle::RunDelayedDestroys(float scaledDelta) {
    State& s = S();
    if (s.delayed.empty()) return;
    std::vector<DelayedDestroy> due;
    std::erase_if(s.delayed, [&](DelayedDestroy& entry) {
        entry.remaining -= scaledDelta;
        // A remainder of up to a millionth of a second counts as due, so rounding in the repeated
        // subtraction does not cost another frame. The time is scaled, so at scale 0 the delays
        // stand still.
        if (entry.remaining > 1e-6) return false;
        due.push_back(entry);
        return true;
    });
    for (DelayedDestroy& entry : due) {
        if (Object* object = entry.object.Get()) QueueDestroy(*object, 0);
        if (Component* component = entry.component.Get()) QueueDestroy(*component, 0);
    }
}

// Flushes the whole queue, so whatever else was waiting is destroyed along with this object.
void Lifecycle::DestroyNow(Object& object) {
    QueueDestroy(object, 0);
    FlushDestroyed();
}

void Lifecycle::DestroyNow(Component& component) {
    QueueDestroy(component, 0);
    FlushDestroyed();
}

// Loops until both queues are empty, because the hooks it runs can queue more. Each round takes
// its batch out first, so those additions form the next round.
void Lifecycle::FlushDestroyed() {
    State& s = S();
    while (!s.pendingObjects.empty() || !s.pendingComponents.empty()) {
        std::vector<Object*> roots = std::exchange(s.pendingObjects, {});
        std::vector<Component*> lone = std::exchange(s.pendingComponents, {});

        std::vector<Object*> objects;
        for (Object* root : roots) CollectTree(*root, objects);
        std::vector<Component*> components;
        for (Object* object : objects) {
            object->destroying_ = true;
            for (auto& component : object->components_) components.push_back(component.get());
        }
        // A component may be queued both by itself and through its object; listing it twice would
        // run WhenDestroyed twice.
        for (Component* component : lone)
            if (std::find(components.begin(), components.end(), component) == components.end())
                components.push_back(component);

        for (Component* component : components) {
            component->destroying_ = true;
            StopAllRoutines(*component);
            if (component->enabledNotified_) Disable(*component);
        }
        // Everything in this batch hears of it while every reference among them still works.
        for (Component* component : components)
            if (component->created_) Guarded("WhenDestroyed", component, [&] { component->WhenDestroyed(); });

        // Unindex erases by this flag, so it has to be set on the whole batch first.
        for (Component* component : components) component->retired_ = true;
        Unindex(components);
        for (Component* component : components) component->Retire();
        for (Object* object : objects) object->Retire();

        for (Component* component : lone) {
            Object& owner = component->GetObject();
            // A component whose object is going too stays in that object's list and is freed with
            // it.
            if (owner.destroying_) continue;
            auto& list = owner.components_;
            auto at = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
            if (at == list.end()) continue;
            s.deadComponents.push_back(std::move(*at));
            list.erase(at);
            owner.RefreshQuickSlots();
        }
        for (Object* root : roots) {
            // A root whose parent goes in the same batch leaves with that parent.
            if (root->parent_ && root->parent_->destroying_) continue;
            root->MarkTreeChanged();
            if (root->parent_) {
                auto& siblings = root->parent_->children_;
                siblings.erase(std::find(siblings.begin(), siblings.end(), root));
                root->parent_ = nullptr;
            } else {
                root->scene_->RemoveRoot(*root);
            }
            std::vector<Object*> tree;
            CollectTree(*root, tree);
            for (Object* object : tree) s.deadObjects.push_back(object->scene_->Release(*object));
        }
    }
}

void Lifecycle::ReleaseMemory() {
    State& s = S();
    // The running routine may belong to a destroyed component, so freeing waits for a later call.
    if (s.routinesRunning > 0) return;
    for (int h = 0; h < kHookCount; ++h) CompactHook(h);
    s.deadComponents.clear();
    s.deadObjects.clear();
}

void Lifecycle::BroadcastPause(bool paused) {
    ForEach(typeid(Component), &Test<Component>, false, [&](Component* component) {
        if (component->IsActiveAndEnabled()) Guarded("WhenPaused", component, [&] { component->WhenPaused(paused); });
        return true;
    });
}

void Lifecycle::BroadcastFocus(bool focused) {
    ForEach(typeid(Component), &Test<Component>, false, [&](Component* component) {
        if (component->IsActiveAndEnabled())
            Guarded("WhenFocusChanged", component, [&] { component->WhenFocusChanged(focused); });
        return true;
    });
}

// The result of `test` is kept per query and bucket, taken from one component, since a bucket
// holds a single dynamic type. The same query must therefore come with the same test each time.
void Lifecycle::ForEach(std::type_index query, bool (*test)(Component*), bool includeInactive,
                        const std::function<bool(Component*)>& visit) {
    State& s = S();
    std::vector<signed char>& known = s.matches[query];
    for (std::size_t b = 0; b < s.buckets.size(); ++b) {
        Bucket& bucket = s.buckets[b];
        if (bucket.items.empty()) continue;
        if (known.size() <= b) known.resize(s.buckets.size(), -1);
        if (known[b] < 0) known[b] = test(bucket.items.front()) ? 1 : 0;
        if (known[b] == 0) continue;
        // A copy: the visitor may create or destroy components of this type.
        const std::vector<Component*> items = bucket.items;
        for (Component* component : items) {
            // The copy may name components destroyed by an earlier visit; they are still in memory
            // and can be asked.
            if (!component->IsAlive() || component->destroying_) continue;
            if (!includeInactive && !component->GetObject().ActiveInHierarchy()) continue;
            if (!visit(component)) return;
        }
    }
}

std::size_t Lifecycle::ComponentCount() { return S().componentCount; }

} // namespace engine

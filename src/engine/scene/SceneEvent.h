// Events wired in content: a list of actions on objects of the same tree, called when the event is raised,
// before the listeners that code adds.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

namespace engine {

class Component;
class Object;

/// The authored half of a scene event; SceneEvent adds the code listeners. Written in content as
/// `[{call: Type.Action, on: path, with: argument}]`; `on` defaults to the holding object, `with` to none. The
/// object itself answers `Object.SetActive` (with true or false) and `Object.Destroy`.
class SceneEventWiring {
public:
    /// One authored call, resolved once its tree was built.
    struct Wire {
        /// The object that `on` reached, and the component there that the action belongs to.
        Ref<Object> object;
        Ref<Component> target;
        /// Null for the object's own actions.
        const TypeInfo* type = nullptr;
        std::string action;
        /// Null when the action is called without one.
        Value argument;
    };

    /// The authored calls in order; a wire whose target is gone is skipped.
    const std::vector<Wire>& Wires() const { return wires_; }

    /// Reads the authored list; the type, action and argument are checked at once, the path once the tree exists.
    static void Read(const Value& value, SceneEventWiring& out, ReadContext& context);
    /// Writes the list back; targets inside the written tree become paths into the copy.
    static Value Write(const SceneEventWiring& in, WriteContext& context);

protected:
    /// Calls every authored action, each on its own: one that throws is logged and the rest still run.
    void CallWired() const;

private:
    static void CallOnObject(const Wire& wire);

    std::vector<Wire> wires_;
};

/// Raising calls the authored actions, then the code listeners (in the order added), each contained.
template <class... Args>
class SceneEvent : public SceneEventWiring {
public:
    using Listener = Callback<Args...>;

    /// Appends a code listener; it is skipped once its owner is gone.
    void Add(Listener listener) { listeners_.Add(std::move(listener)); }
    /// Removes the most recently added equal listener.
    void Remove(const Listener& listener) { listeners_.Remove(listener); }
    bool Contains(const Listener& listener) const { return listeners_.Contains(listener); }
    /// Code listeners only; the authored calls are in Wires().
    std::size_t ListenerCount() const { return listeners_.Count(); }

    /// Never throws: each failing call or listener is logged with where it happened.
    void Raise(Args... args) {
        CallWired();
        listeners_.RaiseGuarded(args...);
    }

private:
    Event<Args...> listeners_;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static std::string Name() { return "list of {call: Type.Action, on: path, with: argument}"; }
    static void Read(const Value& v, SceneEvent<Args...>& out, ReadContext& context) {
        SceneEventWiring::Read(v, out, context);
    }
    static Value Write(const SceneEvent<Args...>& in, WriteContext& context) {
        return SceneEventWiring::Write(in, context);
    }
};

} // namespace engine

/*
 * Reads, writes and runs the authored half of a scene event. Reading has two steps: Read checks
 * the shape, type and action of an entry at once, then leaves a callback with the context that
 * checks the argument of a component action and finds the target once the tree is built. Until
 * that callback has run, a wire has no target. CallWired later goes through the wires in order and
 * looks the action up by name at the moment of the call. Wires on a component carry a type, while
 * wires on the object itself have a null type and use a small table here.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr std::string_view kCallShape = "Type.Action";
constexpr std::string_view kObjectType = "Object";

/// What content may call on an object itself rather than on one of its components.
struct ObjectAction {
    std::string_view name;
    bool takesFlag;
    // Actions that take no flag still have this signature and ignore the second argument.
    void (*call)(Object& object, bool flag);
};

constexpr ObjectAction kObjectActions[] = {
    {"SetActive", true, [](Object& object, bool active) { object.SetActive(active); }},
    {"Destroy", false, [](Object& object, bool) { Object::Destroy(object); }},
};

const ObjectAction* FindObjectAction(std::string_view name) {
    for (const ObjectAction& action : kObjectActions)
        if (action.name == name) return &action;
    return nullptr;
}

// The object's own actions are checked here, as a described type's are by ReadCall.
bool ReadObjectCall(const Value& call, const Value* with, SceneEventWiring::Wire& wire, ReadContext& context) {
    // A flag must be given exactly when the action takes one: SetActive without `with` fails at
    // the call, and Destroy with `with: true` fails at the argument. A null `with` counts as not
    // given.
    const ObjectAction* action = FindObjectAction(wire.action);
    if (!action) {
        std::string names;
        for (const ObjectAction& known : kObjectActions) names += (names.empty() ? "" : ", ") + std::string(known.name);
        context.Fail(call, fmt::format("an action of Object ({})", names));
        return false;
    }
    const bool given = with && !with->IsNull();
    if (given != action->takesFlag) {
        context.Fail(given ? *with : call, action->takesFlag ? "true or false after with:" : "no argument");
        return false;
    }
    if (!given) return true;
    bool flag = false;
    // The converted flag is dropped. Reading it lets the codec report a wrong value, while the
    // wire keeps the authored value, which CallOnObject turns into a bool.
    Codec<bool>::Read(*with, flag, context);
    wire.argument = *with;
    return true;
}

// The first match in component order wins, and a component of a derived type matches too.
// Components without type info are passed over.
Component* FindOfType(Object& object, const TypeInfo& type) {
    for (const auto& component : object.Components()) {
        const TypeInfo* own = component->GetTypeInfo();
        if (own && own->IsA(type)) return component.get();
    }
    return nullptr;
}

std::string ActionNames(const TypeInfo& type) {
    std::string names;
    // Walks from the type up through its bases, so inherited actions are listed after the type's
    // own.
    for (const TypeInfo* at = &type; at; at = at->base)
        for (const ActionInfo& action : at->actions) names += (names.empty() ? "" : ", ") + action.name;
    return names.empty() ? "it has none" : names;
}

// Finds the type and action that `call` names; the argument's conversion waits for the finished tree.
bool ReadCall(const Value& call, const Value* with, SceneEventWiring::Wire& wire, ReadContext& context) {
    // A call that is not a scalar becomes empty text, has no dot and fails below with the same
    // message.
    const std::string text = call.IsScalar() ? call.AsText() : std::string();
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        context.Fail(call, fmt::format("{} (a component type, or Object, and one of its actions)", kCallShape));
        return false;
    }
    // The split is at the first dot, so "Door.Open.Wide" would give the type "Door" and the action
    // "Open.Wide".
    wire.action = text.substr(dot + 1);
    // Tested before the type lookup, so "Object" here means the object itself and wire.type stays
    // null, which later code uses to tell the two kinds of wire apart.
    if (std::string_view(text).substr(0, dot) == kObjectType) return ReadObjectCall(call, with, wire, context);
    wire.type = Types::Find(std::string_view(text).substr(0, dot));
    if (!wire.type || !wire.type->isComponent) {
        context.Fail(call, fmt::format("a registered component type before the dot in {}", kCallShape));
        return false;
    }
    const ActionInfo* action = wire.type->FindAction(wire.action);
    if (!action) {
        context.Fail(call, fmt::format("an action of {} ({})", wire.type->name, ActionNames(*wire.type)));
        return false;
    }
    // Only a surplus argument is refused here. A missing one is accepted, and the action is then
    // invoked with a null pointer.
    const bool given = with && !with->IsNull();
    if (given && action->arity == 0) {
        context.Fail(*with, fmt::format("no argument ({} takes none)", text));
        return false;
    }
    if (given) wire.argument = *with;
    return true;
}

} // namespace

void SceneEventWiring::Read(const Value& value, SceneEventWiring& out, ReadContext& context) {
    out.wires_.clear();
    if (value.IsNull()) return;
    if (!value.IsList()) return context.Fail(value, "a list of {call: Type.Action, on: path, with: argument}");
    for (const Value& entry : value.AsList()) {
        const Value* call = entry.IsMap() ? entry.Find("call") : nullptr;
        if (!call) {
            context.Fail(entry, "{call: Type.Action, on: path, with: argument}");
            continue;
        }
        for (const Value::Entry& member : entry.AsMap()) {
            if (member.key == "call" || member.key == "on" || member.key == "with") continue;
            Value key(member.key);
            // The key is wrapped in a new value, which needs the spot of its member for the error
            // to point into the file. The entry itself is still read.
            key.SetSpot(member.value.Spot());
            context.Fail(key, "call, on or with");
        }
        Wire wire;
        // A refused entry adds no wire, so the wires may be fewer than the authored entries.
        if (!ReadCall(*call, entry.Find("with"), wire, context)) continue;
        out.wires_.push_back(std::move(wire));
        const Value* on = entry.Find("on");
        Value path = on && !on->IsNull() ? *on : Value(".");
        // A defaulted path has no place in the file, so errors about it point at the call.
        if (!on) path.SetSpot(call->Spot());
        const std::size_t index = out.wires_.size() - 1;
        // The wire is kept by index because a later push_back can move the vector's elements.
        // `out` and `context` are held by reference and must stay in place until the callback
        // runs. The holder is copied, so the callback uses the one current now, whatever the
        // context holds by then.
        context.Later([&out, index, path, holder = context.holder, &context] {
            Wire& placed = out.wires_.at(index);
            // The argument is converted once the tree exists, so that a wrong one is found without playing and
            // a reference argument can name any object of the tree.
            const ActionInfo* action = placed.type ? placed.type->FindAction(placed.action) : nullptr;
            if (action && action->check && !placed.argument.IsNull()) {
                // A fresh context with the same holder and error list, so what the check finds
                // lands among the errors of this read.
                ReadContext check;
                check.holder = holder;
                check.errors = context.errors;
                action->check(placed.argument, check);
            }
            // A link names a tracked object directly; any other value is read as a path from the
            // holder.
            Object* target = path.GetKind() == Value::Kind::Link ? dynamic_cast<Object*>(Tracked::Find(path.AsLink()))
                                                                 : detail::ReadPathTarget(path, holder, context);
            // Without a target the wire stays in the list unresolved; Write leaves it out and
            // CallWired passes over it.
            if (!target) return;
            placed.object = Ref<Object>(target);
            if (!placed.type) return;
            Component* component = FindOfType(*target, *placed.type);
            if (!component) return context.Fail(path, fmt::format("an object with a {}", placed.type->name));
            placed.target = Ref<Component>(component);
        });
    }
}

Value SceneEventWiring::Write(const SceneEventWiring& in, WriteContext& context) {
    Value list = Value::MakeList();
    for (const Wire& wire : in.wires_) {
        // A component wire is written through the object its component is on, an object wire
        // through its own reference. Wires whose target is gone are dropped from the output.
        Object* target = wire.type ? (wire.target ? &wire.target->GetObject() : nullptr) : wire.object.Get();
        if (!target) continue;
        Value entry = Value::MakeMap();
        entry["call"] = (wire.type ? wire.type->name : std::string(kObjectType)) + "." + wire.action;
        entry["on"] = detail::WriteObjectReference(target, context);
        if (!wire.argument.IsNull()) entry["with"] = wire.argument;
        list.Append(std::move(entry));
    }
    return list;
}

void SceneEventWiring::CallWired() const {
    for (const Wire& wire : wires_) {
        if (!wire.type) {
            CallOnObject(wire);
            continue;
        }
        Component* component = wire.target.Get();
        if (!component) continue;
        Guarded("scene event", component, [&] {
            const TypeInfo* own = component->GetTypeInfo();
            // The cast to void* gives the address of the complete object, from which CastTo finds
            // the part of the wired type. FindAction receives that pointer by address, so invoke
            // gets whatever pointer the lookup leaves there.
            void* owner = own ? own->CastTo(dynamic_cast<void*>(component), *wire.type) : nullptr;
            const ActionInfo* action = owner ? wire.type->FindAction(wire.action, &owner) : nullptr;
            // Thrown inside Guarded, so it ends this wire only and the loop goes on.
            if (!action) throw std::logic_error("the wired action " + wire.action + " is no longer there");
            action->invoke(owner, wire.argument.IsNull() ? nullptr : &wire.argument);
        });
    }
}

void SceneEventWiring::CallOnObject(const Wire& wire) {
    Object* object = wire.object.Get();
    // An earlier wire of the same event may have started destroying this object.
    if (!object || object->IsDestroying()) return;
    Guarded("scene event", object, [&] {
        const ObjectAction* action = FindObjectAction(wire.action);
        if (action) action->call(*object, !wire.argument.IsNull() && wire.argument.AsBool());
    });
}

} // namespace engine

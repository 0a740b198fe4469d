/*
 * Keeps the registry of type descriptions and uses it to move objects to and from Value maps. A
 * description is created on demand under its type id, while the first lookup through Find or All
 * also walks the linker section and indexes the registered types by name. Reading and writing then
 * follow the chain of bases, adjusting the object pointer at each step so that every field
 * accessor gets a pointer to the type that declared it. Problems go through ReadContext, which
 * either collects or throws them.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

extern "C" {
// Bounds of the section that ENGINE_REGISTER fills; the linker provides them.
extern const engine::TypeEntry* const __start_engine_types[] __attribute__((weak));
extern const engine::TypeEntry* const __stop_engine_types[] __attribute__((weak));
}

namespace engine {
namespace {

// `byId` owns the descriptions; `byName` only points at them and holds registered types alone.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byId;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    bool registered = false;
};

// Starts as a plain null and is filled by R(), so a lookup during another file's static
// initialisation works whatever the order of files.
Registry* registry = nullptr;

Registry& R() {
    if (!registry) registry = new Registry();
    return *registry;
}

std::string StripNamespaces(std::string name) {
    // Keep template arguments whole: strip only the qualifier before the first '<'.
    const std::size_t angle = name.find('<');
    // Searching backwards from the '<' leaves qualifiers inside the arguments alone: "a::B<c::D>"
    // becomes "B<c::D>". Without a '<', `angle` is npos and the whole name is searched.
    const std::size_t colons = name.rfind("::", angle);
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

void RegisterAll() {
    Registry& r = R();
    if (r.registered) return;
    // Set before the loop because describe() runs the types' own Describe code; if that calls
    // Find, it returns here at once instead of starting the walk again.
    r.registered = true;
    if (!__start_engine_types) return;
    for (const TypeEntry* const* entry = __start_engine_types; entry != __stop_engine_types; ++entry) {
        auto& info = const_cast<TypeInfo&>((*entry)->describe());
        // The registered name replaces the one Begin derived from the type id, so content uses the
        // name given to the macro.
        info.name = StripNamespaces((*entry)->name);
        // The first type to claim a name keeps it. Registering one type twice under the same name
        // passes silently, and a type that loses its name can still be found by id.
        auto [at, inserted] = r.byName.emplace(info.name, &info);
        if (!inserted && at->second != &info) Log::Error("two types are registered as {}", info.name);
    }
}

} // namespace

std::string Types::ReadableName(std::type_index id) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(id.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : id.name();
    std::free(demangled);
    return StripNamespaces(name);
}

// The record is stored before Of fills it in, so a type whose description leads back to itself
// gets this same record, still incomplete, rather than recursing without end. Each one sits behind
// its own unique_ptr, so references stay valid when the map rehashes.
TypeInfo* Types::Begin(std::type_index id, bool& isNew) {
    Registry& r = R();
    auto found = r.byId.find(id);
    if (found != r.byId.end()) {
        isNew = false;
        return found->second.get();
    }
    isNew = true;
    auto info = std::make_unique<TypeInfo>();
    info->id = id;
    info->name = ReadableName(id);
    TypeInfo* result = info.get();
    r.byId.emplace(id, std::move(info));
    return result;
}

void Types::Finish(TypeInfo& type) {
    // A base's components-ness carries over, for types described through an intermediate base.
    if (type.base && type.base->isComponent) type.isComponent = true;
}

// Also finds types that were described through Of but never registered; the lookup by name does
// not.
const TypeInfo* Types::Find(std::type_index id) {
    RegisterAll();
    Registry& r = R();
    auto found = r.byId.find(id);
    return found == r.byId.end() ? nullptr : found->second.get();
}

const TypeInfo* Types::Find(std::string_view name) {
    RegisterAll();
    Registry& r = R();
    auto found = r.byName.find(name);
    return found == r.byName.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::All() {
    RegisterAll();
    std::vector<const TypeInfo*> result;
    for (auto& [name, info] : R().byName) result.push_back(info);
    return result;
}

// The search goes from this type towards its bases, so a derived field hides a base field of the
// same name. `*owner` must come in pointing at an object of this type; on a miss it is left at the
// last base reached, so use it only when a field is returned.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName, void** owner) const {
    for (const TypeInfo* at = this; at;) {
        for (const FieldInfo& field : at->fields)
            if (field.name == fieldName) return &field;
        if (owner && at->toBase) *owner = at->toBase(*owner);
        at = at->base;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName, const void** owner) const {
    void* mutableOwner = owner ? const_cast<void*>(*owner) : nullptr;
    const FieldInfo* field = FindField(fieldName, owner ? &mutableOwner : nullptr);
    if (owner) *owner = mutableOwner;
    return field;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName, void** owner) const {
    for (const TypeInfo* at = this; at;) {
        for (const ActionInfo& action : at->actions)
            if (action.name == actionName) return &action;
        if (owner && at->toBase) *owner = at->toBase(*owner);
        at = at->base;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at; at = at->base)
        if (at == &other) return true;
    return false;
}

// The pointer is converted one base at a time because a base may lie at a different address inside
// the object, as with multiple inheritance.
void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    for (const TypeInfo* at = this; at; at = at->base) {
        if (at == &target) return object;
        if (!at->toBase) return nullptr;
        object = at->toBase(object);
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> result;
    if (base) result = base->AllFields();
    for (const FieldInfo& field : fields) result.push_back(&field);
    return result;
}

// A null value returns before the required fields are looked at, so the object keeps what it held.
void Types::Read(const TypeInfo& type, void* object, const Value& value, ReadContext& context) {
    if (value.IsNull()) return;
    if (!value.IsMap()) return context.Fail(value, "the fields of " + type.name);
    for (const Value::Entry& entry : value.AsMap()) {
        // Reset for each key, since FindField moves it to the base that declares the field.
        void* owner = object;
        const FieldInfo* field = type.FindField(entry.key, &owner);
        if (!field) {
            std::string known;
            for (const FieldInfo* f : type.AllFields()) known += (known.empty() ? "" : ", ") + f->name;
            // Wraps the key in a Value so that the error describes the key as what was found, at
            // the position of its value.
            Value spot(entry.key);
            spot.SetSpot(entry.value.Spot());
            context.Fail(spot, fmt::format("a field of {} ({})", type.name, known.empty() ? "it has none" : known));
            continue;
        }
        try {
            field->read(owner, entry.value, context);
        } catch (const ContentError& error) {
            // When errors are collected, one bad field is noted and the remaining keys are still
            // read.
            if (!context.errors) throw;
            context.errors->push_back(error);
        }
    }
    for (const FieldInfo* field : type.AllFields()) {
        if (!field->required || value.Find(field->name)) continue;
        context.Fail(value, fmt::format("the required field {} of {}", field->name, type.name));
    }
}

Value Types::Write(const TypeInfo& type, const void* object, WriteContext& context) {
    Value result = Value::MakeMap();
    // Pointers can only be adjusted from derived to base, yet bases must be written first, so the
    // steps are stored here and walked backwards.
    std::vector<std::pair<const TypeInfo*, const void*>> chain;
    for (const TypeInfo* at = &type; at; at = at->base) {
        chain.emplace_back(at, object);
        if (!at->toBase) break;
        object = at->toBase(const_cast<void*>(object));
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& field : it->first->fields) result[field.name] = field.write(it->second, context);
    return result;
}

// Returns normally when errors are collected, so callers must stop or skip the value themselves
// afterwards.
void ReadContext::Fail(const Value& value, const std::string& message) {
    ContentError error(value.Spot(), fmt::format("expected {}, found {}", message, value.Describe()));
    if (!errors) throw error;
    errors->push_back(std::move(error));
}

// Without a queue the step runs before this call returns, so it can't count on anything read
// later.
void ReadContext::Later(std::function<void()> step) {
    if (later)
        later->push_back(std::move(step));
    else
        step();
}

namespace detail {

void ReadDescribed(const TypeInfo& type, void* object, const Value& value, ReadContext& context) {
    Types::Read(type, object, value, context);
}

Value WriteDescribed(const TypeInfo& type, const void* object, WriteContext& context) {
    return Types::Write(type, object, context);
}

} // namespace detail
} // namespace engine

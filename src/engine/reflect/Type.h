// Type descriptions: each type's fields and actions are described once, beside its code, and that one
// description loads content, copies templates, reads and writes saves, and wires scene events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class ReadContext;
class WriteContext;
class Component;

struct FieldInfo {
    std::string name;
    /// What content must write here, for messages: "whole number", "list of Cost", "reference to Transform".
    std::string typeName;
    bool required = false;
    std::function<void(void* owner, const Value& value, ReadContext& context)> read;
    std::function<Value(const void* owner, WriteContext& context)> write;
};

struct ActionInfo {
    std::string name;
    /// 0 or 1.
    int arity = 0;
    std::string argumentType;
    /// Calls the action on `owner`; `argument` is converted to the parameter's type and may be null for none.
    std::function<void(void* owner, const Value* argument)> invoke;
    /// Converts `argument` as a call would, reporting through `context` what is wrong; null for no argument.
    std::function<void(const Value& argument, ReadContext& context)> check;
};

/// One described type. Fields and actions of described bases are found through `base`.
struct TypeInfo {
    std::string name;
    std::type_index id = typeid(void);
    bool isComponent = false;
    const TypeInfo* base = nullptr;
    /// Turns a pointer to this type into a pointer to `base`.
    void* (*toBase)(void*) = nullptr;
    /// Makes a new default instance; null for abstract types.
    std::function<std::unique_ptr<void, void (*)(void*)>()> create;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;

    /// The field of this type or of a base; with the pointer adjusted for that base.
    const FieldInfo* FindField(std::string_view name, void** owner = nullptr) const;
    const FieldInfo* FindField(std::string_view name, const void** owner) const;
    const ActionInfo* FindAction(std::string_view name, void** owner = nullptr) const;
    /// True when this type is `other` or describes it as a base.
    bool IsA(const TypeInfo& other) const;
    /// The pointer to `object` seen as `target`, or null when this type does not derive from it.
    void* CastTo(void* object, const TypeInfo& target) const;
    /// Every field, bases first.
    std::vector<const FieldInfo*> AllFields() const;
};

/// A registration entry; ENGINE_REGISTER puts one in a linker section, read on first use.
struct TypeEntry {
    const char* name;
    const TypeInfo& (*describe)();
};

/// The registry of described types, built on first use from the registrations of every linked file.
class Types {
public:
    /// The description of T, described now if it was not yet.
    template <class T>
    static const TypeInfo& Of();
    static const TypeInfo* Find(std::type_index id);
    /// A registered type by its name.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered type, sorted by name.
    static std::vector<const TypeInfo*> All();
    /// A compiler type name without namespaces.
    static std::string ReadableName(std::type_index id);

    /// Reads the map `value` into `object` field by field; unknown fields and missing required ones are errors.
    static void Read(const TypeInfo& type, void* object, const Value& value, ReadContext& context);
    /// Writes every field of `object` into a map, in described order, bases first.
    static Value Write(const TypeInfo& type, const void* object, WriteContext& context);

    template <class T>
    static const TypeInfo& DescribeEntry() {
        return Of<T>();
    }

private:
    static TypeInfo* Begin(std::type_index id, bool& isNew);
    static void Finish(TypeInfo& type);
};

template <class T>
class Type;

/// How one kind of field is read and written; specialised in Codec.h.
template <class T, class = void>
struct Codec;

} // namespace engine

#include "engine/reflect/Codec.h"

namespace engine {

/// The builder that a type's `static void Describe(engine::Type<T>& type)` fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    class FieldBuilder {
    public:
        explicit FieldBuilder(TypeInfo& info, std::size_t index) : info_(info), index_(index) {}
        /// Content must give this field (for references: must name an existing target).
        FieldBuilder& Required() {
            info_.fields[index_].required = true;
            return *this;
        }

    private:
        TypeInfo& info_;
        std::size_t index_;
    };

    /// A field read from and written to content and saves under `name`.
    template <class M>
    FieldBuilder Field(std::string name, M T::* member) {
        FieldInfo field;
        field.name = std::move(name);
        field.typeName = Codec<M>::Name();
        field.read = [member](void* owner, const Value& value, ReadContext& context) {
            Codec<M>::Read(value, static_cast<T*>(owner)->*member, context);
        };
        field.write = [member](const void* owner, WriteContext& context) {
            return Codec<M>::Write(static_cast<const T*>(owner)->*member, context);
        };
        info_.fields.push_back(std::move(field));
        return FieldBuilder(info_, info_.fields.size() - 1);
    }

    /// An action that scene-wired events, clip events and tools can call by name.
    template <class R, class B>
        requires std::is_base_of_v<B, T>
    Type& Action(std::string name, R (B::*method)()) {
        ActionInfo action;
        action.name = std::move(name);
        action.invoke = [method](void* owner, const Value*) { (static_cast<T*>(owner)->*method)(); };
        info_.actions.push_back(std::move(action));
        return *this;
    }
    template <class R, class B, class A>
        requires std::is_base_of_v<B, T>
    Type& Action(std::string name, R (B::*method)(A)) {
        using Param = std::remove_cvref_t<A>;
        ActionInfo action;
        action.name = std::move(name);
        action.arity = 1;
        action.argumentType = Codec<Param>::Name();
        action.invoke = [method](void* owner, const Value* argument) {
            Param parameter{};
            if (argument && !argument->IsNull()) {
                ReadContext context;
                Codec<Param>::Read(*argument, parameter, context);
            }
            (static_cast<T*>(owner)->*method)(parameter);
        };
        action.check = [](const Value& argument, ReadContext& context) {
            Param parameter{};
            Codec<Param>::Read(argument, parameter, context);
        };
        info_.actions.push_back(std::move(action));
        return *this;
    }

    /// Inherits the fields and actions of a described base.
    template <class B>
        requires std::is_base_of_v<B, T>
    Type& Base() {
        info_.base = &Types::Of<B>();
        info_.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
        return *this;
    }

    TypeInfo& Info() { return info_; }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& Types::Of() {
    bool isNew = false;
    TypeInfo* info = Begin(typeid(T), isNew);
    if (!isNew) return *info;
    info->isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info->create = [] {
            return std::unique_ptr<void, void (*)(void*)>(new T(), [](void* p) { delete static_cast<T*>(p); });
        };
    }
    if constexpr (requires(Type<T>& type) { T::Describe(type); }) {
        Type<T> type(*info);
        T::Describe(type);
    }
    Finish(*info);
    return *info;
}

} // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

/// Registers a described type under its name (namespaces dropped), so content can name it.
#define ENGINE_REGISTER(T) ENGINE_REGISTER_AS(T, #T)
#define ENGINE_REGISTER_AS(T, NAME)                                                                                    \
    static constexpr ::engine::TypeEntry ENGINE_CONCAT(engineTypeEntry_,                                               \
                                                       __LINE__){NAME, &::engine::Types::DescribeEntry<T>};            \
    [[gnu::used, gnu::retain, gnu::section("engine_types")]] static const ::engine::TypeEntry* const ENGINE_CONCAT(    \
        engineTypePointer_, __LINE__) = &ENGINE_CONCAT(engineTypeEntry_, __LINE__)

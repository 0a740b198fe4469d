// How each kind of field is read from a Value and written to one.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;
struct TypeInfo;

/// What a read needs beyond the value: the object that holds the field (references are paths from it), a list
/// of steps to run once the whole tree exists, and where to put errors.
class ReadContext {
public:
    /// The object whose component is being read; null for data that lives on no object.
    Object* holder = nullptr;
    /// Steps run after the whole tree has been built (resolving references); run at once when null.
    std::vector<std::function<void()>>* later = nullptr;
    /// Errors are collected here when set, and thrown when not.
    std::vector<ContentError>* errors = nullptr;

    /// Reports that `value` is not what was expected.
    void Fail(const Value& value, const std::string& message);
    void Later(std::function<void()> step);
};

/// What a write needs: the object that holds the field and the root of the tree being written. References
/// inside that tree are written as paths; others as links to the live object.
class WriteContext {
public:
    Object* holder = nullptr;
    Object* root = nullptr;
};

/// The path from `from` to `to` with sibling indices ("../#2/#0"), which a copy resolves to the same place.
std::string RelativePath(const Object& from, const Object& to);
/// Resolves a path written by content ("Post/Flame") or by RelativePath; null when it leads nowhere.
Object* ResolvePath(Object& from, std::string_view path);

namespace detail {

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineEnumText(e); };

/// Name and value pairs parsed from the text of an ENGINE_ENUM.
const std::vector<std::pair<std::string, std::int64_t>>& EnumValues(std::type_index id, std::string_view text);

void ReadDescribed(const TypeInfo& type, void* object, const Value& value, ReadContext& context);
Value WriteDescribed(const TypeInfo& type, const void* object, WriteContext& context);
Object* ReadPathTarget(const Value& value, Object* holder, ReadContext& context);
Value WriteObjectReference(const Object* target, WriteContext& context);
const TypeInfo& DescribedOf(std::type_index id, const TypeInfo& (*describe)());

} // namespace detail

template <>
struct Codec<bool> {
    static std::string Name() { return "true or false"; }
    static void Read(const Value& v, bool& out, ReadContext&) { out = v.AsBool(); }
    static Value Write(bool in, WriteContext&) { return in; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Name() { return "whole number"; }
    static void Read(const Value& v, T& out, ReadContext& context) {
        const std::int64_t n = v.AsInt();
        if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (n > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
            context.Fail(v, "a number in range");
            return;
        }
        out = static_cast<T>(n);
    }
    static Value Write(T in, WriteContext&) { return static_cast<std::int64_t>(in); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Name() { return "number"; }
    static void Read(const Value& v, T& out, ReadContext&) { out = static_cast<T>(v.AsDouble()); }
    static Value Write(T in, WriteContext&) { return static_cast<double>(in); }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "text"; }
    static void Read(const Value& v, std::string& out, ReadContext& context) {
        if (!v.IsScalar() && !v.IsNull()) return context.Fail(v, "text");
        out = v.AsText();
    }
    static Value Write(const std::string& in, WriteContext&) { return in; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Under = std::underlying_type_t<E>;
    static std::string Name() {
        if constexpr (detail::NamedEnum<E>) {
            std::string names;
            for (auto& [name, value] : detail::EnumValues(typeid(E), EngineEnumText(E{})))
                names += (names.empty() ? "" : ", ") + name;
            return "one of " + names;
        }
        return "whole number";
    }
    static void Read(const Value& v, E& out, ReadContext& context) {
        if constexpr (detail::NamedEnum<E>) {
            if (v.IsText()) {
                const std::string text = v.AsText();
                for (auto& [name, value] : detail::EnumValues(typeid(E), EngineEnumText(E{}))) {
                    if (name != text) continue;
                    out = static_cast<E>(value);
                    return;
                }
                const bool numeric =
                    !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
                if (!numeric) return context.Fail(v, Name());
            }
        }
        out = static_cast<E>(static_cast<Under>(v.AsInt()));
    }
    /// A named enumeration writes its member's name (saves show names); any other value writes its number.
    static Value Write(E in, WriteContext&) {
        if constexpr (detail::NamedEnum<E>) {
            for (auto& [name, value] : detail::EnumValues(typeid(E), EngineEnumText(E{})))
                if (value == static_cast<std::int64_t>(static_cast<Under>(in))) return name;
        }
        return static_cast<std::int64_t>(static_cast<Under>(in));
    }
};

template <>
struct Codec<Vec2> {
    static std::string Name() { return "[x, y]"; }
    static void Read(const Value& v, Vec2& out, ReadContext& context);
    static Value Write(Vec2 in, WriteContext&);
};
template <>
struct Codec<Vec3> {
    static std::string Name() { return "[x, y, z]"; }
    static void Read(const Value& v, Vec3& out, ReadContext& context);
    static Value Write(Vec3 in, WriteContext&);
};
template <>
struct Codec<Vec4> {
    static std::string Name() { return "[x, y, z, w]"; }
    static void Read(const Value& v, Vec4& out, ReadContext& context);
    static Value Write(Vec4 in, WriteContext&);
};
template <>
struct Codec<IVec2> {
    static std::string Name() { return "[x, y] whole numbers"; }
    static void Read(const Value& v, IVec2& out, ReadContext& context);
    static Value Write(IVec2 in, WriteContext&);
};
/// Euler angles in degrees [x, y, z], or a quaternion [x, y, z, w].
template <>
struct Codec<Quat> {
    static std::string Name() { return "[x, y, z] degrees"; }
    static void Read(const Value& v, Quat& out, ReadContext& context);
    static Value Write(Quat in, WriteContext&);
};
/// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] from 0 to 1.
template <>
struct Codec<Color> {
    static std::string Name() { return "colour \"#RRGGBB\""; }
    static void Read(const Value& v, Color& out, ReadContext& context);
    static Value Write(const Color& in, WriteContext&);
};
/// A list of keys, each [time, value] or [time, value, in-slope, out-slope].
template <>
struct Codec<Curve> {
    static std::string Name() { return "list of [time, value] keys"; }
    static void Read(const Value& v, Curve& out, ReadContext& context);
    static Value Write(const Curve& in, WriteContext&);
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static void Read(const Value& v, std::vector<T>& out, ReadContext& context) {
        out.clear();
        if (v.IsNull()) return;
        if (!v.IsList()) return context.Fail(v, Name());
        out.resize(v.Size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool item = false;
                Codec<bool>::Read(v.AsList()[i], item, context);
                out[i] = item;
            } else {
                Codec<T>::Read(v.AsList()[i], out[i], context);
            }
        }
    }
    static Value Write(const std::vector<T>& in, WriteContext& context) {
        Value list = Value::MakeList();
        for (const auto& item : in) list.Append(Codec<T>::Write(item, context));
        return list;
    }
};

/// A map in authored order; keys are read from their text. Also takes a list of {Key, Value} entries, which is how
/// a map with keys other than text is written.
template <class K, class V, class H>
struct Codec<OrderedMap<K, V, H>> {
    static std::string Name() { return "map of " + Codec<K>::Name() + " to " + Codec<V>::Name(); }
    static void Read(const Value& v, OrderedMap<K, V, H>& out, ReadContext& context) {
        out.Clear();
        if (v.IsNull()) return;
        // Every key goes in before any value is read: a value read later (a reference) keeps its address, and
        // inserting would move the values already placed.
        std::vector<std::pair<K, const Value*>> entries;
        if (v.IsList()) {
            for (const Value& entry : v.AsList()) {
                const Value* key = entry.Find("Key");
                const Value* value = entry.Find("Value");
                if (!key || !value) return context.Fail(entry, "{Key: ..., Value: ...}");
                K k{};
                Codec<K>::Read(*key, k, context);
                entries.emplace_back(std::move(k), value);
            }
        } else if (v.IsMap()) {
            for (const Value::Entry& entry : v.AsMap()) {
                Value keyText(entry.key);
                keyText.SetSpot(entry.value.Spot());
                K k{};
                Codec<K>::Read(keyText, k, context);
                entries.emplace_back(std::move(k), &entry.value);
            }
        } else {
            return context.Fail(v, Name());
        }
        for (const auto& entry : entries) out[entry.first];
        for (const auto& [key, value] : entries) Codec<V>::Read(*value, *out.Find(key), context);
    }
    static Value Write(const OrderedMap<K, V, H>& in, WriteContext& context) {
        constexpr bool textKeys = std::is_same_v<K, std::string>;
        // An empty map is an empty object whatever its keys, so that it reads the same either way.
        Value result = textKeys || in.Empty() ? Value::MakeMap() : Value::MakeList();
        for (const auto& [key, value] : in) {
            Value written = Codec<V>::Write(value, context);
            if constexpr (textKeys) {
                result[Codec<K>::Write(key, context).AsText()] = std::move(written);
            } else {
                Value entry = Value::MakeMap();
                entry["Key"] = Codec<K>::Write(key, context);
                entry["Value"] = std::move(written);
                result.Append(std::move(entry));
            }
        }
        return result;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::string Name() { return Codec<T>::Name() + " or nothing"; }
    static void Read(const Value& v, std::optional<T>& out, ReadContext& context) {
        if (v.IsNull()) return out.reset();
        out.emplace();
        Codec<T>::Read(v, *out, context);
    }
    static Value Write(const std::optional<T>& in, WriteContext& context) {
        return in ? Codec<T>::Write(*in, context) : Value();
    }
};

/// A path from the holding object; the field's type picks the component there. Resolved once the tree is built.
template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return "reference to " + Types::ReadableName(typeid(T)); }
    static void Read(const Value& v, Ref<T>& out, ReadContext& context) {
        out.Reset();
        if (v.IsNull() || (v.IsText() && v.AsText().empty())) return;
        if (v.GetKind() == Value::Kind::Link) {
            out = Ref<T>(dynamic_cast<T*>(Tracked::Find(v.AsLink())));
            return;
        }
        context.Later([v, &out, holder = context.holder, &context] {
            Object* target = detail::ReadPathTarget(v, holder, context);
            if (!target) return;
            if constexpr (std::is_same_v<T, Object>) {
                out = Ref<T>(target);
            } else {
                T* component = target->template Get<T>();
                if (!component) return context.Fail(v, "a " + Types::ReadableName(typeid(T)) + " on that object");
                out = Ref<T>(component);
            }
        });
    }
    static Value Write(const Ref<T>& in, WriteContext& context) {
        T* target = in.Get();
        if (!target) return Value();
        if constexpr (std::is_same_v<T, Object>)
            return detail::WriteObjectReference(target, context);
        else {
            auto* component = dynamic_cast<Component*>(target);
            if (!component) return Value(TrackedOf(target)->TrackingId());
            return detail::WriteObjectReference(&component->GetObject(), context);
        }
    }
};

/// A nested record that describes itself.
template <class T>
struct Codec<T, std::enable_if_t<detail::Described<T> && !std::is_base_of_v<Component, T>>> {
    static std::string Name() { return Types::Of<T>().name; }
    static void Read(const Value& v, T& out, ReadContext& context) {
        detail::ReadDescribed(Types::Of<T>(), &out, v, context);
    }
    static Value Write(const T& in, WriteContext& context) {
        return detail::WriteDescribed(Types::Of<T>(), &in, context);
    }
};

/// A record of any registered type deriving from B, chosen in content by `type: Name`. Copies are deep.
template <class B>
class Poly {
public:
    Poly() = default;
    explicit Poly(std::unique_ptr<B> value) : value_(std::move(value)) {}
    Poly(const Poly& other) { *this = other; }
    Poly(Poly&&) noexcept = default;
    Poly& operator=(Poly&&) noexcept = default;
    Poly& operator=(const Poly& other);

    B* Get() const { return value_.get(); }
    B* operator->() const { return value_.get(); }
    B& operator*() const { return *value_; }
    explicit operator bool() const { return bool(value_); }
    /// The value as D, or null when it is another type.
    template <class D>
    D* As() const {
        return dynamic_cast<D*>(value_.get());
    }

    void Reset(std::unique_ptr<B> value = nullptr) { value_ = std::move(value); }
    /// Makes a new default instance of `type` (which must derive from B); false when it does not.
    bool Make(const TypeInfo& type);

private:
    std::unique_ptr<B> value_;
};

namespace detail {
const TypeInfo& TypeOfValue(const void* object, std::type_index id);
}

template <class B>
struct Codec<Poly<B>> {
    static std::string Name() { return "record deriving from " + Types::ReadableName(typeid(B)) + " with type:"; }
    static void Read(const Value& v, Poly<B>& out, ReadContext& context) {
        out.Reset();
        if (v.IsNull()) return;
        // Content names the type with `type`; saves and copies write `$type`, which no field can be called.
        const char* typeKey = v.Find("$type") ? "$type" : "type";
        const Value* typeName = v.Find(typeKey);
        if (!typeName) return context.Fail(v, Name());
        const TypeInfo* type = Types::Find(typeName->AsText());
        if (!type || !type->IsA(Types::Of<B>()) || !out.Make(*type))
            return context.Fail(*typeName, "a registered type deriving from " + Types::ReadableName(typeid(B)));
        Value fields = v;
        fields.Erase(typeKey);
        Types::Read(*type, out.Get(), fields, context);
    }
    static Value Write(const Poly<B>& in, WriteContext& context) {
        if (!in) return Value();
        const TypeInfo* type = Types::Find(typeid(*in.Get()));
        if (!type) return Value();
        void* object = dynamic_cast<void*>(in.Get());
        Value fields = Types::Write(*type, object, context);
        Value result = Value::MakeMap();
        result["$type"] = type->name;
        for (auto& entry : fields.AsMap()) result[entry.key] = entry.value;
        return result;
    }
};

template <class B>
bool Poly<B>::Make(const TypeInfo& type) {
    if (!type.create) return false;
    auto made = type.create();
    void* as = type.CastTo(made.get(), Types::Of<B>());
    if (!as) return false;
    made.release();
    value_.reset(static_cast<B*>(as));
    return true;
}

template <class B>
Poly<B>& Poly<B>::operator=(const Poly& other) {
    if (this == &other) return *this;
    if (!other) {
        value_.reset();
        return *this;
    }
    WriteContext write;
    ReadContext read;
    const Value copy = Codec<Poly<B>>::Write(other, write);
    Codec<Poly<B>>::Read(copy, *this, read);
    return *this;
}

} // namespace engine

/// Declares a scoped enumeration whose names content may use: ENGINE_ENUM(TileUnitType, int, None = 0, Resource = 1).
#define ENGINE_ENUM(Name, Underlying, ...)                                                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    [[maybe_unused]] constexpr const char* EngineEnumText(Name) { return #__VA_ARGS__; }

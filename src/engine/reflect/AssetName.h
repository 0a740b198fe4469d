// Names of assets that content may give in a field (a sprite, a sound), checked against their owner when read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace engine {

/// The owners of each kind of asset say here how to tell that a name exists.
class AssetKinds {
public:
    using Exists = bool (*)(std::string_view name);
    /// From now on names of `kind` read from content must pass `exists`; registering again replaces it.
    static void Register(std::string_view kind, Exists exists);
    /// True when no owner registered `kind` (nothing can be checked yet) or its owner knows the name.
    static bool Known(std::string_view kind, std::string_view name);
    /// True when an owner registered `kind`.
    static bool IsRegistered(std::string_view kind);
};

namespace detail {

/// Lets a kind's name be a template argument: AssetName<"sprite">.
template <std::size_t N>
struct KindName {
    constexpr KindName(const char (&text)[N]) { std::copy_n(text, N, value); }
    constexpr std::string_view View() const { return {value, N - 1}; }
    char value[N];
};

} // namespace detail

/// The name of an asset of one kind. Empty means none; a name its owner does not know is a content error.
template <detail::KindName Kind>
class AssetName {
public:
    AssetName() = default;
    explicit AssetName(std::string name) : name_(std::move(name)) {}

    static constexpr std::string_view KindName() { return Kind.View(); }
    const std::string& Name() const { return name_; }
    bool Empty() const { return name_.empty(); }
    explicit operator bool() const { return !name_.empty(); }
    friend bool operator==(const AssetName&, const AssetName&) = default;

private:
    std::string name_;
};

template <detail::KindName Kind>
struct Codec<AssetName<Kind>> {
    static std::string Name() { return std::string(Kind.View()) + " name"; }
    static void Read(const Value& v, AssetName<Kind>& out, ReadContext& context) {
        out = {};
        if (v.IsNull()) return;
        if (!v.IsScalar()) return context.Fail(v, Name());
        std::string name = v.AsText();
        if (!name.empty() && !AssetKinds::Known(Kind.View(), name))
            return context.Fail(v, "the name of a known " + std::string(Kind.View()));
        out = AssetName<Kind>(std::move(name));
    }
    static Value Write(const AssetName<Kind>& in, WriteContext&) { return in.Name(); }
};

} // namespace engine

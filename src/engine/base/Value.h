// A tree of plain values: what content files, saves and scene-wired arguments are read into and written from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Tracked.h"

namespace engine {

/// Where a value was written, for error messages: "file:line".
struct SourceSpot {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string Describe() const;
};

/// A content or save error: names the file, the line and what was expected.
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceSpot& spot, const std::string& message);
    const SourceSpot& Spot() const { return spot_; }

private:
    SourceSpot spot_;
};

/// Null, bool, integer, float, text, list, map in authored order, or a link to a live object. Content scalars
/// arrive as text and are read as whatever the field needs.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Map = std::vector<Entry>;
    enum class Kind { Null, Bool, Int, Float, Text, List, Map, Link };

    Value();
    Value(std::nullptr_t);
    Value(bool v);
    Value(int v);
    Value(std::int64_t v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(std::string_view v);
    Value(List v);
    Value(Map v);
    Value(TrackedId v);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value MakeList();
    static Value MakeMap();

    Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsScalar() const { return !IsList() && !IsMap() && !IsNull(); }

    /// Reads as the asked type, converting text; throws ContentError naming the spot when it cannot.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    std::string AsText() const;
    TrackedId AsLink() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();

    /// The member named `key` of a map, or null when absent or not a map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The member named `key`, appended as null when missing; makes a null into a map.
    Value& operator[](std::string_view key);
    /// Appends to a list; makes a null into a list.
    Value& Append(Value value);
    /// Removes the member named `key`; says whether it was there.
    bool Erase(std::string_view key);
    std::size_t Size() const;

    const SourceSpot& Spot() const { return spot_; }
    void SetSpot(SourceSpot spot) { spot_ = std::move(spot); }

    /// Deep equality, ignoring where the values were written.
    friend bool operator==(const Value& a, const Value& b);

    /// A short description for messages, for example `"text"`, `a list of 3`, `a map`.
    std::string Describe() const;

    [[noreturn]] void Fail(const std::string& expected) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, TrackedId> data_;
    SourceSpot spot_;
};

struct Value::Entry {
    std::string key;
    Value value;
    friend bool operator==(const Entry&, const Entry&) = default;
};

inline Value::Value() = default;
inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool v) : data_(v) {}
inline Value::Value(int v) : data_(std::int64_t(v)) {}
inline Value::Value(std::int64_t v) : data_(v) {}
inline Value::Value(float v) : data_(double(v)) {}
inline Value::Value(double v) : data_(v) {}
inline Value::Value(const char* v) : data_(std::string(v)) {}
inline Value::Value(std::string v) : data_(std::move(v)) {}
inline Value::Value(std::string_view v) : data_(std::string(v)) {}
inline Value::Value(List v) : data_(std::move(v)) {}
inline Value::Value(Map v) : data_(std::move(v)) {}
inline Value::Value(TrackedId v) : data_(v) {}
inline Value::Value(const Value&) = default;
inline Value::Value(Value&&) noexcept = default;
inline Value& Value::operator=(const Value&) = default;
inline Value& Value::operator=(Value&&) noexcept = default;
inline Value::~Value() = default;
inline Value Value::MakeList() { return Value(List{}); }
inline Value Value::MakeMap() { return Value(Map{}); }

} // namespace engine

/*
 * Reads and edits content values that may be null, a scalar, text, a list, a map or a link to a
 * tracked object. The As accessors convert where a kind allows it and otherwise end in Fail, which
 * throws a ContentError naming the value's source spot. Find, Erase and Size instead treat a wrong
 * kind as absent or empty. operator[] and Append turn a null into the container they need, so
 * nested content can be built up from nulls.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

std::string SourceSpot::Describe() const {
    const std::string name = file ? *file : std::string("<code>");
    return line > 0 ? fmt::format("{}:{}", name, line) : name;
}

ContentError::ContentError(const SourceSpot& spot, const std::string& message)
    : std::runtime_error(spot.Describe() + ": " + message), spot_(spot) {}

// Never returns, which lets the accessors end on this call without a value to return.
void Value::Fail(const std::string& expected) const {
    throw ContentError(spot_, fmt::format("expected {}, found {}", expected, Describe()));
}

bool Value::AsBool() const {
    switch (GetKind()) {
    case Kind::Bool:
        return std::get<bool>(data_);
    case Kind::Int:
        return std::get<std::int64_t>(data_) != 0;
    case Kind::Text: {
        const std::string& text = std::get<std::string>(data_);
        // Matching is exact and lower case, so "True" or "2" falls through to Fail.
        if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
        if (text == "false" || text == "no" || text == "off" || text == "0") return false;
        break;
    }
    default:
        break;
    }
    Fail("true or false");
}

std::int64_t Value::AsInt() const {
    switch (GetKind()) {
    case Kind::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Kind::Int:
        return std::get<std::int64_t>(data_);
    case Kind::Float: {
        const double v = std::get<double>(data_);
        // 3.0 passes and 3.5 does not. The bound stays below the int64 limit of about 9.22e18, so
        // the cast is defined; infinity fails the bound, and NaN fails the equality.
        if (v == std::floor(v) && std::abs(v) < 9.2e18) return static_cast<std::int64_t>(v);
        break;
    }
    case Kind::Text: {
        const std::string& text = std::get<std::string>(data_);
        std::int64_t result = 0;
        const char* begin = text.data();
        // from_chars does not accept a leading plus, so it is stepped over.
        if (!text.empty() && text[0] == '+') ++begin;
        auto [end, error] = std::from_chars(begin, text.data() + text.size(), result);
        // The whole text must be used up: "12abc", " 12" and "1.5" fail, as does a number too
        // large for 64 bits.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return result;
        break;
    }
    default:
        break;
    }
    Fail("a whole number");
}

double Value::AsDouble() const {
    switch (GetKind()) {
    case Kind::Int:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::Float:
        return std::get<double>(data_);
    case Kind::Text: {
        const std::string& text = std::get<std::string>(data_);
        double result = 0;
        const char* begin = text.data();
        if (!text.empty() && text[0] == '+') ++begin;
        auto [end, error] = std::from_chars(begin, text.data() + text.size(), result);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return result;
        // from_chars cannot read the spellings with a leading dot.
        if (text == ".inf" || text == "Infinity") return INFINITY;
        if (text == "-.inf" || text == "-Infinity") return -INFINITY;
        if (text == ".nan" || text == "NaN") return NAN;
        break;
    }
    default:
        break;
    }
    Fail("a number");
}

std::string Value::AsText() const {
    switch (GetKind()) {
    case Kind::Text:
        return std::get<std::string>(data_);
    case Kind::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Kind::Int:
        return std::to_string(std::get<std::int64_t>(data_));
    case Kind::Float:
        return fmt::format("{}", std::get<double>(data_));
    case Kind::Null:
        // Null reads as empty text here, while the bool and number accessors refuse it.
        return {};
    default:
        break;
    }
    Fail("a text");
}

TrackedId Value::AsLink() const {
    if (GetKind() != Kind::Link) Fail("a link to an object");
    // The id may belong to a thing that has since retired; Tracked::Find tells.
    return std::get<TrackedId>(data_);
}

const Value::List& Value::AsList() const {
    if (!IsList()) Fail("a list");
    return std::get<List>(data_);
}

Value::List& Value::AsList() {
    if (!IsList()) Fail("a list");
    return std::get<List>(data_);
}

const Value::Map& Value::AsMap() const {
    if (!IsMap()) Fail("a map");
    return std::get<Map>(data_);
}

Value::Map& Value::AsMap() {
    if (!IsMap()) Fail("a map");
    return std::get<Map>(data_);
}

const Value* Value::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Entry& entry : std::get<Map>(data_))
        if (entry.key == key) return &entry.value;
    return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(static_cast<const Value*>(this)->Find(key)); }

Value& Value::operator[](std::string_view key) {
    if (IsNull()) data_ = Map{};
    // A value that is neither null nor a map finds nothing here and then throws in AsMap.
    if (Value* found = Find(key)) return *found;
    Map& map = AsMap();
    map.push_back({std::string(key), Value()});
    return map.back().value;
}

Value& Value::Append(Value value) {
    if (IsNull()) data_ = List{};
    List& list = AsList();
    list.push_back(std::move(value));
    return list.back();
}

bool Value::Erase(std::string_view key) {
    if (!IsMap()) return false;
    Map& map = std::get<Map>(data_);
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->key != key) continue;
        map.erase(it);
        return true;
    }
    return false;
}

std::size_t Value::Size() const {
    if (IsList()) return std::get<List>(data_).size();
    if (IsMap()) return std::get<Map>(data_).size();
    // Text counts as 0 too, not as its length.
    return 0;
}

// The source spot is left out, so equal content from different places compares equal. An Int 1 and
// a Float 1.0 differ, being different kinds.
bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

// Fail builds its message from this, so it must not call an accessor that can fail: on a list,
// AsText and Fail would call each other without end.
std::string Value::Describe() const {
    switch (GetKind()) {
    case Kind::Null:
        return "nothing";
    case Kind::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Kind::Int:
        return std::to_string(std::get<std::int64_t>(data_));
    case Kind::Float:
        return fmt::format("{}", std::get<double>(data_));
    case Kind::Text:
        return fmt::format("\"{}\"", std::get<std::string>(data_));
    case Kind::List:
        return fmt::format("a list of {}", Size());
    case Kind::Map:
        return "a map";
    case Kind::Link:
        return "a link to an object";
    }
    return "?";
}

} // namespace engine

/*
 * Turns vectors, rotations, colours and curves into Value trees and back, writes and follows
 * object paths, and parses the text of named enumerations. The Read methods work on temporaries
 * and assign the target only at the end, so a value that is refused leaves the field as it was.
 * References go through the helpers in detail: WriteObjectReference makes a path with
 * RelativePath, and ReadPathTarget later follows it with ResolvePath, so those two must agree on
 * the path syntax.
 */
#include "engine/reflect/Type.h"

#include <cctype>
#include <charconv>
#include <map>

#include "engine/reflect/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Fills `out` from a map with keys x, y, z, w or from a list of `minimum` to N numbers. The caller
// presets `out`, since whatever the value leaves out keeps its preset: {y: 3} over (1, 2) gives
// (1, 3). `minimum` applies to lists alone; a map may name any subset.
template <std::size_t N>
bool ReadFloats(const Value& v, float (&out)[N], std::size_t minimum, ReadContext& context, const std::string& name) {
    if (v.IsMap()) {
        static constexpr const char* kKeys[] = {"x", "y", "z", "w"};
        for (std::size_t i = 0; i < N; ++i)
            if (const Value* item = v.Find(kKeys[i])) out[i] = item->AsFloat();
        return true;
    }
    if (!v.IsList() || v.Size() < minimum || v.Size() > N) {
        // Fail comes back when the context collects errors, so the false result is what stops the
        // caller from assigning.
        context.Fail(v, name);
        return false;
    }
    for (std::size_t i = 0; i < v.Size(); ++i) out[i] = v.AsList()[i].AsFloat();
    return true;
}

Value FloatList(std::initializer_list<float> values) {
    Value list = Value::MakeList();
    for (float f : values) list.Append(f);
    return list;
}

// The casts to unsigned char matter because std::isspace is undefined for negative char values,
// which non-ASCII bytes can be.
std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

} // namespace

void Codec<Vec2>::Read(const Value& v, Vec2& out, ReadContext& context) {
    float f[2] = {out.x, out.y};
    if (ReadFloats(v, f, 2, context, Name())) out = {f[0], f[1]};
}
Value Codec<Vec2>::Write(Vec2 in, WriteContext&) { return FloatList({in.x, in.y}); }

void Codec<Vec3>::Read(const Value& v, Vec3& out, ReadContext& context) {
    float f[3] = {out.x, out.y, out.z};
    if (ReadFloats(v, f, 3, context, Name())) out = {f[0], f[1], f[2]};
}
Value Codec<Vec3>::Write(Vec3 in, WriteContext&) { return FloatList({in.x, in.y, in.z}); }

void Codec<Vec4>::Read(const Value& v, Vec4& out, ReadContext& context) {
    float f[4] = {out.x, out.y, out.z, out.w};
    if (ReadFloats(v, f, 4, context, Name())) out = {f[0], f[1], f[2], f[3]};
}
Value Codec<Vec4>::Write(Vec4 in, WriteContext&) { return FloatList({in.x, in.y, in.z, in.w}); }

void Codec<IVec2>::Read(const Value& v, IVec2& out, ReadContext& context) {
    // Accepts only a list of exactly two, without the x/y map form the float vectors have.
    if (!v.IsList() || v.Size() != 2) return context.Fail(v, Name());
    out = {static_cast<int>(v.AsList()[0].AsInt()), static_cast<int>(v.AsList()[1].AsInt())};
}
Value Codec<IVec2>::Write(IVec2 in, WriteContext&) {
    Value list = Value::MakeList();
    list.Append(in.x);
    list.Append(in.y);
    return list;
}

void Codec<Quat>::Read(const Value& v, Quat& out, ReadContext& context) {
    if (v.IsList() && v.Size() == 4) {
        const auto& l = v.AsList();
        // The list holds x, y, z, w but the constructor takes w first, hence index 3 in front.
        // Normalizing lets content give a quaternion that is not quite of unit length.
        out = glm::normalize(Quat(l[3].AsFloat(), l[0].AsFloat(), l[1].AsFloat(), l[2].AsFloat()));
        return;
    }
    // Angles start from zero and not from the present rotation, so {y: 90} means a turn about y
    // alone.
    float f[3] = {0, 0, 0};
    if (ReadFloats(v, f, 3, context, Name())) out = Euler({f[0], f[1], f[2]});
}
// Four numbers are written, so reading them back takes the quaternion branch and needs no
// conversion through angles.
Value Codec<Quat>::Write(Quat in, WriteContext&) { return FloatList({in.x, in.y, in.z, in.w}); }

void Codec<Color>::Read(const Value& v, Color& out, ReadContext& context) {
    if (v.IsText()) {
        const std::string text = v.AsText();
        std::uint32_t bits = 0;
        // The length includes the '#': 7 for RRGGBB, 9 with alpha.
        const bool hex = !text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9);
        if (hex && std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ec == std::errc()) {
            // With eight digits the lowest byte is alpha: #FF800080 gives colour 0xFF8000 and
            // alpha 0x80 / 255, about 0.5.
            out = text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, (bits & 0xff) / 255.0f);
            return;
        }
        return context.Fail(v, Name());
    }
    float f[4] = {1, 1, 1, 1};
    if (v.IsMap()) {
        // By channel, {r: 0.1, g: 0.08, b: 0.12, a: 0.75}; a channel left out is full.
        static constexpr const char* kChannels[] = {"r", "g", "b", "a"};
        for (std::size_t i = 0; i < 4; ++i)
            if (const Value* item = v.Find(kChannels[i])) f[i] = item->AsFloat();
        out = {f[0], f[1], f[2], f[3]};
        return;
    }
    // Maps have returned above, so this takes lists of three or four; with three, alpha stays at
    // the preset 1.
    if (ReadFloats(v, f, 3, context, Name())) out = {f[0], f[1], f[2], f[3]};
}
Value Codec<Color>::Write(const Color& in, WriteContext&) { return FloatList({in.r, in.g, in.b, in.a}); }

void Codec<Curve>::Read(const Value& v, Curve& out, ReadContext& context) {
    if (!v.IsList()) return context.Fail(v, Name());
    // One key is added per list entry, so `keys` and the list share indices, which the slope pass
    // below relies on.
    std::vector<CurveKey> keys;
    for (const Value& key : v.AsList()) {
        if (!key.IsList() || (key.Size() != 2 && key.Size() != 4)) return context.Fail(key, "[time, value]");
        const auto& k = key.AsList();
        keys.push_back({k[0].AsFloat(), k[1].AsFloat(), k.size() == 4 ? k[2].AsFloat() : 0.0f,
                        k.size() == 4 ? k[3].AsFloat() : 0.0f});
    }
    // Two-value keys with no slopes given join in straight lines.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Slopes given in a four-value key are not overwritten. For [0, 0], [2, 10], [3, 10] the
        // first span gives slope 5 to key 0's out and key 1's in, and the second gives 0 to key
        // 1's out and key 2's in.
        if (v.AsList()[i].Size() == 4) continue;
        const float span = keys[i + 1].time - keys[i].time;
        // Keys at the same time, or going backwards, get slope 0 in place of a division by zero or
        // a negative span.
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        if (v.AsList()[i + 1].Size() == 2) keys[i + 1].inTangent = slope;
    }
    out = Curve(std::move(keys));
}
// Writes all four values per key, so a later read takes the slopes as they are and computes none.
Value Codec<Curve>::Write(const Curve& in, WriteContext&) {
    Value list = Value::MakeList();
    for (const CurveKey& key : in.Keys()) list.Append(FloatList({key.time, key.value, key.inTangent, key.outTangent}));
    return list;
}

// Climbs from `to` until it meets an ancestor of `from` (or `from` itself), which is the nearest
// common one. From Root/A/X to Root/B/C, with B at index 2 and C at index 0, the result is
// "../../#2/#0". Indices keep siblings of the same name apart.
std::string RelativePath(const Object& from, const Object& to) {
    std::vector<const Object*> up;
    for (const Object* at = &from; at; at = at->Parent()) up.push_back(at);
    std::vector<const Object*> down;
    const Object* common = nullptr;
    for (const Object* at = &to; at; at = at->Parent()) {
        if (std::find(up.begin(), up.end(), at) != up.end()) {
            common = at;
            break;
        }
        down.push_back(at);
    }
    // Objects under different roots share no ancestor and get an empty path; an object's path to
    // itself is ".".
    if (!common) return {};
    std::string path;
    for (const Object* at = &from; at != common; at = at->Parent()) path += path.empty() ? ".." : "/..";
    // `down` was gathered from the target upwards, so it is walked in reverse.
    for (auto it = down.rbegin(); it != down.rend(); ++it)
        path += (path.empty() ? "#" : "/#") + std::to_string((*it)->SiblingIndex());
    return path.empty() ? "." : path;
}

Object* ResolvePath(Object& from, std::string_view path) {
    Object* at = &from;
    // Climbing above a root reaches the scene, where the next name picks one of its roots.
    bool sceneLevel = false;
    // Stops as soon as a step finds nothing, so a null `at` is never dereferenced; only the scene
    // level goes on with a null `at`.
    while ((at || sceneLevel) && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (sceneLevel) {
            at = part == ".." ? nullptr : from.GetScene().Find(part);
            sceneLevel = false;
        } else if (part == "..") {
            // Must be worked out before `at` moves to its parent.
            sceneLevel = !at->Parent();
            at = at->Parent();
        } else if (part.size() > 1 && part[0] == '#' && std::isdigit(static_cast<unsigned char>(part[1]))) {
            std::size_t index = 0;
            std::from_chars(part.data() + 1, part.data() + part.size(), index);
            at = at->Child(index);
        } else if (!part.empty() && part != ".") {
            at = at->FindChild(part);
        }
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

namespace detail {
namespace {

// Filled by EnumValues, one entry per enumeration type.
std::map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>>* cache = nullptr;

} // namespace

Object* ReadPathTarget(const Value& value, Object* holder, ReadContext& context) {
    const std::string path = value.AsText();
    if (!holder) {
        context.Fail(value, "no reference here (this data lives on no object)");
        return nullptr;
    }
    Object* target = ResolvePath(*holder, path);
    if (!target) context.Fail(value, fmt::format("a path to an object from {}", holder->Path()));
    return target;
}

// A path leads a copy of the tree to its own object, while a target outside the tree is named by
// its tracking id, which leads back to the same live object. `target` must not be null.
Value WriteObjectReference(const Object* target, WriteContext& context) {
    const bool inside = context.root && context.holder && (target == context.root || target->IsChildOf(*context.root));
    if (inside) return RelativePath(*context.holder, *target);
    return Value(target->TrackingId());
}

// `text` is used only on the first call for an id. The returned reference stays good as more types
// are added, because std::map does not move its elements.
const std::vector<std::pair<std::string, std::int64_t>>& EnumValues(std::type_index id, std::string_view text) {
    // Parsed once per type.
    if (!cache) cache = new std::map<std::type_index, std::vector<std::pair<std::string, std::int64_t>>>();
    auto found = cache->find(id);
    if (found != cache->end()) return found->second;
    std::vector<std::pair<std::string, std::int64_t>> values;
    // Counts as C++ does: "A, B = 0x10, C" gives 0, 16 and 17.
    std::int64_t next = 0;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        std::string name = Trim(item.substr(0, equals));
        if (name.empty()) continue;
        if (equals != std::string_view::npos) {
            const std::string number = Trim(item.substr(equals + 1));
            const bool hex = number.starts_with("0x");
            // std::from_chars does not accept a 0x prefix, so it is stepped over and base 16 is
            // passed.
            std::from_chars(number.data() + (hex ? 2 : 0), number.data() + number.size(), next, hex ? 16 : 10);
        }
        values.emplace_back(std::move(name), next++);
    }
    return cache->emplace(id, std::move(values)).first->second;
}

} // namespace detail
} // namespace engine

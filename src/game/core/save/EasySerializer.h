// Values to compact JSON text and back, through the one description of each type; failures never escape.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"
#include "game/core/save/JsonText.h"

namespace game {

/// Writes any value the engine can describe (numbers, bools, texts, named enumerations, lists, maps, records) as
/// the save's text form. Maps keyed by text become objects; maps with any other key become lists of
/// {"Key":…,"Value":…}.
class EasySerializer {
public:
    /// The compact text, or the empty text when the value cannot be written (the reason goes to the log).
    template <class T>
    static std::string Serialize(const T& value) {
        try {
            engine::WriteContext context;
            return JsonText::Print(engine::Codec<T>::Write(value, context));
        } catch (const std::exception& failure) {
            engine::Log::Warning("cannot write a value as text: {}", failure.what());
            return {};
        }
    }
};

/// Reads what EasySerializer writes. A member that names no field is ignored; a field without a member, or whose
/// member has the wrong kind, keeps its default.
class EasyDeserializer {
public:
    /// The value, or nothing when the text is empty, not JSON, JSON null, or not of the type's shape.
    template <class T>
    static std::optional<T> TryDeserialize(std::string_view text) {
        if (text.empty()) return std::nullopt;
        std::optional<engine::Value> parsed = JsonText::Parse(text);
        if (!parsed || parsed->IsNull()) return std::nullopt;
        try {
            // A record stored as a list, or a list as a number, is another thing altogether: it loads as absent,
            // so that the caller builds its default rather than keeping an emptied value.
            engine::WriteContext writing;
            if (!SameShape(engine::Codec<T>::Write(T{}, writing), *parsed)) return std::nullopt;
            std::vector<engine::ContentError> tolerated;
            engine::ReadContext context;
            context.errors = &tolerated;
            T value{};
            engine::Codec<T>::Read(*parsed, value, context);
            return value;
        } catch (const std::exception& failure) {
            engine::Log::Warning("cannot read a value from text: {}", failure.what());
            return std::nullopt;
        }
    }

    /// The value, or T's default on any failure.
    template <class T>
    static T Deserialize(std::string_view text) {
        std::optional<T> value = TryDeserialize<T>(text);
        return value ? std::move(*value) : T{};
    }

private:
    enum class Shape { Scalar, List, Map };
    static Shape ShapeOf(const engine::Value& value) {
        return value.IsList() ? Shape::List : value.IsMap() ? Shape::Map : Shape::Scalar;
    }
    // An empty map is written {} whatever its keys, while a filled one with keys other than text is a list of
    // {"Key", "Value"} entries: both are that map's shape.
    static bool SameShape(const engine::Value& expected, const engine::Value& parsed) {
        const Shape shape = ShapeOf(parsed);
        if (expected.IsMap() && expected.AsMap().empty()) return shape == Shape::Map || shape == Shape::List;
        return ShapeOf(expected) == shape;
    }
};

} // namespace game

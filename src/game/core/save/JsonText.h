// The compact JSON text of saves and of the language table: our own printer and reader over engine::Value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace game {

/// Prints and reads the save's text form. It is not quite standard JSON: every character above code 127 is
/// escaped with lowercase hex, codes 0 and 7 have the escapes \0 and \a, and other control characters go out raw.
class JsonText {
public:
    /// One line, no whitespace. Whole numbers of a float kind print exactly with ".0"; other numbers that a
    /// single-precision field could hold print as that float's shortest form. Throws std::invalid_argument for a
    /// link to a live object.
    static std::string Print(const engine::Value& value);
    /// The value, or nothing for anything that is not one whole JSON value (garbage, truncation, trailing text,
    /// nesting deeper than MaxDepth, a number out of range). Accepts a byte-order mark and everything Print writes.
    static std::optional<engine::Value> Parse(std::string_view text);
    /// The text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);

    /// Deeper documents are refused rather than read on a stack that might not hold them.
    static constexpr int MaxDepth = 200;
};

} // namespace game

#include "game/core/save/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char32_t kReplacement = 0xFFFD;
// Every whole number below 2^53 is exact in a double.
constexpr double kExactWholeLimit = 9007199254740992.0;
// Significant digits a single-precision value is written with.
constexpr int kSingleDigits = 7;

void AppendUnit(std::string& out, unsigned unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `at`; a broken or overlong one becomes the replacement character and skips one
// byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (lead >= 0xF8 || length == 0 || at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    char32_t code = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past the last plane have no character to print.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return code;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const char32_t code = DecodeUtf8(text, at);
            if (code >= 0x10000) {
                AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
                AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                AppendUnit(out, static_cast<unsigned>(code));
            }
            continue;
        }
        ++at;
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case 0:
            out += "\\0";
            break;
        case 7:
            out += "\\a";
            break;
        case 8:
            out += "\\b";
            break;
        case 9:
            out += "\\t";
            break;
        case 10:
            out += "\\n";
            break;
        case 12:
            out += "\\f";
            break;
        case 13:
            out += "\\r";
            break;
        default:
            out += static_cast<char>(byte);
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, double number) {
    // JSON has no infinity or NaN; a field that reads null keeps its default.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // Values do not say whether they came from a float or a double field. Whole numbers print exactly (a double
    // of clock seconds must not lose its last digits); others that a float holds print rounded to at most seven
    // significant digits, so 0.1f is "0.1" and 1/3f is "0.3333333". Read back and written again, such a value
    // prints the same digits.
    if (number == std::trunc(number) && std::abs(number) < kExactWholeLimit) {
        out += std::to_string(static_cast<std::int64_t>(number));
        out += ".0";
        return;
    }
    char buffer[64];
    const bool fitsSingle = std::abs(number) <= std::numeric_limits<float>::max() &&
                            static_cast<double>(static_cast<float>(number)) == number;
    const auto result = fitsSingle ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number),
                                                   std::chars_format::general, kSingleDigits)
                                   : std::to_chars(buffer, buffer + sizeof buffer, number);
    const std::string_view text(buffer, result.ptr - buffer);
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void AppendValue(std::string& out, const engine::Value& value) {
    using Kind = engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::Null:
        out += "null";
        return;
    case Kind::Bool:
        out += value.AsBool() ? "true" : "false";
        return;
    case Kind::Int:
        out += std::to_string(value.AsInt());
        return;
    case Kind::Float:
        AppendNumber(out, value.AsDouble());
        return;
    case Kind::Text:
        AppendQuoted(out, value.AsText());
        return;
    case Kind::List: {
        out += '[';
        bool first = true;
        for (const engine::Value& item : value.AsList()) {
            if (!first) out += ',';
            first = false;
            AppendValue(out, item);
        }
        out += ']';
        return;
    }
    case Kind::Map: {
        out += '{';
        bool first = true;
        for (const engine::Value::Entry& entry : value.AsMap()) {
            if (!first) out += ',';
            first = false;
            // Keys in use are plain ASCII, where quoting changes nothing; any other key would break the document.
            AppendQuoted(out, entry.key);
            out += ':';
            AppendValue(out, entry.value);
        }
        out += '}';
        return;
    }
    case Kind::Link:
        throw std::invalid_argument("a live object cannot be written to text");
    }
}

} // namespace

std::string JsonText::Print(const engine::Value& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

std::string JsonText::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

} // namespace game

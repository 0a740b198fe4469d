#include "game/core/save/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, unsigned unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `at`; a broken one becomes the replacement character and skips one byte.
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
    at += length;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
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
    char buffer[64];
    const float single = std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
    const bool fitsSingle =
        std::abs(number) <= std::numeric_limits<float>::max() && static_cast<double>(single) == number;
    const auto result = fitsSingle
                            ? std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::general, 7)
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

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<engine::Value> Document() {
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        engine::Value value;
        if (!ReadValue(value, 0)) return std::nullopt;
        SkipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool ReadValue(engine::Value& out, int depth) {
        if (depth > JsonText::MaxDepth) return false;
        SkipSpace();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return ReadObject(out, depth);
        if (c == '[') return ReadArray(out, depth);
        if (c == '"') {
            std::string text;
            if (!ReadString(text)) return false;
            out = engine::Value(std::move(text));
            return true;
        }
        if (TakeWord("true")) return out = engine::Value(true), true;
        if (TakeWord("false")) return out = engine::Value(false), true;
        if (TakeWord("null")) return out = engine::Value(), true;
        return ReadNumber(out);
    }

    bool ReadObject(engine::Value& out, int depth) {
        ++at_;
        out = engine::Value::MakeMap();
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            SkipSpace();
            std::string key;
            if (!ReadString(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            engine::Value item;
            if (!ReadValue(item, depth + 1)) return false;
            // A repeated member keeps the later value, as a map does.
            out[key] = std::move(item);
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    bool ReadArray(engine::Value& out, int depth) {
        ++at_;
        out = engine::Value::MakeList();
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            engine::Value item;
            if (!ReadValue(item, depth + 1)) return false;
            out.Append(std::move(item));
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    bool ReadHexUnit(unsigned& unit) {
        if (at_ + 4 > text_.size()) return false;
        const char* begin = text_.data() + at_;
        const auto result = std::from_chars(begin, begin + 4, unit, 16);
        if (result.ec != std::errc() || result.ptr != begin + 4) return false;
        at_ += 4;
        return true;
    }

    bool ReadEscape(std::string& out) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case '0':
            out += '\0';
            return true;
        case 'a':
            out += '\a';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'v':
            out += '\v';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        unsigned unit = 0;
        if (!ReadHexUnit(unit)) return false;
        char32_t code = unit;
        if (unit >= 0xD800 && unit < 0xDC00) {
            unsigned low = 0;
            const std::size_t before = at_;
            if (TakeWord("\\u") && ReadHexUnit(low) && low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else {
                at_ = before;
                code = kReplacement;
            }
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            code = kReplacement;
        }
        AppendUtf8(out, code);
        return true;
    }

    bool ReadString(std::string& out) {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (!ReadEscape(out)) return false;
        }
        return false;
    }

    bool ReadNumber(engine::Value& out) {
        const std::size_t start = at_;
        Take('-');
        const std::size_t digits = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == digits) return false;
        bool whole = true;
        if (Take('.')) {
            whole = false;
            const std::size_t fraction = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            if (at_ == fraction) return false;
        }
        if (Take('e') || Take('E')) {
            whole = false;
            if (!Take('+')) Take('-');
            const std::size_t exponent = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            if (at_ == exponent) return false;
        }
        const char* begin = text_.data() + start;
        const char* end = text_.data() + at_;
        if (whole) {
            std::int64_t integer = 0;
            const auto result = std::from_chars(begin, end, integer);
            if (result.ec == std::errc() && result.ptr == end) return out = engine::Value(integer), true;
        }
        // Whole numbers beyond 64 bits are read as floats; beyond double range the text is refused.
        double number = 0;
        const auto result = std::from_chars(begin, end, number);
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return false;
        out = engine::Value(number);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::string JsonText::Print(const engine::Value& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

std::optional<engine::Value> JsonText::Parse(std::string_view text) { return Reader(text).Document(); }

std::string JsonText::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

} // namespace game

/*
 * Turns text into an engine::Value in one forward pass. Parse builds a Reader over the text, and
 * Document reads one value and insists that nothing but white space follows it. ReadValue picks a
 * branch by the first character, and objects and arrays call it again for their contents with the
 * depth raised by one. The methods share one position, which moves past what has been accepted; a
 * false from any reader travels straight up and becomes an empty optional, so half-built values
 * are dropped.
 */
#include <charconv>
#include <cmath>
#include <system_error>
#include <unordered_map>

#include "game/core/save/JsonText.h"

// The reading half of JsonText: a recursive descent that refuses, rather than throws on, anything malformed.

namespace game {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Below this many members a repeated name is found by scanning, which spares small objects the
// cost of a hash map.
constexpr std::size_t kLinearMembers = 16;

// Expects a code point of at most 0x10FFFF that is no surrogate; ReadEscape sees to both. For
// example 0xE9 takes the two-byte branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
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

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<engine::Value> Document() {
        // The byte-order mark is three bytes long and is skipped here only, at the very start;
        // anywhere else outside a string it is refused.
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

    // Moves on only when the character matches, and is false at the end of the text, so callers
    // can try one alternative after another.
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Compares the beginning only: "truex" yields true here and is refused by the caller, which
    // finds the x where a separator or the end should be.
    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool ReadValue(engine::Value& out, int depth) {
        // The outermost value has depth 0, so one at depth 200 is still read and one at 201 is
        // refused before it can recurse further.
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
        // Whatever is left must be a number; a stray character such as the ']' in "[1,]" fails
        // there for want of a digit, which is how trailing commas are refused in arrays.
        return ReadNumber(out);
    }

    bool ReadObject(engine::Value& out, int depth) {
        ++at_;
        engine::Value::Map members;
        // Groups of a save hold thousands of members: past a few, repeated names are found through an index.
        std::unordered_map<std::string, std::size_t> index;
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                SkipSpace();
                std::string key;
                if (!ReadString(key)) return false;
                SkipSpace();
                if (!Take(':')) return false;
                engine::Value item;
                if (!ReadValue(item, depth + 1)) return false;
                Place(members, index, std::move(key), std::move(item));
                SkipSpace();
                if (Take('}')) break;
                if (!Take(',')) return false;
            }
        }
        out = engine::Value(std::move(members));
        return true;
    }

    // A repeated member keeps the later value, in the place of the first, as a map does.
    static void Place(engine::Value::Map& members, std::unordered_map<std::string, std::size_t>& index, std::string key,
                      engine::Value item) {
        // The first 16 distinct names are checked by scanning; the index stays empty until a
        // member arrives when 16 are already held.
        if (members.size() < kLinearMembers) {
            for (engine::Value::Entry& member : members)
                if (member.key == key) return void(member.value = std::move(item));
        } else {
            // Runs once, since the index is not empty afterwards. From then on each new name
            // enters the index and the list together, so a stored position always matches its
            // member.
            if (index.empty())
                for (std::size_t i = 0; i < members.size(); ++i) index.emplace(members[i].key, i);
            // The key is copied into the index because the member list takes the original below.
            // The position offered is the one push_back is about to fill.
            const auto [found, fresh] = index.emplace(key, members.size());
            if (!fresh) return void(members[found->second].value = std::move(item));
        }
        members.push_back({std::move(key), std::move(item)});
    }

    bool ReadArray(engine::Value& out, int depth) {
        ++at_;
        // The list is made before the first item, so "[]" gives an empty list and not a null.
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
        // All four characters must be hex digits: from_chars stops early at "12g4", and the
        // pointer check catches that.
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
            // Takes a single character after the backslash, so \012 is a zero byte followed by the
            // text "12". The string keeps the zero as an ordinary character.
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
                // Steps back to just after the first unit, so that an escape which is no low half
                // is read again on its own and not lost with the broken pair.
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
                // Raw bytes pass unchecked, control characters included; Print leaves most of
                // those unescaped, so refusing them would make its own output unreadable.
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
            // A point or an exponent rules out the integer branch even for a whole value, so the
            // "5.0" that Print writes for a float does not come back as an integer.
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
            // Fails for a value outside the 64-bit range, such as 9223372036854775808, which then
            // falls through to the double below.
            if (result.ec == std::errc() && result.ptr == end) return out = engine::Value(integer), true;
        }
        // Whole numbers beyond 64 bits are read as floats; beyond double range the text is refused.
        double number = 0;
        const auto result = std::from_chars(begin, end, number);
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return false;
        out = engine::Value(number);
        return true;
    }

    // A view, not a copy: the text must outlive the reader, as it does within Parse.
    std::string_view text_;
    // Never passes the end of the text, which substr in TakeWord relies on, as it throws for a
    // start beyond the end.
    std::size_t at_ = 0;
};

} // namespace

std::optional<engine::Value> JsonText::Parse(std::string_view text) { return Reader(text).Document(); }

} // namespace game

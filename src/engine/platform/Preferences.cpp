/*
 * Keeps the settings as text in an ordered map and writes the whole file again after a change.
 * Every public method reaches the map through S(), which loads the file on first use and again
 * whenever the data folder's path has changed. Numbers are stored as text and parsed only when
 * read. Set, Remove and Clear write nothing when the map would stay the same.
 */
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// One "key<TAB>value" line each; tabs, line breaks and backslashes inside either are escaped.
constexpr const char* kFileName = "preferences.txt";

struct State {
    std::filesystem::path loadedFrom;
    OrderedMap<std::string, std::string> values;
};

State* state = nullptr;

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Undoes Escape: a backslash before t, n or r becomes that control character, and before any other
// character it is dropped, which turns a doubled backslash back into one. A lone backslash at the
// end of the text is kept.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

void Load(State& s, const std::filesystem::path& file) {
    s.values = {};
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Escape leaves no raw tab in a key, so the first tab is the separator. Lines without one
        // are skipped, and for a repeated key the last line wins.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        s.values.InsertOrAssign(Unescape(line.substr(0, tab)), Unescape(line.substr(tab + 1)));
    }
}

std::filesystem::path FilePath() { return Files::DataFolder() / kFileName; }

// Follows the data folder: a test or playtest that points it elsewhere reads that folder's preferences.
State& S() {
    if (!state) state = new State();
    const std::filesystem::path file = FilePath();
    if (state->loadedFrom != file) {
        state->loadedFrom = file;
        Load(*state, file);
    }
    return *state;
}

// A failed write is only logged: the change stays in the map, and reads go on seeing it until
// another folder's preferences are loaded.
void Store(State& s) {
    std::string text;
    for (const auto& [key, value] : s.values) text += Escape(key) + '\t' + Escape(value) + '\n';
    if (!Files::WriteAtomically(s.loadedFrom, text)) Log::Warning("preferences were not saved");
}

void Set(std::string_view key, std::string value) {
    State& s = S();
    const std::string name(key);
    if (const std::string* old = s.values.Find(name); old && *old == value) return;
    s.values.InsertOrAssign(name, std::move(value));
    Store(s);
}

const std::string* Find(std::string_view key) { return S().values.Find(std::string(key)); }

template <class Number>
Number Parse(std::string_view key, Number fallback) {
    const std::string* text = Find(key);
    if (!text) return fallback;
    Number value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "12" gives 12, while "12px", or "3.5" read as an int,
    // stops early and gives the fallback, as does a number out of range.
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Parse(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Parse(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = Find(key);
    return text ? *text : std::string(fallback);
}

bool Preferences::Has(std::string_view key) { return Find(key) != nullptr; }

void Preferences::SetInt(std::string_view key, int value) { Set(key, fmt::format("{}", value)); }
// Formats the shortest text that reads back as the same float, so 0.1f is kept as "0.1".
void Preferences::SetFloat(std::string_view key, float value) { Set(key, fmt::format("{}", value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Remove(std::string_view key) {
    State& s = S();
    if (s.values.Erase(std::string(key))) Store(s);
}

void Preferences::Clear() {
    State& s = S();
    if (s.values.Empty()) return;
    s.values = {};
    Store(s);
}

} // namespace engine

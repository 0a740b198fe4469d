/*
 * Reads content files into Value trees whose spots let errors name the file and, where known, the
 * line. File and JsonFile parse a path on first request and then answer from a cache, one for each
 * format; Preload fills the YAML cache ahead of time using several threads. Cached trees belong to
 * the shared State and live until Forget, which runs when the content folder is seen to have
 * changed. Generation tells holders of cached data whether that has happened.
 */
#include "engine/reflect/Content.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Parsing is most of a start's work on the content; more threads than this gain little over the file sizes.
constexpr std::size_t kPreloadThreads = 6;

struct State {
    /// The folder the cached files came from; another folder means they are forgotten.
    fs::path folder;
    // Keyed by the path text exactly as the caller gave it. Adding files does not move the Values,
    // so references handed out stay good until Forget.
    std::unordered_map<std::string, std::unique_ptr<Value>> yaml;
    std::unordered_map<std::string, std::unique_ptr<Value>> json;
    // Goes up by one with each Forget.
    std::uint64_t generation = 1;
};

State* state = nullptr;

// Makes the state on first use.
State& S() {
    if (!state) state = new State();
    return *state;
}

// Returns the content folder and drops both caches if it differs from the one they were filled
// from. The first call with a non-empty folder counts as a change too, taking the generation from
// 1 to 2.
const fs::path& Root() {
    State& s = S();
    const fs::path& folder = Files::ContentFolder();
    if (folder != s.folder) {
        s.folder = folder;
        Content::Forget();
    }
    return folder;
}

SourceSpot SpotAt(const std::shared_ptr<const std::string>& file, int line) { return SourceSpot{file, line}; }

// Copies a YAML node and all below it. The spots share one file name string, which lives as long
// as any of them does.
Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    Value result;
    switch (node.Type()) {
    case YAML::NodeType::Scalar:
        // Scalars stay text, so 4.5 is kept as "4.5" and becomes a number only when a reader asks
        // for one.
        result = Value(node.Scalar());
        break;
    case YAML::NodeType::Sequence:
        result = Value::MakeList();
        for (const YAML::Node& item : node) result.Append(Convert(item, file));
        break;
    case YAML::NodeType::Map:
        result = Value::MakeMap();
        for (const auto& entry : node) {
            // yaml-cpp counts lines from 0, spots from 1.
            const SourceSpot keySpot = SpotAt(file, entry.first.Mark().line + 1);
            if (!entry.first.IsScalar()) throw ContentError(keySpot, "expected a plain key");
            const std::string& key = entry.first.Scalar();
            // The entry is appended below without a lookup, so this check is what keeps keys
            // unique.
            if (result.Find(key)) throw ContentError(keySpot, fmt::format("expected the key {} only once", key));
            Value value = Convert(entry.second, file);
            // An empty value has no place of its own; it is where its key is.
            if (entry.second.Type() == YAML::NodeType::Null || value.Spot().line == 0) value.SetSpot(keySpot);
            result.AsMap().push_back({key, std::move(value)});
        }
        break;
    default:
        break;
    }
    if (node.Mark().line >= 0) result.SetSpot(SpotAt(file, node.Mark().line + 1));
    return result;
}

// Unlike YAML scalars, numbers and booleans keep their type. Parsed JSON carries no positions, so
// the whole tree shares the one spot.
Value FromJson(const nlohmann::json& json, const SourceSpot& spot) {
    Value result;
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        result = Value(json.get<bool>());
        break;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        result = Value(json.get<std::int64_t>());
        break;
    case nlohmann::json::value_t::number_float:
        result = Value(json.get<double>());
        break;
    case nlohmann::json::value_t::string:
        result = Value(json.get<std::string>());
        break;
    case nlohmann::json::value_t::array:
        result = Value::MakeList();
        for (const auto& item : json) result.Append(FromJson(item, spot));
        break;
    case nlohmann::json::value_t::object:
        result = Value::MakeMap();
        // nlohmann::json keeps object keys sorted, so entries come in that order and not as
        // written in the file.
        for (const auto& [key, item] : json.items()) result.AsMap().push_back({key, FromJson(item, spot)});
        break;
    default:
        break;
    }
    result.SetSpot(spot);
    return result;
}

int LineOfOffset(std::string_view text, std::size_t offset) {
    // The clamp covers errors reported past the end of the text.
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Takes the root as an argument and touches no shared state, because Preload calls it from several
// threads.
std::string ReadWhole(const fs::path& root, std::string_view path) {
    const SourceSpot spot{std::make_shared<const std::string>(path), 0};
    // Binary mode keeps the bytes as they are on disk, with no line ending translation.
    std::ifstream in(root / fs::path(path), std::ios::binary);
    if (!in) throw ContentError(spot, "expected a content file here (it is missing or unreadable)");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace

Value Content::Parse(std::string_view text, std::string_view name) {
    auto file = std::make_shared<const std::string>(name);
    try {
        const YAML::Node root = YAML::Load(std::string(text));
        Value result = Convert(root, file);
        if (result.Spot().line == 0) result.SetSpot(SpotAt(file, 1));
        return result;
    } catch (const YAML::Exception& failure) {
        // The same shift from 0-based lines; an exception without a position has line -1 and ends
        // up at 0.
        throw ContentError(SpotAt(file, failure.mark.line + 1),
                           fmt::format("expected well-formed YAML ({})", failure.msg));
    }
}

// A file that fails to load throws before anything is stored, so the next call tries again.
const Value& Content::File(std::string_view path) {
    State& s = S();
    const std::string key(path);
    if (auto found = s.yaml.find(key); found != s.yaml.end()) return *found->second;
    auto value = std::make_unique<Value>(Parse(ReadWhole(Root(), path), path));
    return *s.yaml.emplace(key, std::move(value)).first->second;
}

void Content::Preload(const std::vector<std::string>& paths) {
    State& s = S();
    // Called before the cache is looked at, so entries from an earlier folder are gone by then. It
    // is a copy for the threads to read, as Root itself may change the shared state.
    const fs::path root = Root();
    std::vector<std::string> missing;
    for (const std::string& path : paths)
        if (!s.yaml.contains(path) && std::find(missing.begin(), missing.end(), path) == missing.end())
            missing.push_back(path);
    // Also keeps missing.size() - 1 below from wrapping round.
    if (missing.empty()) return;

    // Each file is read and parsed on its own, touching nothing shared, so a few threads share the list; the
    // cache is filled here afterwards, in the order given.
    std::vector<std::unique_ptr<Value>> parsed(missing.size());
    std::vector<std::optional<ContentError>> failed(missing.size());
    // Each increment hands out an index once, so every slot of `parsed` and `failed` has a single
    // writer and needs no lock.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t at = next++; at < missing.size(); at = next++) {
            try {
                parsed[at] = std::make_unique<Value>(Parse(ReadWhole(root, missing[at]), missing[at]));
            } catch (const ContentError& error) {
                // An exception leaving a thread's function would end the program, so it is kept
                // until the threads are joined.
                failed[at] = error;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps cores - 1
    // from wrapping.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works as well, hence one less in each term: 8 cores and 3 files give
    // min(7, 5, 2) = 2 helpers.
    const std::size_t helpers = std::min<std::size_t>({cores - 1, kPreloadThreads - 1, missing.size() - 1});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();

    // Throws the first failure in list order, whichever thread finished first, and before anything
    // is cached.
    for (const std::optional<ContentError>& error : failed)
        if (error) throw *error;
    for (std::size_t at = 0; at < missing.size(); ++at) s.yaml.emplace(missing[at], std::move(parsed[at]));
}

const Value& Content::JsonFile(std::string_view path) {
    State& s = S();
    const std::string key(path);
    if (auto found = s.json.find(key); found != s.json.end()) return *found->second;
    const std::string text = ReadWhole(Root(), path);
    auto file = std::make_shared<const std::string>(path);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& failure) {
        // The library's text leads with its own error number and position; the line is in the spot already.
        const std::string_view what = failure.what();
        const std::size_t colon = what.find(": ");
        // The parser counts bytes from 1, LineOfOffset from 0; a byte of 0 stays 0.
        throw ContentError(SpotAt(file, LineOfOffset(text, failure.byte > 0 ? failure.byte - 1 : 0)),
                           fmt::format("expected well-formed JSON ({})",
                                       colon == std::string_view::npos ? what : what.substr(colon + 2)));
    }
    auto value = std::make_unique<Value>(FromJson(json, SpotAt(file, 0)));
    return *s.json.emplace(key, std::move(value)).first->second;
}

bool Content::Exists(std::string_view path) {
    std::error_code error;
    // With an error code, a path that cannot be checked gives false where the plain overload could
    // throw.
    return fs::is_regular_file(Root() / fs::path(path), error);
}

// Searches subfolders too. `extension` includes the dot, as path::extension does, and a missing
// folder gives an empty list.
std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> result;
    const fs::path base = Root() / fs::path(folder);
    std::error_code error;
    if (!fs::is_directory(base, error)) return result;
    for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != extension) continue;
        // Relative to the content folder with forward slashes, so a result can be passed straight
        // to File.
        result.push_back(it->path().lexically_relative(Root()).generic_string());
    }
    // Directory order is unspecified; sorting gives the same list each time.
    std::sort(result.begin(), result.end());
    return result;
}

// Destroys the cached trees, so references from File and JsonFile must not be used afterwards.
void Content::Forget() {
    State& s = S();
    s.yaml.clear();
    s.json.clear();
    ++s.generation;
}

std::string Content::Folder() { return Root().string(); }

void Content::SetFolder(std::string folder) {
    Files::SetContentFolder(std::move(folder));
    // Called for its effect: File looks in the cache before it calls Root, so without this a file
    // cached from the old folder would still be returned.
    Root();
}

std::uint64_t Content::Generation() { return S().generation; }

// Joins the errors into one, a line each, placed at the first error's spot. An empty list gives an
// error with a default spot and no message.
ContentError Content::Combine(const std::vector<ContentError>& errors) {
    if (errors.size() == 1) return errors.front();
    const SourceSpot spot = errors.empty() ? SourceSpot{} : errors.front().Spot();
    std::string message;
    for (const ContentError& error : errors) message += (message.empty() ? "" : "\n") + std::string(error.what());
    // The first error's place leads the text already.
    const std::string prefix = spot.Describe() + ": ";
    // Only the leading place is cut; later lines keep theirs, since they may point elsewhere.
    return ContentError(spot, message.starts_with(prefix) ? message.substr(prefix.size()) : message);
}

} // namespace engine

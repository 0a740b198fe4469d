/*
 * Replaces files, preferences, clock, device, analytics, content and templates with simple
 * versions for tests. Nearly all of them work on one shared state, filled by the functions in
 * `standin` or by the engine's own setters, while file reads and writes go to the real disk. That
 * state lives as long as the process, so preferences, sent records and registered content carry
 * over from one test to the next unless they are cleared or replaced.
 */
#include "StandIns.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

// The linker lets an ordinary definition replace a weak one without a duplicate symbol error. This
// works function by function, so one class can be served partly from here and partly from
// elsewhere.
#define STANDIN [[gnu::weak]]

namespace {

struct State {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    bool failWrites = false;
    // The transparent `std::less<>` lets the maps be searched with a string_view without building
    // a string first.
    std::map<std::string, std::string, std::less<>> preferences;
    std::vector<engine::AnalyticsRecord> sent;
    // While this holds a value the clock stands still at it. When empty, time comes from the
    // system clock plus `shift`.
    std::optional<double> heldUtc;
    double offset = 0;
    double shift = 0;
    std::map<std::string, engine::Value, std::less<>> content;
    std::map<std::string, std::function<engine::Object&(engine::Object*)>, std::less<>> templates;
};

State* state = nullptr;

// Creates the state on first use, so a static initialiser in another file can call in before this
// one has run. It is not deleted, so calls made while the program shuts down still find it.
State& S() {
    if (!state) state = new State();
    return *state;
}

} // namespace

namespace standin {

std::filesystem::path FreshDataFolder() {
    const auto folder = std::filesystem::temp_directory_path() / ("duskhold-core-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    return folder;
}

void SetContentFile(std::string_view path, engine::Value value) { S().content[std::string(path)] = std::move(value); }

void SetTemplate(std::string_view nameOrKey, std::function<engine::Object&(engine::Object*)> build) {
    S().templates[std::string(nameOrKey)] = std::move(build);
}

} // namespace standin

namespace engine {

STANDIN const std::filesystem::path& Files::DataFolder() {
    // A test that sets no folder gets a fresh one on first use. The call stores it through
    // SetDataFolder and does not come back here, so there is no recursion.
    if (S().dataFolder.empty()) standin::FreshDataFolder();
    return S().dataFolder;
}
STANDIN void Files::SetDataFolder(std::filesystem::path folder) { S().dataFolder = std::move(folder); }
STANDIN const std::filesystem::path& Files::ContentFolder() {
    // The build links the content folder beside bin/.
    if (S().contentFolder.empty())
        S().contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return S().contentFolder;
}
STANDIN void Files::SetContentFolder(std::filesystem::path folder) { S().contentFolder = std::move(folder); }

// A file that cannot be opened gives nullopt, while an empty file gives an empty string, so
// callers can tell the two apart.
STANDIN std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
// Writes a neighbour with ".tmp" added and then renames it over the target, so a reader finds the
// old text or the new but not a half-written file. The neighbour is in the same folder because a
// rename cannot cross file systems. A simulated failure returns before anything on disk is
// touched.
STANDIN bool Files::WriteAtomically(const std::filesystem::path& path, std::string_view text) {
    if (S().failWrites) return false;
    const auto temporary = std::filesystem::path(path.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out) return false;
    }
    // The inner block has closed the stream, so its buffer has been written out before the rename.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}
STANDIN bool Files::Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }
// Removing a file that is not there sets no error and so counts as success.
STANDIN bool Files::Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}
STANDIN bool Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}
STANDIN void Files::SimulateWriteFailure(bool failing) { S().failWrites = failing; }

// Values are kept as text whatever setter wrote them. A float of 2.5 is stored as "2.500000" and
// read here as 2; text that does not start with a number makes stoi throw instead of giving the
// fallback.
STANDIN int Preferences::GetInt(std::string_view key, int fallback) {
    auto found = S().preferences.find(key);
    return found == S().preferences.end() ? fallback : std::stoi(found->second);
}
STANDIN float Preferences::GetFloat(std::string_view key, float fallback) {
    auto found = S().preferences.find(key);
    return found == S().preferences.end() ? fallback : std::stof(found->second);
}
STANDIN std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    auto found = S().preferences.find(key);
    return found == S().preferences.end() ? std::string(fallback) : found->second;
}
STANDIN bool Preferences::Has(std::string_view key) { return S().preferences.contains(key); }
STANDIN void Preferences::SetInt(std::string_view key, int value) {
    S().preferences[std::string(key)] = std::to_string(value);
}
STANDIN void Preferences::SetFloat(std::string_view key, float value) {
    S().preferences[std::string(key)] = std::to_string(value);
}
STANDIN void Preferences::SetString(std::string_view key, std::string_view value) {
    S().preferences[std::string(key)] = std::string(value);
}
STANDIN void Preferences::Remove(std::string_view key) {
    if (auto found = S().preferences.find(key); found != S().preferences.end()) S().preferences.erase(found);
}
STANDIN void Preferences::Clear() { S().preferences.clear(); }

STANDIN double Clock::UtcSeconds() {
    if (S().heldUtc) return *S().heldUtc;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() + S().shift;
}
STANDIN double Clock::LocalSeconds() { return UtcSeconds() + S().offset; }
// Hold(1000, 3600) makes UTC 1000 and local time 4600. Shift(60) then moves the held time, giving
// 1060 and 4660.
STANDIN void Clock::Hold(double utcSeconds, double utcOffsetSeconds) {
    S().heldUtc = utcSeconds;
    S().offset = utcOffsetSeconds;
}
STANDIN void Clock::Shift(double seconds) {
    // A held clock is moved itself; a running one gathers its shifts in `shift`, so two shifts of
    // 60 put it 120 s ahead.
    if (S().heldUtc)
        *S().heldUtc += seconds;
    else
        S().shift += seconds;
}
STANDIN void Clock::Release() {
    // Goes back to the system clock with no local offset. `shift` is left alone, so shifts made
    // while the clock was running still count.
    S().heldUtc.reset();
    S().offset = 0;
}

STANDIN std::string Device::ApplicationVersion() { return "0.1.0"; }
STANDIN float Device::BatteryLevel() { return 1.0f; }
STANDIN bool Device::IsCharging() { return false; }
STANDIN std::string Device::InstallerName() { return {}; }

// Records are added and not removed, so a test that wants its own must remember the list's size
// beforehand.
STANDIN void AnalyticsPort::Send(const AnalyticsRecord& record) { S().sent.push_back(record); }
STANDIN const std::vector<AnalyticsRecord>& AnalyticsPort::Sent() { return S().sent; }

STANDIN const Value& Content::File(std::string_view path) {
    auto found = S().content.find(path);
    // An unregistered path throws instead of giving an empty value, so a test that forgot its
    // content stops with the path in the message.
    if (found == S().content.end()) throw ContentError({}, "no content file " + std::string(path));
    return found->second;
}
STANDIN bool Content::Exists(std::string_view path) { return S().content.contains(path); }
// Folder and extension are compared as plain text against the whole path, so files in deeper
// folders are listed too. The map keeps its keys sorted, which gives the same order on each run.
STANDIN std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& [path, value] : S().content)
        if (path.starts_with(folder) && path.ends_with(extension)) paths.push_back(path);
    return paths;
}

STANDIN bool Templates::Exists(std::string_view nameOrKey) { return S().templates.contains(nameOrKey); }
STANDIN Object& Templates::Instantiate(std::string_view nameOrKey, Object* parent) {
    auto found = S().templates.find(nameOrKey);
    if (found == S().templates.end()) throw ContentError({}, "no template " + std::string(nameOrKey));
    return found->second(parent);
}
STANDIN Object& Templates::Instantiate(std::string_view nameOrKey, Vec3 position, Quat rotation, Object* parent) {
    Object& made = Instantiate(nameOrKey, parent);
    // Placed after the build, so this position and rotation replace what the builder set.
    made.GetTransform().SetPosition(position);
    made.GetTransform().SetRotation(rotation);
    return made;
}
STANDIN void Templates::BuildScene(Scene&, std::string_view path) {
    throw ContentError({}, "no scene files in these tests: " + std::string(path));
}
STANDIN Object& Templates::Clone(Object&, Object*) { throw ContentError({}, "no cloning in these tests"); }

} // namespace engine

/*
 * Keeps analytics records in memory and appends each as one line of JSON to a log in the data
 * folder. Send stores the record first, then rotates a full log, then appends, so a failing disk
 * costs the file copy but not the list that Sent returns. The log is opened and closed for each
 * record, so no line waits in a buffer between calls.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kLogName = "analytics.log";
constexpr const char* kOldLogName = "analytics.1.log";
// The log keeps this much and one older file of the same size: a phone has no room for more.
constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

struct State {
    std::vector<AnalyticsRecord> sent;
    bool warned = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// Keys keep the order they are added in, and `value` is left out when the record has none. Line
// breaks inside strings are escaped, so one record stays one line.
std::string Line(const AnalyticsRecord& record) {
    nlohmann::ordered_json line;
    line["time"] = Clock::UtcSeconds();
    line["name"] = record.name;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.parameters) parameters[key] = value;
    line["parameters"] = std::move(parameters);
    if (record.value) line["value"] = *record.value;
    // Replacing bad UTF-8 keeps one odd parameter from losing the whole record.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// The size is read before the append, so a log one byte short of the limit still takes a whole
// line and is moved on the next Send. A log that does not exist yet gives an error here and is
// left for Append to create.
void RotateIfFull(const std::filesystem::path& log) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(log, error);
    if (error || size < kRotateBytes) return;
    Files::Rename(log, log.parent_path() / kOldLogName);
}

bool Append(const std::filesystem::path& log, const std::string& line) {
    std::FILE* file = std::fopen(log.c_str(), "ab");
    if (!file) return false;
    const bool whole = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose writes out the buffer and can fail where fwrite did not; it stands first so that the
    // file is closed after a short write too.
    return std::fclose(file) == 0 && whole;
}

} // namespace

void AnalyticsPort::Send(const AnalyticsRecord& record) {
    State& s = S();
    s.sent.push_back(record);
    const std::filesystem::path log = Files::DataFolder() / kLogName;
    RotateIfFull(log);
    if (Append(log, Line(record)) || s.warned) return;
    s.warned = true;
    Log::Warning("cannot append to {}; analytics stay in memory", log.string());
}

const std::vector<AnalyticsRecord>& AnalyticsPort::Sent() { return S().sent; }

} // namespace engine

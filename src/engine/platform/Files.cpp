/*
 * Finds the game's folders and reads, replaces, renames and removes files, with failed file
 * operations told by return value. Each folder is worked out on first use and then kept, so later
 * changes to the environment go unseen. WriteAtomically writes a temporary neighbour, syncs it,
 * renames it over the target and syncs the folder, in that order, so that an interrupted save
 * leaves the old text or the new, not a mix.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "duskhold";
constexpr const char* kTemporarySuffix = ".writing";

struct State {
    fs::path dataFolder;
    bool dataFolderMade = false;
    fs::path contentFolder;
    fs::path fontFolder;
    bool failing = false;
};

State* state = nullptr;

State& S() {
    if (!state) state = new State();
    return *state;
}

// DUSKHOLD_DATA names the folder itself, so a test run or a playtest keeps its saves away from the player's.
fs::path DefaultDataFolder() {
    if (const char* own = std::getenv("DUSKHOLD_DATA"); own && *own) return fs::path(own);
    // A relative XDG_DATA_HOME is passed over, as the XDG convention asks, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / kFolderName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / kFolderName;
    return fs::current_path() / kFolderName;
}

// The folder of the running program itself, so that content is found whatever the working directory is.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

// A write may take only part of the text: if 4 of 10 bytes go, the loop carries on with the other
// 6. An interrupted call is tried again, while a result of 0 counts as failure, so the loop cannot
// spin. Empty text succeeds at once.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: without it a power cut may bring back the old directory entry.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent, which stands for the working directory. Failure here
    // is not passed on, since the new file is already in place.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTemporary(const fs::path& temporary, std::string_view text) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The bytes must reach the disk before the caller renames the file, or a power cut could leave
    // the final name on a file with missing contents.
    const bool whole = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is given back after a failed write too, and its
    // own error counts as a failed write.
    return ::close(fd) == 0 && whole;
}

} // namespace

const fs::path& Files::DataFolder() {
    State& s = S();
    if (s.dataFolder.empty()) s.dataFolder = DefaultDataFolder();
    if (!s.dataFolderMade) {
        // Set before the attempt, so a folder that cannot be made is tried and warned about once,
        // until SetDataFolder clears the flag.
        s.dataFolderMade = true;
        std::error_code error;
        fs::create_directories(s.dataFolder, error);
        if (error) Log::Warning("cannot make the data folder {}: {}", s.dataFolder.string(), error.message());
    }
    return s.dataFolder;
}

void Files::SetDataFolder(fs::path folder) {
    State& s = S();
    s.dataFolder = std::move(folder);
    s.dataFolderMade = false;
}

const fs::path& Files::ContentFolder() {
    State& s = S();
    if (s.contentFolder.empty()) {
        const char* overridden = std::getenv("DUSKHOLD_CONTENT");
        // A program in /opt/game/bin gets /opt/game/content.
        s.contentFolder =
            overridden && *overridden ? fs::path(overridden) : (ProgramFolder() / ".." / "content").lexically_normal();
    }
    return s.contentFolder;
}

void Files::SetContentFolder(fs::path folder) { S().contentFolder = std::move(folder); }

const fs::path& Files::FontFolder() {
    State& s = S();
    if (s.fontFolder.empty()) s.fontFolder = (ProgramFolder() / ".." / "fonts").lexically_normal();
    return s.fontFolder;
}

std::optional<std::string> Files::Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `file`, so it comes back as an empty
    // string, distinct from the nullopt of a file that cannot be opened.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(text).str();
}

bool Files::WriteAtomically(const fs::path& path, std::string_view text) {
    if (S().failing) {
        Log::Warning("cannot write {}: the disk is full (simulated)", path.string());
        return false;
    }
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    fs::path temporary = path;
    // += extends the name instead of adding a folder level: save.json becomes save.json.writing
    // beside it. Staying in the same folder matters because rename cannot cross file systems.
    temporary += kTemporarySuffix;
    if (!WriteTemporary(temporary, text) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Warning("cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Files::Remove(const fs::path& path) {
    std::error_code error;
    // Removing a file that is not there is no error, so the result is true.
    fs::remove(path, error);
    return !error;
}

bool Files::Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // An existing target file is replaced; the analytics log relies on this to drop its older
    // file.
    fs::rename(from, to, error);
    return !error;
}

// Only WriteAtomically looks at this flag, and it gives up before touching the disk, so the
// existing file keeps its contents.
void Files::SimulateWriteFailure(bool failing) { S().failing = failing; }

} // namespace engine

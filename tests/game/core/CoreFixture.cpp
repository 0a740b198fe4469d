/*
 * Gives tests real folders under the system's temporary directory and points the engine at them.
 * The process id in a folder's name keeps test programs that run side by side apart, while
 * repeated calls in one process empty and reuse the same folder.
 */
#include "CoreFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/reflect/Content.h"
#include "game/core/save/SaveLoadDataManager.h"

namespace core {

namespace {

std::filesystem::path Fresh(std::string_view kind) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("duskhold-core-" + std::string(kind) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

std::filesystem::path FreshDataFolder() {
    const auto folder = Fresh("data");
    engine::Files::SetDataFolder(folder);
    game::SaveLoadDataManager::Reset();
    return folder;
}

std::filesystem::path FreshContentFolder() {
    const auto folder = Fresh("content");
    engine::Content::SetFolder(folder.string());
    return folder;
}

void WriteContent(std::string_view path, std::string_view text) {
    const auto file = std::filesystem::path(engine::Content::Folder()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    // The stream is a temporary, so it is closed by the end of the statement above. The text is on
    // disk before the engine forgets what it had loaded and reads again.
    engine::Content::Forget();
}

} // namespace core

/*
 * Follows Linux's /proc/self/exe link to the running program and climbs two levels, so /a/bin/game
 * with "fonts" gives /a/fonts; an unreadable link or a missing directory gives an empty path.
 */
#include "engine/ui/ProgramFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path FolderBesideProgram(std::string_view name) {
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) return {};
    std::filesystem::path folder = program.parent_path().parent_path() / name;
    return std::filesystem::is_directory(folder, failure) ? folder : std::filesystem::path();
}

} // namespace engine

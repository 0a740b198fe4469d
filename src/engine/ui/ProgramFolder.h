// Folders that the build places beside the program: fonts, sounds, content.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// `<program folder>/../<name>`, where the build copies what the program reads; empty when it cannot be found.
std::filesystem::path FolderBesideProgram(std::string_view name);

} // namespace engine

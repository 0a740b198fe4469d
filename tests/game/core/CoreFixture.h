// What the game core's tests share: a data folder and a content folder of their own for each test process.
#pragma once

#include <filesystem>
#include <string_view>

namespace core {

/// A fresh, empty data folder for this test process; the save store is dropped so that it reads there.
std::filesystem::path FreshDataFolder();
/// A fresh, empty content folder for this test process.
std::filesystem::path FreshContentFolder();
/// Writes `text` to `path` under the content folder, making folders as needed.
void WriteContent(std::string_view path, std::string_view text);

} // namespace core

// Running one of content-check's checks from a test, over the content in use or over a scratch folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"

namespace test {

/// The errors of the content check of that name over the content folder in use.
inline std::vector<engine::ContentError> RunContentCheck(std::string_view name) {
    std::vector<engine::ContentError> errors;
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All())
        if (entry->check && std::string_view(entry->name) == name) entry->check(errors);
    return errors;
}

/// The same over `folder`, a scratch content folder the test wrote, which is removed after it; the content folder in
/// use is put back.
inline std::vector<engine::ContentError> RunContentCheckIn(const std::filesystem::path& folder, std::string_view name) {
    const std::string before = engine::Content::Folder();
    engine::Content::SetFolder(folder.string());
    std::vector<engine::ContentError> errors = RunContentCheck(name);
    engine::Content::SetFolder(before);
    std::filesystem::remove_all(folder);
    return errors;
}

/// Each error's line in its file, with its text.
inline std::vector<std::pair<int, std::string>> ByLine(const std::vector<engine::ContentError>& errors) {
    std::vector<std::pair<int, std::string>> found;
    for (const engine::ContentError& error : errors) found.emplace_back(error.Spot().line, error.what());
    return found;
}

/// Each error's text.
inline std::vector<std::string> Texts(const std::vector<engine::ContentError>& errors) {
    std::vector<std::string> texts;
    for (const engine::ContentError& error : errors) texts.push_back(error.what());
    return texts;
}

} // namespace test

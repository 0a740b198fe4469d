// Authored files: YAML under the content folder, parsed once each, with the line of every value kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

/// Paths are relative to the content folder and use '/': "Data/Entities/Resource/Wood.yaml".
class Content {
public:
    /// The parsed file; throws ContentError naming the file (and line) when it is missing or malformed. The
    /// reference stays valid until Forget.
    static const Value& File(std::string_view path);
    /// Parses those of these YAML files that are not parsed yet, side by side on a few threads, and keeps them as
    /// File would; throws the ContentError of the first file, in the order given, that is missing or malformed
    /// (keeping none of these then).
    static void Preload(const std::vector<std::string>& paths);
    /// True when the file exists.
    static bool Exists(std::string_view path);
    /// Every file under `folder` (recursively) with this extension, sorted by path, so loads are stable.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");
    /// Parses YAML text; `name` is what errors call the text.
    static Value Parse(std::string_view text, std::string_view name);
    /// The parsed JSON file (for the language table and other JSON content), cached like File.
    static const Value& JsonFile(std::string_view path);
    /// Forgets every parsed file; for tests that write content.
    static void Forget();

    /// The folder every path is relative to: Files::ContentFolder(). Files parsed from another folder are
    /// forgotten when it changes.
    static std::string Folder();
    /// Points Files::ContentFolder() elsewhere; for tests and tools.
    static void SetFolder(std::string folder);
    /// Changes whenever parsed files are forgotten, so that indexes built from them know to rebuild.
    static std::uint64_t Generation();

    /// One error listing all of `errors`, one a line, at the first one's file and line; `errors` is not empty.
    static ContentError Combine(const std::vector<ContentError>& errors);
};

} // namespace engine

// Loads every scene, template and data file without playing and reports each mistake as "file:line: expected ...".
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprites.h"
#include "game/devtools/UnplacedTypes.h"

namespace {

/// Problems in the order found; a broken template used by many files is reported once.
class Report {
public:
    void Add(const engine::ContentError& error) {
        const std::string text = error.what();
        if (seen_.insert(text).second) lines_.push_back(text);
    }
    void Add(const std::vector<engine::ContentError>& errors) {
        for (const engine::ContentError& error : errors) Add(error);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> lines_;
};

void CollectUsedTypes(const engine::Value& value, std::set<std::string>& used) {
    if (value.IsList())
        for (const engine::Value& item : value.AsList()) CollectUsedTypes(item, used);
    if (!value.IsMap()) return;
    for (const engine::Value::Entry& entry : value.AsMap()) {
        if (entry.key == "components" && entry.value.IsMap())
            for (const engine::Value::Entry& component : entry.value.AsMap()) used.insert(component.key);
        CollectUsedTypes(entry.value, used);
    }
}

void CheckObjectFiles(std::string_view folder, Report& report, std::set<std::string>& used) {
    for (const std::string& path : engine::Content::List(folder)) {
        report.Add(engine::Templates::Check(path));
        try {
            CollectUsedTypes(engine::Content::File(path), used);
        } catch (const engine::ContentError&) {
            // Already reported by the check.
        }
    }
}

void CheckParsed(std::string_view folder, std::string_view extension, Report& report) {
    for (const std::string& path : engine::Content::List(folder, extension)) {
        try {
            if (extension == ".json")
                engine::Content::JsonFile(path);
            else
                engine::Content::File(path);
        } catch (const engine::ContentError& error) {
            report.Add(error);
        }
    }
}

// A bare scene name finds its file anywhere under Scenes/, so two files of one name make the name ambiguous.
void CheckSceneNames(Report& report) {
    engine::OrderedMap<std::string, std::string> byName;
    for (const std::string& path : engine::Content::List("Scenes")) {
        const std::string name = std::filesystem::path(path).stem().string();
        if (const std::string* first = byName.Find(name)) {
            const engine::SourceSpot spot{std::make_shared<const std::string>(path), 1};
            report.Add(engine::ContentError(
                spot, fmt::format("expected a scene name of its own, found {} (also {})", name, *first)));
        } else {
            byName[name] = path;
        }
    }
}

void PrintLists() {
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All()) {
        if (!entry->list) continue;
        std::vector<std::string> lines;
        entry->list(lines);
        fmt::print("{}:\n", entry->name);
        for (const std::string& line : lines) fmt::print("  {}\n", line);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Checks every scene, template and data file without playing.");
    std::string folder;
    bool lists = false;
    app.add_option("--content", folder, "the content folder (by default the one beside the program)");
    app.add_flag("--lists", lists, "also print the value lists that the game registers");
    CLI11_PARSE(app, argc, argv);

    // Building content may log its own complaints; the report below is what counts.
    engine::Log::SetEnabled(false);
    if (!folder.empty()) engine::Content::SetFolder(folder);
    // Sprite and sound names in content are checked against what these two load.
    engine::Sprites::Load();
    engine::AudioClips::Load();

    Report report;
    std::set<std::string> used;
    CheckObjectFiles("Templates", report, used);
    CheckObjectFiles("Scenes", report, used);
    CheckSceneNames(report);
    CheckParsed("Data", ".yaml", report);
    CheckParsed("", ".json", report);
    for (const engine::ContentCheckEntry* entry : engine::ContentChecks::All()) {
        if (!entry->check) continue;
        std::vector<engine::ContentError> errors;
        entry->check(errors);
        report.Add(errors);
    }

    // A stale name on the list of types that need no placing would hide nothing and mislead whoever reads it.
    const game::PlacementReport placement = game::CheckPlacement(used);
    for (const std::string& name : placement.unknownExemptions)
        report.Add(engine::ContentError(
            engine::SourceSpot{std::make_shared<const std::string>("src/game/devtools/UnplacedTypes.cpp"), 1},
            fmt::format("expected a placeable component type among those that need no placing, found {}", name)));

    for (const std::string& line : report.Lines()) fmt::print("{}\n", line);
    for (const std::string& name : placement.unused) fmt::print("unused component type: {}\n", name);
    if (placement.exempted > 0)
        fmt::print("{} more placed nowhere, made by code, bases or unread (see game/devtools/UnplacedTypes.cpp)\n",
                   placement.exempted);
    if (lists) PrintLists();

    fmt::print(stderr, "{} error{} in {}\n", report.Lines().size(), report.Lines().size() == 1 ? "" : "s",
               engine::Content::Folder());
    return report.Lines().empty() ? 0 : 1;
}

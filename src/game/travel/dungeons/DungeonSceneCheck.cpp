// What content-check finds wrong between an entrance and its dungeon's scene: a scene name that names no scene,
// or a scene with no sync component that hands the entrance's dungeon a loader. Either way entering would load
// the scene and then do nothing.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Content.h"
#include "engine/reflect/ContentChecks.h"
#include "engine/scene/Templates.h"

namespace game {
namespace {

using Visit = std::function<void(const engine::Value& components)>;

// Every object of a scene or template file, children included, by its components map.
void EachObject(const engine::Value& node, const Visit& visit) {
    if (node.IsList()) {
        for (const engine::Value& item : node.AsList()) EachObject(item, visit);
        return;
    }
    if (!node.IsMap()) return;
    if (const engine::Value* components = node.Find("components"); components && components->IsMap())
        visit(*components);
    if (const engine::Value* children = node.Find("children")) EachObject(*children, visit);
}

std::optional<int> IntField(const engine::Value* record, std::string_view field) {
    const engine::Value* value = record && record->IsMap() ? record->Find(field) : nullptr;
    if (!value || !value->IsScalar()) return std::nullopt;
    try {
        return static_cast<int>(value->AsInt());
    } catch (const engine::ContentError&) {
        return std::nullopt;
    }
}

// The dungeon ids whose sync component in the scene names a loader.
std::vector<int> LinkedDungeons(const engine::Value& scene) {
    std::vector<int> ids;
    EachObject(scene, [&ids](const engine::Value& components) {
        const engine::Value* sync = components.Find("DungeonSyncComponent");
        if (!sync || !sync->IsMap()) return;
        const engine::Value* loader = sync->Find("dungeonLoader");
        const std::optional<int> id = IntField(sync, "Id");
        if (id && loader && loader->IsScalar() && !loader->AsText().empty()) ids.push_back(*id);
    });
    return ids;
}

void CheckEntrance(const engine::Value& components, std::vector<engine::ContentError>& errors) {
    for (const char* kind : {"DungeonDefault", "DungeonBase"}) {
        const engine::Value* entrance = components.Find(kind);
        if (!entrance || !entrance->IsMap()) continue;
        const engine::Value* name = entrance->Find("SceneName");
        if (!name || !name->IsScalar()) continue; // The field's own check reports it missing.
        const std::string scene = name->AsText();
        // An entrance placed from a template takes its id where it is placed; in the template any sync will do.
        const std::optional<int> id = IntField(components.Find("IDComponent"), "ID");
        const std::optional<std::string> path = engine::Templates::ScenePath(scene);
        if (!path) {
            errors.emplace_back(name->Spot(), "expected SceneName to name a dungeon scene, found \"" + scene + "\"");
            continue;
        }
        std::vector<int> linked;
        try {
            linked = LinkedDungeons(engine::Content::File(*path));
        } catch (const engine::ContentError&) {
            continue; // The scene's own check reports a file that cannot be read.
        }
        const bool found = id ? std::find(linked.begin(), linked.end(), *id) != linked.end() : !linked.empty();
        if (!found)
            errors.emplace_back(name->Spot(),
                                "expected scene \"" + scene + "\" to hold a DungeonSyncComponent with a dungeonLoader" +
                                    (id ? " for dungeon " + std::to_string(*id) : std::string()) + ", found none");
    }
}

void CheckDungeonScenes(std::vector<engine::ContentError>& errors) {
    for (const char* folder : {"Scenes", "Templates"})
        for (const std::string& path : engine::Content::List(folder, ".yaml")) {
            try {
                EachObject(engine::Content::File(path),
                           [&errors](const engine::Value& components) { CheckEntrance(components, errors); });
            } catch (const engine::ContentError&) {
                // The file's own check reports it.
            }
        }
}

ENGINE_CONTENT_CHECK("Dungeon scenes", &CheckDungeonScenes);

} // namespace
} // namespace game
